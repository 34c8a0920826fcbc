#pragma once
// Widget tests answer modal requests (boxes, dialogs, file dialogs, links)
// through the seam of gui/foundation/modalseam.h. A request without a queued
// answer fails the running test and ends as cancelled, never blocking.
// Header-only: only programs that link the GUI foundation include it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "gui/foundation/modalseam.h"
#include "tests/common/mouse_test_util.h"

namespace testutil {

// Answer mode for the whole test program; pending answers left by a test
// fail that test.
class ModalAnswerEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        GUI::SetModalAnswerMode([](const GUI::SModalRequest& r) {
            ADD_FAILURE() << "unanswered modal request of kind " << int(r.m_eKind)
                          << (r.m_pDialog ? (" (" + r.m_pDialog->windowTitle().toStdString() + ")") : "");
        });
    }
    void TearDown() override { GUI::SetModalAnswerMode({}); }
};

class ModalAnswerListener : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << "a queued modal answer was never used";
        GUI::ClearModalAnswers();
    }
};

inline bool InstallModalAnswerMode()
{
    ::testing::AddGlobalTestEnvironment(new ModalAnswerEnvironment);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ModalAnswerListener);
    return true;
}

// The visible button of the dialog with this text (null when none).
inline QAbstractButton* FindButton(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
        if (b->text() == text && b->isVisible()) return b;
    return nullptr;
}

// Answer: a left click on the button with this text, where a user clicks it.
inline GUI::ModalAnswer ClickButton(const QString& text, QString* seenText = nullptr)
{
    return [text, seenText](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        QAbstractButton* b = FindButton(r.m_pDialog, text);
        ASSERT_NE(b, nullptr) << "no button " << text.toStdString();
        if (seenText) *seenText = r.m_pDialog->windowTitle();
        ClickAsUser(b);
    };
}

// Answer: a key on the dialog's focused widget (or the dialog).
inline GUI::ModalAnswer PressKey(Qt::Key key)
{
    return [key](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        QWidget* target = r.m_pDialog->focusWidget() ? r.m_pDialog->focusWidget() : r.m_pDialog;
        QTest::keyClick(target, key);
    };
}

// Answer: a file dialog returns this path.
inline GUI::ModalAnswer ChoosePath(const QString& path, GUI::SModalRequest* seen = nullptr)
{
    return [path, seen](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eSAVE_FILE_NAME);
        if (seen) *seen = r;
        r.m_strResult = path;
    };
}

// Answer: a file or folder picker of this kind returns this path.
inline GUI::ModalAnswer ChooseFile(GUI::SModalRequest::EKind kind, const QString& path,
                                   GUI::SModalRequest* seen = nullptr)
{
    return [kind, path, seen](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, kind);
        if (seen) *seen = r;
        r.m_strResult = path;
    };
}

// Answer: the multi-file picker returns these paths (empty: cancelled).
inline GUI::ModalAnswer ChooseFiles(const QStringList& paths, GUI::SModalRequest* seen = nullptr)
{
    return [paths, seen](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_FILE_NAMES);
        if (seen) *seen = r;
        r.m_Results = paths;
    };
}

}  // namespace testutil
