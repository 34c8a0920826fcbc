#include "tests/common/test_util.h"
#include "tests/gui/readability/window_crawl.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

#include "gui/foundation/collapsible.h"
#include "gui/foundation/progresswindow.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmodulecalc.h"
#include "gui/raw/module/rawmodulecustomcontrols.h"
#include "gui/raw/module/rawmoduleexposure.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "gui/tools/styleselectwindow.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "gui/widgets/algorithmbrowser.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/quiet_stdout.h"


namespace readability {

namespace {

// A step whose requests never end (a box that comes back each time it is
// closed) is cut off here, and fails.
constexpr int kMostRequests = 40;
// A window whose crawl a click of its own closed is opened again by its
// step, at most this often.
constexpr int kMostReopenings = 24;

QString Plain(const QString& text)
{
    if (!Qt::mightBeRichText(text)) return text.simplified();
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText().simplified();
}

// A button as a user names it: its text, else its tooltip, else its object name.
QString Describe(const QAbstractButton* b)
{
    QString s = Plain(b->text()).remove(QLatin1Char('&'));
    if (s.isEmpty()) s = Plain(b->toolTip());
    if (s.isEmpty()) s = b->objectName();
    if (s.length() > 60) s = s.left(60) + QStringLiteral("...");
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(b->metaObject()->className()), s);
}

bool IsTip(const QWidget* w) { return w->inherits("QTipLabel"); }

// Buttons that belong to a dialog's button box come last: they close it.
bool InButtonBox(const QAbstractButton* b)
{
    for (const QObject* p = b->parent(); p; p = p->parent())
        if (qobject_cast<const QDialogButtonBox*>(p)) return true;
    return false;
}

const QString kPhoto = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");

// The nearest existing folder of a path (a file dialog opens there).
QString ExistingFolder(const QString& path)
{
    if (path.isEmpty()) return path;
    QString p = QFileInfo(path).absoluteFilePath();
    while (!QFileInfo(p).isDir()) {
        const QString parent = QFileInfo(p).absolutePath();
        if (parent == p) return QString();
        p = parent;
    }
    return p;
}

}  // namespace

CCrawl::CCrawl(QMainWindow* main, SHooks hooks) : m_pMain(main), m_Hooks(std::move(hooks))
{
    // A request that finds no answer queued (a step past its limit) is
    // noted, not failed: the crawl goes on.
    m_OldUnanswered = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
        ADD_FAILURE() << "step " << m_strStep.toStdString() << " asked more than the crawl answers: "
                      << GUI::DescribeModalRequest(r).toStdString();
    });
}

CCrawl::~CCrawl()
{
    GUI::ClearModalAnswers();
    GUI::SetModalAnswerMode(m_OldUnanswered);
}

void CCrawl::Note(const QString& s)
{
    if (m_NoteSet.contains(s)) return;
    m_NoteSet.insert(s);
    m_Notes << s;
}

CCrawl::SShown CCrawl::Shown() const
{
    SShown s;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !IsTip(w)) s.m_Windows.emplace_back(w);
    // Docks that show inside the main window.
    if (m_pMain)
        for (QDockWidget* d : m_pMain->findChildren<QDockWidget*>())
            if (d->isVisible() && !d->isFloating() && d->window() == m_pMain) s.m_Windows.emplace_back(d);
    return s;
}

void CCrawl::Settle()
{
    QCoreApplication::processEvents();
    if (m_Hooks.m_Settled && !QTest::qWaitFor(m_Hooks.m_Settled, testutil::kPatienceMs))
        ADD_FAILURE() << "step " << m_strStep.toStdString() << " did not settle";
    QCoreApplication::processEvents();
}

void CCrawl::Arm()
{
    if (GUI::PendingModalAnswers() > 0 || m_iRequests >= kMostRequests) return;
    GUI::PushModalAnswer([this](GUI::SModalRequest& r) { Answer(r); });
}

QString CCrawl::Key(QWidget* w) const
{
    // The class and the object name, or the title when there is no name (a
    // title may tell what the window shows now: sizes, times).
    QString key = QString::fromLatin1(w->metaObject()->className());
    const QString title = Plain(w->windowTitle());
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        key += QLatin1Char('#') + w->objectName();
    else if (!title.isEmpty())
        key += QStringLiteral(" \"%1\"").arg(title);
    // Boxes share a class and often a title; their text tells them apart.
    if (auto* box = qobject_cast<QMessageBox*>(w)) key += QStringLiteral(" \"%1\"").arg(Plain(box->text()).left(48));
    return key;
}

