// The widget tree of the video dock: settings, timeline, position and save rows.
#include <QHBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "gui/video/wraprow.h"

namespace {

int S(int v) { return GUI::ScaleToScreen(v, 1.0f); }

QString Tip(const char* pszKey)
{
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("CVideoDockWidget", pszKey) +
           QStringLiteral("</p></H4><p></p>");
}

// Keys are looked up as UTF-8, so texts with umlauts find their translation.
QString Tr(const char* pszKey) { return QCoreApplication::translate("CVideoDockWidget", pszKey); }

void AddSpacer(QHBoxLayout* pRow, int w, int h, QSizePolicy::Policy eHorizontal)
{
    pRow->addItem(new QSpacerItem(w, h, eHorizontal, QSizePolicy::Minimum));
}

}  // namespace

CWrapRow* CVideoDockWidget::AddWrapRow()
{
    auto* pRow = new CWrapRow(widget());
    pRow->SetOnArranged([this] { OnRowsArranged(); });
    m_pLayout->addWidget(pRow);
    return pRow;
}

QHBoxLayout* CVideoDockWidget::AddRow()
{
    auto* pRow = new QHBoxLayout();
    pRow->setContentsMargins(0, 0, 0, 0);
    pRow->setSizeConstraint(QLayout::SetMaximumSize);
    m_pLayout->addLayout(pRow);
    return pRow;
}

GUI::CPushButton* CVideoDockWidget::MakeButton(QHBoxLayout* pRow, int iWidth, int iHeight, const char* pszIcon,
                                               const char* pszTooltip, bool bWheel, bool bWithDisabledIcon)
{
    auto* pButton = new GUI::CPushButton(this, bWheel);
    pButton->setFixedSize(S(iWidth), S(iHeight));
    const QString name = QString::fromLatin1(pszIcon);
    GUI::UseIconTheme();
    if (bWithDisabledIcon)
        pButton->SetIcons(QIcon::fromTheme(name, QIcon()),
                          QIcon::fromTheme(name + QStringLiteral("_disabled"), QIcon()));
    else
        pButton->setIcon(QIcon::fromTheme(name, QIcon()));
    pButton->setToolTip(Tip(pszTooltip));
    pRow->addWidget(pButton);
    return pButton;
}

