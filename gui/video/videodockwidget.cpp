#include "gui/video/videodockwidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>
#include <iostream>

#include "engine/mp_values.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/video/timelinelabel.h"
#include "video/moviehost.h"

const char* const g_pszTimelineGroup = "Timeline";
const float g_fTimelineUnit = 0.02f * 0.5f;

const QStringList& VideoCodecKeys()
{
    static const QStringList keys = {"Video Codec 0", "Video Codec 3", "Video Codec 2", "Video Codec 1"};
    return keys;
}

const QStringList& VideoQualityKeys()
{
    static const QStringList keys = {"Video Quality Best", "Video Quality Better", "Video Quality Normal",
                                     "Video Quality Low", "Video Quality Lowest"};
    return keys;
}

const QStringList& VideoArtefactKeys()
{
    static const QStringList keys = {"Video Artefact Unchanged", "Video Artefact Slight", "Video Artefact Strong",
                                     "Video Artefact Intensive", "Video Artefact Maximal"};
    return keys;
}

namespace {

float Clamp01(float v) { return v >= 0.0f ? (v <= 1.0f ? v : 1.0f) : 0.0f; }

// Keys are looked up as UTF-8, so texts with umlauts find their translation.
QString Tr(const char* pszKey) { return QCoreApplication::translate("CVideoDockWidget", pszKey); }

void Log(const QString& s) { std::cout << s.toStdString() << std::endl; }

}  // namespace

// ---------------------------------------------------------------- CWidgetLock

CWidgetLock::CWidgetLock(QWidget* pWidget, bool bEnabled, bool bPin) : m_pWidget(pWidget), m_bPin(bPin)
{
    if (!m_pWidget) return;
    m_bWasEnabled = m_pWidget->isEnabled();
    m_pWidget->setEnabled(bEnabled);
    if (m_bPin) {
        m_MinSize = m_pWidget->minimumSize();
        m_MaxSize = m_pWidget->maximumSize();
        m_pWidget->setMinimumSize(m_pWidget->size());
        m_pWidget->setMaximumSize(m_pWidget->size());
    }
}

CWidgetLock::~CWidgetLock() { Release(); }

void CWidgetLock::Release()
{
    if (!m_pWidget) return;
    if (m_bPin) {
        m_pWidget->setMinimumSize(m_MinSize);
        m_pWidget->setMaximumSize(m_MaxSize);
    }
    m_pWidget->setEnabled(m_bWasEnabled);
    m_pWidget = nullptr;
}

// ----------------------------------------------------------- CVideoDockWidget

void CVideoDockWidget::RegisterMetaTypes()
{
    qRegisterMetaType<CMovieHandling::SDstDesc::ECodec>("CMovieHandling::SDstDesc::ECodec");
    qRegisterMetaType<CMovieHandling::SDstDesc::EQuality>("CMovieHandling::SDstDesc::EQuality");
    qRegisterMetaType<CMovieHandling::SDstDesc::EArtefact>("CMovieHandling::SDstDesc::EArtefact");
}

CVideoDockWidget::CVideoDockWidget(const QString& strTitle, QWidget* pParent, CMovieHandling* pMovieHandling,
                                   Qt::WindowFlags flags)
    : QDockWidget(strTitle, pParent, flags), IProject(true), m_strTitle(strTitle), m_pMovieHandling(pMovieHandling)
{
    RegisterMetaTypes();
    setObjectName(QStringLiteral("video_window"));
    hide();
    setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    setMaximumWidth(std::max(1, GUI::GetMaxScreenSize().width()));
    setMouseTracking(true);

    auto* pWidget = new QWidget(this);
    m_pLayout = new QVBoxLayout(pWidget);
    m_pLayout->setSizeConstraint(QLayout::SetMaximumSize);
    setWidget(pWidget);
    CreateControls();
    Reset(true);
}

CVideoDockWidget::~CVideoDockWidget() = default;

void CVideoDockWidget::Reset(bool bAll)
{
    Log(QStringLiteral("CVideoDockWidget::Reset()"));
    m_SrcSize = QSize(-2, -2);
    m_iDurationMSecs = 0;
    m_iFPS = 0;
    m_SrcDesc.Clear();
    m_DstDesc.Reset(bAll);
    if (m_pTimeline) m_pTimeline->Reset();
}

float CVideoDockWidget::Position() const { return m_pTimeline ? Clamp01(m_pTimeline->m_fXPosRel) : 0.0f; }
float CVideoDockWidget::RangeMin() const { return Clamp01(m_SrcDesc.m_fPosRangeMinRel); }
float CVideoDockWidget::RangeMax() const { return Clamp01(m_SrcDesc.m_fPosRangeMaxRel); }