QString CCrawl::Name(const QString& key)
{
    QString name = key;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    name = QStringLiteral("crawl_") + name.left(60);
    while (name.endsWith(QLatin1Char('_'))) name.chop(1);
    // Keys cut alike get a number of their own.
    QString unique = name;
    for (int i = 2; m_Names.count(unique); ++i) unique = name + QStringLiteral("_%1").arg(i);
    m_Names.insert(unique);
    return unique;
}

void CCrawl::Read(QWidget* w, const QString& key)
{
    m_Read.insert(key);
    // A window that works on opening (the RAW window develops) is read once it is done.
    const QPointer<QWidget> guard = w;
    Settle();
    if (!guard || !guard->isVisible()) {
        Note(QStringLiteral("closed before it was read: %1").arg(key));
        return;
    }
    if (m_Hooks.m_Prepare) m_Hooks.m_Prepare(w);
    if (w->isWindow() && !QTest::qWaitForWindowExposed(w, testutil::kPatienceMs)) {
        Note(QStringLiteral("not shown on screen: %1").arg(key));
        return;
    }
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    if (m_Hooks.m_Read) m_Hooks.m_Read(w, Name(key));
    if (qEnvironmentVariableIsSet("BRIVEX_CRAWL_DEBUG"))
        qInfo().noquote() << "  read" << key << clock.elapsed() << "ms";
    // The window's classes, and those of the docks and dialogs it shows.
    std::vector<QWidget*> parts{w};
    for (QWidget* c : w->findChildren<QWidget*>())
        if ((qobject_cast<QDockWidget*>(c) || qobject_cast<QDialog*>(c)) && c->isVisible() &&
            c->window() == w->window())
            parts.push_back(c);
    for (QWidget* p : parts) Count(p);
}

void CCrawl::Known()
{
    if (!m_pMain) return;
    m_Read.insert(Key(m_pMain));
    Count(m_pMain);
    for (QDockWidget* d : m_pMain->findChildren<QDockWidget*>()) {
        if (!d->isVisible() || d->isFloating()) continue;
        // Shown with the main window from the start: its buttons are the main window's.
        m_Read.insert(Key(d));
        Count(d);
    }
}

void CCrawl::ReadOnce(QWidget* w)
{
    const QString key = Key(w);
    if (m_Read.count(key)) return;
    m_Log << QStringLiteral("%1 -> %2").arg(m_strStep, key);
    m_Read.insert(key);
    QCoreApplication::processEvents();
    if (m_Hooks.m_Read) m_Hooks.m_Read(w, Name(key));
    Count(w);
}

void CCrawl::Count(const QWidget* w)
{
    for (const QMetaObject* mo = w->metaObject(); mo; mo = mo->superClass())
        m_Classes.insert(QString::fromLatin1(mo->className()).section(QStringLiteral("::"), -1));
}

void CCrawl::Opened(QWidget* w)
{
    const QString key = Key(w);
    m_Log << QStringLiteral("%1 -> %2").arg(m_strStep, key);
    if (auto* menu = qobject_cast<QMenu*>(w)) {
        // A button's menu: read as a menu; its entries belong to that button.
        if (!m_Read.count(key)) {
            m_Read.insert(key);
            if (m_Hooks.m_ReadMenu) m_Hooks.m_ReadMenu(menu, Name(key));
        }
        menu->hide();
        return;
    }
    const QPointer<QWidget> guard = w;
    if (!m_Read.count(key)) Read(w, key);
    if (!guard || !guard->isVisible()) return;
    // Boxes and input and file dialogs ask a question: their buttons answer
    // it (a "yes" would delete or overwrite), none of them opens a window.
    const bool bQuestion = qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w) ||
                           qobject_cast<QFileDialog*>(w);
    if (m_iDepth == 0 && !bQuestion) Into(w, key);
}

