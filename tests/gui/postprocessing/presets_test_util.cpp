#include "tests/gui/postprocessing/presets_test_util.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QSettings>
#include <gtest/gtest.h>

#include "gui/foundation/basedialogs.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/windowhooks.h"
#include "gui/postprocessing/presetsdock.h"

namespace presettest {

namespace {
bool SafetyOn() { return true; }
}  // namespace

void WritePreset(const QString& strPath, const SPreset& p)
{
    QFile f(strPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << strPath.toStdString();
    QString s;
    s += "[General]\n";
    s += QStringLiteral("TimeStamp=%1\n").arg(p.m_iTimeStamp);
    s += "DisplayName=" + p.m_strName + "\n";
    s += "Category=" + p.m_strCategory + "\n";
    s += "VersionMajor=1\nVersionMinor=16\nVersionBuild=3734\nVersionFamily=16\n\n";
    s += "[Operator_000000]\nKernel=" + p.m_strKernel + "\neType=4\nbActive=true\n";
    s += QStringLiteral("Parameter_0\\eType=0\nParameter_0\\pfValues\\1\\uiValue=%1\nParameter_0\\pfValues\\size=1\n")
             .arg(int(p.m_fStrength * 1000));
    s += "Parameter_1\\eType=2\n";
    for (int k = 0; k < 6; ++k) {
        if (k > 0) s += QStringLiteral("Parameter_1\\pfValues\\%1\\uiValue=%2\n").arg(2 * k + 1).arg(200 * k);
        s += QStringLiteral("Parameter_1\\pfValues\\%1\\uiValue=1000\n").arg(2 * k + 2);
    }
    s += "Parameter_1\\pfValues\\size=12\n";
    s += "Parameter_2\\eType=5\nParameter_2\\pfValues\\2\\uiValue=100000\nParameter_2\\pfValues\\size=2\n";
    s += "Parameter_3\\eType=6\nParameter_3\\pfValues\\size=0\n";
    f.write(s.toUtf8());
}

QString ReadKey(const QString& strPath, const char* szKey)
{
    return QSettings(strPath, QSettings::IniFormat).value(szKey).toString();
}

void ClearUserPresets()
{
    QDir user(Helper::GetUserFolder());
    for (const QString& name : user.entryList({"brivexpp_*.ini", "temp.ini"}, QDir::Files)) user.remove(name);
    QDir(Helper::GetUserFolder() + "temp.ini").removeRecursively();
}

void CApplyHost::updatePostProcessing(CPostProcessing* pStack, HDRPresetGroupBox* pTile)
{
    m_Calls.append({pStack, pTile});
    if (g_PresetsDockWidget) g_PresetsDockWidget->resetCalculatedStates();
    if (pTile) pTile->m_bCalculated = true;
}

void CApplyHost::updatePostProcessing(CPostProcessing*, HDRPresetGroupBox* pTile, bool bTileOnly)
{
    m_TileCalls.append({pTile, bTileOnly});
}

CPresetFolders::CPresetFolders()
{
    m_strOldCurrent = QDir::currentPath();
    QDir().mkpath(m_Program.path() + "/settings");
    QDir::setCurrent(m_Program.path());
    QDir().mkpath(Helper::GetUserFolder());
    ClearUserPresets();
    GUI::Hooks::SetAutoSafeBoxChecked(&SafetyOn);
    m_PreviousMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
        m_Unanswered << (r.m_pDialog ? r.m_pDialog->windowTitle() : r.m_strCaption);
    });
}

CPresetFolders::~CPresetFolders()
{
    GUI::ClearModalAnswers();
    GUI::SetModalAnswerMode(std::move(m_PreviousMode));
    GUI::Hooks::SetAutoSafeBoxChecked(nullptr);
    ClearUserPresets();
    QDir::setCurrent(m_strOldCurrent);
}

QString CPresetFolders::User(const QString& strName) { return Helper::GetUserFolder() + strName; }

void AnswerInput(const QString& strText, QString* pShown)
{
    GUI::PushModalAnswer([strText, pShown](GUI::SModalRequest& r) {
        auto* pDialog = qobject_cast<QInputDialog*>(r.m_pDialog);
        ASSERT_NE(pDialog, nullptr);
        if (pShown) *pShown = pDialog->textValue();
        if (!strText.isNull()) pDialog->setTextValue(strText);
        pDialog->accept();
    });
}

void AnswerQuestion(bool bYes, QString* pText)
{
    GUI::PushModalAnswer([bYes, pText](GUI::SModalRequest& r) {
        auto* pBox = qobject_cast<HDRMessageBox*>(r.m_pDialog);
        ASSERT_NE(pBox, nullptr);
        if (pText) *pText = pBox->text();
        (bYes ? pBox->m_pYesButton : pBox->m_pNoButton)->click();
    });
}

}  // namespace presettest
