// The welcome window as the user opens it from the information menu, with
// the program's own German page: its link reads well on the page's
// background, and the page fills the window instead of leaving an empty panel.
// The About window's link reads as well.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTranslator>
#include <QAbstractTextDocumentLayout>

#include <memory>

#include "engine/dispatch/mp_startup.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace window_welcome_test {

namespace {

class WelcomeWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        // The page's picture is read from the program folder, as at a real start.
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        for (const char* f : {"welcome.ini", "stylecode.ini"}) QFile::remove(Helper::GetUserFolder() + f);
        ASSERT_TRUE(m_translator.load(QStringLiteral("translation_de_DE"), QStringLiteral(BRIVEX_BIN_DIR "/translations")));
        QCoreApplication::installTranslator(&m_translator);
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1400, 900);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&m_translator);
        for (const char* f : {"welcome.ini", "stylecode.ini"}) QFile::remove(Helper::GetUserFolder() + f);
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    // Through the information menu, as the user opens it.
    HDRWelcomeWindow* OpenFromMenu()
    {
        HDRMainWindow* w = m_pWindow.get();
        QMenuBar* bar = w->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(w->infoMenu->menuAction()).center());
        if (!QTest::qWaitFor([w] { return w->infoMenu->isVisible(); }, testutil::kPatienceMs)) return nullptr;
        const QRect r = w->infoMenu->actionGeometry(w->welcomeAct);
        testutil::HoverTo(w->infoMenu, r.center());
        QTest::mouseClick(w->infoMenu, Qt::LeftButton, {}, r.center());
        return QTest::qWaitForWindowExposed(w->m_pWelcomeWindow, testutil::kPatienceMs) ? w->m_pWelcomeWindow : nullptr;
    }

    QTranslator m_translator;
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
};

// The block of the page that holds a link, in the page's viewport.
QRect LinkBlockRect(QTextBrowser* browser)
{
    QTextDocument* doc = browser->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor())
                return doc->documentLayout()->blockBoundingRect(b).toAlignedRect();
    return QRect();
}

// What the page shows: the best contrast of the link's pixels against the
// page's background, and how much of the page below its content is empty.
struct SPageLook
{
    double m_dLinkContrast = 1.0;
    double m_dEmptyShare = 1.0;
};

SPageLook LookAtPage(QTextBrowser* browser)
{
    const QImage page = browser->viewport()->grab().toImage();
    const QRgb background = page.pixel(page.width() - 2, page.height() - 2);
    SPageLook look;
    const QRect link = LinkBlockRect(browser).intersected(page.rect());
    for (int y = link.top(); y <= link.bottom(); ++y)
        for (int x = link.left(); x <= link.right(); ++x)
            look.m_dLinkContrast =
                std::max(look.m_dLinkContrast, testutil::ContrastRatio(page.pixel(x, y), background));
    int lastUsedRow = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != background) {
                lastUsedRow = y;
                break;
            }
    look.m_dEmptyShare = double(page.height() - 1 - lastUsedRow) / page.height();
    return look;
}

TEST_F(WelcomeWindowTest, LinkReadsWellAndThePageFillsTheWindow)
{
    // The default style, then the light one chosen from the style menu while the window is open.
    HDRWelcomeWindow* welcome = OpenFromMenu();
    ASSERT_NE(welcome, nullptr);
    QTextBrowser* page = welcome->m_pTextBrowser;
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Willkommen")));
    ASSERT_FALSE(LinkBlockRect(page).isEmpty()) << "the page has its link";
    struct Style {
        int m_iAction;
        const char* m_pName;
    } styles[] = {{-1, "welcome_window_style_free"}, {3, "welcome_window_style_light"}};
    for (const Style& s : styles) {
        SCOPED_TRACE(s.m_pName);
        if (s.m_iAction >= 0) m_pWindow->m_apStyleActions[s.m_iAction]->trigger();
        QCoreApplication::processEvents();
        testutil::SaveScreen(welcome, QString::fromLatin1(s.m_pName));
        const SPageLook look = LookAtPage(page);
        EXPECT_GE(look.m_dLinkContrast, 4.5);
        // The page ends near the bottom of its panel.
        EXPECT_LE(look.m_dEmptyShare, 0.1);
        // The window is the page and its button row, not a tall empty panel.
        EXPECT_GE(double(page->height()) / welcome->height(), 0.8);
        EXPECT_TRUE(welcome->rect().contains(welcome->m_pCloseButton->geometry()));
    }
    QTest::mouseClick(welcome->m_pCloseButton, Qt::LeftButton);
    EXPECT_FALSE(welcome->isVisible());
}

// The About window's link, opened with its key as the user does, in the
// default and the light style: it reads as well as the welcome page's.
TEST_F(WelcomeWindowTest, AboutLinkReadsWellInEveryStyle)
{
    struct Style {
        int m_iAction;
        const char* m_pName;
    } styles[] = {{-1, "about_window_style_free"}, {3, "about_window_style_light"}};
    for (const Style& s : styles) {
        SCOPED_TRACE(s.m_pName);
        if (s.m_iAction >= 0) m_pWindow->m_apStyleActions[s.m_iAction]->trigger();
        QCoreApplication::processEvents();
        SPageLook look;
        bool shown = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* about = qobject_cast<HDRAboutWindow*>(r.m_pDialog);
            ASSERT_NE(about, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(about, testutil::kPatienceMs));
            shown = true;
            testutil::SaveScreen(about, QString::fromLatin1(s.m_pName));
            // The version box holds the link.
            const QList<QTextBrowser*> pages = about->findChildren<QTextBrowser*>();
            ASSERT_FALSE(pages.isEmpty());
            ASSERT_FALSE(LinkBlockRect(pages.first()).isEmpty()) << "the page has its link";
            look = LookAtPage(pages.first());
            about->reject();
        });
        // The key goes to the active window (a closed box leaves none
        // without a window manager).
        QApplication::setActiveWindow(m_pWindow.get());
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_pWindow.get(); },
                                    testutil::kPatienceMs));
        QTest::keyClick(m_pWindow.get(), Qt::Key_F1);
        EXPECT_TRUE(shown);
        EXPECT_GE(look.m_dLinkContrast, 4.5);
    }
}

// The link colour is the accent made readable, on dark and light backgrounds alike.
TEST(WelcomeLinkColour, StandsOutFromAnyBackground)
{
    for (const QColor background : {QColor(0x2c2c29), QColor(0x9a9a9a), QColor(0x767676), QColor(Qt::white), QColor(Qt::black)})
        for (const QColor accent : {QColor(0x59b02f), QColor(0x81ff44), QColor(Qt::blue)}) {
            const QColor link = GUI::ReadableOn(accent, background, 4.5);
            EXPECT_GE(testutil::ContrastRatio(link.rgb(), background.rgb()), 4.5)
                << background.name().toStdString() << " " << accent.name().toStdString();
        }
}

}  // namespace

}  // namespace window_welcome_test
