// The recorder of untranslated texts that every window test program runs
// with: what it notes, what it leaves to Qt and that the key stays on screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>
#include <string>

#include "tests/common/translation_recorder.h"

namespace translation_recorder_test {

namespace {

struct SLookup
{
    const char* m_pContext;
    const char* m_pText;
    bool m_bNoted;
    const char* m_pWhy;
};

TEST(TranslationRecorder, NotesOnlyTheProgramsTextsWithoutEnglish)
{
    const SLookup lookups[] = {
        {"CSuRe_TopControls", "tooltip Super Resolution Compare Window Display Mode0", false, "a key of the catalogue"},
        {"CSuRe_TopControls", "Kein Schlüssel des Kataloges", true, "a text of ours without English"},
        {"CKeinFensterDesProgramms", "Kein Schlüssel", true, "a context no catalogue knows"},
        {"QDialogButtonBox", "Kein Schlüssel", false, "a context of Qt's own"},
        {"QFileDialog", "Look in:", false, "a text of Qt's own"},
        {"HDROptionsWindow", "20", false, "a number on purpose"},
        {"PPPreset", "Eine Voreinstellung eines Tests", false, "a preset name from a file of a test"},
        {"PPOperators.xml", "tooltip Ein Filter eines Tests", false, "an operator from a file of a test"},
        {"PPOperators.xml", "tooltip Farbtemperatur", false, "an operator of the program, translated"},
        {"PPPresetCategory", "Ein Suchbegriff eines Tests", false, "a search tag from a file of a test"},
        {"PPPresetCategory", "natural", false, "a category of the program, translated"},
    };
    for (const SLookup& l : lookups) {
        SCOPED_TRACE(std::string(l.m_pContext) + ": " + l.m_pText + " (" + l.m_pWhy + ")");
        const QString shown = QCoreApplication::translate(l.m_pContext, l.m_pText);
        EXPECT_EQ(testutil::ForgetUntranslatedText(l.m_pContext, l.m_pText), l.m_bNoted);
        // A noted text shows as its key, as without the recorder.
        if (l.m_bNoted) {
            EXPECT_EQ(shown, QString::fromUtf8(l.m_pText));
        }
    }
}

}  // namespace

}  // namespace translation_recorder_test