int CVideoDockWidget::FindCodecIndex(CMovieHandling::SDstDesc::ECodec eCodec) const
{
    for (int i = 0; m_pCodecComboBox && i < m_pCodecComboBox->count(); ++i)
        if (m_pCodecComboBox->itemData(i).value<CMovieHandling::SDstDesc::ECodec>() == eCodec) return i;
    return -1;
}

int CVideoDockWidget::FindQualityIndex(CMovieHandling::SDstDesc::EQuality eQuality) const
{
    for (int i = 0; m_pQualityComboBox && i < m_pQualityComboBox->count(); ++i)
        if (m_pQualityComboBox->itemData(i).value<CMovieHandling::SDstDesc::EQuality>() == eQuality) return i;
    return -1;
}

int CVideoDockWidget::FindArtefactIndex(CMovieHandling::SDstDesc::EArtefact eArtefact) const
{
    for (int i = 0; m_pArtefactComboBox && i < m_pArtefactComboBox->count(); ++i)
        if (m_pArtefactComboBox->itemData(i).value<CMovieHandling::SDstDesc::EArtefact>() == eArtefact) return i;
    return -1;
}

void CVideoDockWidget::Update()
{
    Log(QStringLiteral("CVideoDockWidget::Update()"));
    const CMovieHandling::SJob job = MakeJob();
    QString title = m_strTitle;
    const bool bValid = job.IsValid(true, false);
    if (bValid) {
        title = QStringLiteral("%1 - %2").arg(m_strTitle, Helper::GetFileNameOfPath(m_SrcDesc.m_strPath));
        if ((m_SrcSize.width() < 1 || m_SrcSize.height() < 1) && m_pMovieHandling)
            m_SrcSize = m_pMovieHandling->GetSrcResolution(job);
    }
    if (windowTitle() != title) setWindowTitle(title);

    m_pDstPlayButton->setEnabled(m_pMovieHandling && m_pMovieHandling->DstExists(job));

    m_pCodecComboBox->SetCurrentIndex(FindCodecIndex(m_DstDesc.m_eCodec), false);
    m_pQualityComboBox->setEnabled(CMovieHandling::HasQualitySetting(MakeJob()));
    m_pQualityComboBox->SetCurrentIndex(FindQualityIndex(m_DstDesc.m_eQuality), false);
    m_pArtefactComboBox->SetCurrentIndex(FindArtefactIndex(m_DstDesc.m_eArtefact), false);

    const std::pair<GUI::CPushButton*, bool> checks[] = {{m_pFlipXButton, m_DstDesc.m_bFlipX},
                                                         {m_pFlipYButton, m_DstDesc.m_bFlipY},
                                                         {m_pCopyMetadataButton, m_DstDesc.m_bCopyMetadata},
                                                         {m_pCopyAudioButton, m_DstDesc.m_bCopyAudio}};
    for (const auto& c : checks) {
        GUI::SetButtonChecked(c.first, c.second, true);
        GUI::UpdateButtonStyle(c.first);
    }
    m_pFPSSpinBox->SetValue(m_DstDesc.m_fFPS, true);

    if (m_SrcSize.width() >= 1 && m_SrcSize.height() >= 1)
        m_pResolutionLabel->setText(Tr("Auflösung: %1 x %2 px").arg(m_SrcSize.width()).arg(m_SrcSize.height()));

    m_iDurationMSecs = 0;
    m_iFPS = 0;
    const float fSeconds = m_pMovieHandling ? m_pMovieHandling->GetDuration(MakeJob()) : -1.0f;
    const int ms = Helper::RoundToInt(double(fSeconds) * 1000.0);
    if (ms > 0) {
        m_iDurationMSecs = ms;
        m_pLengthLabel->setText(Tr("Länge: %1").arg(Helper::MSecsToTimeText(ms)));
        const float fRate = CMovieHandling::RationalToFloat(m_pMovieHandling->SrcFrameRate(MakeJob(), false));
        const int iRate = Helper::RoundToInt(fRate);
        if (iRate <= 300) m_iFPS = std::max(iRate, 0);
    }

    m_pTimeline->Update(false);
    UpdateRangeTexts();

    const float p = Position(), a = RangeMin(), b = RangeMax();
    for (GUI::CPushButton* pB : {m_pPosStartButton, m_pPosLeftButton, m_pPosStepLeftButton}) pB->setEnabled(p > 0.0f);
    m_pPosCenterButton->setEnabled(p != 0.5f);
    for (GUI::CPushButton* pB : {m_pPosStepRightButton, m_pPosRightButton, m_pPosEndButton}) pB->setEnabled(p < 1.0f);
    for (GUI::CPushButton* pB : {m_pRangeMinStartButton, m_pRangeMinLeftButton, m_pRangeMinStepLeftButton})
        pB->setEnabled(a > 0.0f);
    for (GUI::CPushButton* pB : {m_pRangeMinStepRightButton, m_pRangeMinRightButton}) pB->setEnabled(a < 1.0f - 0.02f);
    for (GUI::CPushButton* pB : {m_pRangeMaxLeftButton, m_pRangeMaxStepLeftButton}) pB->setEnabled(b > 0.02f);
    for (GUI::CPushButton* pB : {m_pRangeMaxStepRightButton, m_pRangeMaxRightButton, m_pRangeMaxEndButton})
        pB->setEnabled(b < 1.0f);

    m_pResetButton->setEnabled(m_DstDesc.Settings().Differs(CMovieHandling::SPersistentSettings()));
}

