#include "gui/raw/module/rawmoduleprofilecontrols.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <iostream>

#include "document/exposureseries.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_paint.h"

namespace {

QString HtmlToolTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

bool LessCaseInsensitive(const SRawModuleProfileItem& a, const SRawModuleProfileItem& b)
{
    return a.strDisplayName.toLower() < b.strDisplayName.toLower();
}

QStringList ProfileFiles(const QString& strFolder)
{
    return QDir(strFolder).entryList(QStringList{QStringLiteral("*") + QLatin1String(RawProfile::kExtension)},
                                     QDir::Files, QDir::NoSort);
}

void Log(const QString& strLine) { std::cout << strLine.toStdString() << std::endl; }

}  // namespace

CRawModuleProfileControls::CRawModuleProfileControls(QWidget* pWindow, const SRawModuleProfileHost& host)
    : GUI::CGlobalSectionFrame(pWindow), m_pWindow(pWindow), m_host(host)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    m_pLayout = new QVBoxLayout(this);
    auto* pRow = new QHBoxLayout;
    m_pLayout->addLayout(pRow);

    const int s = GUI::ScaleToScreen(26, 1.0f);
    pRow->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding));
    m_pAddButton = MakeButton("RawProfileNew", "tooltip Raw Adjust Window Add User Profile", s);
    connect(m_pAddButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    pRow->addWidget(m_pAddButton);
    m_pAddExtButton = MakeButton("RawProfileNewExt", "tooltip Raw Adjust Window Add User Profile Extended", s);
    connect(m_pAddExtButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfileExt);
    pRow->addWidget(m_pAddExtButton);
    pRow->addSpacing(2 * s);
    m_pCaption = new QLabel(tr("Profile (%1):").arg(0), this);
    pRow->addWidget(m_pCaption);
    pRow->addSpacing(s / 2);
    // The window connects this one to its OnResetToDefaults().
    m_pResetDefaultsButton = MakeButton("RAWunbearbeitet", "tooltip Raw Adjust Window Reset To Defaults", s);
    pRow->addWidget(m_pResetDefaultsButton);
    m_pResetProfileButton = MakeButton("RAWreset", "tooltip Raw Adjust Window Reset To Profile", s);
    connect(m_pResetProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    pRow->addWidget(m_pResetProfileButton);

    m_pProfileList = new GUI::CComboBox(this, true);
    m_pProfileList->setToolTip(HtmlToolTip(tr("tooltip Raw Adjust Window List Of Profiles")));
    m_pProfileList->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileList->setMaxVisibleItems(30);
    connect(m_pProfileList, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileList, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
    pRow->addWidget(m_pProfileList);

    m_pSaveButton = MakeButton("RAWsave", "tooltip Raw Adjust Window Save Profile", s);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    pRow->addWidget(m_pSaveButton);
    pRow->addSpacing(2 * s);
    m_pAutoProfileButton = MakeButton("AutoProfile", "tooltip Raw Adjust Window Set Auto Profile", s);
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    pRow->addWidget(m_pAutoProfileButton);
    pRow->addSpacerItem(new QSpacerItem(10, s + 10, QSizePolicy::MinimumExpanding));

    ResetProfiles();
}

GUI::CPushButton* CRawModuleProfileControls::MakeButton(const char* szIcon, const char* szToolTip, int iSize)
{
    auto* p = new GUI::CPushButton(this, false);
    p->setFixedSize(iSize, iSize);
    p->setIcon(QIcon::fromTheme(QLatin1String(szIcon)));
    p->setToolTip(HtmlToolTip(tr(szToolTip)));
    return p;
}

const SRawModuleData& CRawModuleProfileControls::CurrentData() const
{
    static const SRawModuleData s_empty;
    return m_host.pCurrentData ? *m_host.pCurrentData : s_empty;
}

const SRawModuleData& CRawModuleProfileControls::DefaultData() const
{
    static const SRawModuleData s_empty;
    return m_host.pDefaultData ? *m_host.pDefaultData : s_empty;
}

// ---- profile model ---------------------------------------------------------

QString CRawModuleProfileControls::CameraName() const
{
    if (IsVideoLoaded()) return QLatin1String(RawProfile::kVideoProfileName);
    if (!g_pCurrentExposureSeries) return QStringLiteral("Unknown");
    return g_pCurrentExposureSeries->GetCameraProfileName(true);
}

void CRawModuleProfileControls::ResetProfiles()
{
    m_SelectedProfile.strName.clear();
    m_SelectedProfile.sData.Reset();
    m_Profiles.clear();
    m_VideoProfile.strName = QLatin1String(RawProfile::kVideoProfileName);
    m_VideoProfile.sData = DefaultData();
    m_VideoProfile.sData.strName = m_VideoProfile.strName;
    m_VideoProfile.sData.strHash = CalcProfileHash(AddProfileExtension(m_VideoProfile.strName));
    m_VideoProfile.sData.iType = 0;
}

void CRawModuleProfileControls::LoadProfiles()
{
    m_SelectedProfile.strName.clear();
    m_SelectedProfile.sData.Reset();
    m_Profiles.clear();
    if (IsVideoLoaded()) {
        m_Profiles.append(m_VideoProfile);
        m_VideoReference.sData = m_VideoProfile.sData;
        FillProfileList();
        hide();
        return;
    }

    const struct
    {
        QString strFolder;
        int iType;
    } folders[] = {{GetUserCameraProfilesFolder(), 1}, {GetCameraProfilesFolder(), 0}};
    for (const auto& folder : folders) {
        for (const QString& strFile : ProfileFiles(folder.strFolder)) {
            SRawModuleProfileEntry entry;
            LoadProfileData(folder.strFolder + QLatin1Char('/') + strFile, entry.sData, DefaultData());
            if (SRawModuleData::IsValid(entry.sData, CalcProfileHash(strFile), folder.iType)) {
                entry.strName = StripProfileExtension(strFile);
                m_Profiles.append(entry);
            } else {
                Log(QStringLiteral("Profile isn't valid: ") + strFile);
            }
        }
    }

    const QString strCamera = CameraName();
    if (FindProfileEntry(CRawModuleProfile::SDesc{ToProfileKeyName(strCamera), 0}) < 0) {
        SRawModuleProfileEntry entry;
        entry.strName = StripProfileExtension(strCamera);
        entry.sData = DefaultData();
        entry.sData.strName = strCamera;
        entry.sData.strHash = CalcProfileHash(AddProfileExtension(entry.strName));
        entry.sData.iType = 0;
        SaveProfileEntry(entry);
        m_Profiles.append(entry);
    }
    FillProfileList();
    show();
}

void CRawModuleProfileControls::LoadVideoProfile(const QString& strFolder)
{
    for (const QString& strFile : ProfileFiles(strFolder)) {
        SRawModuleData data;
        LoadProfileData(strFolder + QLatin1Char('/') + strFile, data, DefaultData());
        if (!SRawModuleData::IsValid(data, CalcProfileHash(strFile), 0)) continue;
        m_VideoProfile.strName = StripProfileExtension(strFile);
        m_VideoProfile.sData = data;
        m_Profiles.append(m_VideoProfile);
    }
    if (!m_Profiles.isEmpty()) m_SelectedProfile = m_Profiles.first();
}

int CRawModuleProfileControls::FindProfileEntry(const CRawModuleProfile::SDesc& desc) const
{
    for (qsizetype i = 0; i < m_Profiles.size(); ++i)
        if (GetProfileKey(m_Profiles[i]) == desc) return int(i);
    return -1;
}

void CRawModuleProfileControls::SetProfileEntry(int iIndex, const SRawModuleProfileEntry& entry)
{
    if (iIndex >= 0 && iIndex < m_Profiles.size()) m_Profiles[iIndex] = entry;
}

void CRawModuleProfileControls::SaveCurrentProfile()
{
    m_SelectedProfile.sData = CurrentData();
    SaveProfileEntry(m_SelectedProfile);
    const int i = FindProfileEntry(GetProfileKey(m_SelectedProfile));
    if (i >= 0) SetProfileEntry(i, m_SelectedProfile);
}

bool CRawModuleProfileControls::DeleteProfileEntry(int iEntry)
{
    if (iEntry < 0 || iEntry >= m_Profiles.size()) return false;
    const SRawModuleProfileEntry& entry = m_Profiles[iEntry];
    if (entry.strName.isEmpty()) return false;
    if (!QFile::remove(GetProfileFolder(entry) + QLatin1Char('/') + AddProfileExtension(entry.strName))) return false;
    m_Profiles.remove(iEntry);
    return true;
}

bool CRawModuleProfileControls::RenameProfileEntry(int iEntry, const QString& strDisplayName)
{
    if (iEntry < 0 || iEntry >= m_Profiles.size()) return false;
    SRawModuleProfileEntry entry = m_Profiles[iEntry];
    entry.sData.strName = strDisplayName;
    SaveProfileEntry(entry);
    SetProfileEntry(iEntry, entry);
    return true;
}

int CRawModuleProfileControls::AddUserProfileEntry(const QString& strDisplayName, bool bFromCurrent)
{
    SRawModuleProfileEntry entry;
    entry.strName = StripProfileExtension(m_strNextUserProfileFile);
    entry.sData = bFromCurrent ? CurrentData() : DefaultData();
    entry.sData.strName = strDisplayName;
    entry.sData.strHash = CalcProfileHash(AddProfileExtension(entry.strName));
    entry.sData.iType = 1;
    SaveProfileEntry(entry);
    m_Profiles.append(entry);
    return int(m_Profiles.size() - 1);
}

// ---- the bar ---------------------------------------------------------------

void CRawModuleProfileControls::FillProfileList()
{
    m_iAutoProfileIndex = -1;
    m_strNextUserProfileFile.clear();

    QVector<SRawModuleProfileItem> users, cameras;
    QStringList used;
    for (const SRawModuleProfileEntry& e : m_Profiles) {
        const SRawModuleProfileItem item{e.sData.strName, ToProfileKeyName(e.strName)};
        if (e.sData.iType == 1) {
            users.append(item);
            used.append(AddProfileExtension(e.strName));
        } else {
            cameras.append(item);
        }
    }
    std::stable_sort(users.begin(), users.end(), LessCaseInsensitive);
    std::stable_sort(cameras.begin(), cameras.end(), LessCaseInsensitive);
    for (int n = 0; n < RawProfile::kUserProfileCount; ++n) {
        const QString name = GetUserProfileFileName(n);
        if (!used.contains(name, Qt::CaseSensitive)) {
            m_strNextUserProfileFile = name;
            break;
        }
    }

    const bool bWasBlocked = m_pProfileList->blockSignals(true);
    m_pProfileList->clear();
    for (const SRawModuleProfileItem& item : users) AddProfileItem(item, 1);
    if (!users.isEmpty() && !cameras.isEmpty()) m_pProfileList->insertSeparator(m_pProfileList->count());
    for (const SRawModuleProfileItem& item : cameras) AddProfileItem(item, 0);
    m_pProfileList->setCurrentIndex(-1);
    m_pProfileList->blockSignals(bWasBlocked);

    m_iAutoProfileIndex = FindProfileItem(CRawModuleProfile::SDesc{ToProfileKeyName(CameraName()), 0});
    m_pCaption->setText(tr("Profile (%1):").arg(m_Profiles.size()));
}

void CRawModuleProfileControls::AddProfileItem(const SRawModuleProfileItem& item, int iType)
{
    const CRawModuleProfile::SDesc desc{item.strKeyName, iType};
    if (FindProfileEntry(desc) < 0) return;
    // A camera without a name has the profile "Unknown" on disk; the list
    // says so in the user's language.
    const bool bUnnamedCamera = iType == 0 && item.strDisplayName == QLatin1String("Unknown");
    m_pProfileList->addItem(bUnnamedCamera ? tr("Unbekannte Kamera") : item.strDisplayName, QVariant::fromValue(desc));
}

int CRawModuleProfileControls::FindProfileItem(const CRawModuleProfile::SDesc& desc) const
{
    for (int i = 0; i < m_pProfileList->count(); ++i) {
        const QVariant data = m_pProfileList->itemData(i);
        if (data.canConvert<CRawModuleProfile::SDesc>() && data.value<CRawModuleProfile::SDesc>() == desc) return i;
    }
    return -1;
}

void CRawModuleProfileControls::OnProfileSelected(int iIndex)
{
    Log(QStringLiteral("GCRawModuleProfileControls::OnProfileSelected() -> Index: ") + QString::number(iIndex));
    m_SelectedProfile.strName.clear();
    m_SelectedProfile.sData = DefaultData();
    if (iIndex >= 0 && iIndex < m_pProfileList->count()) {
        const QVariant data = m_pProfileList->itemData(iIndex);
        if (data.canConvert<CRawModuleProfile::SDesc>()) {
            const int i = FindProfileEntry(data.value<CRawModuleProfile::SDesc>());
            if (i >= 0) m_SelectedProfile = m_Profiles[i];
        }
    }
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSetAutoProfile()
{
    if (m_iAutoProfileIndex >= 0 && m_iAutoProfileIndex < m_pProfileList->count())
        m_pProfileList->setCurrentIndex(m_iAutoProfileIndex);
}

void CRawModuleProfileControls::OnResetToProfile()
{
    if (GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                           tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen speichern"), tr("Sollen die Einstellungen gespeichert werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SaveCurrentProfile();
    emit SigProfileDataSet(false, false);
}

void CRawModuleProfileControls::AskSaveProfile()
{
    if (m_SelectedProfile.strName.isEmpty()) return;
    if (SRawModuleData::HasEqualValues(CurrentData(), m_SelectedProfile.sData)) return;
    if (GUI::SecurityQuery(this, tr("Profil speichern"), tr("Soll das Profil gespeichert werden?"), tr("Ja"),
                           tr("Nein"), true, true))
        SaveCurrentProfile();
}

void CRawModuleProfileControls::OnProfileContextMenu(int iIndex, QPoint position)
{
    if (iIndex < 0 || iIndex >= m_pProfileList->count()) return;
    QMenu menu(this);
    const bool bOther = iIndex != m_pProfileList->currentIndex();
    QAction* pSelect = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileActivate")), tr("Auswählen"));
    pSelect->setData(0);
    pSelect->setEnabled(bOther);
    QAction* pRename = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileRename")), tr("Umbennen"));
    pRename->setData(1);
    QAction* pDelete = menu.addAction(QIcon::fromTheme(QStringLiteral("RAWProfileDelete")), tr("Löschen"));
    pDelete->setData(2);
    pDelete->setEnabled(bOther);
    menu.adjustSize();
    QAction* pChosen = menu.exec(QPoint(position.x(), position.y() - menu.height()));
    if (!pChosen) return;
    m_pProfileList->hidePopup();
    switch (pChosen->data().toInt()) {
    case 0: m_pProfileList->setCurrentIndex(iIndex); break;
    case 1: RenameProfile(iIndex); break;
    case 2: DeleteProfile(iIndex); break;
    default: break;
    }
}

void CRawModuleProfileControls::SelectProfileItem(const CRawModuleProfile::SDesc& desc)
{
    const int i = FindProfileItem(desc);
    if (i >= 0) m_pProfileList->setCurrentIndex(i);
}

void CRawModuleProfileControls::RenameProfile(int iIndex)
{
    const QVariant data = m_pProfileList->itemData(iIndex);
    if (!data.canConvert<CRawModuleProfile::SDesc>()) return;
    const int iEntry = FindProfileEntry(data.value<CRawModuleProfile::SDesc>());
    if (iEntry < 0) return;
    const QString strName = GUI::GetText(this, tr("Profil umbennen"), tr("Vergeben sie einen Namen:"),
                                         m_Profiles[iEntry].sData.strName, tr("OK"), tr("Abbrechen"));
    if (strName.isEmpty()) return;
    const QVariant current = m_pProfileList->currentData();
    RenameProfileEntry(iEntry, strName);
    FillProfileList();
    if (current.canConvert<CRawModuleProfile::SDesc>()) SelectProfileItem(current.value<CRawModuleProfile::SDesc>());
}

void CRawModuleProfileControls::DeleteProfile(int iIndex)
{
    if (!GUI::SecurityQuery(this, tr("Profil löschen"), tr("Soll das Profil wirklich gelöscht werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    const QVariant data = m_pProfileList->itemData(iIndex);
    if (data.canConvert<CRawModuleProfile::SDesc>())
        DeleteProfileEntry(FindProfileEntry(data.value<CRawModuleProfile::SDesc>()));
    FillProfileList();
    if (!m_SelectedProfile.strName.isEmpty()) SelectProfileItem(GetProfileKey(m_SelectedProfile));
}

void CRawModuleProfileControls::OnAddUserProfile()
{
    Log(QStringLiteral("CRawModuleProfileControls::OnAddUserProfile()"));
    AddUserProfile(false);
}

void CRawModuleProfileControls::OnAddUserProfileExt()
{
    Log(QStringLiteral("CRawModuleProfileControls::OnAddUserProfileExt()"));
    AddUserProfile(true);
}

void CRawModuleProfileControls::AddUserProfile(bool bFromCurrent)
{
    if (m_strNextUserProfileFile.isEmpty()) {
        GUI::Information(this, tr("Information"), tr("Es können keine weiteren User Profile hinzugefügt werden."),
                         tr("Ok"), true, true);
        return;
    }
    const QString strName = GUI::GetText(this, tr("User Profil hinzufügen"), tr("Vergeben sie einen Namen:"),
                                         tr("Mein Profil"), tr("OK"), tr("Abbrechen"));
    if (strName.isEmpty()) return;
    const int iEntry = AddUserProfileEntry(strName, bFromCurrent);
    const CRawModuleProfile::SDesc added = GetProfileKey(m_Profiles[iEntry]);
    FillProfileList();
    const int iItem = FindProfileItem(added);
    if (iItem >= 0)
        m_pProfileList->setCurrentIndex(iItem);
    else if (!m_SelectedProfile.strName.isEmpty())
        SelectProfileItem(GetProfileKey(m_SelectedProfile));
    emit SigUpdate(4);
}

void CRawModuleProfileControls::UpdateButtonStates()
{
    bool a = false, b = false, c = false;
    const int iCurrent = m_pProfileList->currentIndex();
    if (iCurrent >= 0 && iCurrent < m_pProfileList->count()) {
        a = !SRawModuleData::HasEqualValues(CurrentData(), DefaultData());
        b = !SRawModuleData::HasEqualValues(CurrentData(), m_SelectedProfile.sData);
        c = m_iAutoProfileIndex >= 0 && m_iAutoProfileIndex < m_pProfileList->count() &&
            m_iAutoProfileIndex != iCurrent;
    }
    m_pResetDefaultsButton->setEnabled(a);
    m_pResetProfileButton->setEnabled(b);
    m_pSaveButton->setEnabled(b);
    m_pAutoProfileButton->setEnabled(c);
    m_pAddExtButton->setEnabled(a);
    m_pAddButton->setEnabled(true);
}
