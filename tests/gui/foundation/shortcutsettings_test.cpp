// Shortcut settings: the three value forms, modifiers and the table the
// overview reads.
#include <gtest/gtest.h>

#include <QFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>

#include "gui/foundation/shortcutsettings.h"

namespace shortcutsettings_test {

namespace {

class ShortcutSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strFile = m_dir.filePath("shortcuts.ini");
        QFile f(m_strFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Menu]\n"
                "undoAct=QKeySequence::Undo\n"
                "badStdAct=QKeySequence::NoSuchKey\n"
                "saveAct=Ctrl+S\n"
                "emptyAct=\n"
                "[Other]\n"
                "zoomIn=Qt::Key_Plus\n"
                "unknownKey=Qt::Key_Nothing\n"
                "refresh=F5\n");
    }
    QTemporaryDir m_dir;
    QString m_strFile;
};

TEST_F(ShortcutSettingsTest, ValueFormsAndModifiers)
{
    CShortcutSettings s(m_strFile);
    s.SetGroup("Menu");
    EXPECT_EQ(s.GetKeySequence("undoAct", 0), QKeySequence(QKeySequence::Undo));
    EXPECT_TRUE(s.GetKeySequence("badStdAct", 0).isEmpty());
    EXPECT_EQ(s.GetKeySequence("saveAct", 0), QKeySequence("Ctrl+S"));
    EXPECT_TRUE(s.GetKeySequence("emptyAct", 0).isEmpty());
    EXPECT_TRUE(s.GetKeySequence("missingAct", 0).isEmpty());

    s.SetGroup("Other");
    const struct
    {
        const char* m_pAction;
        int m_iModifier;
        QKeySequence m_Expected;
    } cases[] = {
        {"zoomIn", 0, QKeySequence(Qt::Key_Plus)},
        {"zoomIn", 2, QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"zoomIn", 1, QKeySequence(Qt::SHIFT | Qt::Key_Plus)},
        {"zoomIn", 3, QKeySequence(Qt::Key_Plus)},
        {"refresh", 1, QKeySequence("Shift+F5")},
        {"refresh", 2, QKeySequence("Ctrl+F5")},
        {"refresh", 0, QKeySequence("F5")},
        {"unknownKey", 0, QKeySequence()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.GetKeySequence(c.m_pAction, c.m_iModifier), c.m_Expected) << c.m_pAction << " " << c.m_iModifier;
    // An unknown key name gives no shortcut, also with a modifier (a bare
    // Ctrl or Shift would be no usable shortcut).
    for (int modifier : {1, 2}) EXPECT_TRUE(s.GetKeySequence("unknownKey", modifier).isEmpty()) << modifier;
    EXPECT_EQ(s.GetKeySequenceCount("Other", "unknownKey"), 0);
}

TEST_F(ShortcutSettingsTest, TableHoldsEachHandedOutSequenceOnce)
{
    CShortcutSettings s(m_strFile);
    // Before a group is chosen nothing is read or registered.
    EXPECT_TRUE(s.GetKeySequence("saveAct", 0).isEmpty());
    EXPECT_EQ(s.GetKeySequenceCount("Menu", "saveAct"), 0);

    s.SetGroup("Menu");
    s.GetKeySequence("undoAct", 0);
    s.GetKeySequence("undoAct", 0);
    s.GetKeySequence("emptyAct", 0);
    EXPECT_EQ(s.GetKeySequenceCount("Menu", "undoAct"), 1);
    EXPECT_EQ(s.GetKeySequenceCount("Menu", "emptyAct"), 0);
    EXPECT_EQ(s.GetKeySequenceCount("Nope", "undoAct"), 0);

    s.SetGroup("Other");
    s.GetKeySequence("refresh", 0);
    s.GetKeySequence("refresh", 1);
    EXPECT_EQ(s.GetKeySequenceCount("Other", "refresh"), 2);
    EXPECT_EQ(s.GetRegisteredKeySequence("Other", "refresh", 0), QKeySequence("F5"));
    EXPECT_EQ(s.GetRegisteredKeySequence("Other", "refresh", 1), QKeySequence("Shift+F5"));
    for (int bad : {-1, 2}) EXPECT_TRUE(s.GetRegisteredKeySequence("Other", "refresh", bad).isEmpty()) << bad;

    s.Clear();
    EXPECT_EQ(s.GetKeySequenceCount("Other", "refresh"), 0);
}

TEST_F(ShortcutSettingsTest, CreateShortcutOnlyForASequence)
{
    QWidget parent;
    CShortcutSettings s(m_strFile);
    s.SetGroup("Menu");
    QShortcut* save = s.CreateShortcut(&parent, "saveAct", 0);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->parent(), &parent);
    EXPECT_EQ(save->key(), QKeySequence("Ctrl+S"));
    EXPECT_EQ(save->context(), Qt::WindowShortcut);
    EXPECT_EQ(s.CreateShortcut(&parent, "emptyAct", 0), nullptr);
}

TEST_F(ShortcutSettingsTest, MissingFileGivesNoShortcuts)
{
    CShortcutSettings s(m_dir.filePath("none.ini"));
    s.SetGroup("Menu");
    EXPECT_TRUE(s.GetKeySequence("saveAct", 0).isEmpty());
    EXPECT_EQ(s.GetKeySequenceCount("Menu", "saveAct"), 0);
}

}  // namespace

}  // namespace shortcutsettings_test
