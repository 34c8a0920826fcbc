#include "gui/raw/crawmodule.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <exception>
#include <iostream>

#include "document/exposureseries.h"
#include "engine/imaging/mp_histogram.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/plainsettings.h"
#include "gui/foundation/shortcutsettings.h"
#include "gui/raw/module/rawmoduleareas.h"
#include "gui/raw/module/rawmodulecontrols.h"
#include "gui/raw/module/rawmoduledesccontainer.h"
#include "gui/raw/module/rawmoduleexposure.h"
#include "gui/raw/module/rawmodulegroupdata.h"
#include "gui/raw/module/rawmoduleimage.h"
#include "gui/raw/module/rawmodulelowercontrols.h"
#include "gui/raw/module/rawmoduleprofilecontrols.h"
#include "gui/raw/module/rawmoduleselector.h"

namespace {
// The expanded state of an area's section in RawModule.ini.
QString OpenedKey(const char* szArea) { return QLatin1String(szArea) + QStringLiteral("/HDRCollapsible::IsOpened()"); }

void CopyValueBlock(SRawModuleData& target, const SRawModuleData& source)
{
    std::memcpy(target.m_uValues, source.m_uValues, sizeof target.m_uValues);
}
}  // namespace

CRawModule* g_RawModule = nullptr;

CRawModule::CRawModule(QWidget* pParent) : GUI::CDialog(pParent)
{
    setObjectName(QStringLiteral("raw_adjust_window"));
    m_sDefaultData.Reset();
    m_sCurrentData.Reset();
    g_RawModule = this;
    g_pRawModuleInputLock = this;

    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        m_iFixedWidth = int(pScreen->geometry().width() * 0.9);
        m_iFixedHeight = int(pScreen->geometry().height() * 0.9);
        setFixedSize(m_iFixedWidth, m_iFixedHeight);
    }
    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* pOuter = new QVBoxLayout(this);
    auto* pColumns = new QHBoxLayout;
    pOuter->addLayout(pColumns);
    auto* pLeft = new QVBoxLayout;
    auto* pMiddle = new QVBoxLayout;
    auto* pRight = new QVBoxLayout;
    pColumns->addLayout(pLeft);
    pColumns->addLayout(pMiddle);
    pColumns->addLayout(pRight);

    m_pExposureSeries = new CRawModuleExposureSeries(this, this);
    connect(m_pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    pLeft->addWidget(m_pExposureSeries, 0);

    m_pValueContainer = new CRawModuleValueContainer(this);
    SetUpDefaultData();

    SRawModuleProfileHost profileHost;
    profileHost.pCurrentData = &m_sCurrentData;
    profileHost.pDefaultData = &m_sDefaultData;
    profileHost.fnVideoLoaded = [this] { return IsVideoLoaded(); };
    m_pProfileControls = new CRawModuleProfileControls(this, profileHost);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pProfileControls->m_pResetDefaultsButton, &QPushButton::clicked, this, &CRawModule::OnResetToDefaults);
    pMiddle->addWidget(m_pProfileControls, 0);
    m_pImage = new CRawModuleImage(this);
    connect(m_pImage, &CRawModuleImage::SigUpdate, this, &CRawModule::OnUpdate);
    pMiddle->addWidget(m_pImage, 0);

    m_pOptionsAera = new CRawModuleOptionsAera(this, m_pImage);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigResetZoom, m_pImage, &CRawModuleImage::OnResetZoom);
    connect(m_pOptionsAera, &CRawModuleOptionsAera::SigUpdate, this, &CRawModule::OnUpdate);
    pRight->addWidget(m_pOptionsAera, 0);
    m_pInformationAera = new CRawModuleInformationAera(this);
    pRight->addWidget(m_pInformationAera, 0);
    m_pHistogrammAera = new CRawModuleHistogrammAera(this);
    connect(m_pHistogrammAera, &CRawModuleHistogrammAera::SigUpdate, this, &CRawModule::OnUpdate);
    pRight->addWidget(m_pHistogrammAera, 0);
    m_pImage->m_pHistogram = m_pHistogrammAera->m_pHistogram;

    m_pGroupData = new CRawModuleGroupData(this);
    m_pSelector = new CRawModuleSelector(this);
    pRight->addWidget(m_pSelector, 0);
    SRawModulePanelHost panelHost;
    panelHost.pCurrentData = &m_sCurrentData;
    panelHost.pDefaultData = &m_sDefaultData;
    panelHost.pGroupData = m_pGroupData;
    panelHost.pValues = m_pValueContainer;
    panelHost.pView = m_pImage;
    m_pControls = new CRawModuleControls(this, panelHost);
    m_pImage->m_pControls = m_pControls;
    pRight->addWidget(m_pControls, 0);
    m_pLowerControls = new CRawModuleLowerControls(this);
    pRight->addWidget(m_pLowerControls, 0);

    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(m_pControls, &CRawModuleControls::SigPickColor, m_pImage, &CRawModuleImage::OnPickColor);
    connect(m_pControls, &CRawModuleControls::SigPickRotate, m_pImage, &CRawModuleImage::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigPickColor, m_pControls, &CRawModuleControls::OnPickColor);
    connect(m_pImage, &CRawModuleImage::SigSetColor, m_pControls, &CRawModuleControls::OnSetColor);
    connect(m_pImage, &CRawModuleImage::SigPickRotate, m_pControls, &CRawModuleControls::OnPickRotate);
    connect(m_pImage, &CRawModuleImage::SigSetRotate, m_pControls, &CRawModuleControls::OnSetRotate);
    connect(m_pImage, &CRawModuleImage::SigMouseColor, m_pHistogrammAera, &CRawModuleHistogrammAera::OnSetMouseColor);
    connect(m_pSelector, &CRawModuleSelector::SigGroupSelected, m_pControls, &CRawModuleControls::OnGroupSelected);

    // Nine tenths of the screen, but on a small screen no smaller than its
    // controls need (as far as the screen holds them).
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        ensurePolished();
        const QSize need = pOuter->totalMinimumSize();
        const QRect room = pScreen->availableGeometry();
        m_iFixedWidth = std::min(std::max(m_iFixedWidth, need.width()), room.width());
        m_iFixedHeight = std::min(std::max(m_iFixedHeight, need.height()), room.height());
        setFixedSize(m_iFixedWidth, m_iFixedHeight);
    }

    Clear();
}

