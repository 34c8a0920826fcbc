#pragma once
// Shared set-up of the import options tests: the per-user folder exists and
// holds no "rawdev.ini"; unanswered modal requests fail the test.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <functional>
#include <string>

#include "engine/mp_values.h"
#include "gui/foundation/modalseam.h"
#include "gui/raw/importoptions/hdrrawdevelopmentwindow.h"

namespace importtest {

class ImportOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(QDir::homePath() + QStringLiteral("/Brivex Kavo"));
        QFile::remove(HDRRAWDevelopmentWindow::SettingsPath());
        m_previous = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
            m_unanswered << (r.m_pDialog ? r.m_pDialog->windowTitle() : r.m_Url.toString());
        });
    }
    void TearDown() override
    {
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
        EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(QStringLiteral(", ")).toStdString();
        QFile::remove(HDRRAWDevelopmentWindow::SettingsPath());
    }

    // Writes "rawdev.ini" by hand, as an earlier run or a user would.
    static void WriteIni(const QString& strBody)
    {
        QFile f(HDRRAWDevelopmentWindow::SettingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[General]\n");
        f.write(strBody.toUtf8());
    }

    GUI::UnansweredHandler m_previous;
    QStringList m_unanswered;
};

// Engine log lines written while fn runs.
inline std::string CaptureEngineLog(const std::function<void()>& fn)
{
    MP_UI_SetLogOutput(1);
    ::testing::internal::CaptureStdout();
    fn();
    return ::testing::internal::GetCapturedStdout();
}

}  // namespace importtest
