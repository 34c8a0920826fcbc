// Run-time state: locale choice, language.ini, translation files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "engine/mp_values.h"
#include "imageio/helper.h"
#include "imageio/runtimestate.h"
#include "tests/common/translation_util.h"

namespace runtimestate_test {

namespace {

QString LanguageIni() { return Helper::GetUserFolder() + "language.ini"; }

QString StoredLocale()
{
    QSettings s(LanguageIni(), QSettings::IniFormat);
    return s.value("locale").toString();
}

// Each test works in its own current directory (the translation folder
// lies there) with no language.ini.
class RuntimeStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(LanguageIni());
        CRuntimeState::release();
    }
    void TearDown() override
    {
        CRuntimeState::release();
        QFile::remove(LanguageIni());
        QDir::setCurrent(m_oldCurrent);
        MP_UI_SetBatchMode(0);
    }
    void WriteLanguageIni(const QString& locale)
    {
        QSettings s(LanguageIni(), QSettings::IniFormat);
        s.setValue("locale", locale);
    }
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

TEST_F(RuntimeStateTest, NewStateHasBothModesOnAndNoLocale)
{
    CRuntimeState* s = CRuntimeState::instance();
    EXPECT_TRUE(s->m_bPreviewMode);
    EXPECT_TRUE(s->m_bRealTimeMode);
    EXPECT_TRUE(s->m_strLocale.isEmpty());
    EXPECT_EQ(CRuntimeState::instance(), s);
}

TEST_F(RuntimeStateTest, SetLocaleTakesOnlySupportedCodesExactly)
{
    struct Case
    {
        const char* m_pLocale;
        bool m_bTaken;
    } cases[] = {{"de_DE", true}, {"jp_JP", true}, {"de_de", false}, {"ja_JP", false}, {"xx", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_pLocale);
        QFile::remove(LanguageIni());
        CRuntimeState* s = CRuntimeState::instance();
        s->m_strLocale = "ru_RU";
        s->SetLocale(c.m_pLocale);
        EXPECT_EQ(s->m_strLocale, c.m_bTaken ? QString(c.m_pLocale) : QString("ru_RU"));
        EXPECT_EQ(QFile::exists(LanguageIni()), c.m_bTaken);
        if (c.m_bTaken) {
            EXPECT_EQ(StoredLocale(), QString(c.m_pLocale));
        }
    }
}

TEST_F(RuntimeStateTest, SystemLocaleMapping)
{
    const char* const cases[][2] = {{"de_CH", "de_DE"}, {"de_AT", "de_DE"}, {"en_AU", "en_GB"}, {"en_ca", "en_GB"},
                                    {"fr_BE", "fr_FR"}, {"fr_CH", "fr_FR"}, {"pt_BR", "pt_BR"}, {"ja_JP", "ja_JP"},
                                    {"de_DE", "de_DE"}};
    for (const auto& c : cases) EXPECT_EQ(CRuntimeState::MapSystemLocale(c[0]), QString(c[1])) << c[0];
}

TEST_F(RuntimeStateTest, UnsupportedStoredLocaleFallsBackToEnglishAndIsWrittenBack)
{
    WriteLanguageIni("xx");
    CRuntimeState::instance()->SelectLanguage();
    EXPECT_EQ(CRuntimeState::instance()->m_strLocale, QString("en_GB"));
    EXPECT_EQ(StoredLocale(), QString("en_GB"));
}

TEST_F(RuntimeStateTest, SelectLanguageSetsPreviewModeFromBatchMode)
{
    for (int batch : {1, 0}) {
        MP_UI_SetBatchMode(batch);
        CRuntimeState* s = CRuntimeState::instance();
        s->m_bRealTimeMode = false;
        s->SelectLanguage();
        EXPECT_EQ(bool(s->m_bPreviewMode), batch != 0);
        EXPECT_TRUE(s->m_bRealTimeMode);
    }
}

TEST_F(RuntimeStateTest, TranslationFilesDecideWhichLanguagesExist)
{
    const QString folder = CRuntimeState::TranslationFolder();
    ASSERT_TRUE(testutil::MakeTranslation(folder, "de_DE", "Brivex Kavo (de)"));
    // A file that does not name the program does not count.
    ASSERT_TRUE(testutil::MakeTranslation(folder, "it_IT", ""));
    EXPECT_TRUE(CRuntimeState::LoadTranslation("de_DE"));
    EXPECT_FALSE(CRuntimeState::LoadTranslation("it_IT"));
    EXPECT_FALSE(CRuntimeState::LoadTranslation("fr_FR"));

    // French chosen but missing: the first language that exists is taken.
    WriteLanguageIni("fr_FR");
    CRuntimeState* s = CRuntimeState::instance();
    s->SelectLanguage();
    EXPECT_EQ(s->m_strLocale, QString("de_DE"));
    EXPECT_EQ(StoredLocale(), QString("de_DE"));
    EXPECT_EQ(s->m_translator.translate("Program", "VERSION_NAME BRIVEX"), QString("Brivex Kavo (de)"));
}

}  // namespace

}  // namespace runtimestate_test
