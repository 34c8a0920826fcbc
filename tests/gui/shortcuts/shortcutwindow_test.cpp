// The keyboard-shortcut overview.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTranslator>

#include <iterator>

#include "gui/foundation/helper.h"
#include "gui/foundation/shortcutsettings.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace shortcutwindow_test {

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

TEST(ShortcutWindow, KeyTexts)
{
    const char* const cases[][2] = {
        {"Ctrl+PgUp", "KEY_Ctrl KEY_PgU"},
        {"Ctrl+PgDown", "KEY_Ctrl KEY_PgD"},
        {"Shift+Up", "KEY_Shift KEY_Up"},
        {"Ctrl+Shift+Left", "KEY_Ctrl KEY_Shift KEY_Left"},
        {"Alt+Home", "KEY_Alt KEY_Home"},
        {"Del", "KEY_Del"},
        {"Space", "KEY_Space"},
        {"End", "KEY_End"},
        {"Down", "KEY_Down"},
        {"F5", "F5"},
        {"Return", "KEY_Return"},
        {"Backspace", "KEY_Backspace"},
        {"Ctrl++", "KEY_Ctrl +"},
        {"Ctrl+K, Ctrl+R", "KEY_Ctrl K, KEY_Ctrl R"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRShortcutWindow::KeySequenceText(QKeySequence(c[0])), QString(c[1])) << c[0];
}

TEST(ShortcutWindow, ViewSizeFollowsTheScreen)
{
    int w = 0, h = 0;
    HDRShortcutWindow::CalcBrowserSize(1920, 1080, &w, &h);
    EXPECT_EQ(w, 1344);
    EXPECT_EQ(h, 672);
    // A screen too low for half the width: the factor steps down until it fits.
    HDRShortcutWindow::CalcBrowserSize(1920, 600, &w, &h);
    EXPECT_LT(h, 600);
    EXPECT_GE(h, 550);
    EXPECT_NEAR(w, 2 * h, 1);

    HDRShortcutWindow window(nullptr);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    HDRShortcutWindow::CalcBrowserSize(screen.width(), screen.height(), &w, &h);
    EXPECT_EQ(window.m_pTextBrowser->size(), QSize(w, h));
    // 126 wide at least; wider when its text needs it.
    for (QPushButton* b : {window.m_pBrowserButton, window.m_pCloseButton}) {
        EXPECT_EQ(b->height(), 34);
        EXPECT_GE(b->width(), 126);
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    }
}

class ShortcutOverviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString file = m_dir.filePath("shortcuts.ini");
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Menu]\nhelpAct=F1\nexitAct=Ctrl+Q\nnewProjectAct=Ctrl+N\n"
                "[Other]\nzoomIn=Ctrl+PgUp\n"
                "[HDRAlgorithmBrowser]\nmoveUp=Qt::Key_Up\n");
        f.close();
        m_pSettings = std::make_unique<CShortcutSettings>(file);
        m_pSettings->SetGroup("Menu");
        m_pSettings->GetKeySequence("helpAct", 0);
        m_pSettings->GetKeySequence("newProjectAct", 0);
        // exitAct is never read: it has no sequence in the table.
        m_pSettings->SetGroup("Other");
        m_pSettings->GetKeySequence("zoomIn", 0);
        m_pSettings->SetGroup("HDRAlgorithmBrowser");
        m_pSettings->GetKeySequence("moveUp", 0);
        m_pSettings->GetKeySequence("moveUp", 1);
    }
    QTemporaryDir m_dir;
    std::unique_ptr<CShortcutSettings> m_pSettings;
};

