#pragma once
// Input dialog for a time position hh:mm:ss.fff: only digits and editing keys
// pass, and the separators are inserted while the user types.
#include <QInputDialog>

namespace GUI {

class CInputDialog : public QInputDialog
{
    Q_OBJECT
public:
    CInputDialog(QWidget* pParent, QString strTitle, QString strLabel, QString strText, QString strOk,
                 QString strCancel);

    // Runs the dialog; the entered text, or strText when not accepted.
    static QString GetText(QWidget* pParent, const QString& strTitle, const QString& strLabel,
                           const QString& strText, const QString& strOk, const QString& strCancel);

    QWidget* m_pParent = nullptr;
    QString m_strLastText;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    // Inserts or removes the separators after a key changed the text.
    void FormatAfterKey();
};

}  // namespace GUI
