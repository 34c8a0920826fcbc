#pragma once
// Base classes of the program's dialogs and docks: the info dialog with its
// help column, the message box, the one-line input dialog and the side dock.
#include <QDockWidget>
#include <QInputDialog>
#include <QMessageBox>

class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QTextBrowser;
class QVBoxLayout;

class HDRInfoDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HDRInfoDialog(QWidget* pParent);

    void Init(Qt::WindowFlags flags, bool bModal);
    // Builds the help column; subclasses call it after adding their content.
    void CreateInfoButton();
    void CenterOnMainWindow(bool bCenter);

    QHBoxLayout* m_pLayout = nullptr;
    QVBoxLayout* m_pInfoLayout = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    QTextBrowser* m_pHelpText = nullptr;

signals:
    void showInfo(bool bShow);

public slots:
    void done(int r) override;
    void infoButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void MoveToMainWindowCentre();
};

class HDRMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    HDRMessageBox(QWidget* pParent, QMessageBox::Icon eIcon, const QString& strTitle, const QString& strText,
                  const QString& strYes, const QString& strNo);

    void SetYesDefault();
    bool IsYesClicked() const;

    QPushButton* m_pYesButton = nullptr;
    QPushButton* m_pNoButton = nullptr;
};

class HDRInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    HDRInputDialog(QWidget* pParent, const QString& strTitle, const QString& strLabel, const QString& strText,
                   const QString& strOk, const QString& strCancel);
};

class HDRDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRDockWidget() override;

    void SetActive(bool bActive);
    // The dock's translated help text (HTML).
    virtual void GetHelpText(QString& strText) = 0;

    QString m_strTitle;
    QWidget* m_pContent = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pContentLayout = nullptr;
    QVBoxLayout* m_pInnerLayout = nullptr;
};

namespace GUI {
// Centre of the main window's geometry, or of the primary screen while there
// is no main window.
QPoint MainWindowCentre();
}  // namespace GUI
