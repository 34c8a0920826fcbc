#include "gui/views/cropwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/imaging/mp_toolviews.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/views/croplabel.h"
#include "gui/views/viewhost.h"

namespace {

QString FramedTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

// Proportions of the aspect presets; 0 free and 1 the picture's own are
// filled in by SetAspect.
const float kPresets[CCropWindow::kAspectPresets][2] = {
    {0, 0},         {0, 0},         {1, 1},         {10, 7},        {7, 10},        {13, 9},
    {9, 13},        {13, 10},       {10, 13},       {15, 10},       {10, 15},       {18, 13},
    {13, 18},       {19, 13},       {13, 19},       {24, 18},       {18, 24},       {30, 20},
    {20, 30},       {4, 3},         {3, 4},         {6, 6},         {7, 6},         {6, 7},
    {9, 6},         {6, 9},         {17, 13},       {13, 17},       {28, 28},       {24, 24},
    {11, 8},        {8, 11},        {2, 1},         {1, 2},         {3, 2},         {2, 3},
    {4, 3},         {3, 4},         {29.7f, 21},    {21, 29.7f},    {35.3f, 25},    {25, 35.3f},
    {32.4f, 22.9f}, {22.9f, 32.4f}, {27.2f, 19.2f}, {19.2f, 27.2f}, {16.18f, 10},   {10, 16.18f},
    {14.8f, 10},    {10, 14.8f},    {23.5f, 12.5f}, {12.5f, 23.5f}, {15.24f, 10.16f}, {10.16f, 15.24f},
    {17.78f, 12.7f}, {12.7f, 17.78f}, {3, 2},       {2, 3},         {4, 3},         {3, 4},
    {5, 3},         {3, 5},         {5, 4},         {4, 5},         {16, 9},        {9, 16},
    {16, 10},       {10, 16},       {17, 10},       {10, 17},       {25, 16},       {16, 25},
};

QPushButton* SquareButton(QWidget* pParent, const char* pszIcon, const QString& strTip)
{
    const int side = GUI::ScaleToScreen(26, 1.0f);
    GUI::CPushButton* p = new GUI::CPushButton(pParent, false);
    p->setFixedSize(side, side);
    p->setCheckable(true);
    p->setIcon(GUI::ThemeIcon(QLatin1String(pszIcon)));
    p->setToolTip(FramedTip(strTip));
    return p;
}

// Megapixels with two decimals, more while that rounds to nothing.
double Megapixels(int w, int h)
{
    const double mp = double(w) * double(h) / 1e6;
    double v = 0.0;
    for (double scale : {100.0, 1000.0, 10000.0}) {
        v = std::round(mp * scale) / scale;
        if (v != 0.0) break;
    }
    return v;
}

}  // namespace

// ---- caption row ----------------------------------------------------------------------

CCropSubtitleControls::CCropSubtitleControls(CCropWindow* pWindow) : QWidget(pWindow), m_pWindow(pWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    QLabel* pLabel = new QLabel(tr("Texteingabe"), this);
    pLabel->setFixedWidth(90);
    pLayout->addWidget(pLabel);
    m_pLineEdit = new GUI::CLineEdit(GUI::CLineEdit::eCLEAR_BUTTON, QString(), this);
    m_pLineEdit->setFixedWidth(pWindow->width() / 2);
    m_pLineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pLineEdit->setMaxLength(1000);
    m_pLineEdit->setToolTip(FramedTip(tr("tooltip Crop Window SubTitle")));
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &CCropSubtitleControls::OnSubTitleChanged);
    pLayout->addWidget(m_pLineEdit);

    m_pBackgroundButton = SquareButton(this, "CropTextBackground", tr("tooltip Crop Window Background"));
    connect(m_pBackgroundButton, &QPushButton::toggled, this, &CCropSubtitleControls::OnBackgroundChanged);
    pLayout->addWidget(m_pBackgroundButton);

    m_pSizeGroup = new QButtonGroup(this);
    m_pSizeGroup->setExclusive(true);
    const char* sizeIcons[3] = {"CropTextSmall", "CropTextMedium", "CropTextLarge"};
    const char* sizeTips[3] = {"tooltip Crop Window Font Small", "tooltip Crop Window Font Normal",
                               "tooltip Crop Window Font Large"};
    for (int i = 0; i < 3; ++i) {
        m_apSizeButtons[i] = SquareButton(this, sizeIcons[i], tr(sizeTips[i]));
        m_pSizeGroup->addButton(m_apSizeButtons[i], i);
        pLayout->addWidget(m_apSizeButtons[i]);
    }
    connect(m_pSizeGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnSizeChanged);

    m_pPositionGroup = new QButtonGroup(this);
    m_pPositionGroup->setExclusive(true);
    m_pBottomButton = SquareButton(this, "CropTextBottom", tr("tooltip Crop Window Position Bottom"));
    m_pTopButton = SquareButton(this, "CropTextTop", tr("tooltip Crop Window Position Top"));
    m_pPositionGroup->addButton(m_pBottomButton, 0);
    m_pPositionGroup->addButton(m_pTopButton, 1);
    pLayout->addWidget(m_pBottomButton);
    pLayout->addWidget(m_pTopButton);
    connect(m_pPositionGroup, &QButtonGroup::idPressed, this, &CCropSubtitleControls::OnPositionChanged);
}