void CVideoDockWidget::UpdateRangeTexts()
{
    if (!m_pTimeline) return;
    m_pExpandTimelineButton->setEnabled(m_pTimeline->m_iActiveStage <
                                            m_pTimeline->CalcHighestActiveStage(m_pTimeline->width()) &&
                                        m_pTimeline->AreActiveImagesLoaded());
    m_pRangeMinLabel->setText(
        Tr("Start: %1").arg(Helper::MSecsToTimeText(Helper::RoundToInt(double(m_iDurationMSecs) * RangeMin()))));
    m_pRangeMaxLabel->setText(
        Tr("Ende: %1").arg(Helper::MSecsToTimeText(Helper::RoundToInt(double(m_iDurationMSecs) * RangeMax()))));
}

void CVideoDockWidget::UpdateMainImage()
{
    const float p = Position();
    Log(QStringLiteral("CVideoDockWidget::UpdateMainImage(): %1").arg(p));
    if (!m_pMovieHandling) return;
    // A job of the main window is running: never close it from here.
    if (m_pMovieHandling->IsJobOpen()) {
        Log(QStringLiteral("CVideoDockWidget::UpdateMainImage() -> Job already open."));
        return;
    }
    const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(m_SrcDesc, m_DstDesc);
    if (job.IsValid(true, false)) {
        const int frame = GetFrameNr(job);
        if (frame < 0) {
            Log(QStringLiteral("CVideoDockWidget::UpdateMainImage() -> Skipped."));
        } else {
            IMovieHost* pHost = Video::MovieHost();
            CWidgetLock lock(pHost ? pHost->LockedWindow() : nullptr, false, true);
            const int pos = int(double(m_pMovieHandling->GetDuration(job)) * 1000.0 * p);
            const QString image =
                m_pMovieHandling->ExtractSrcFrame(job, QStringLiteral("jpg"), pos, 5000, true, nullptr);
            if (Helper::FileExists(image)) {
                if (pHost)
                    pHost->LoadVideoFrameAsImage(image, m_DstDesc.m_bFlipX, m_DstDesc.m_bFlipY,
                                                 CMovieHandling::GetArtefactLevel(m_DstDesc));
                Log(QStringLiteral("CVideoDockWidget::UpdateMainImage() -> Frame: %1").arg(frame));
            }
        }
    }
    m_pMovieHandling->CloseJob(job);
}

int CVideoDockWidget::GetFrameNr(const CMovieHandling::SJob& job)
{
    if (!m_pMovieHandling) return -1;
    const float fDuration = m_pMovieHandling->GetDuration(job);
    const float fRate = m_pMovieHandling->GetSrcFPSDefault(job);
    if (!(fDuration >= 0.0f) || !(fRate >= 0.0f)) return -1;
    const int frame = Helper::RoundToInt(double(fRate) * double(fDuration) * double(Position()));
    if (frame >= 0) {
        Log(QStringLiteral("CVideoDockWidget::GetFrameNr() -> Frame: %1").arg(frame));
        MP_UI_SetFrameNr(frame);
    }
    return frame;
}

void CVideoDockWidget::ResetSaveButton()
{
    if (m_pSaveButton && m_pSaveButton->isDown()) m_pSaveButton->setDown(false);
}

// ---------------------------------------------------------------------- slots