std::vector<CCrawl::SButton> CCrawl::ButtonsOf(QWidget* w, const QString& where)
{
    if (m_Hooks.m_Reveal) m_Hooks.m_Reveal(w);
    std::vector<SButton> buttons;
    std::map<QString, int> seen;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->window() != w->window() || !b->isVisible() || !b->isEnabled()) continue;
        // The dock's own title buttons float or close the dock, nothing else.
        if (b->objectName().startsWith(QLatin1String("qt_dockwidget_"))) continue;
        // Named by what the user sees, numbered among its like: the same
        // button of a window made anew has the same name.
        const QString name = Describe(b);
        const QString id = QStringLiteral("%1 #%2").arg(name).arg(seen[name]++);
        if (m_Hooks.m_SkipButton) {
            const QString why = m_Hooks.m_SkipButton(b);
            if (!why.isEmpty()) {
                Note(QStringLiteral("skipped %1 in %2: %3").arg(name, where, why));
                continue;
            }
        }
        buttons.push_back({id, b, InButtonBox(b)});
    }
    return buttons;
}

void CCrawl::Into(QWidget* w, const QString& key)
{
    std::set<QString>& done = m_Done[key];
    const QString step = m_strStep;
    QPointer<QWidget> window = w;
    ++m_iDepth;
    // The buttons shown now, each clicked once (those of the dialog's button
    // box only when asked: they close it); false when a click closed the
    // window before the last of them.
    const auto crawlShown = [&](bool bBox) {
        for (const SButton& b : ButtonsOf(w, key)) {
            if (done.count(b.m_strId) || b.m_bInBox != bBox) continue;
            if (!window || !window->isVisible()) {
                // Its step opens it again for the rest.
                m_bAgain = true;
                return false;
            }
            if (!b.m_pButton || !b.m_pButton->isVisible() || !b.m_pButton->isEnabled()) continue;
            done.insert(b.m_strId);
            ClickAndPutBack(b.m_pButton, QStringLiteral("%1 › %2").arg(step, Describe(b.m_pButton)));
        }
        return window && window->isVisible();
    };
    bool bOpen = crawlShown(false);
    // The pages of its tab bars, each chosen as a user chooses it, read and crawled.
    for (const QPointer<QTabBar> tabs : w->findChildren<QTabBar*>()) {
        if (!bOpen || !tabs || !tabs->isVisible() || tabs->window() != w->window()) continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count() && bOpen; ++i) {
            if (!tabs || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i) || i == current) continue;
            const QString page = QStringLiteral("%1 tab \"%2\"").arg(key, Plain(tabs->tabText(i)));
            m_strStep = QStringLiteral("%1 › tab \"%2\"").arg(step, Plain(tabs->tabText(i)));
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(i).center());
            Settle();
            if (!m_Read.count(page)) {
                m_Read.insert(page);
                if (m_Hooks.m_Read) m_Hooks.m_Read(w, Name(page));
            }
            bOpen = crawlShown(false);
        }
        if (bOpen && tabs) QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(current).center());
    }
    if (bOpen) crawlShown(true);
    --m_iDepth;
    m_strStep = step;
}

void CCrawl::ReadAppeared(const SShown& before)
{
    const SShown now = Shown();
    std::vector<std::pair<QString, QPointer<QWidget>>> appeared;
    for (const QPointer<QWidget>& w : now.m_Windows) {
        if (!w) continue;
        const bool bKnown = std::any_of(before.m_Windows.begin(), before.m_Windows.end(),
                                        [&w](const QPointer<QWidget>& b) { return b == w; });
        if (!bKnown) appeared.emplace_back(Key(w), w);
    }
    // In a fixed order: the set of top-level widgets has none.
    std::sort(appeared.begin(), appeared.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, w] : appeared)
        if (w && w->isVisible()) Opened(w);
}

void CCrawl::Click(QAbstractButton* b, const QString& what)
{
    m_strStep = what;
    // A button scrolled out of its area is scrolled into view, as a user does.
    if (b->visibleRegion().isEmpty())
        for (QWidget* p = b->parentWidget(); p; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                area->ensureWidgetVisible(b);
                QCoreApplication::processEvents();
                break;
            }
    if (b->visibleRegion().isEmpty()) {
        Note(QStringLiteral("not clicked, not in view: %1").arg(what));
        return;
    }
    m_Clicked.insert(b);
    // Where a user clicks it (a stretched check box answers only on its
    // indicator and text), or the middle of what shows of it.
    const QPoint at = testutil::ClickPoint(b);
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier,
                      b->visibleRegion().contains(at) ? at : b->visibleRegion().boundingRect().center());
}

