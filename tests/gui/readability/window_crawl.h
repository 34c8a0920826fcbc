#pragma once
// Opens every window a user can open from a main window, as a user opens
// it: each entry of the menu bar and its submenus is clicked in its opened
// menu, each action that only a key reaches gets its key, each button of the
// main window (its docks, tool bars and centre) is clicked. Whatever opens -
// a window or dock that was not shown before, a request through the modal
// seam (boxes, dialogs, file dialogs, links) - is read by the probe once per
// distinct window, then the crawl clicks each button of that window and of
// each page of its tab bars (one level: what those open is read, not
// crawled), and closes it. A window a click of its own closed is opened
// again by its step for the buttons left. A checkable
// entry or button is put back as it was, the state the steps take away (the
// open photo) is given back after each step, and every step waits for what
// its click started before the next one. What reads a window (the
// readability probe, the language checks) is the caller's, through hooks.
//
// CProgramCrawl is that crawl of the program's main window: with a photo
// opened together with a damaged file, then with a short video.
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "gui/foundation/modalseam.h"

#include <memory>

class HDRMainWindow;
class QAbstractButton;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace readability {

class CCrawl
{
public:
    struct SHooks
    {
        // A window (a dock, a tab page of a window) the crawl opened: read
        // it. The name is the crawl's own, one per reading.
        std::function<void(QWidget*, const QString&)> m_Read;
        // A menu a button or a right click opened.
        std::function<void(QMenu*, const QString&)> m_ReadMenu;
        // True once nothing a click started still runs.
        std::function<bool()> m_Settled;
        // After each step and each click in a window a step opened: gives
        // back what the click may have taken away.
        std::function<void()> m_Restore;
        // Why an entry or button is not used ("" to use it).
        std::function<QString(const QAction*)> m_SkipAction;
        std::function<QString(const QAbstractButton*)> m_SkipButton;
        // Before a window is read (sizes, pictures the probe must not read
        // as symbols).
        std::function<void(QWidget*)> m_Prepare;
        // Before a window's buttons are gathered: opens what a user opens to
        // see them (folded sections).
        std::function<void(QWidget*)> m_Reveal;
    };

    CCrawl(QMainWindow* main, SHooks hooks);
    ~CCrawl();
    CCrawl(const CCrawl&) = delete;
    CCrawl& operator=(const CCrawl&) = delete;

    // One user step from the main window: act, then read and crawl what it opened.
    void Step(const QString& what, const std::function<void()>& act);
    // Every entry of the menu bar's menus and submenus, clicked in its menu.
    void Menus();
    // The main window's actions that a key reaches and no menu or button
    // holds, and its shortcuts: each key pressed.
    void Keys();
    // Every button of the main window (docks, tool bars, centre).
    void Buttons();
    // A right click in each dock of the main window, and each entry of the
    // menu it opens.
    void ContextMenus();
    // The main window and the docks it shows count as read (another group
    // reads them).
    void Known();
    // A window shown outside a step's reach (one that waits inside the
    // step's own loop): read once, not crawled.
    void ReadOnce(QWidget* w);

    // Class names (with their bases, without namespace) of every window read.
    const std::set<QString>& Classes() const { return m_Classes; }
    // What each step opened: "step -> window".
    const QStringList& Log() const { return m_Log; }
    // Links the program asked to open, what was skipped and why, buttons
    // out of view, and windows closed before they could be read.
    const QStringList& Notes() const { return m_Notes; }

private:
    struct SShown
    {
        std::vector<QPointer<QWidget>> m_Windows;
    };
    SShown Shown() const;
    void Settle();
    void Arm();
    void Answer(GUI::SModalRequest& r);
    // A window the step opened: read once, crawled one level, closed.
    void Opened(QWidget* w);
    void ReadAppeared(const SShown& before);
    // One act and what it opened; the put-back (when the act changed a
    // check state) runs before the windows it opened are closed.
    void Act(const QString& what, const std::function<void()>& act,
             const std::function<std::function<void()>()>& putBack);
    void StepWithPutBack(const QString& what, const std::function<void()>& act,
                         const std::function<std::function<void()>()>& putBack);
    // Clicks the button as a user does and reads what opens.
    void Click(QAbstractButton* b, const QString& what);
    void ClickAndPutBack(QAbstractButton* b, const QString& what);
    void Into(QWidget* w, const QString& key);
    // The window's buttons shown now (its folded parts opened first), each
    // with a name that stays when the window is made anew.
    struct SButton
    {
        QString m_strId;
        QPointer<QAbstractButton> m_pButton;
        bool m_bInBox = false;  // in the dialog's button box
    };
    std::vector<SButton> ButtonsOf(QWidget* w, const QString& where);
    QString Key(QWidget* w) const;
    // A name of its own for each reading, made of the window's key.
    QString Name(const QString& key);
    void Read(QWidget* w, const QString& key);
    // The widget's class and its bases, by their names without namespace.
    void Count(const QWidget* w);
    void Note(const QString& s);
    void TriggerInMenu(QMenu* menu, QAction* a);

    QPointer<QMainWindow> m_pMain;
    SHooks m_Hooks;
    GUI::UnansweredHandler m_OldUnanswered;
    QString m_strStep;
    int m_iDepth = 0;
    int m_iRequests = 0;
    bool m_bAgain = false;
    std::set<QString> m_Read;
    // Per window, the buttons clicked in it (by name and number).
    std::map<QString, std::set<QString>> m_Done;
    std::set<const QAbstractButton*> m_Clicked;
    std::set<const QAction*> m_Triggered;
    std::set<QString> m_Classes;
    QStringList m_Log;
    QStringList m_Notes;
    QSet<QString> m_NoteSet;
    std::set<QString> m_Names;
};

// The first part (`keep`, 0..1) of a file written to `path`: a damaged
// picture. Returns the path, empty on failure.
QString WriteCut(const QString& from, const QString& path, double keep);

// Every window a user can open from the program's main window: a small
// photo opened together with a damaged file (the box about the file not
// read, the progress window's log), every menu entry, key, button and dock
// context menu; then a short video opened from its menu entry, and again its
// menus, buttons and context menus and the time entry of its timeline.
class CProgramCrawl
{
public:
    // The photo, the damaged file and the video are made in `folder`.
    // `readers` holds the readers (m_Read, m_ReadMenu) and may hold an
    // m_Prepare of its own, run after the program's preparation; the other
    // hooks are the program's.
    CProgramCrawl(HDRMainWindow* main, const QString& folder, CCrawl::SHooks readers);
    ~CProgramCrawl();
    CProgramCrawl(const CProgramCrawl&) = delete;
    CProgramCrawl& operator=(const CProgramCrawl&) = delete;

    // Every step, photo and video; a fatal failure stops it.
    void Run();
    const CCrawl& Crawl() const { return *m_pCrawl; }

private:
    HDRMainWindow* m_pMain;
    QString m_strSmall, m_strDamaged, m_strClip;
    bool m_bVideo = false;
    std::unique_ptr<CCrawl> m_pCrawl;
};

}  // namespace readability
