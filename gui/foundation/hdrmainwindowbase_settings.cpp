#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/plainsettings.h"
#include "platform/pl_settingsfile.h"

namespace {

QString UserFile(const char* pszName) { return Helper::GetUserFolder() + QString::fromLatin1(pszName); }

QString Tr(const char* pszText) { return QCoreApplication::translate("HDRMainWindow", pszText); }

// Reads one key of an INI file; the default when the file or key is missing.
QVariant ReadKey(const QString& strFile, const QString& strKey, const QVariant& def)
{
    if (!platform::SettingsFileExists(strFile)) return def;
    platform::CSettingsFile s(strFile);
    return s.contains(strKey) ? s.value(strKey) : def;
}

// The same for a history entry: plain values only.
QVariant ReadPlainKey(const QString& strFile, const QString& strKey, const QVariant& def)
{
    if (!QFile::exists(strFile)) return def;
    const QSettings s(strFile, GUI::PlainIniFormat());
    return s.contains(strKey) ? s.value(strKey) : def;
}

void WriteKey(const QString& strFile, const QString& strKey, const QVariant& value)
{
    QDir().mkpath(Helper::GetUserFolder());
    platform::CSettingsFile s(strFile);
    s.setValue(strKey, value);
}

bool InTable(int iIndex) { return unsigned(iIndex) < unsigned(HDRMainWindowBase::kMaxAddons); }
bool IsTextureId(int iId) { return iId >= 800 && iId <= 863; }

}  // namespace

// ---- style and font ---------------------------------------------------------

void HDRMainWindowBase::SaveStyleSettings(int iCode, int iColor, bool bRoundedCorners, int iFontSize,
                                          QString strFontFamily)
{
    QDir().mkpath(Helper::GetUserFolder());
    {
        platform::CSettingsFile s(UserFile("stylecode.ini"));
        s.setValue("stylecode", iCode);
        s.setValue("stylecolor", iColor);
        s.setValue("styleborder", bRoundedCorners);
        s.setValue("stylefontsize", iFontSize);
        s.setValue("stylefontfamily", strFontFamily);
    }
    m_iStyleCode = iCode;
    m_iStyleColor = iColor;
    m_bStyleRound = bRoundedCorners;
    m_iStyleFontSize = iFontSize;
    m_strStyleFontFamily = strFontFamily;
}

SStyleSettings HDRMainWindowBase::LoadStyleSettings()
{
    SStyleSettings style;
    const QString file = UserFile("stylecode.ini");
    if (!platform::SettingsFileExists(file)) return style;
    platform::CSettingsFile s(file);
    style.m_iStyleCode = s.value("stylecode", 0).toInt();
    style.m_iStyleColor = s.value("stylecolor", 0).toInt();
    style.m_bStyleRound = s.value("styleborder", false).toBool();
    style.m_iStyleFontSize = s.value("stylefontsize", 0).toInt();
    style.m_strStyleFontFamily = s.value("stylefontfamily", QString()).toString();
    return style;
}

void HDRMainWindowBase::UpdateFontMenu()
{
    if (!m_pFontMenu) return;
    QString title = Tr("Font...");
    if (!m_strStyleFontFamily.isEmpty()) title += " (" + m_strStyleFontFamily + ")";
    m_pFontMenu->setTitle(title);
    // Called when the menus are made and with every change of style.
    UpdateMenuIcons();
}

void HDRMainWindowBase::UpdateFontSizeIcon()
{
    const int step = m_iStyleFontSize;
    if (m_pFontSizeMenu && step >= 0 && step <= 4)
        m_pFontSizeMenu->setIcon(GUI::ThemeIcon(QStringLiteral("FontSize%1").arg(step + 1)));
    for (int i = 0; i < 5; ++i)
        if (m_apFontSizeActions[i]) m_apFontSizeActions[i]->setChecked(step == i);
    if (m_pFontSizeMenu) UpdateMenuIcons();
}

void HDRMainWindowBase::UpdateMenuIcons()
{
    // The menus' fill in the window's sheet.
    const QColor menu(QLatin1Char('#') + PrepareStyleSheet(QStringLiteral("STYLE_BACKGROUND+2"), eSTYLE_BACKGROUND));
    for (QAction* pAction : menuBar()->actions()) GUI::ShadeMenuIcons(pAction->menu(), menu);
}