void CCrawl::ClickAndPutBack(QAbstractButton* b, const QString& what)
{
    QPointer<QAbstractButton> button = b;
    const bool bCheckable = b->isCheckable();
    const bool bWas = b->isChecked();
    // The button of its exclusive group that was checked before.
    QPointer<QAbstractButton> previous;
    if (bCheckable && b->group() && b->group()->exclusive()) previous = b->group()->checkedButton();
    if (bCheckable && !b->group() && b->autoExclusive() && b->parentWidget())
        for (QAbstractButton* s : b->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (s != b && s->autoExclusive() && s->isChecked()) previous = s;
    const auto putBack = [&]() -> std::function<void()> {
        if (!button || !bCheckable || button->isChecked() == bWas) return {};
        if (previous && previous != button) {
            QPointer<QAbstractButton> p = previous;
            return [this, p, what] {
                if (p && p->isVisible() && p->isEnabled()) Click(p, what + QStringLiteral(" (put back)"));
            };
        }
        return [this, button, what] {
            if (button && button->isVisible() && button->isEnabled())
                Click(button, what + QStringLiteral(" (put back)"));
        };
    };
    StepWithPutBack(
        what, [this, button, what] {
            if (button) Click(button, what);
        },
        putBack);
}

void CCrawl::Act(const QString& what, const std::function<void()>& act,
                 const std::function<std::function<void()>()>& putBack)
{
    QElapsedTimer clock;
    clock.start();
    Settle();
    const SShown before = Shown();
    m_strStep = what;
    if (m_iDepth == 0) m_iRequests = 0;
    Arm();
    act();
    Settle();
    ReadAppeared(before);
    if (putBack)
        if (const std::function<void()> back = putBack()) {
            Arm();
            back();
            Settle();
            ReadAppeared(before);
        }
    // What the click changed that later steps must not inherit.
    if (m_iDepth > 0 && m_Hooks.m_Restore) m_Hooks.m_Restore();
    // BRIVEX_CRAWL_DEBUG prints what each click and step took.
    if (qEnvironmentVariableIsSet("BRIVEX_CRAWL_DEBUG") && m_iDepth > 0)
        qInfo().noquote() << "  click" << what << clock.elapsed() << "ms";
    // What is still open is closed as a user closes it.
    for (const QPointer<QWidget>& w : Shown().m_Windows) {
        if (!w || w == m_pMain) continue;
        const bool bKnown = std::any_of(before.m_Windows.begin(), before.m_Windows.end(),
                                        [&w](const QPointer<QWidget>& b) { return b == w; });
        if (bKnown) continue;
        if (auto* d = qobject_cast<QDialog*>(w.data()))
            d->reject();
        else if (auto* dock = qobject_cast<QDockWidget*>(w.data())) {
            // A dock that came to stay in the main window (the docks of an
            // opened photo) is part of it now; a floating one is closed.
            if (dock->isFloating()) dock->hide();
        } else
            w->close();
        QCoreApplication::processEvents();
    }
    m_strStep = what;
}

void CCrawl::Step(const QString& what, const std::function<void()>& act)
{
    StepWithPutBack(what, act, {});
}

void CCrawl::StepWithPutBack(const QString& what, const std::function<void()>& act,
                             const std::function<std::function<void()>()>& putBack)
{
    // A click in a window the crawl went into: read what opens, once.
    if (m_iDepth > 0) {
        Act(what, act, putBack);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kMostReopenings; ++i) {
        m_bAgain = false;
        Act(what, act, putBack);
        GUI::ClearModalAnswers();
        Settle();
        if (m_Hooks.m_Restore) m_Hooks.m_Restore();
        if (!m_bAgain) break;
    }
    if (qEnvironmentVariableIsSet("BRIVEX_CRAWL_DEBUG"))
        qInfo().noquote() << "step" << what << clock.elapsed() << "ms" << (m_bAgain ? "(cut short)" : "");
    if (!m_bAgain) return;
    ADD_FAILURE() << "step " << what.toStdString() << " left buttons of its window unclicked after "
                  << kMostReopenings << " openings";
}

void CCrawl::Answer(GUI::SModalRequest& r)
{
    ++m_iRequests;
    Arm();
    switch (r.m_eKind) {
    case GUI::SModalRequest::eDIALOG:
        if (r.m_pDialog) {
            QPointer<QDialog> d = r.m_pDialog;
            Opened(d);
            // A window read before is not read again, but it may still be
            // working on opening (the RAW window takes no close while it
            // develops): it is closed once it is done, as a user would.
            Settle();
            if (d && d->isVisible()) d->reject();
        }
        return;
    case GUI::SModalRequest::eOPEN_URL:
        // A link goes to the web browser: no window of the program.
        Note(QStringLiteral("link (not opened): %1 from %2").arg(r.m_Url.toString(), m_strStep));
        r.m_bOpened = false;
        return;
    default: {
        // The file dialog the user gets for the request, read, then cancelled.
        const bool bSave = r.m_eKind == GUI::SModalRequest::eSAVE_FILE_NAME;
        std::unique_ptr<QFileDialog> dialog =
            GUI::MakeFileDialog(r, bSave ? r.m_strDirectory : ExistingFolder(r.m_strDirectory));
        dialog->resize(900, 500);
        dialog->show();
        if (QTest::qWaitForWindowExposed(dialog.get(), testutil::kPatienceMs)) {
            QApplication::setActiveWindow(dialog.get());
            QCoreApplication::processEvents();
            const QString key = QStringLiteral("QFileDialog \"%1\"").arg(Plain(r.m_strCaption));
            m_Log << QStringLiteral("%1 -> %2").arg(m_strStep, key);
            if (!m_Read.count(key)) Read(dialog.get(), key);
        }
        dialog->hide();
        r.m_strResult.clear();
        r.m_Results.clear();
        return;
    }
    }
}

void CCrawl::TriggerInMenu(QMenu* menu, QAction* a)
{
    if (!m_pMain) return;
    menu->popup(m_pMain->mapToGlobal(QPoint(40, 40)));
    if (!QTest::qWaitForWindowExposed(menu, testutil::kPatienceMs)) return;
    const QRect row = menu->actionGeometry(a);
    if (row.isEmpty() || !a->isEnabled() || !a->isVisible()) {
        menu->hide();
        return;
    }
    // The entry clicked in its menu: the menu closes, then the entry runs.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, row.center());
}

void CCrawl::Menus()
{
    if (!m_pMain) return;
    std::function<void(QMenu*, const QString&)> crawl = [&](QMenu* menu, const QString& path) {
        if (m_Hooks.m_SkipAction) {
            const QString why = m_Hooks.m_SkipAction(menu->menuAction());
            if (!why.isEmpty()) {
                Note(QStringLiteral("skipped menu %1: %2").arg(path, why));
                return;
            }
        }
        // The entries as the opened menu shows them (a menu may set them up as it opens).
        menu->popup(m_pMain->mapToGlobal(QPoint(40, 40)));
        if (!QTest::qWaitForWindowExposed(menu, testutil::kPatienceMs)) Note(QStringLiteral("menu not shown: %1").arg(path));
        std::vector<QPointer<QAction>> entries, submenus;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            (a->menu() ? submenus : entries).emplace_back(a);
        }
        menu->hide();
        QCoreApplication::processEvents();
        for (const QPointer<QAction>& a : entries) {
            if (!a) continue;
            const QString what = QStringLiteral("menu %1 › %2").arg(path, Plain(a->text()));
            if (!a->isEnabled()) {
                Note(QStringLiteral("inactive with a photo open: %1").arg(what));
                continue;
            }
            if (m_Hooks.m_SkipAction) {
                const QString why = m_Hooks.m_SkipAction(a);
                if (!why.isEmpty()) {
                    Note(QStringLiteral("skipped %1: %2").arg(what, why));
                    continue;
                }
            }
            m_Triggered.insert(a);
            const bool bWas = a->isChecked();
            QPointer<QMenu> m = menu;
            StepWithPutBack(
                what, [this, m, a] { if (m && a) TriggerInMenu(m, a); },
                [this, m, a, bWas]() -> std::function<void()> {
                    if (!a || !a->isCheckable() || a->isChecked() == bWas) return {};
                    return [this, m, a] {
                        if (m && a) TriggerInMenu(m, a);
                    };
                });
        }
        for (const QPointer<QAction>& a : submenus)
            if (a && a->menu()) crawl(a->menu(), path + QStringLiteral(" › ") + Plain(a->text()));
    };
    for (QAction* a : m_pMain->menuBar()->actions())
        if (a->menu() && a->isVisible()) crawl(a->menu(), Plain(a->text()));
}

