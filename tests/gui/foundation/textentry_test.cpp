// Line edit, time input dialog and the save-file dialog that never
// overwrites the source file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/filedialog.h"
#include "gui/foundation/inputdialog.h"
#include "gui/foundation/lineedit.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace textentry_test {

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

class TextEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_modalMode);
        MP_UI_Init("", 2, 1920, 1080);
    }
    void TearDown() override { MP_UI_Exit(); }
};

// A dialog with a default button, the line edit and a second field.
struct EditForm {
    QDialog dialog;
    GUI::CLineEdit* edit;
    QLineEdit* other;
    QPushButton* defaultButton;
    EditForm(int options = 0, const QString& icon = QString())
    {
        auto* layout = new QVBoxLayout(&dialog);
        edit = new GUI::CLineEdit(options, icon, &dialog);
        other = new QLineEdit(&dialog);
        defaultButton = new QPushButton("OK", &dialog);
        defaultButton->setDefault(true);
        QObject::connect(defaultButton, &QPushButton::clicked, &dialog, &QDialog::accept);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addWidget(defaultButton);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog, testutil::kPatienceMs));
        edit->setFocus();
        QCoreApplication::processEvents();
    }
};

TEST_F(TextEntry, LineEditReportsOnlyFinishingKeys)
{
    struct Case {
        const char* name;
        std::function<void(EditForm&)> act;
        int count;
    } cases[] = {
        {"mouse click elsewhere",
         [](EditForm& f) { QTest::mouseClick(f.other, Qt::LeftButton); }, 0},
        {"focus moved by the program", [](EditForm& f) { f.other->setFocus(); }, 0},
        {"Tab", [](EditForm& f) { QTest::keyClick(f.edit, Qt::Key_Tab); }, 1},
        {"Return", [](EditForm& f) { QTest::keyClick(f.edit, Qt::Key_Return); }, 1},
        {"Enter", [](EditForm& f) { QTest::keyClick(f.edit, Qt::Key_Enter); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditForm f;
        ASSERT_TRUE(f.edit->hasFocus());
        QTest::keyClicks(f.edit, "abc");
        QSignalSpy spy(f.edit, &GUI::CLineEdit::SigEditingFinished);
        c.act(f);
        QCoreApplication::processEvents();
        EXPECT_EQ(spy.count(), c.count);
        // Return and Enter stay in the field: the dialog's default button is not triggered.
        EXPECT_TRUE(f.dialog.isVisible());
        EXPECT_EQ(f.dialog.result(), 0);
    }
}

TEST_F(TextEntry, ReturnReportsOnceAndRefocusingReportsAgain)
{
    EditForm f;
    QSignalSpy spy(f.edit, &GUI::CLineEdit::SigEditingFinished);
    QTest::keyClicks(f.edit, "12");
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseClick(f.other, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    QTest::mouseClick(f.edit, Qt::LeftButton);
    QTest::keyClicks(f.edit, "3");
    QTest::keyClick(f.edit, Qt::Key_Return);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(TextEntry, ClearButtonAndIcon)
{
    EditForm f(GUI::CLineEdit::eCLEAR_BUTTON, "help");
    ASSERT_NE(f.edit->m_pClearButton, nullptr);
    ASSERT_NE(f.edit->m_pIconLabel, nullptr);
    EXPECT_FALSE(f.edit->m_pClearButton->isVisible());
    const int s = f.edit->height() - 2;
    EXPECT_EQ(f.edit->styleSheet(),
              QString("QLineEdit {padding-left: %1px;padding-right: %2px;}").arg(s + 8).arg(s + 4));
    QTest::keyClicks(f.edit, "Suche");
    EXPECT_TRUE(f.edit->m_pClearButton->isVisible());
    EXPECT_TRUE(f.edit->m_pClearButton->isEnabled());
    testutil::SaveScreen(&f.dialog, "line_edit");
    QTest::mouseClick(f.edit->m_pClearButton, Qt::LeftButton);
    EXPECT_TRUE(f.edit->text().isEmpty());
    EXPECT_FALSE(f.edit->m_pClearButton->isVisible());

    GUI::CLineEdit plain(0, QString(), nullptr);
    EXPECT_EQ(plain.m_pClearButton, nullptr);
    EXPECT_EQ(plain.layout(), nullptr);
}

// Runs the time dialog; `act` types into it while it is open.
QString RunTimeDialog(const QString& initial, std::function<void(GUI::CInputDialog*, QLineEdit*)> act,
                      bool accept = true)
{
    GUI::PushModalAnswer([act, accept](GUI::SModalRequest& r) {
        auto* dlg = qobject_cast<GUI::CInputDialog*>(r.m_pDialog);
        ASSERT_NE(dlg, nullptr);
        QLineEdit* edit = dlg->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        act(dlg, edit);
        QTest::mouseClick(testutil::FindButton(dlg, accept ? "OK" : "Abbrechen"), Qt::LeftButton);
    });
    return GUI::CInputDialog::GetText(nullptr, "Position", "Zeit:", initial, "OK", "Abbrechen");
}

TEST_F(TextEntry, TimeDialogFormatsWhileTyping)
{
    struct Case {
        const char* name;
        const char* initial;
        std::vector<Qt::Key> keys;
        const char* result;
    } cases[] = {
        {"digits get separators", "",
         {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_9, Qt::Key_1},
         "12:30:15.991"},
        {"thirteenth digit refused", "", std::vector<Qt::Key>(13, Qt::Key_4), "44:44:44.444"},
        {"Backspace takes the separator and its digit", "12:", {Qt::Key_Backspace}, "1"},
        {"letters, blanks, Delete refused", "", {Qt::Key_1, Qt::Key_A, Qt::Key_Space, Qt::Key_Delete, Qt::Key_2},
         "12:"},
        {"Backspace before the point", "12:30:15.", {Qt::Key_Backspace}, "12:30:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Qt::Key> keys = c.keys;
        QString typed;
        const QString initial = c.initial;
        const QString r = RunTimeDialog(initial, [&keys, &typed, initial](GUI::CInputDialog*, QLineEdit* edit) {
            edit->setText(initial);
            edit->end(false);
            for (Qt::Key k : keys) QTest::keyClick(edit, k);
            typed = edit->text();
        });
        EXPECT_EQ(typed, c.result);
        EXPECT_EQ(r, c.result);
    }
}

TEST_F(TextEntry, TimeDialogIgnoresClicksElsewhere)
{
    QWidget other;
    auto* box = new QCheckBox("Ton", &other);
    other.show();
    bool boxChecked = true;
    const QString r = RunTimeDialog("00:00:02.000", [&](GUI::CInputDialog* dlg, QLineEdit*) {
        testutil::SaveScreen(dlg, "time_dialog");
        testutil::ClickAsUser(box);
        boxChecked = box->isChecked();
    });
    EXPECT_FALSE(boxChecked);
    EXPECT_EQ(r, "00:00:02.000");
    // Once the dialog is gone, clicks work again.
    testutil::ClickAsUser(box);
    EXPECT_TRUE(box->isChecked());
}

TEST_F(TextEntry, SaveFileNameNeverTheSource)
{
    const QString dir = QString::fromStdString(testutil::MakeTempDir("savefile"));
    const QString source = dir + "/Clip.mp4";
    QFile(source).open(QIODevice::WriteOnly);
    QFile(dir + "/Clip 2.mp4").open(QIODevice::WriteOnly);

    struct Case {
        const char* name;
        QString pathWithoutExt;
        QString chosen;  // empty: cancelled
        QString start;   // what the file dialog was given
        QString result;
    } cases[] = {
        {"proposal equals the source", dir + "/Clip", dir + "/Neu.mp4", dir + "/Clip 2.mp4", dir + "/Neu.mp4"},
        {"source chosen: first free number", dir + "/Clip", source, dir + "/Clip 2.mp4", dir + "/Clip 3.mp4"},
        {"other proposal", dir + "/Anders", dir + "/Anders.mp4", dir + "/Anders", dir + "/Anders.mp4"},
        {"cancelled", dir + "/Anders", QString(), dir + "/Anders", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GUI::SModalRequest seen;
        GUI::PushModalAnswer(testutil::ChoosePath(c.chosen, &seen));
        QString ext = "mp4";
        const QString r = GUI::CFileDialog::GetSaveFileName(nullptr, "Video speichern", c.pathWithoutExt,
                                                            "Video (*.mp4)", &ext, source);
        EXPECT_EQ(seen.m_strDirectory, c.start);
        EXPECT_EQ(seen.m_strCaption, "Video speichern");
        ASSERT_NE(seen.m_pSelectedFilter, nullptr);
        EXPECT_EQ(*seen.m_pSelectedFilter, "mp4");
        EXPECT_EQ(r, c.result);
    }
}

TEST_F(TextEntry, NumberedNames)
{
    EXPECT_EQ(GUI::CFileDialog::BuildNumberedFileName("C:/Videos", "Clip", "mp4", 2), "C:/Videos/Clip 2.mp4");
    struct Case { const char* path; const char* result; } cases[] = {
        {"/videos/Clip.mp4", "/videos/Clip 2.mp4"},
        {"/videos/Clip", ""},
        {"Clip.mp4", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GUI::CFileDialog::MakeUniqueFileName(c.path, false), c.result);
    }
}

}  // namespace

}  // namespace textentry_test