// ---- remembered paths and filters ---------------------------------------------

void HDRMainWindowBase::SaveLastPath(QString strPath, QString strKey, bool bFolderOnly)
{
    strPath.replace('\\', '/');
    if (bFolderOnly) {
        const int pos = strPath.lastIndexOf('/');
        if (pos >= 0) strPath = strPath.left(pos);
    }
    WriteKey(UserFile("lastsaveformat.ini"), strKey, strPath);
}

QString HDRMainWindowBase::LoadLastPath(QString strKey)
{
    return ReadKey(UserFile("lastsaveformat.ini"), strKey, QString()).toString();
}

void HDRMainWindowBase::SaveLastFileFilter(QString strFilter)
{
    WriteKey(UserFile("lastfilefilter.ini"), "FileFilter", strFilter);
}

QString HDRMainWindowBase::LoadLastFileFilter()
{
    return ReadKey(UserFile("lastfilefilter.ini"), "FileFilter", QString()).toString();
}

void HDRMainWindowBase::SaveLastVideoFileFilter(QString strFilter)
{
    WriteKey(UserFile("lastvideofilefilter.ini"), "FileFilter", strFilter);
}

QString HDRMainWindowBase::LoadLastVideoFileFilter()
{
    return ReadKey(UserFile("lastvideofilefilter.ini"), "FileFilter", QString()).toString();
}

void HDRMainWindowBase::GetSelectedExternal()
{
    if (!m_pSelectedKelvaraComboBox) return;
    const QVariant v = ReadKey(UserFile("selectedexternal.ini"), "Selected", QVariant());
    if (!v.isValid()) return;
    const QString text = v.toString();
    for (int i = 0; i < m_pSelectedKelvaraComboBox->count(); ++i)
        if (m_pSelectedKelvaraComboBox->itemText(i) == text) m_pSelectedKelvaraComboBox->setCurrentIndex(i);
}

// ---- add-ons and paint textures -----------------------------------------------

void HDRMainWindowBase::ReadAddonInfo(QString strDescriptionPath, SAddonInfo& info)
{
    info = SAddonInfo();
    if (!QFile::exists(strDescriptionPath)) return;
    QSettings s(strDescriptionPath, GUI::PlainIniFormat());
    auto readString = [&s](const char* key, QString& field) {
        if (s.contains(key)) field = s.value(key).toString();
    };
    auto readBool = [&s](const char* key, bool& field) {
        if (s.contains(key)) field = s.value(key).toBool();
    };
    auto readInt = [&s](const char* key, int& field) {
        if (s.contains(key)) field = s.value(key).toInt();
    };
    readString("Addon/name", info.m_strName);
    readBool("Addon/textures_2d", info.m_bTextures2D);
    readBool("Addon/textures_3d", info.m_bTextures3D);
    readBool("Addon/textures_an", info.m_bTexturesAn);
    readBool("Addon/textures_li", info.m_bTexturesLi);
    readBool("Addon/textures_nat", info.m_bTexturesNat);
    readBool("Addon/textures_cd0", info.m_bTexturesCd0);
    readBool("Addon/textures_cd2", info.m_bTexturesCd2);
    readString("Addon/ppxml", info.m_strPPXml);
    readString("Addon/settings", info.m_strSettings);
    readString("Addon/textures", info.m_strTextures);
    readString("Addon/xml", info.m_strXml);
    readString("Addon/presets", info.m_strPresets);
    readInt("Addon/hash", info.m_iHash);
    readInt("Addon/addonversion", info.m_iAddonVersion);
    readInt("Addon/family", info.m_iFamily);
    readInt("Addon/majorversion", info.m_iMajorVersion);
    readInt("Addon/minorversion", info.m_iMinorVersion);
    readInt("Addon/buildversion", info.m_iBuildVersion);
}

bool HDRMainWindowBase::IsAddonLoaded(int iIndex) const { return InTable(iIndex) && m_aAddonInfo[iIndex].m_bLoaded; }

QString HDRMainWindowBase::GetAddonPPXml(int iIndex) const
{
    return InTable(iIndex) ? m_aAddonInfo[iIndex].m_strPPXml : QString();
}