void CCrawl::Keys()
{
    if (!m_pMain) return;
    QApplication::setActiveWindow(m_pMain);
    // Actions a key reaches that no menu entry ran already.
    for (const QPointer<QAction> a : m_pMain->findChildren<QAction*>()) {
        if (!a || a->shortcut().isEmpty() || m_Triggered.count(a)) continue;
        // Only a key of the main window reaches it there (the windows it
        // owns hold keys of their own).
        const QObjectList holders = a->associatedObjects();
        if (std::none_of(holders.begin(), holders.end(), [this](const QObject* o) {
                const auto* widget = qobject_cast<const QWidget*>(o);
                return widget && widget->window() == m_pMain;
            }))
            continue;
        const QString what = QStringLiteral("key %1 (%2)").arg(a->shortcut().toString(), Plain(a->text()));
        if (!a->isEnabled()) {
            Note(QStringLiteral("inactive with a photo open: %1").arg(what));
            continue;
        }
        if (m_Hooks.m_SkipAction) {
            const QString why = m_Hooks.m_SkipAction(a);
            if (!why.isEmpty()) {
                Note(QStringLiteral("skipped %1: %2").arg(what, why));
                continue;
            }
        }
        m_Triggered.insert(a);
        const QKeySequence keys = a->shortcut();
        const bool bWas = a->isChecked();
        StepWithPutBack(
            what,
            [this, keys] {
                QApplication::setActiveWindow(m_pMain);
                QTest::keySequence(m_pMain, keys);
            },
            [this, a, keys, bWas]() -> std::function<void()> {
                if (!a || !a->isCheckable() || a->isChecked() == bWas) return {};
                return [this, keys] {
                    QApplication::setActiveWindow(m_pMain);
                    QTest::keySequence(m_pMain, keys);
                };
            });
    }
    for (const QPointer<QShortcut> s : m_pMain->findChildren<QShortcut*>()) {
        // The main window's own (the windows it owns hold keys of their own).
        const auto* holder = s ? qobject_cast<const QWidget*>(s->parent()) : nullptr;
        if (!s || s->key().isEmpty() || !s->isEnabled() || !holder || holder->window() != m_pMain) continue;
        const QKeySequence keys = s->key();
        Step(QStringLiteral("key %1").arg(keys.toString()), [this, keys] {
            QApplication::setActiveWindow(m_pMain);
            QTest::keySequence(m_pMain, keys);
        });
    }
}