void CVideoDockWidget::OnCodecSelected(int iIndex)
{
    Log(QStringLiteral("CVideoDockWidget::OnCodecSelected(): %1").arg(iIndex));
    if (!Helper::IsValidIndex(iIndex, uint(m_pCodecComboBox->count()))) return;
    m_DstDesc.m_eCodec = m_pCodecComboBox->itemData(iIndex).value<CMovieHandling::SDstDesc::ECodec>();
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnQualitySelected(int iIndex)
{
    Log(QStringLiteral("CVideoDockWidget::OnQualitySelected(): %1").arg(iIndex));
    if (iIndex < 0 || iIndex > 4) return;
    m_DstDesc.m_eQuality = CMovieHandling::SDstDesc::EQuality(4 - iIndex);
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnArtefactSelected(int iIndex)
{
    Log(QStringLiteral("CVideoDockWidget::OnArtefactSelected(): %1").arg(iIndex));
    if (iIndex < 0 || iIndex > 4) return;
    m_DstDesc.m_eArtefact = CMovieHandling::SDstDesc::EArtefact(iIndex);
    m_DstDesc.m_strPath.clear();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipX(bool bValue)
{
    Log(QStringLiteral("CVideoDockWidget::OnFlipX(): %1").arg(bValue));
    m_DstDesc.m_bFlipX = bValue;
    m_DstDesc.m_strPath.clear();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFlipY(bool bValue)
{
    Log(QStringLiteral("CVideoDockWidget::OnFlipY(): %1").arg(bValue));
    m_DstDesc.m_bFlipY = bValue;
    m_DstDesc.m_strPath.clear();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::OnFPS(double dValue)
{
    Log(QStringLiteral("CVideoDockWidget::OnFPS(): %1").arg(dValue));
    m_DstDesc.m_bSrcFPS = false;
    m_DstDesc.m_fFPS = float(dValue);
}

void CVideoDockWidget::OnCopyMetadata(bool bValue)
{
    Log(QStringLiteral("CVideoDockWidget::OnCopyMetadata(): %1").arg(bValue));
    m_DstDesc.m_bCopyMetadata = bValue;
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnCopyAudio(bool bValue)
{
    Log(QStringLiteral("CVideoDockWidget::OnCopyAudio(): %1").arg(bValue));
    m_DstDesc.m_bCopyAudio = bValue;
    m_DstDesc.m_strPath.clear();
    Update();
}

void CVideoDockWidget::OnSrcPlay()
{
    Log(QStringLiteral("CVideoDockWidget::OnSrcPlay()"));
    if (m_pMovieHandling) m_pMovieHandling->OpenSource(MakeJob());
}

void CVideoDockWidget::OnDstPlay()
{
    Log(QStringLiteral("CVideoDockWidget::OnDstPlay()"));
    if (m_pMovieHandling) m_pMovieHandling->OpenDestination(MakeJob());
}

void CVideoDockWidget::OnExpandTimeline()
{
    Log(QStringLiteral("CVideoDockWidget::OnExpandTimeline()"));
    if (m_pTimeline->m_iActiveStage < m_pTimeline->CalcHighestActiveStage(m_pTimeline->width())) {
        m_pTimeline->SetImageActiveState(m_pTimeline->m_iActiveStage + 1);
        Update();
    }
}

void CVideoDockWidget::OnSave()
{
    Log(QStringLiteral("CVideoDockWidget::OnSave()"));
    emit SigSave();
}

void CVideoDockWidget::OnResetDstSettings()
{
    Log(QStringLiteral("CVideoDockWidget::OnResetDstSettings()"));
    const bool bYes = GUI::SecurityQuery(this, Tr("Ziel Einstellungen zurücksetzen"),
                                         Tr("Sollen die Ziel Einstellungen wirklich zurückgesetzt werden?"), Tr("Ja"),
                                         Tr("Nein"), true, true);
    if (!bYes) return;
    m_DstDesc.Settings().Reset();
    UpdateMainImage();
    Update();
}

void CVideoDockWidget::StepPosition(double dSeconds)
{
    const double D = DurationSeconds();
    if (D > 0.0) m_pTimeline->SetPosVideoRel(float(double(Position()) + dSeconds / D));
    UpdateMainImage();
}

void CVideoDockWidget::StepRangeMin(double dSeconds)
{
    m_pTimeline->m_bImagesDirty = true;
    const double D = DurationSeconds();
    if (D > 0.0) m_pTimeline->SetRangeMinRel(float(double(RangeMin()) + dSeconds / D));
}

void CVideoDockWidget::StepRangeMax(double dSeconds)
{
    m_pTimeline->m_bImagesDirty = true;
    const double D = DurationSeconds();
    if (D > 0.0) m_pTimeline->SetRangeMaxRel(float(double(RangeMax()) + dSeconds / D));
}

void CVideoDockWidget::OnPosStart()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStart()"));
    m_pTimeline->SetPosVideoRel(0.0f);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosLeft()"));
    StepPosition(-1.0);
}

void CVideoDockWidget::OnPosStepLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStepLeft()"));
    StepPosition(-FrameSeconds());
}

void CVideoDockWidget::OnPosCenter()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosCenter()"));
    m_pTimeline->SetPosVideoRel(0.5f);
    UpdateMainImage();
}

void CVideoDockWidget::OnPosStepRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosStepRight()"));
    StepPosition(FrameSeconds());
}

void CVideoDockWidget::OnPosRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosRight()"));
    StepPosition(1.0);
}

void CVideoDockWidget::OnPosEnd()
{
    Log(QStringLiteral("CVideoDockWidget::OnPosEnd()"));
    m_pTimeline->SetPosVideoRel(1.0f);
    UpdateMainImage();
}

void CVideoDockWidget::OnRangeMinStart()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinStart()"));
    m_pTimeline->m_bImagesDirty = true;
    m_pTimeline->SetRangeMinRel(0.0f);
}

