#pragma once
// Single-line text field with an optional icon at its left end and a clear
// button at its right end. It reports a finished edit on Return, Enter and
// Tab, not on a mere loss of focus, and keeps Return and Enter from reaching
// a dialog's default button.
#include <QLineEdit>

class QLabel;
class QToolButton;

namespace GUI {

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    enum EOption { eCLEAR_BUTTON = 0x1 };

    CLineEdit(int iOptions, QString strIconName, QWidget* pParent);

    bool m_bFocusOut = false;
    int m_iOptions = 0;
    QString m_strIconName;
    QToolButton* m_pClearButton = nullptr;
    QLabel* m_pIconLabel = nullptr;

signals:
    void SigEditingFinished();

public slots:
    void OnEditingFinished();
    void OnClearBtn();
    void OnUpdateClearBtn(const QString& strText);

protected:
    bool event(QEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void AdjustPadding();
};

}  // namespace GUI