void CCrawl::ContextMenus()
{
    if (!m_pMain) return;
    for (QDockWidget* d : m_pMain->findChildren<QDockWidget*>()) {
        if (!d->isVisible() || !d->widget() || d->widget()->visibleRegion().isEmpty()) continue;
        const QPointer<QDockWidget> dock = d;
        const QString where = QStringLiteral("right click in %1").arg(Key(d));
        // A right click in the middle of the dock's content: the event goes
        // to the widget there and on to its parents until one takes it.
        const auto rightClick = [dock]() -> QMenu* {
            if (!dock || !dock->isVisible() || !dock->widget()) return nullptr;
            QWidget* content = dock->widget();
            const QPoint centre = content->visibleRegion().boundingRect().center();
            QWidget* target = content->childAt(centre);
            if (!target) target = content;
            const QPoint local = target->mapFrom(content, centre);
            QContextMenuEvent e(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
            QApplication::sendEvent(target, &e);
            QCoreApplication::processEvents();
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        std::vector<QPointer<QAction>> entries;
        Step(where, [&] {
            if (QMenu* menu = rightClick())
                for (QAction* a : menu->actions())
                    if (!a->isSeparator() && a->isVisible() && a->isEnabled() && !a->menu()) entries.emplace_back(a);
        });
        for (const QPointer<QAction>& a : entries) {
            if (!a) continue;
            Step(QStringLiteral("%1 › %2").arg(where, Plain(a->text())), [rightClick, a] {
                QMenu* menu = rightClick();
                if (!menu || !a) return;
                const QRect row = menu->actionGeometry(a);
                if (row.isEmpty()) {
                    menu->hide();
                    return;
                }
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, row.center());
            });
        }
    }
}

void CCrawl::Buttons()
{
    if (!m_pMain) return;
    // Buttons a step before clicked already (in a dock the step opened) are not clicked again.
    std::set<QString>& done = m_Done[Key(m_pMain)];
    for (const SButton& button : ButtonsOf(m_pMain, QStringLiteral("the main window"))) {
        QAbstractButton* b = button.m_pButton;
        if (!b || !b->isVisible() || !b->isEnabled() || b->window() != m_pMain || done.count(button.m_strId) ||
            m_Clicked.count(b))
            continue;
        done.insert(button.m_strId);
        ClickAndPutBack(b, QStringLiteral("button %1").arg(Describe(b)));
    }
}

QString WriteCut(const QString& from, const QString& path, double keep)
{
    QFile in(from), out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QString();
    const QByteArray bytes = in.readAll();
    out.write(bytes.left(qsizetype(double(bytes.size()) * keep)));
    return path;
}

CProgramCrawl::CProgramCrawl(HDRMainWindow* main, const QString& folder, CCrawl::SHooks readers)
    : m_pMain(main),
      m_strSmall(QDir(folder).filePath(QStringLiteral("small.png"))),
      m_strDamaged(QDir(folder).filePath(QStringLiteral("damaged.png"))),
      m_strClip(QDir(folder).filePath(QStringLiteral("clip.mp4")))
{
    HDRMainWindow* w = main;
    CCrawl::SHooks hooks = std::move(readers);
    hooks.m_Settled = [w] {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (qobject_cast<HDRProgressWindow*>(t) && t->isVisible()) return false;
        CRawModule* raw = w->m_pRawModule;
        if (raw && raw->isVisible()) {
            if (raw->m_bInputLocked || g_RawModuleCalcThread || raw->m_pImage->m_bBusy) return false;
            for (CRawModuleExposure* e : raw->m_pExposureSeries->m_Entries)
                if (e->m_pThumbnail->m_bBusy && e->m_pThumbnail->isVisible()) return false;
        }
        return true;
    };
    // The enlargement at the picture's own size: a size button a click
    // chose would make every later enlargement (the compare window) large.
    hooks.m_Restore = [this, w] {
        // Not under a box or dialog still open: it is put back once the step is done.
        if (QApplication::activeModalWidget()) return;
        if (!w->isVisible()) w->show();
        {
            testutil::QuietStdout quiet;
            if (m_bVideo && !w->m_bVideoLoaded) w->loadVideo(m_strClip, false);
            if (!m_bVideo && (!w->m_pExposureSeries || w->m_bVideoLoaded)) w->loadImage(m_strSmall, true);
        }
        QApplication::setActiveWindow(w);
        QSpinBox* width = w->m_pPostProcessingDockWidget->m_pSRDestWidthSpinBox;
        const int iWidth = w->m_pExposureSeries ? w->m_pExposureSeries->CurrentWidth() : 0;
        if (iWidth > 0 && width->value() != iWidth && width->isVisible() && width->isEnabled()) {
            testutil::QuietStdout quiet;
            width->setFocus();
            width->selectAll();
            QTest::keyClicks(width, QString::number(iWidth));
            QTest::keyClick(width, Qt::Key_Return);
        }
    };
    hooks.m_SkipAction = [w](const QAction* a) -> QString {
        if (a == w->exitAct) return QStringLiteral("quits the program");
        // The look is the caller's: a style, font or size chosen here would
        // change it for every window read after. The free style's entry only
        // opens the style picker, which is closed without a choice.
        if (a == w->m_apStyleActions[7]) return QString();
        for (QMenu* m : {w->m_pStyleMenu, w->m_pFontMenu, w->m_pFontSizeMenu})
            if (m && m->actions().contains(const_cast<QAction*>(a))) return QStringLiteral("changes the look");
        return QString();
    };
    hooks.m_SkipButton = [](const QAbstractButton* b) -> QString {
        // The style picker's choices are a new look.
        for (QObject* p = b->parent(); p; p = p->parent())
            if (qobject_cast<HDRStyleSelectWindow*>(p)) return QStringLiteral("changes the look");
        // The RAW window's pipettes: the window then takes nothing but a
        // click in its picture; they open no window.
        for (QObject* p = b->parent(); p; p = p->parent()) {
            if (auto* colour = qobject_cast<CRawModuleColorPicker*>(p); colour && colour->m_pPickButton == b)
                return QStringLiteral("picks a colour in the picture");
            if (auto* rotate = qobject_cast<CRawModuleRotatePicker*>(p); rotate && rotate->m_pPickButton == b)
                return QStringLiteral("picks a line in the picture");
        }
        return QString();
    };
    // Folded sections are opened as a user opens them, by their header.
    hooks.m_Reveal = [](QWidget* win) {
        for (HDRCollapsible* c : win->findChildren<HDRCollapsible*>())
            if (c->isVisible() && !c->IsExpanded() && c->m_pHeader && c->m_pHeader->isVisible())
                QTest::mouseClick(c->m_pHeader, Qt::LeftButton);
    };
    hooks.m_Prepare = [prepare = hooks.m_Prepare](QWidget* win) {
        // The browser's tiles grow in frame by frame: read once they have.
        if (auto* browser = qobject_cast<HDRAlgorithmBrowser*>(win))
            for (int i = 0; i < 60; ++i) browser->calcView();
        if (prepare) prepare(win);
    };
    m_pCrawl = std::make_unique<CCrawl>(main, std::move(hooks));
}

CProgramCrawl::~CProgramCrawl() = default;

void CProgramCrawl::Run()
{
    HDRMainWindow* w = m_pMain;
    CCrawl& crawl = *m_pCrawl;
    ASSERT_TRUE(QImage(kPhoto).scaled(240, 180).save(m_strSmall));
    ASSERT_FALSE(WriteCut(m_strSmall, m_strDamaged, 0.4).isEmpty());
    {
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i",
                                                "testsrc=size=160x120:rate=10:duration=2", "-pix_fmt", "yuv420p",
                                                m_strClip});
        ASSERT_TRUE(ffmpeg.waitForFinished(testutil::kPatienceMs));
        ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
    }
    crawl.Known();
    // A progress window that waits for the user after an error (its log
    // open, its Continue button shown) holds the step that opened it in its
    // own loop: the user reads it and goes on.
    QTimer goOn;
    QObject::connect(&goOn, &QTimer::timeout, [&crawl] {
        for (QWidget* t : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<HDRProgressWindow*>(t);
            if (!progress || !progress->isVisible() || !progress->m_pContinueButton->isVisible()) continue;
            crawl.ReadOnce(progress);
            QTest::mouseClick(progress->m_pContinueButton, Qt::LeftButton);
        }
    });
    goOn.start(20);

    // The photo opened as from the command line, together with a damaged
    // file: the box about the file not read, the progress window's log.
    m_bVideo = false;
    crawl.Step(QStringLiteral("open a photo with a damaged file"), [&] {
        testutil::QuietStdout quiet;
        w->loadExposureLatitude({m_strDamaged, m_strSmall}, true);
    });
    ASSERT_NE(w->m_pExposureSeries, nullptr);
    crawl.Menus();
    crawl.Keys();
    crawl.Buttons();
    crawl.ContextMenus();

    // A short video opened from its menu entry: the video dock and the
    // entries and buttons a video makes live.
    m_bVideo = true;
    crawl.Step(QStringLiteral("open a video"), [&] {
        // The user lets the photo go and chooses the video.
        const auto answer = [&](GUI::SModalRequest& r) {
            if (r.m_eKind == GUI::SModalRequest::eDIALOG && r.m_pDialog) {
                if (QAbstractButton* yes = testutil::FindButton(r.m_pDialog, HDRMainWindow::tr("Ja")))
                    QTest::mouseClick(yes, Qt::LeftButton);
                else
                    r.m_pDialog->accept();
            }
            r.m_strResult = m_strClip;
        };
        GUI::ClearModalAnswers();
        GUI::PushModalAnswer(answer);
        GUI::PushModalAnswer(answer);
        testutil::QuietStdout quiet;
        w->loadVideoAct->trigger();
        GUI::ClearModalAnswers();
    });
    EXPECT_TRUE(w->m_bVideoLoaded) << "the video did not open";
    crawl.Menus();
    crawl.Buttons();
    crawl.ContextMenus();
    // The time entry of the video's timeline: a right click on a handle of
    // the timeline, which the timeline paints itself (no control to click).
    crawl.Step(QStringLiteral("right click on the timeline's position handle"), [w] {
        CTimelineLabel* timeline = w->m_pVideoDock->m_pTimeline;
        if (!timeline || !timeline->isVisible()) return;
        const QPoint handle(std::clamp(int(timeline->m_fXPosRel * float(timeline->width())), 1, timeline->width() - 2),
                            timeline->height() / 2);
        testutil::HoverTo(timeline, handle);
        QTest::mouseClick(timeline, Qt::RightButton, Qt::NoModifier, handle);
    });
}

}  // namespace readability