void CVideoDockWidget::OnRangeMinLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinLeft()"));
    StepRangeMin(-1.0);
}

void CVideoDockWidget::OnRangeMinStepLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinStepLeft()"));
    StepRangeMin(-FrameSeconds());
}

void CVideoDockWidget::OnRangeMinStepRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinStepRight()"));
    StepRangeMin(FrameSeconds());
}

void CVideoDockWidget::OnRangeMinRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMinRight()"));
    StepRangeMin(1.0);
}

void CVideoDockWidget::OnRangeMaxLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxLeft()"));
    StepRangeMax(-1.0);
}

void CVideoDockWidget::OnRangeMaxStepLeft()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxStepLeft()"));
    StepRangeMax(-FrameSeconds());
}

void CVideoDockWidget::OnRangeMaxStepRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxStepRight()"));
    StepRangeMax(FrameSeconds());
}

void CVideoDockWidget::OnRangeMaxRight()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxRight()"));
    StepRangeMax(1.0);
}

void CVideoDockWidget::OnRangeMaxEnd()
{
    Log(QStringLiteral("CVideoDockWidget::OnRangeMaxEnd()"));
    m_pTimeline->m_bImagesDirty = true;
    m_pTimeline->SetRangeMaxRel(1.0f);
}

// --------------------------------------------------------------------- events

void CVideoDockWidget::showEvent(QShowEvent* e)
{
    Log(QStringLiteral("CVideoDockWidget::showEvent()"));
    // As high as its rows need; as narrow as its widest part (the rows
    // wrap), not as wide as all controls on one line.
    const QSize hint = sizeHint();
    if (hint.width() >= 0 && hint.height() >= 0) {
        setMinimumHeight(hint.height());
        Log(QStringLiteral("CVideoDockWidget::showEvent() -> SizeHint -> w: %1 - h: %2")
                .arg(hint.width())
                .arg(hint.height()));
    }
    UpdateMainImage();
    Update();
    QDockWidget::showEvent(e);
}

void CVideoDockWidget::OnRowsArranged()
{
    if (!isVisible()) return;
    m_pLayout->activate();
    setMinimumHeight(sizeHint().height());
}

void CVideoDockWidget::resizeEvent(QResizeEvent* e)
{
    Log(QStringLiteral("CVideoDockWidget::resizeEvent()"));
    UpdateRangeTexts();
    QDockWidget::resizeEvent(e);
}

// ---------------------------------------------------------------- project file

bool CVideoDockWidget::SaveProject(QSettings& settings, const QString&)
{
    settings.beginGroup(QStringLiteral("CVideoDockWidget"));
    m_SrcDesc.Save(settings);
    m_DstDesc.Save(settings);
    m_pTimeline->SaveProject(settings);
    settings.endGroup();
    return true;
}

bool CVideoDockWidget::LoadProject(QSettings& settings, const QString&)
{
    Reset(true);
    settings.beginGroup(QStringLiteral("CVideoDockWidget"));
    m_pTimeline->LoadProject(settings);
    m_DstDesc.Load(settings);
    m_SrcDesc.Load(settings);
    settings.endGroup();
    if (!CMovieHandling::IsCodecAvailable(m_DstDesc.m_eCodec)) m_DstDesc.Reset(true);
    return true;
}
