// The About window and the gradient and grain preset choosers, driven by
// real clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include "engine/dispatch/mp_startup.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace smallwindows_test {

namespace {

struct ScreenWidth
{
    int32_t iOldWidth = MP_UI_GetScreenWidth(), iOldHeight = MP_UI_GetScreenHeight();
    explicit ScreenWidth(int w) { MP_UI_Init("", 2, w, 1440); }
    ~ScreenWidth() { MP_UI_Init("", 2, iOldWidth, iOldHeight); }
};

// A translation whose legal notice holds the address token in lower case
// and a link.
class LegalTranslator : public QTranslator
{
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        if (QByteArray(source) == "NEUTRAL About copyright text & links")
            return QStringLiteral("</H4><p>Besuchen Sie <a href=\"code_homepageurl/kontakt\">code_homepageurl</a></p>");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

TEST(AboutWindow, SizesFollowTheScreenWidth)
{
    struct Case
    {
        int screen;
        int boxWidth, browserHeight;
        QSize ok;
    };
    const Case cases[] = {{1920, 730, 150, {76, 34}}, {2560, 780, 150, {76, 34}}, {3840, 1030, 200, {126, 42}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ScreenWidth sw(c.screen);
        HDRAboutWindow w(nullptr);
        const QList<QGroupBox*> boxes = w.findChildren<QGroupBox*>();
        ASSERT_EQ(boxes.size(), 3);
        for (QGroupBox* b : boxes) EXPECT_EQ(b->width(), c.boxWidth);
        const QList<QTextBrowser*> browsers = w.findChildren<QTextBrowser*>();
        int n = 0;
        for (QTextBrowser* b : browsers) {
            if (!qobject_cast<QGroupBox*>(b->parentWidget())) continue;
            ++n;
            EXPECT_EQ(b->height(), c.browserHeight);
            EXPECT_TRUE(b->isReadOnly());
            EXPECT_EQ(b->contextMenuPolicy(), Qt::NoContextMenu);
        }
        EXPECT_EQ(n, 3);
        EXPECT_EQ(w.m_pOkButton->size(), c.ok);
        if (c.screen == 1920) {
            w.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
            // The picture shows ffmpeg's answer, not the question.
            ASSERT_TRUE(QTest::qWaitFor([&w] { return w.m_pFFmpegProbe == nullptr; }, testutil::kPatienceMs));
            testutil::SaveScreen(&w, QStringLiteral("about_window"));
        }
    }
}

TEST(AboutWindow, HomepageGoesIntoTheLegalNoticeAndLinksGoThroughTheSeam)
{
    HDRAboutWindow::SetHomepageSource([] { return QStringLiteral("https://brivex.example/home"); });
    LegalTranslator translator;
    QCoreApplication::installTranslator(&translator);
    HDRAboutWindow w(nullptr);
    QCoreApplication::removeTranslator(&translator);
    HDRAboutWindow::SetHomepageSource(nullptr);

    QTextBrowser* legal = nullptr;
    for (QGroupBox* b : w.findChildren<QGroupBox*>())
        if (b->title() == QStringLiteral("About Groupbox Version")) legal = b->findChild<QTextBrowser*>();
    ASSERT_NE(legal, nullptr);
    const QString html = legal->toHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("https://brivex.example/home/kontakt"))) << html.toStdString();
    EXPECT_FALSE(html.contains(QStringLiteral("code_homepageurl"), Qt::CaseInsensitive));
    EXPECT_TRUE(legal->toPlainText().contains(QStringLiteral("https://brivex.example/home")));

    // A click on the link asks the seam, never the browser directly.
    auto old = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) {});
    QUrl opened;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
        opened = r.m_Url;
    });
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    emit legal->anchorClicked(QUrl(QStringLiteral("https://brivex.example/home/kontakt")));
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(opened, QUrl(QStringLiteral("https://brivex.example/home/kontakt")));
    GUI::ClearModalAnswers();
    GUI::SetModalAnswerMode(old);

    QTest::mouseClick(w.m_pOkButton, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST(PresetChoosers, GradientButtonsChooseAndClose)
{
    HDRGradientWindow w(nullptr);
    EXPECT_EQ(w.m_iChosenIndex, -1);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    testutil::SaveScreen(&w, QStringLiteral("gradient_window"));
    // Seven rows of eight: the 10th button is the second of the second row.
    EXPECT_EQ(w.m_pPresetButtons[9]->y(), w.m_pPresetButtons[8]->y());
    EXPECT_GT(w.m_pPresetButtons[9]->y(), w.m_pPresetButtons[7]->y());
    EXPECT_GT(w.m_pPresetButtons[9]->x(), w.m_pPresetButtons[8]->x());
    QTest::mouseClick(w.m_pPresetButtons[9], Qt::LeftButton);
    EXPECT_EQ(w.m_iChosenIndex, 9);
    EXPECT_FALSE(w.isVisible());

    // "Schließen" closes without changing the choice.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    EXPECT_EQ(w.m_pCloseButton->text(), QStringLiteral("Schließen"));
    QTest::mouseClick(w.m_pCloseButton, Qt::LeftButton);
    EXPECT_EQ(w.m_iChosenIndex, 9);
    EXPECT_FALSE(w.isVisible());

    w.show();
    QTest::mouseClick(w.m_pPresetButtons[55], Qt::LeftButton);
    EXPECT_EQ(w.m_iChosenIndex, 55);
}

TEST(PresetChoosers, GrainButtonsChooseAndClose)
{
    HDRGrainDefaultWindow w(nullptr);
    EXPECT_EQ(w.m_iChosenIndex, -1);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    testutil::SaveScreen(&w, QStringLiteral("graindefault_window"));
    EXPECT_GT(w.m_pPresetButtons[1]->x(), w.m_pPresetButtons[0]->x());
    QTest::mouseClick(w.m_pPresetButtons[1], Qt::LeftButton);
    EXPECT_EQ(w.m_iChosenIndex, 1);
    EXPECT_FALSE(w.isVisible());
    w.show();
    QTest::mouseClick(w.m_pPresetButtons[0], Qt::LeftButton);
    EXPECT_EQ(w.m_iChosenIndex, 0);
}

TEST(PresetChoosers, AllPresetPicturesAreInTheTheme)
{
    QStringList names;
    for (int i = 1; i <= 56; ++i) names << QString::asprintf("Gradient%02d", i);
    names << QStringLiteral("graindefault_01") << QStringLiteral("graindefault_02");
    ASSERT_EQ(names.size(), 58);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = GUI::ThemeIcon(name);
        ASSERT_FALSE(icon.isNull());
        EXPECT_FALSE(icon.pixmap(84, 84).isNull());
    }
    // Neighbouring presets differ.
    EXPECT_NE(GUI::ThemeIcon("Gradient01").pixmap(84, 84).toImage(),
              GUI::ThemeIcon("Gradient02").pixmap(84, 84).toImage());
}

}  // namespace

}  // namespace smallwindows_test