void CVideoDockWidget::CreateControls()
{
    const int gap = S(32) / 4;
    CreateSettingsRow();
    m_pLayout->addItem(new QSpacerItem(0, gap, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    CreateTimelineRow();
    m_pLayout->addItem(new QSpacerItem(0, gap, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    CreatePositionRow();
    m_pLayout->addItem(new QSpacerItem(0, gap, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    CreateSaveRow();
}

void CVideoDockWidget::CreateSettingsRow()
{
    // Three parts: the source, the frame and audio switches, the encoding.
    m_pSettingsRow = AddWrapRow();
    QHBoxLayout* pRow = m_pSettingsRow->AddPart();
    const int half = S(32) / 2;
    m_pSrcPlayButton =
        MakeButton(pRow, 32, 32, "VideoUI_Play", "tooltip Video Window Quellvideo Abspielen", true, false);
    m_pDstPlayButton =
        MakeButton(pRow, 32, 32, "VideoUI_PlayResult", "tooltip Video Window Zielvideo Abspielen", true, false);
    AddSpacer(pRow, half, 1, QSizePolicy::MinimumExpanding);
    m_pResolutionLabel = new QLabel(QStringLiteral("Placeholder"), this);
    pRow->addWidget(m_pResolutionLabel);
    AddSpacer(pRow, half, 1, QSizePolicy::Fixed);
    m_pLengthLabel = new QLabel(QStringLiteral("Placeholder"), this);
    pRow->addWidget(m_pLengthLabel);

    // On a line of its own its controls stay together at the start.
    pRow = m_pSettingsRow->AddPart();
    pRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AddSpacer(pRow, half, 1, QSizePolicy::Fixed);
    m_pFlipXButton = MakeButton(pRow, 32, 32, "VideoUI_Mirror", "tooltip Video Window FlipX", true, false);
    m_pFlipYButton = MakeButton(pRow, 32, 32, "VideoUI_Flip", "tooltip Video Window FlipY", true, false);
    for (GUI::CPushButton* p : {m_pFlipXButton, m_pFlipYButton}) {
        p->setCheckable(true);
        p->setChecked(false);
    }
    AddSpacer(pRow, S(26) / 2, 1, QSizePolicy::Fixed);
    pRow->addWidget(new QLabel(Tr("FPS:"), this));
    m_pFPSSpinBox = new GUI::CDoubleSpinBox(this);
    m_pFPSSpinBox->setFixedSize(2 * S(34), S(32));
    m_pFPSSpinBox->setToolTip(Tip("tooltip Video Window FPS"));
    m_pFPSSpinBox->setDecimals(2);
    m_pFPSSpinBox->setAlignment(Qt::AlignCenter);
    m_pFPSSpinBox->setRange(1.0, 120.0);
    m_pFPSSpinBox->setKeyboardTracking(true);
    m_pFPSSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pFPSSpinBox->setStyleSheet(
        QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } QDoubleSpinBox::down-button { width: "
                       "0px; height: 0px; }"));
    pRow->addWidget(m_pFPSSpinBox);
    AddSpacer(pRow, S(32), 1, QSizePolicy::Fixed);
    m_pResetButton =
        MakeButton(pRow, 26, 26, "VideoUI_Reset", "tooltip Video Window Reset Destination Settings", true, false);
    AddSpacer(pRow, half, 1, QSizePolicy::Fixed);
    m_pCopyAudioButton = MakeButton(pRow, 32, 32, "VideoUI_Audio", "tooltip Video Window Copy Audio", true, false);
    m_pCopyMetadataButton =
        MakeButton(pRow, 32, 32, "VideoUI_Meta", "tooltip Video Window Copy Metadata", true, false);
    for (GUI::CPushButton* p : {m_pCopyAudioButton, m_pCopyMetadataButton}) {
        p->setCheckable(true);
        p->setChecked(false);
    }

    pRow = m_pSettingsRow->AddPart();
    auto makeBox = [&](const char* pszLabel, const char* pszTip) {
        AddSpacer(pRow, half, 1, QSizePolicy::Fixed);
        pRow->addWidget(new QLabel(Tr(pszLabel), this));
        auto* pBox = new GUI::CComboBox(this, false);
        pBox->SetMinimumWidthFromHint(true);
        pBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        pBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        pBox->setToolTip(Tip(pszTip));
        pRow->addWidget(pBox);
        return pBox;
    };
    m_pCodecComboBox = makeBox("Codec:", "tooltip Video Window Codec");
    const CMovieHandling::SDstDesc::ECodec codecs[] = {CMovieHandling::SDstDesc::eCODEC0,
                                                       CMovieHandling::SDstDesc::eCODEC3,
                                                       CMovieHandling::SDstDesc::eCODEC2,
                                                       CMovieHandling::SDstDesc::eCODEC1};
    for (int i = 0; i < 4; ++i)
        if (CMovieHandling::IsCodecAvailable(codecs[i]))
            m_pCodecComboBox->addItem(Tr(VideoCodecKeys()[i].toUtf8().constData()), QVariant::fromValue(codecs[i]));
    m_pQualityComboBox = makeBox("Video Quality:", "tooltip Video Window Quality");
    for (int i = 0; i < 5; ++i)
        m_pQualityComboBox->addItem(Tr(VideoQualityKeys()[i].toUtf8().constData()),
                                    QVariant::fromValue(CMovieHandling::SDstDesc::EQuality(4 - i)));
    m_pArtefactComboBox = makeBox("Video Artefact:", "tooltip Video Window Artefact");
    for (int i = 0; i < 5; ++i)
        m_pArtefactComboBox->addItem(Tr(VideoArtefactKeys()[i].toUtf8().constData()),
                                     QVariant::fromValue(CMovieHandling::SDstDesc::EArtefact(i)));
    AddSpacer(pRow, half, 1, QSizePolicy::MinimumExpanding);
    m_pExpandTimelineButton =
        MakeButton(pRow, 32, 32, "VideoExpandTimeline", "tooltip Expand Timeline", true, false);

    connect(m_pSrcPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSrcPlay);
    connect(m_pDstPlayButton, &QPushButton::pressed, this, &CVideoDockWidget::OnDstPlay);
    connect(m_pFlipXButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipX);
    connect(m_pFlipYButton, &QPushButton::toggled, this, &CVideoDockWidget::OnFlipY);
    connect(m_pFPSSpinBox, &QDoubleSpinBox::valueChanged, this, &CVideoDockWidget::OnFPS);
    connect(m_pResetButton, &QPushButton::pressed, this, &CVideoDockWidget::OnResetDstSettings);
    connect(m_pCopyAudioButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyAudio);
    connect(m_pCopyMetadataButton, &QPushButton::toggled, this, &CVideoDockWidget::OnCopyMetadata);
    connect(m_pCodecComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnCodecSelected);
    connect(m_pQualityComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnQualitySelected);
    connect(m_pArtefactComboBox, &QComboBox::currentIndexChanged, this, &CVideoDockWidget::OnArtefactSelected);
    connect(m_pExpandTimelineButton, &QPushButton::pressed, this, &CVideoDockWidget::OnExpandTimeline);
}

void CVideoDockWidget::CreateTimelineRow()
{
    QHBoxLayout* pRow = AddRow();
    m_pTimeline = new CTimelineLabel(this);
    pRow->addWidget(m_pTimeline);
}

void CVideoDockWidget::CreateRangeMinButtons(QHBoxLayout* pRow)
{
    m_pRangeMinStartButton =
        MakeButton(pRow, 42, 34, "VideoUI_LeftHandleToStart", "Range Min Start", false, true);
    AddSpacer(pRow, S(10), S(10), QSizePolicy::Fixed);
    m_pRangeMinLeftButton = MakeButton(pRow, 34, 34, "VideoUI_LeftHandleToLeft1sec", "Range Min Left", false, true);
    m_pRangeMinStepLeftButton =
        MakeButton(pRow, 32, 34, "VideoUI_LeftHandleToLeft1fps", "Range Min Step Left", false, true);
    m_pRangeMinStepRightButton =
        MakeButton(pRow, 32, 34, "VideoUI_RightHandleToRight1fps", "Range Min Step Right", false, true);
    m_pRangeMinRightButton =
        MakeButton(pRow, 32, 34, "VideoUI_RightHandleToRight1sec", "Range Min Right", false, true);
    AddSpacer(pRow, S(10), S(10), QSizePolicy::Fixed);
    m_pRangeMinLabel = new QLabel(this);
    m_pRangeMinLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pRangeMinLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pRow->addWidget(m_pRangeMinLabel, 0, Qt::AlignLeft);

    connect(m_pRangeMinStartButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMinStart);
    connect(m_pRangeMinLeftButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMinLeft);
    connect(m_pRangeMinStepLeftButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMinStepLeft);
    connect(m_pRangeMinStepRightButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMinStepRight);
    connect(m_pRangeMinRightButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMinRight);
}

void CVideoDockWidget::CreateRangeMaxButtons(QHBoxLayout* pRow)
{
    m_pRangeMaxLabel = new QLabel(this);
    m_pRangeMaxLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pRangeMaxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pRow->addWidget(m_pRangeMaxLabel, 0, Qt::AlignRight);
    AddSpacer(pRow, S(10), S(10), QSizePolicy::Fixed);
    m_pRangeMaxLeftButton = MakeButton(pRow, 32, 34, "VideoUI_LeftHandleToLeft1sec", "Range Max Left", false, true);
    m_pRangeMaxStepLeftButton =
        MakeButton(pRow, 32, 34, "VideoUI_LeftHandleToLeft1fps", "Range Max Step Left", false, true);
    m_pRangeMaxStepRightButton =
        MakeButton(pRow, 32, 34, "VideoUI_RightHandleToRight1fps", "Range Max Step Right", false, true);
    m_pRangeMaxRightButton =
        MakeButton(pRow, 32, 34, "VideoUI_RightHandleToRight1sec", "Range Max Right", false, true);
    AddSpacer(pRow, S(10), S(10), QSizePolicy::Fixed);
    m_pRangeMaxEndButton = MakeButton(pRow, 42, 34, "VideoUI_RightHandleToEnd", "Range Max End", false, true);

    connect(m_pRangeMaxLeftButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMaxLeft);
    connect(m_pRangeMaxStepLeftButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMaxStepLeft);
    connect(m_pRangeMaxStepRightButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMaxStepRight);
    connect(m_pRangeMaxRightButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMaxRight);
    connect(m_pRangeMaxEndButton, &QPushButton::pressed, this, &CVideoDockWidget::OnRangeMaxEnd);
}

void CVideoDockWidget::CreatePositionRow()
{
    // Three parts: the range's start, the position, the range's end.
    m_pPositionRow = AddWrapRow();
    CreateRangeMinButtons(m_pPositionRow->AddPart());
    QHBoxLayout* pRow = m_pPositionRow->AddPart();
    AddSpacer(pRow, 1, S(10), QSizePolicy::MinimumExpanding);
    m_pPosStartButton = MakeButton(pRow, 42, 34, "VideoUI_toStart", "Video Position Start", false, true);
    AddSpacer(pRow, S(10), S(10), QSizePolicy::Fixed);
    m_pPosLeftButton = MakeButton(pRow, 32, 34, "VideoUI_toLeft1sec", "Video Position Left", false, true);
    m_pPosStepLeftButton = MakeButton(pRow, 32, 34, "VideoUI_toLeft1fps", "Video Position Step Left", false, true);
    AddSpacer(pRow, S(10), S(10), QSizePolicy::Fixed);
    m_pPosCenterButton = MakeButton(pRow, 42, 34, "VideoUI_toCenter", "Video Position Center", false, true);
    AddSpacer(pRow, S(10), S(10), QSizePolicy::Fixed);
    m_pPosStepRightButton =
        MakeButton(pRow, 32, 34, "VideoUI_toRight1fps", "Video Position Step Right", false, true);
    m_pPosRightButton = MakeButton(pRow, 32, 34, "VideoUI_toRight1sec", "Video Position Right", false, true);
    AddSpacer(pRow, S(10), S(10), QSizePolicy::Fixed);
    m_pPosEndButton = MakeButton(pRow, 42, 34, "VideoUI_toEnd", "Video Position End", false, true);
    AddSpacer(pRow, 1, S(10), QSizePolicy::MinimumExpanding);
    CreateRangeMaxButtons(m_pPositionRow->AddPart());

    connect(m_pPosStartButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosStart);
    connect(m_pPosLeftButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosLeft);
    connect(m_pPosStepLeftButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosStepLeft);
    connect(m_pPosCenterButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosCenter);
    connect(m_pPosStepRightButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosStepRight);
    connect(m_pPosRightButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosRight);
    connect(m_pPosEndButton, &QPushButton::pressed, this, &CVideoDockWidget::OnPosEnd);
}

void CVideoDockWidget::CreateSaveRow()
{
    QHBoxLayout* pRow = AddRow();
    AddSpacer(pRow, 1, S(10), QSizePolicy::MinimumExpanding);
    m_pSaveButton = new GUI::CPushButton(Tr("Video Speichern"), this, true);
    m_pSaveButton->setFixedSize(4 * S(76), S(34));
    GUI::UseIconTheme();
    m_pSaveButton->setIcon(QIcon::fromTheme(QStringLiteral("VideoUI_Save"), QIcon()));
    m_pSaveButton->setToolTip(Tip("tooltip Video Window Speichern"));
    GUI::UpdateButtonStyle(m_pSaveButton);
    pRow->addWidget(m_pSaveButton);
    AddSpacer(pRow, 1, S(10), QSizePolicy::MinimumExpanding);
    connect(m_pSaveButton, &QPushButton::pressed, this, &CVideoDockWidget::OnSave);
}
