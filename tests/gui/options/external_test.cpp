// External-program slots and export naming.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/lineedit.h"
#include "tests/common/modal_test_util.h"
#include "tests/gui/options/options_test_util.h"

namespace external_test {

namespace {

// A program file of the test: executable or not.
QString MakeFile(const QTemporaryDir& dir, const QString& name, bool executable)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) p |= QFile::ExeOwner;
    QFile::setPermissions(path, p);
    return path;
}

// Types the text key by key (characters without a key of their own arrive
// as text, as from an input method).
void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->clear();
    for (QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(edit, char(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
        }
    }
}

class ExternalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        optionstest::RemoveUserFiles();
        MP_UI_SetCalcForceMode(0);
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
        ASSERT_TRUE(m_dir.isValid());
    }
    std::unique_ptr<HDROptionsWindow> m_pWindow;
    QTemporaryDir m_dir;
};

TEST_F(ExternalTest, PrefixAndSuffixKeepOnlyTheAllowedCharacters)
{
    const char* const cases[][2] = {
        {"a/b:c", "a_b_c"}, {"Schön", "Sch_n"}, {"x #+()-_9Z", "x #+()-_9Z"}, {"<b>&", "_b__"}, {"a.b\\c", "a_b_c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        TypeInto(m_pWindow->m_pExportPrefixLineEdit, QString::fromUtf8(c[0]));
        TypeInto(m_pWindow->m_pExportSuffixLineEdit, QString::fromUtf8(c[0]));
        EXPECT_EQ(m_pWindow->GetExportPrefix(), QString::fromUtf8(c[1]));
        EXPECT_EQ(m_pWindow->GetExportSuffix(), QString::fromUtf8(c[1]));
    }
}

TEST_F(ExternalTest, ExampleNameFollowsPrefixSuffixAndFormat)
{
    const struct
    {
        const char* m_pPrefix;
        const char* m_pSuffix;
        int m_iFormat;
        const char* m_pExample;
    } cases[] = {
        {"", "Brivex", 2, "-> <b>Dateiname_Brivex.tiff</b>"},
        {"Export", "", 1, "-> <b>Export_Dateiname.jpg</b>"},
        {"A", "B", 0, "-> <b>A_Dateiname_B.tif</b>"},
        {"", "", 2, "-> <b>Dateiname.tiff</b>"},
    };
    for (const auto& c : cases) {
        TypeInto(m_pWindow->m_pExportPrefixLineEdit, c.m_pPrefix);
        TypeInto(m_pWindow->m_pExportSuffixLineEdit, c.m_pSuffix);
        m_pWindow->m_pExportFormatComboBox->setCurrentIndex(c.m_iFormat);
        EXPECT_EQ(m_pWindow->m_pExportExampleLabel->text(), QString(c.m_pExample));
    }
    // The naming widgets are there only while exports go to the source folder.
    m_pWindow->m_pExportOriginalPathCheckBox->click();
    EXPECT_FALSE(m_pWindow->m_pExportOriginalPathCheckBox->isChecked());
    EXPECT_TRUE(m_pWindow->m_pExportPrefixLineEdit->isHidden());
    EXPECT_TRUE(m_pWindow->m_pExportExampleLabel->isHidden());
    m_pWindow->m_pExportOriginalPathCheckBox->click();
    EXPECT_FALSE(m_pWindow->m_pExportPrefixLineEdit->isHidden());
}

TEST_F(ExternalTest, OnlyExistingExecutableFilesCountAsPrograms)
{
    const QString exe = MakeFile(m_dir, "Editor", true);
    const QString upper = MakeFile(m_dir, "Tools.EXE", true);
    const QString plain = MakeFile(m_dir, "notes.txt", false);
    const QString deleted = MakeFile(m_dir, "gone", true);
    QFile::remove(deleted);
    const struct
    {
        QString m_strPath;
        bool m_bCounts;
    } cases[] = {{exe, true}, {upper, true}, {plain, false}, {deleted, false}, {m_dir.path(), false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_strPath.toStdString());
        m_pWindow->m_pExternalPathLineEdit[3]->setText(c.m_strPath);
        EXPECT_EQ(m_pWindow->GetExternalEditorPath(3), c.m_bCounts ? c.m_strPath : QString());
    }
    EXPECT_EQ(m_pWindow->GetExternalEditorPath(12), QString());
    EXPECT_EQ(m_pWindow->GetExternalEditorPath(-1), QString());
}

TEST_F(ExternalTest, SlotSelectionStaysSingleAndInRange)
{
    m_pWindow->SetExternalEditorIndex(5);
    for (int bad : {12, -1}) {
        m_pWindow->SetExternalEditorIndex(bad);
        EXPECT_EQ(m_pWindow->m_iExternalIndex, 5);
    }
    for (int i = 0; i < HDROptionsWindow::kExternalCount; ++i)
        EXPECT_EQ(m_pWindow->m_pExternalCheckBox[i]->isChecked(), i == 5) << i;

    // Clicking another slot's box moves the selection; clicking the
    // selected one keeps it selected.
    m_pWindow->m_pExternalCheckBox[0]->click();
    EXPECT_EQ(m_pWindow->m_iExternalIndex, 0);
    EXPECT_FALSE(m_pWindow->m_pExternalCheckBox[5]->isChecked());
    m_pWindow->m_pExternalCheckBox[0]->click();
    EXPECT_EQ(m_pWindow->m_iExternalIndex, 0);
    EXPECT_TRUE(m_pWindow->m_pExternalCheckBox[0]->isChecked());
}

TEST_F(ExternalTest, SendToOrderPicksStoresAndReturnsTheProgram)
{
    const QString exe = MakeFile(m_dir, "viewer", true);
    m_pWindow->SetExternalEditorIndex(4);
    EXPECT_EQ(m_pWindow->GetExternalProgramPath(), QString());
    GUI::SModalRequest seen;
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, exe, &seen));
    m_pWindow->selectExternalClicked();
    m_pWindow->applyClicked();
    EXPECT_EQ(seen.m_strCaption, QString("Programm auswählen"));
    EXPECT_EQ(m_pWindow->GetExternalProgramPath(), exe);
    EXPECT_EQ(optionstest::Stored("external/editor5").toString(), exe);

    // A cancelled picker changes nothing.
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, QString()));
    m_pWindow->m_pExternalBrowseButton[4]->click();
    EXPECT_EQ(m_pWindow->m_pExternalPathLineEdit[4]->text(), exe);
}