void CCropSubtitleControls::SetButtons()
{
    const SCropData& d = m_pWindow->Data();
    const QSignalBlocker b1(m_pBackgroundButton), b2(m_pSizeGroup), b3(m_pPositionGroup);
    m_pBackgroundButton->setChecked(d.bTextBackground);
    (d.bTextBottom ? m_pBottomButton : m_pTopButton)->setChecked(true);
    if (d.iTextSize < 3) m_apSizeButtons[d.iTextSize]->setChecked(true);
}

void CCropSubtitleControls::SetFromData()
{
    {
        const QSignalBlocker block(m_pLineEdit);
        m_pLineEdit->setText(m_pWindow->Data().strText);
    }
    SetButtons();
}

void CCropSubtitleControls::Reset()
{
    {
        const QSignalBlocker block(m_pLineEdit);
        m_pLineEdit->clear();
    }
    SetButtons();
}

void CCropSubtitleControls::OnSubTitleChanged(const QString& strText)
{
    m_pWindow->Data().strText = strText;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnBackgroundChanged(bool bOn)
{
    m_pWindow->Data().bTextBackground = bOn;
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnSizeChanged(int i)
{
    if (i >= 0 && i <= 2) m_pWindow->Data().iTextSize = quint32(i);
    emit SigUpdate(3);
}

void CCropSubtitleControls::OnPositionChanged(int i)
{
    m_pWindow->Data().bTextBottom = i == 0;
    emit SigUpdate(3);
}

// ---- button row -----------------------------------------------------------------------

CCropBottomControls::CCropBottomControls(CCropWindow* pWindow) : GUI::CGlobalSectionFrame(pWindow), m_pWindow(pWindow)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    QHBoxLayout* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(GUI::ScaleInt(6));
    const QSize size(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    m_pReset = new QPushButton(tr("Reset"), this);
    m_pReset->setFixedSize(size);
    m_pReset->setToolTip(FramedTip(tr("tooltip Crop Window Reset")));
    connect(m_pReset, &QPushButton::clicked, pWindow, &CCropWindow::OnResetClicked);
    pLayout->addWidget(m_pReset, 1, Qt::AlignLeft);

    auto button = [&](const QString& strText, const QString& strTip, bool bGreen) {
        QPushButton* p = new QPushButton(strText);
        p->setFixedSize(size);
        p->setToolTip(FramedTip(strTip));
        if (bGreen) {
            GUI::Hooks::ApplyGreenButtonStyle(p);
            connect(p, &QPushButton::clicked, pWindow, &CCropWindow::OnAccept);
        } else {
            GUI::Hooks::ApplyRedButtonStyle(p);
            connect(p, &QPushButton::clicked, pWindow, &CCropWindow::OnReject);
        }
        return p;
    };
    m_pAcceptCapsule = new GUI::CPushButtonHideCapsule(this);
    m_iPictureAccept =
        m_pAcceptCapsule->AddObject(button(tr("Speichern"), tr("tooltip Crop Window Speichern"), true));
    m_iSeriesAccept = m_pAcceptCapsule->AddObject(
        button(tr("Übernehmen"), tr("tooltip Crop Window Exposure Series Übernehmen"), true));
    pLayout->addWidget(m_pAcceptCapsule, 0, Qt::AlignRight);
    m_pCancelCapsule = new GUI::CPushButtonHideCapsule(this);
    m_iPictureCancel =
        m_pCancelCapsule->AddObject(button(tr("Abbrechen"), tr("tooltip Crop Window Abbrechen"), false));
    m_iSeriesCancel = m_pCancelCapsule->AddObject(
        button(tr("Abbrechen"), tr("tooltip Crop Window Exposure Series Abbrechen"), false));
    pLayout->addWidget(m_pCancelCapsule, 0, Qt::AlignRight);
    pLayout->addSpacing(6);
}

QPushButton* CCropBottomControls::AcceptButton(int iMode) const
{
    return m_pAcceptCapsule->GetObject(iMode == 0 ? m_iPictureAccept : m_iSeriesAccept);
}

QPushButton* CCropBottomControls::CancelButton(int iMode) const
{
    return m_pCancelCapsule->GetObject(iMode == 0 ? m_iPictureCancel : m_iSeriesCancel);
}

void CCropBottomControls::ShowMode(int iMode)
{
    m_pAcceptCapsule->SetCurrentItem(iMode == 0 ? m_iPictureAccept : (iMode == 1 ? m_iSeriesAccept : -1));
    m_pCancelCapsule->SetCurrentItem(iMode == 0 ? m_iPictureCancel : (iMode == 1 ? m_iSeriesCancel : -1));
}

void CCropBottomControls::Update()
{
    if (m_pWindow->WindowMode() == 0)
        AcceptButton(0)->setEnabled(true);
    else if (m_pWindow->WindowMode() == 1)
        AcceptButton(1)->setEnabled(m_pWindow->CropLabel()->HasCrop());
}

// ---- window ---------------------------------------------------------------------------

CCropWindow::CCropWindow(QWidget* pParent) : GUI::CDialog(pParent), m_pParent(pParent)
{
    setObjectName(QStringLiteral("crop_window"));
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1440, 900);
    m_iDialogWidth = int(0.8 * screen.width());
    m_iDialogHeight = int(0.8 * screen.height());
    m_iHandleScale = std::max(Helper::RoundToInt(double(screen.width()) / 1440.0 * 3.0), 3);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iDialogWidth, m_iDialogHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    QVBoxLayout* pOuter = new QVBoxLayout(this);
    pOuter->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QVBoxLayout* pInner = new QVBoxLayout();
    pInner->setSpacing(2);
    m_pCropLabel = new CCropLabel(this);
    connect(m_pCropLabel, &CCropLabel::SigUpdate, this, &CCropWindow::OnUpdate);
    pInner->addWidget(m_pCropLabel);

    QHBoxLayout* pStatusRow = new QHBoxLayout();
    pStatusRow->setContentsMargins(0, 0, 0, 8);
    pStatusRow->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pStatusLabel = new QLabel(QStringLiteral("___EMPTY___"), this);
    m_pStatusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_pStatusLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pStatusLabel->setFixedWidth(300);
    m_pStatusLabel->setAlignment(Qt::AlignCenter);
    m_pStatusLabel->setToolTip(FramedTip(tr("tooltip Crop Window Image Crop Size")));
    pStatusRow->addWidget(m_pStatusLabel);
    pStatusRow->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pInner->addLayout(pStatusRow);

    m_pSeparator = new QWidget(this);
    m_pSeparator->setMinimumSize(0, 1);
    m_pSeparator->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    pInner->addWidget(m_pSeparator);
    pOuter->addLayout(pInner);

    m_pSubtitleControls = new CCropSubtitleControls(this);
    connect(m_pSubtitleControls, &CCropSubtitleControls::SigUpdate, this, &CCropWindow::OnUpdate);
    pOuter->addWidget(m_pSubtitleControls);
    m_pBottomControls = new CCropBottomControls(this);
    pOuter->addWidget(m_pBottomControls);

    Reset(true, true);
}

CCropWindow::~CCropWindow()
{
    if (m_bFilterInstalled) qApp->removeEventFilter(this);
}

SCropWindowResult CCropWindow::Show(int iWindowMode)
{
    SCropWindowResult result;
    m_iWindowMode = iWindowMode;
    setWindowTitle(iWindowMode == 0   ? tr("Crop Window Title")
                   : iWindowMode == 1 ? tr("Crop Window Exposure Series Title")
                                      : QStringLiteral("___UNKNOWN___"));
    m_pBottomControls->ShowMode(iWindowMode);
    m_pSeparator->setVisible(iWindowMode == 0);
    m_pSubtitleControls->setVisible(iWindowMode == 0);
    std::cout << "CCropWindow::Show(): " << kAspectPresets << " Aspect presets found." << std::endl;

    // The filter goes on every way out, a controlled close included.
    struct SFilterGuard
    {
        CCropWindow* p;
        explicit SFilterGuard(CCropWindow* w) : p(w)
        {
            qApp->installEventFilter(p);
            p->m_bFilterInstalled = true;
        }
        ~SFilterGuard()
        {
            qApp->removeEventFilter(p);
            p->m_bFilterInstalled = false;
        }
    } guard(this);

    const EResult e = GUI::CDialog::Show();
    const bool bCrop = m_pCropLabel->HasCrop();
    if (bCrop) {
        m_Data.bUsed = true;
        m_Data.cropRect = m_pCropLabel->RelativeSelection();
    }
    if (e == eACCEPTED) {
        result.bCancelled = false;
        // Only the crop drawn in this opening: an older one kept in the
        // record must not come back when the default frame is accepted.
        if (bCrop) {
            result.data.bUsed = m_Data.bUsed;
            result.data.cropRect = m_Data.cropRect;
        }
        if (iWindowMode == 0) {
            result.data.bTextBottom = m_Data.bTextBottom;
            result.data.bTextBackground = m_Data.bTextBackground;
            result.data.iTextSize = m_Data.iTextSize;
            result.data.strText = m_Data.strText;
            result.data.strFont = m_Data.strFont;
        }
        if (result.data.bUsed) std::cout << "CCropWindow::Show() -> Crop is used..." << std::endl;
    }
    return result;
}

void CCropWindow::Reset(bool bResetData, bool bCreation)
{
    std::cout << "CCropWindow::Reset() - Window mode: " << m_iWindowMode << " - Reset data: " << (bResetData ? 1 : 0)
              << " - Creation: " << (bCreation ? 1 : 0) << std::endl;
    if (bResetData) {
        m_Data.Clear();
        m_pCropLabel->ResetState();
        m_pCropLabel->ClearImageArea();
        m_pSubtitleControls->Reset();
    }
    if (!bCreation) {
        int w = 0, h = 0;
        HostImage(ViewHost().currentImage, &w, &h);
        if (w >= 1 && h >= 1) {
            const double r = double(w) / double(h);
            m_Data.aspect.fImageW = float(r >= 1.0 ? r : 1.0);
            m_Data.aspect.fImageH = float(r >= 1.0 ? 1.0 : 1.0 / r);
        } else {
            m_Data.aspect.fImageW = 1.0f;
            m_Data.aspect.fImageH = 1.0f;
        }
    }
}

void CCropWindow::SetAspect(int iIndex)
{
    std::cout << "CCropWindow::SetAspect(): " << iIndex << std::endl;
    SCropAspect& a = m_Data.aspect;
    a.fW = -1.0f;
    a.fH = -1.0f;
    if (iIndex == 0)
        a.Set(1.0f, 1.0f, 0);
    else if (iIndex == 1)
        a.Set(a.fImageW, a.fImageH, 1);
    else if (iIndex > 1 && iIndex < kAspectPresets)
        a.Set(kPresets[iIndex][0], kPresets[iIndex][1], quint32(iIndex));
    m_Data.fAspect = (a.iPreset != 0 && a.fW > 0.0f && a.fH > 0.0f) ? a.fW / a.fH : -1.0f;
    m_pCropLabel->ResetState();
    m_pCropLabel->ClearImageArea();
    OnUpdate(3);
}

void CCropWindow::LoadShortcuts(CShortcutSettings* pSettings)
{
    if (m_pCropLabel) m_pCropLabel->CreateShortcuts(pSettings);
}

void CCropWindow::PaintCaption(QPainter* pPainter, const SCropData* pData)
{
    if (!pPainter || !pData || !pPainter->device()) return;
    const QRect rect(0, 0, pPainter->device()->width(), pPainter->device()->height());
    CCropLabel::DrawCaption(pPainter, rect, *pData, false);
}

void CCropWindow::OnUpdate(quint32 flags)
{
    int W = 0, H = 0;
    const quint16* pPicture = HostImage(ViewHost().currentImage, &W, &H);
    const int s = m_iHandleScale;
    const int bw = m_pCropLabel->width() - 4 * s, bh = m_pCropLabel->height() - 4 * s;
    if (isVisible() && pPicture && bw >= 1 && bh >= 1) {
        m_Buffer.tCreate(uint32_t(bw) * uint32_t(bh), Helper::eCP_NO_CLEAR);
        unsigned int* pBuffer = m_Buffer.GetData();
        float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
        if (MP_MT_RenderCropPreview(bw, bh, pBuffer, W, H, pPicture, 0, 0, 1, 1, &x0, &y0, &x1, &y1)) {
            CBoundedValue4 fitted(range01);
            fitted.SetValues(x0, y0, x1, y1);
            m_pCropLabel->SetImageArea(fitted);
            m_pCropLabel->UpdateHandles();
            const auto sel = m_pCropLabel->RelativeSelection().GetValues();
            MP_MT_RenderCropPreview(bw, bh, pBuffer, W, H, pPicture, sel[0], sel[1], sel[2], sel[3], nullptr, nullptr,
                                    nullptr, nullptr);
            const QImage image(reinterpret_cast<const uchar*>(pBuffer), bw, bh, 4 * bw, QImage::Format_ARGB32);
            CThreadSafePixmap pixmap(&image);
            m_pCropLabel->setPixmap(pixmap.m_Pixmap);
            repaint();
        }
    }
    if (flags & 1) m_pBottomControls->Update();
    UpdateStatus();
}

void CCropWindow::UpdateStatus()
{
    const QString statusSheet = GUI::PrepareStyleSheet(QStringLiteral(
        "#StatusLabel { background-color: #STYLE_BACKGROUND+1; border: 1px solid; padding: 2px; border-color: "
        "#STYLE_BORDERCOLOR; }"));
    if (statusSheet != m_strStatusSheet) {
        m_strStatusSheet = statusSheet;
        m_pStatusLabel->setStyleSheet(statusSheet);
    }
    if (m_pSeparator->isVisible()) {
        const QString separatorSheet = GUI::PrepareStyleSheet(QStringLiteral("background-color: #STYLE_BORDERCOLOR;"));
        if (separatorSheet != m_strSeparatorSheet) {
            m_strSeparatorSheet = separatorSheet;
            m_pSeparator->setStyleSheet(separatorSheet);
        }
    }
    const SCropState* st = m_pCropLabel->State();
    const bool bDefault = !st->area.IsEmpty() && st->selection.Values() == st->frame.Values();
    if (!bDefault && !m_pCropLabel->HasCrop()) return;
    SCropData record;
    record.bUsed = true;
    record.cropRect = m_pCropLabel->RelativeSelection();
    int w = 0, h = 0;
    if (ViewHost().calcCropSize) ViewHost().calcCropSize(&record, &w, &h);
    const QString text = tr("%1 x %2  Pixel  (%3 Megapixel)")
                             .arg(w)
                             .arg(h)
                             .arg(QString::number(Megapixels(w, h), 'g'));
    m_pStatusLabel->setText(text);
    const int textWidth = QFontMetrics(m_pStatusLabel->font()).horizontalAdvance(text);
    const int wanted = std::min(Helper::RoundToInt(1.5 * textWidth), Helper::RoundToInt(0.9 * width()));
    if (wanted > m_pStatusLabel->width()) m_pStatusLabel->setFixedWidth(wanted);
}

void CCropWindow::OnResetClicked()
{
    Reset(true, false);
    OnUpdate(3);
}

void CCropWindow::OnAccept() { accept(); }
void CCropWindow::OnReject() { reject(); }

bool CCropWindow::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void CCropWindow::showEvent(QShowEvent* e)
{
    setFocus(Qt::ActiveWindowFocusReason);
    // The preview is sized by the layout before the first render.
    if (layout()) layout()->activate();
    Reset(false, false);
    if (m_iWindowMode == 0) m_pSubtitleControls->SetFromData();
    SetAspect(0);
    OnUpdate(3);
    GUI::CDialog::showEvent(e);
}

void CCropWindow::hideEvent(QHideEvent* e)
{
    m_pCropLabel->setPixmap(QPixmap());
    GUI::CDialog::hideEvent(e);
}