CRawModule::~CRawModule()
{
    UnlockInput();
    delete m_pImage;
    m_pImage = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    if (g_RawModule == this) g_RawModule = nullptr;
    if (g_pRawModuleInputLock == this) g_pRawModuleInputLock = nullptr;
}

bool CRawModule::LockInput(QObject* pReceiver)
{
    if (m_bInputLocked) return false;
    m_pLockReceiver = pReceiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    m_bOverrideCursorSet = true;
    if (pReceiver) connect(this, SIGNAL(SigAbort()), pReceiver, SLOT(OnAbort()));
    m_bInputLocked = true;
    return true;
}

void CRawModule::UnlockInput()
{
    // Only a held lock is released, so an unbalanced call cannot pop an
    // override cursor that belongs to someone else.
    if (!m_bInputLocked) return;
    if (m_pLockReceiver) disconnect(this, SIGNAL(SigAbort()), m_pLockReceiver, SLOT(OnAbort()));
    m_pLockReceiver = nullptr;
    qApp->removeEventFilter(this);
    if (m_bOverrideCursorSet) QApplication::restoreOverrideCursor();
    m_bOverrideCursorSet = false;
    m_bInputLocked = false;
}

bool CRawModule::eventFilter(QObject* pObject, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // The window's own object hands the event on to the widget under the
        // mouse, where it is checked again; swallowing it there would keep
        // it from the receiver too.
        if (m_pLockReceiver && pObject->isWindowType()) return false;
        return !(m_pLockReceiver && pObject == m_pLockReceiver);
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        return true;
    default:
        return QDialog::eventFilter(pObject, pEvent);
    }
}

void CRawModule::ResetHistogram()
{
    CRawModuleHistogramm* p = m_pHistogrammAera->m_pHistogram;
    if (p->m_iWidth <= 0 || p->m_iHeight <= 0) return;
    QImage empty(p->m_iWidth, p->m_iHeight, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    // Without a picture only the frame is drawn.
    MP_CalcHistogram(nullptr, reinterpret_cast<uint32_t*>(empty.bits()), p->m_iWidth, 0, 0, p->m_iWidth,
                     p->m_iHeight, 1, 1, 1, 1, 0, 1);
    p->setPixmap(QPixmap::fromImage(empty));
}

bool CRawModule::Show()
{
    const CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries || pSeries->m_vecExposures.isEmpty()) return false;

    m_pControls->Reset();
    m_pSelector->SelectAll();
    m_pImage->Reset();
    m_pExposureSeries->Fill();
    ResetHistogram();
    m_pInformationAera->setVisible(!IsVideoLoaded());
    m_pProfileControls->LoadProfiles();

    const EResult eResult = GUI::CDialog::Show();
    if (eResult == eACCEPTED && !IsVideoLoaded() && m_fnApplyRawDevelopment) {
        uint32_t block[SRawModuleData::eVALUE_WORDS];
        std::memcpy(block, m_sCurrentData.m_uValues, sizeof block);
        m_fnApplyRawDevelopment(block);
    }
    m_pImage->ClearImages();
    m_pExposureSeries->Clear();
    return eResult == eACCEPTED;
}