TEST_F(ExternalTest, ThisProgramIsNeverAnExternalProgram)
{
    QStringList warnings;
    // Answers in the order of the requests: the picker, then the box.
    GUI::PushModalAnswer(
        testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, QCoreApplication::applicationFilePath()));
    GUI::PushModalAnswer([&warnings](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        warnings << box->text();
        QTest::mouseClick(testutil::FindButton(box, "Ok"), Qt::LeftButton);
    });
    m_pWindow->m_pExternalBrowseButton[0]->click();
    EXPECT_EQ(m_pWindow->m_pExternalPathLineEdit[0]->text(), QString());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], QString("Unzulässiger Export exe Pfad gefunden"));
}

TEST_F(ExternalTest, RenamingSlots)
{
    EXPECT_FALSE(m_pWindow->m_pExternalRenameButton[2]->isEnabled());
    EXPECT_TRUE(m_pWindow->m_pExternalRenameButton[0]->isEnabled());
    EXPECT_EQ(m_pWindow->m_pExternalCheckBox[0]->text(), QString("Bildbearbeiter"));

    // Cancelled: nothing changes.
    GUI::PushModalAnswer(testutil::ClickButton("Abbrechen"));
    m_pWindow->m_pExternalRenameButton[0]->click();
    EXPECT_EQ(m_pWindow->m_strExternalName[0], QString("Bildbearbeiter"));

    // An empty name is accepted and stored at the next write.
    GUI::PushModalAnswer([](GUI::SModalRequest& r) {
        auto* dialog = qobject_cast<QInputDialog*>(r.m_pDialog);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QString("Exportfeld umbenennen"));
        EXPECT_EQ(dialog->textValue(), QString("Bildbearbeiter"));
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::mouseClick(testutil::FindButton(dialog, "OK"), Qt::LeftButton);
    });
    m_pWindow->m_pExternalRenameButton[0]->click();
    EXPECT_EQ(m_pWindow->m_strExternalName[0], QString());
    EXPECT_EQ(m_pWindow->m_pExternalCheckBox[0]->text(), QString());
    EXPECT_EQ(optionstest::Stored("external/editorname").toString(), QString("Bildbearbeiter"));
    m_pWindow->applyClicked();
    EXPECT_EQ(optionstest::Stored("external/editorname").toString(), QString());
}

}  // namespace

}  // namespace external_test