QString HDRMainWindowBase::GetAddonPresets(int iIndex) const
{
    return InTable(iIndex) ? m_aAddonInfo[iIndex].m_strPresets : QString();
}

QString HDRMainWindowBase::PaintTexturePath(int iId) const
{
    if (!IsTextureId(iId)) return QString();
    return GetSettingsFolder() + "textures/" + QString::asprintf("sp_%03d.dat", iId - 800);
}

bool HDRMainWindowBase::PaintTextureExists(int iId) const
{
    return IsTextureId(iId) && QFile::exists(PaintTexturePath(iId));
}

int HDRMainWindowBase::RemovePaintTexture(int iId)
{
    if (!IsTextureId(iId)) return -10;
    QFile::remove(PaintTexturePath(iId));
    return 0;
}

void HDRMainWindowBase::RemoveAllPaintTextures()
{
    for (int id = 800; id <= 863; ++id) RemovePaintTexture(id);
}

// ---- history --------------------------------------------------------------------

QString HDRMainWindowBase::GetHistoryFolder() const { return GetSettingsFolder() + "History/"; }

QString HDRMainWindowBase::GetHistoryDateTime(QString strEntryPath)
{
    return ReadPlainKey(strEntryPath, "Date", QString()).toString() + ", " +
           ReadPlainKey(strEntryPath, "Time", QString()).toString();
}

int HDRMainWindowBase::GetHistoryImages(QString strEntryPath) { return ReadPlainKey(strEntryPath, "Images", 1).toInt(); }

int HDRMainWindowBase::GetHistoryNumberOfDay(QString strEntryPath)
{
    return ReadPlainKey(strEntryPath, "NumberOfDay", 0x7ffffff).toInt();
}

QString HDRMainWindowBase::GetHistoryCameraData(QString strEntryPath)
{
    return ReadPlainKey(strEntryPath, "CameraData", QString()).toString();
}

int HDRMainWindowBase::GetHistoryWidth(QString strEntryPath) { return ReadPlainKey(strEntryPath, "Width", -1).toInt(); }

int HDRMainWindowBase::GetHistoryHeight(QString strEntryPath) { return ReadPlainKey(strEntryPath, "Height", -1).toInt(); }

QString HDRMainWindowBase::GetHistoryProjectPath(QString strEntryPath)
{
    return ReadPlainKey(strEntryPath, "ProjectPath", QString()).toString();
}

// ---- start page, update notice, identity ------------------------------------------

void HDRMainWindowBase::ShowStartPage()
{
    const uint32_t bg = MP_UI_GetBackgroundColor() & 0xFFFFFFu;
    m_strStartPageText = QStringLiteral("<html><body bgcolor=\"#") +
                         QStringLiteral("%1").arg(bg, 6, 16, QLatin1Char('0')) + QStringLiteral("\">") +
                         QStringLiteral("<center> <p><img src=\"images/") + QStringLiteral("brivex") +
                         QStringLiteral("back") + QStringLiteral("kavo") + QStringLiteral(".png\" ></p></center>");
}

void HDRMainWindowBase::ShowUpdateInformation(bool bAskedByUser)
{
    const bool bEmpty = m_strUpdateInformation.isEmpty();
    if (bEmpty && !bAskedByUser) return;
    ShowUpdateBox(bEmpty ? QStringLiteral("<center><p><font size=\"5\">") + Tr("Sie benutze die aktuelle Version") +
                               QStringLiteral("</font></center>")
                         : m_strUpdateInformation,
                  !bEmpty);
}

void HDRMainWindowBase::ShowUpdateBox(const QString& strText, bool bNotice)
{
    HDRMessageBox box(this, QMessageBox::Information, Tr("Update-Information"), strText, QString(), Tr("Ok"));
    const bool bWide = MP_UI_GetScreenWidth() >= 3840;
    const int iMinWidth = !bNotice ? (bWide ? 110 : 80) : (bWide ? 80 : 50);
    const int iMinHeight = bWide ? 30 : 20;
    box.setStyleSheet(GUI::GreyBoxStyleSheet(iMinWidth, iMinHeight));
    GUI::ExecDialog(&box);
}

QString HDRMainWindowBase::GetProgramID() { return QString::asprintf("%03d%02d%04d", 16, 1, 300); }