void CRawModule::showEvent(QShowEvent* pEvent)
{
    GUI::CComboBox* pList = m_pProfileControls->m_pProfileList;
    const int iAuto = m_pProfileControls->m_iAutoProfileIndex;
    if (iAuto >= 0 && iAuto < pList->count()) pList->setCurrentIndex(iAuto);
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(pEvent);
}

void CRawModule::accept()
{
    if (IsVideoLoaded())
        m_pProfileControls->m_VideoProfile.sData = m_sCurrentData;
    else
        m_pProfileControls->AskSaveProfile();
    QDialog::accept();
}

void CRawModule::reject()
{
    if (m_bInputLocked) return;
    if (!IsVideoLoaded()) m_pProfileControls->AskSaveProfile();
    QDialog::reject();
}

void CRawModule::OnClose() { reject(); }
void CRawModule::OnFinish() { accept(); }

void CRawModule::UpdateButtonStates()
{
    m_pProfileControls->UpdateButtonStates();
    const SRawModuleData& reference =
        IsVideoLoaded() ? m_pProfileControls->m_VideoReference.sData : m_sDefaultData;
    m_pLowerControls->m_pApplyButton->setEnabled(!SRawModuleData::HasEqualValues(m_sCurrentData, reference));
}

void CRawModule::OnUpdate(quint32 uiFlags)
{
    UpdateButtonStates();
    m_pOptionsAera->Update();
    m_pControls->UpdateControls((uiFlags & 4) != 0);
    m_pImage->UpdateImage((uiFlags & 1) != 0, m_pExposureSeries->CurrentExposureIndex(), m_sCurrentData);
    m_pExposureSeries->UpdateThumbnails((uiFlags & 2) != 0, m_sCurrentData);
    m_pInformationAera->UpdateInfoField();
    m_pSelector->UpdateMarks(m_pControls);
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    CopyValueBlock(m_sCurrentData, m_sDefaultData);
    m_pControls->SetResetValues();
    m_pControls->m_bExpandChangedGroups = true;
    OnUpdate(7);
}

void CRawModule::OnProfileDataSet(bool bApplied, bool bRecalculate)
{
    m_sCurrentData = m_pProfileControls->m_SelectedProfile.sData;
    m_pControls->SetResetValues();
    m_pControls->m_bExpandChangedGroups = bApplied;
    OnUpdate(bRecalculate ? 7 : 4);
}

void CRawModule::Clear()
{
    std::cout << "CRawModule::Clear()" << std::endl;
    // The header goes back too: a stale profile name and hash would
    // otherwise travel into the video profile on the next accept.
    m_sCurrentData = m_sDefaultData;
    m_pOptionsAera->SetExpanded(true);
    m_pHistogrammAera->SetExpanded(false);
    m_pInformationAera->SetExpanded(false);
    m_pProfileControls->ResetProfiles();
}

void CRawModule::SetUpDefaultData()
{
    auto setFloat = [this](const SRawModuleValueFloatDesc& d) {
        if (float* p = m_sDefaultData.GetFloatValuePtr(unsigned(d.eValue))) *p = d.RelativeDefault();
    };
    const CRawModuleSliderDescContainer& sliders = m_pValueContainer->m_sliderDescs;
    for (int i = 0; i < sliders.Count(); ++i) setFloat(sliders.At(i));
    const CRawModuleSpinBoxDescContainer& spinBoxes = m_pValueContainer->m_spinBoxDescs;
    for (int i = 0; i < spinBoxes.Count(); ++i) setFloat(spinBoxes.At(i));
    const CRawModuleCheckBoxDescContainer& checkBoxes = m_pValueContainer->m_checkBoxDescs;
    for (int i = 0; i < checkBoxes.Count(); ++i) {
        const SRawModuleCheckBoxDesc& d = checkBoxes.At(i);
        if (int32_t* p = m_sDefaultData.GetBoolValuePtr(unsigned(d.eValue))) *p = d.bDefault ? 1 : 0;
    }
    std::cout << "CRawModule::SetUpDefaultData()" << std::endl;
}

