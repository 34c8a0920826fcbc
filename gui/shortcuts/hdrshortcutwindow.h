#pragma once
// The keyboard-shortcut overview: the program's shortcuts as HTML, in a
// dialog and, on request, in the web browser ("shortcuts.html" in the
// per-user folder).
#include <QString>

#include "gui/foundation/basedialogs.h"

class CShortcutSettings;
class QKeySequence;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRShortcutWindow(QWidget* pParent);

    // Rebuilds the overview from the registry; none gives an empty text.
    void BuildShortcutHtml(const CShortcutSettings* pSettings);
    void FormatKeyText(const QString& strGroup, const QString& strAction, const QString& strDescription,
                       const CShortcutSettings* pSettings);
    // The readable text of a key sequence, every key by its translated name
    // ("Ctrl+PgUp" -> "KEY_Ctrl KEY_PgU" before translation).
    static QString KeySequenceText(const QKeySequence& sequence);
    // View size for a screen: 0.7 of its width (and half that high), less
    // while the height does not fit the screen.
    static void CalcBrowserSize(int iScreenWidth, int iScreenHeight, int* piWidth, int* piHeight);
    // "shortcuts.html" in the per-user folder.
    static QString HtmlFilePath();

    QPushButton* m_pBrowserButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strHtml;
    int m_iBrowserWidth = 0;
    int m_iBrowserHeight = 0;

public slots:
    void browserClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};