TEST_F(ShortcutOverviewTest, OverviewListsReadShortcutsOnly)
{
    HDRShortcutWindow window(nullptr);
    window.BuildShortcutHtml(m_pSettings.get());
    const QString html = window.m_strHtml;
    EXPECT_TRUE(html.startsWith("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"));
    for (const char* part :
         {"Category [Menu]", "Category [Other]", "Category [HDRAlgorithmBrowser]",
          "<center><p><font size=5>[Menu]helpAct</font><br><font size=4><b>F1</b></font></p></center>",
          "<font size=5>[Menu]newprojectact</font>", "<font size=5>[Other]zoomIn</font><br><font size=4><b>KEY_Ctrl KEY_PgU</b>",
          "<b>KEY_Up, KEY_Shift KEY_Up</b>", "V1.16.03734"})
        EXPECT_TRUE(html.contains(part)) << part;
    EXPECT_FALSE(html.contains("exitAct"));
    EXPECT_TRUE(html.endsWith("<br>"));
    EXPECT_TRUE(window.m_pTextBrowser->toPlainText().contains("KEY_Ctrl KEY_PgU"));

    window.BuildShortcutHtml(nullptr);
    EXPECT_TRUE(window.m_strHtml.isEmpty());
}

TEST_F(ShortcutOverviewTest, BrowserButtonWritesThePageAndOpensIt)
{
    HDRShortcutWindow window(nullptr);
    window.BuildShortcutHtml(m_pSettings.get());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testutil::kPatienceMs));
    testutil::SaveScreen(&window, "shortcut_window");

    // Without the per-user folder nothing is written and nothing opened
    // (an opened link would be an unanswered request).
    QDir(Helper::GetUserFolder()).removeRecursively();
    QTest::mouseClick(window.m_pBrowserButton, Qt::LeftButton);
    QDir().mkpath(Helper::GetUserFolder());

    const QString path = Helper::GetUserFolder() + "shortcuts.html";
    for (int i = 0; i < 2; ++i) {
        QUrl opened;
        GUI::PushModalAnswer([&opened](GUI::SModalRequest& r) {
            ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
            opened = r.m_Url;
            r.m_bOpened = true;
        });
        QTest::mouseClick(window.m_pBrowserButton, Qt::LeftButton);
        EXPECT_EQ(opened, QUrl::fromLocalFile(path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Written again, not appended.
        EXPECT_EQ(QString::fromLocal8Bit(f.readAll()), "<font face=Arial,Verdana>" + window.m_strHtml + "\n");
    }

    QTest::mouseClick(window.m_pCloseButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// Every key the shortcuts file can name reads in the chosen language, with
// the program's own translation files.
TEST(ShortcutOverviewLanguages, EveryKeyNameIsInTheChosenLanguage)
{
    struct Row {
        const char* m_pValue;  // as written in "shortcuts.ini"
        const char* m_pGerman;
        const char* m_pFrench;
    } rows[] = {
        {"Return", "Eingabe", "Entrée"},
        {"Qt::Key_Enter", "Eingabe", "Entrée"},
        {"Num+Enter", "Ziffernblock Eingabe", "Pavé num. Entrée"},
        {"Qt::Key_Space", "Leertaste", "Espace"},
        {"Del", "Entf", "Suppr"},
        {"Ins", "Einfg", "Inser"},
        {"Home", "Pos1", "Début"},
        {"End", "Ende", "Fin"},
        {"PgUp", "Bild auf", "Page précédente"},
        {"PgDown", "Bild ab", "Page suivante"},
        {"Qt::Key_Up", "Pfeil oben", "Flèche haut"},
        {"Qt::Key_Down", "Pfeil unten", "Flèche bas"},
        {"Qt::Key_Left", "Pfeil links", "Flèche gauche"},
        {"Qt::Key_Right", "Pfeil rechts", "Flèche droite"},
        {"Esc", "Esc", "Échap"},
        {"Tab", "Tab", "Tab"},
        {"Backspace", "Rücktaste", "Retour arrière"},
        {"Print", "Druck", "Impr. écran"},
        {"Ctrl+Alt+Shift+F5", "Strg Alt Umschalt F5", "Ctrl Alt Maj F5"},
        {"Meta+M", "Meta M", "Méta M"},
        {"Qt::Key_Plus", "+", "+"},
        {"Ctrl+-", "Strg -", "Ctrl -"},
        {"Shift+Tab", "Umschalt Tab", "Maj Tab"},
        {"Ctrl+K, Ctrl+R", "Strg K, Strg R", "Ctrl K, Ctrl R"},
    };
    // Actions of the overview, in its order, to carry the keys.
    const char* const actions[][2] = {
        {"Menu", "helpAct"}, {"Menu", "htmlhelpAct"}, {"Menu", "newProjectAct"}, {"Menu", "openProjectAct"},
        {"Menu", "saveProjectAct"}, {"Menu", "saveProjectAsAct"}, {"Menu", "loadVideoAct"},
        {"Menu", "saveResultVideoAct"}, {"Menu", "sendResultImageToAct"}, {"Menu", "exportExposureSeriesAct"},
        {"Menu", "exitAct"}, {"Menu", "postProcessingAct"}, {"Menu", "rawDevelopmentAct"},
        {"Menu", "restoreDefaultWindowStateAct"}, {"Menu", "propertiesAct"}, {"Menu", "homepageAct"},
        {"Menu", "aboutAct"}, {"Menu", "showHistogramMenuAct"}, {"Menu", "showFullscreenAct"},
        {"Menu", "frameColorAct"}, {"Menu", "welcomeAct"}, {"Menu", "showExifAct"},
        {"HDRAlgorithmBrowser", "zoomIn"}, {"HDRAlgorithmBrowser", "zoomOut"},
    };
    static_assert(std::size(actions) == std::size(rows));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("shortcuts.ini");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray text;
        QByteArray group;
        for (size_t i = 0; i < std::size(rows); ++i) {
            if (group != actions[i][0]) {
                group = actions[i][0];
                text += "[" + group + "]\n";
            }
            // Quoted: a comma would make a list of the value.
            text += QByteArray(actions[i][1]) + "=\"" + rows[i].m_pValue + "\"\n";
        }
        f.write(text);
    }
    // English names that neither language uses for a key.
    const QRegularExpression english(
        "\\b(Return|Enter|Space|Del|Ins|Home|End|PgUp|PgDown|Up|Down|Left|Right|Backspace|Shift|Print|Num)\\b");

    for (const char* locale : {"de_DE", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("translation_") + locale, QStringLiteral(BRIVEX_BIN_DIR "/translations")));
        QCoreApplication::installTranslator(&translator);

        CShortcutSettings settings(file);
        for (const auto& a : actions) {
            settings.SetGroup(a[0]);
            settings.GetKeySequence(a[1], 0);
        }
        HDRShortcutWindow window(nullptr);
        window.BuildShortcutHtml(&settings);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testutil::kPatienceMs));
        const bool bGerman = QByteArray(locale) == "de_DE";
        // Some of the key lines in view.
        window.m_pTextBrowser->find(QString::fromUtf8(bGerman ? rows[18].m_pGerman : rows[18].m_pFrench));
        testutil::SaveScreen(&window, QString("shortcut_window_") + locale);

        // The key lines of the overview, in order.
        QStringList shown;
        const QRegularExpression keyLine("<font size=4><b>(.*?)</b>");
        for (auto it = keyLine.globalMatch(window.m_strHtml); it.hasNext();) shown << it.next().captured(1);
        ASSERT_EQ(shown.size(), int(std::size(rows)));
        for (size_t i = 0; i < std::size(rows); ++i) {
            const QString expected = QString::fromUtf8(bGerman ? rows[i].m_pGerman : rows[i].m_pFrench);
            EXPECT_EQ(shown[int(i)], expected) << rows[i].m_pValue;
            EXPECT_FALSE(english.match(shown[int(i)]).hasMatch()) << shown[int(i)].toStdString();
            // What the user reads, not only the page's source.
            EXPECT_TRUE(window.m_pTextBrowser->toPlainText().contains(expected)) << rows[i].m_pValue;
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace

}  // namespace shortcutwindow_test