void CRawModule::CreateShortcuts(CShortcutSettings* pSettings)
{
    if (!pSettings) return;
    pSettings->SetGroup(QLatin1String(RawModuleKeys::kRawModule));
    m_pImage->CreateShortcuts(pSettings);
}

// ---- project part ------------------------------------------------------------

QString CRawModule::GetProjectIniPath(const QString& strFolder)
{
    return strFolder + QStringLiteral("/RawModule.ini");
}

bool CRawModule::SaveProject(QSettings&, const QString& strDataPath)
{
    std::cout << "CRawModule::SaveProject() -> " << strDataPath.toStdString() << std::endl;
    try {
        const QString strFolder = strDataPath + QLatin1Char('/') + QLatin1String(RawModuleKeys::kRawModule);
        if (!QDir(strDataPath).exists(QLatin1String(RawModuleKeys::kRawModule)) &&
            !QDir(strDataPath).mkdir(QLatin1String(RawModuleKeys::kRawModule)))
            return true;
        // Only the module's own folder is emptied, never anything beside it.
        QDir folder(strFolder);
        for (const QString& strFile : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
            folder.remove(strFile);
        {
            QSettings ini(GetProjectIniPath(strFolder), QSettings::IniFormat);
            ini.setValue(QLatin1String(RawModuleKeys::kVersionMajor), 1);
            ini.setValue(QLatin1String(RawModuleKeys::kVersionMinor), 0);
            std::cout << "CRawModule::SaveProject() -> Saving data version  V1.0" << std::endl;
            ini.setValue(OpenedKey(RawModuleKeys::kOptionsArea), m_pOptionsAera->IsExpanded());
            ini.setValue(OpenedKey(RawModuleKeys::kHistogramArea),
                         m_pHistogrammAera->IsExpanded());
            ini.setValue(OpenedKey(RawModuleKeys::kInformationArea),
                         m_pInformationAera->IsExpanded());
            ini.sync();
            if (ini.status() != QSettings::NoError)
                std::cout << "CRawModule::SaveProject() -> Writing failed: " << ini.fileName().toStdString()
                          << std::endl;
        }
        SaveProfileEntryToFolder(m_pProfileControls->m_VideoProfile, strFolder);
    } catch (const std::exception& e) {
        GUI::ShowSystemError(e);
    }
    return true;
}

bool CRawModule::LoadProject(QSettings&, const QString& strDataPath)
{
    std::cout << "CRawModule::LoadProject() -> " << strDataPath.toStdString() << std::endl;
    Clear();
    try {
        const QString strFolder = strDataPath + QLatin1Char('/') + QLatin1String(RawModuleKeys::kRawModule);
        if (!QFileInfo(strFolder).isDir() || !QFileInfo::exists(GetProjectIniPath(strFolder))) return true;
        QSettings ini(GetProjectIniPath(strFolder), GUI::PlainIniFormat());
        const int iMajor = ini.value(QLatin1String(RawModuleKeys::kVersionMajor), -1).toInt();
        const int iMinor = ini.value(QLatin1String(RawModuleKeys::kVersionMinor), -1).toInt();
        std::cout << "CRawModule::LoadProject() -> Found data version  V" << iMajor << "." << iMinor << std::endl;
        if (iMajor != 1) return true;
        m_pOptionsAera->SetExpanded(ini.value(OpenedKey(RawModuleKeys::kOptionsArea), true).toBool());
        m_pHistogrammAera->SetExpanded(
            ini.value(OpenedKey(RawModuleKeys::kHistogramArea), false).toBool());
        m_pInformationAera->SetExpanded(
            ini.value(OpenedKey(RawModuleKeys::kInformationArea), false).toBool());
        m_pProfileControls->LoadVideoProfile(strFolder);
        // Without a valid video profile the values stay the defaults rather
        // than taking the all-zero reset record.
        if (!m_pProfileControls->m_SelectedProfile.strName.isEmpty())
            CopyValueBlock(m_sCurrentData, m_pProfileControls->m_SelectedProfile.sData);
    } catch (const std::exception& e) {
        Clear();
        GUI::ShowSystemError(e);
    }
    return true;
}
