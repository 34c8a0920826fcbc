#include "gui/raw/module/rawmoduleareas.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <new>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_histogram.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_buttongroup.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/raw/module/rawmoduleimage.h"

namespace {

QString ToolTip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

// The content widget every area starts with; its layout is returned.
QVBoxLayout* MakeContent(HDRCollapsible* pArea)
{
    pArea->setFixedWidth(RawAreaWidth());
    pArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pArea->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    auto* content = new QWidget(pArea);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    content->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    pArea->AddWidget(content, true, true);
    layout->addSpacing(GUI::ScaleToScreen(26, 1.0f) / 4);
    return layout;
}

void SetTextIfChanged(QLabel* pLabel, const QString& strText)
{
    if (pLabel && pLabel->text() != strText) pLabel->setText(strText);
}

}  // namespace

int RawAreaStep()
{
    const int w = MP_UI_GetScreenWidth();
    if (w >= 3840) return 150;
    if (w >= 2560) return 100;
    return 50;
}

int RawAreaWidth() { return RawAreaStep() + 370; }

// ------------------------------------------------------------- options

CRawModuleOptionsAera::CRawModuleOptionsAera(QWidget* pParent, CRawModuleImage* pView)
    : HDRCollapsible(pParent), m_pView(pView)
{
    SetTitle(tr("Optionen"));
    QVBoxLayout* layout = MakeContent(this);
    auto makeSlider = [this](const QString& title, const char* gradient, float reset, const char* tip) {
        auto* s = new GUI::CSlider(this, title, tr("-"), tr("+"));
        s->SetGrooveGradient(QString::fromLatin1(gradient));
        s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        s->SetResetValueRelative(reset);
        s->SetRelativeValue(reset, true);
        s->SetTracking(true);
        s->setToolTip(ToolTip(tr(tip)));
        return s;
    };
    auto* row1 = new QHBoxLayout();
    row1->addSpacing(2);
    row1->addSpacing(6);
    m_pZoomSlider = makeSlider(tr("Zoom"), "stop:0 #3f3f3f, stop:1 #bfbfbf", 0.0f, "tooltip Raw Adjust Window Zoom");
    row1->addWidget(m_pZoomSlider);
    layout->addLayout(row1);
    auto* row2 = new QHBoxLayout();
    row2->addSpacing(2);
    m_pBrightnessSlider = makeSlider(tr("Helligkeit"), "stop:0 #0f0f0f, stop:1 #efefef", 0.5f,
                                     "tooltip Raw Adjust Window Brightness");
    row2->addWidget(m_pBrightnessSlider);
    layout->addLayout(row2);
    layout->addSpacing(2);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnZoom);
    connect(m_pBrightnessSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptionsAera::OnBrightness);
}

void CRawModuleOptionsAera::OnZoom()
{
    if (m_pView) m_pView->SetZoomPosition(m_pZoomSlider->GetRelativeValue());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::OnBrightness()
{
    if (m_pView) m_pView->SetBrightness(m_pBrightnessSlider->GetRelativeValue());
    emit SigUpdate(4);
}

void CRawModuleOptionsAera::Update()
{
    if (!m_pView) return;
    m_pZoomSlider->SetRelativeValue(m_pView->GetZoomPosition(), true);
    m_pZoomSlider->SetEnabled(m_pView->CanZoom());
    const float g = m_pView->GetGamma();
    const float b = g >= 1.0f ? std::pow(g, 0.25f) : std::pow(g, 0.5f);
    m_pBrightnessSlider->SetRelativeValue(std::clamp((b - 0.6f) / 0.79999995f, 0.0f, 1.0f), true);
}

// ---------------------------------------------------------- information

CRawModuleInformationAera::CRawModuleInformationAera(QWidget* pParent) : HDRCollapsible(pParent), m_pModule(pParent)
{
    SetTitle(tr("Aufnahmedaten"));
    QVBoxLayout* layout = MakeContent(this);
    auto* box = new QWidget(this);
    box->setAttribute(Qt::WA_TranslucentBackground);
    box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->addSpacing(10);
    m_pResolution = new QLabel(QStringLiteral("___EMPTY___"), box);
    m_pResolution->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pResolution->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* row1 = new QHBoxLayout();
    row1->addWidget(m_pResolution, 0, Qt::AlignHCenter);
    v->addLayout(row1);
    v->addSpacing(10);
    auto* row2 = new QHBoxLayout();
    const char* tips[] = {"tooltip CRawModuleInformationAera Exif FNumber",
                          "tooltip CRawModuleInformationAera Exif ExposureTime",
                          "tooltip CRawModuleInformationAera Exif FocalLength",
                          "tooltip CRawModuleInformationAera Exif ISOSpeedRatings"};
    QLabel** labels[] = {&m_pFNumber, &m_pExposureTime, &m_pFocalLength, &m_pISO};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QStringLiteral("___EMPTY___"), box);
        l->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        l->setAlignment(Qt::AlignCenter);
        l->setToolTip(ToolTip(tr(tips[i])));
        row2->addWidget(l);
        *labels[i] = l;
    }
    v->addLayout(row2);
    layout->addWidget(box);
}

QString CRawModuleInformationAera::ResolutionText(int iWidth, int iHeight)
{
    const float mp = float(iWidth) * float(iHeight) / 1000000.0f;
    uint decimals = 2;
    float rounded = Helper::RoundToDecimals(mp, decimals);
    while (rounded == 0.0f && decimals < 4) rounded = Helper::RoundToDecimals(mp, ++decimals);
    return tr("Resolution: %1x%2 Pixel (%3 MP)").arg(iWidth).arg(iHeight).arg(QString::number(double(rounded), 'g', 6));
}

QString CRawModuleInformationAera::ExposureTimeText(float fSeconds)
{
    if (!(fSeconds > 0.0f)) return QStringLiteral("---");
    if (fSeconds >= 1.0f) return tr("%1 sec").arg(QString::number(double(fSeconds), 'g', 6));
    const double inverse = std::round(1.0 / double(fSeconds));
    long long n = inverse > double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : (long long)inverse;
    if (n >= 100000) n = n / 10000 * 10000;
    else if (n >= 10000) n = n / 1000 * 1000;
    else if (n >= 1000) n = n / 100 * 100;
    else if (n >= 100) n = n / 10 * 10;
    return tr("1/%1 sec").arg(n);
}

QString CRawModuleInformationAera::FocalLengthText(const QString& strFocalLength)
{
    if (strFocalLength.isEmpty()) return QStringLiteral("---");
    // Only a ".0" that ends a number goes: "50.0 mm" becomes "50 mm", "4.05 mm" stays.
    static const QRegularExpression trailingZero(QStringLiteral("(\\d)\\.0(?!\\d)"));
    QString text = strFocalLength;
    return text.replace(trailingZero, QStringLiteral("\\1"));
}

void CRawModuleInformationAera::UpdateInfoField()
{
    std::cout << "CRawModuleHistogrammAera::UpdateInfoField()" << std::endl;
    const QString none = QStringLiteral("---");
    QString resolution = none, fnumber = none, time = none, focal = none, iso = none;
    const CExposureSeries* pSeries = g_pCurrentExposureSeries;
    const CExposure* m = pSeries ? pSeries->m_pMaster : nullptr;
    if (m) {
        resolution = ResolutionText(m->m_iWidth, m->m_iHeight);
        if (!m->m_strFNumber.isEmpty()) fnumber = m->m_strFNumber;
        time = ExposureTimeText(m->m_fExposureTime);
        focal = FocalLengthText(m->m_strFocalLength);
        if (m->m_iISO > 0) iso = tr("ISO %1").arg(m->m_iISO);
    }
    SetTextIfChanged(m_pResolution, resolution);
    SetTextIfChanged(m_pFNumber, fnumber);
    SetTextIfChanged(m_pExposureTime, time);
    SetTextIfChanged(m_pFocalLength, focal);
    SetTextIfChanged(m_pISO, iso);
}

// ------------------------------------------------------------ histogram

CRawModuleHistogramm::CRawModuleHistogramm(QWidget* pParent, int iWidth, int iHeight)
    : QLabel(pParent), m_iWidth(iWidth), m_iHeight(iHeight)
{
    setFixedSize(iWidth, iHeight);
}

CRawModuleHistogramm::~CRawModuleHistogramm() { m_Buffer.Destroy(); }

void CRawModuleHistogramm::ComputeHistogram(const SRawModuleImageRef& image)
{
    if (m_iWidth <= 0 || m_iHeight <= 0 || image.IsEmpty()) return;
    try {
        m_Buffer.tCreate(uint32_t(m_iWidth) * uint32_t(m_iHeight), Helper::eCP_ON_CREATE);
    } catch (const std::bad_alloc&) {
        return;
    }
    unsigned int* out = m_Buffer.GetData();
    if (!out) return;
    if (MP_CalcHistogram(image.pPixels, out, m_iWidth, image.iWidth, image.iHeight, m_iWidth, m_iHeight, 1, 1, 1, 1,
                         0, 1) != 0)
        return;
    const QImage wrapped(reinterpret_cast<const uchar*>(out), m_iWidth, m_iHeight, qsizetype(m_iWidth) * 4,
                         QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(&wrapped);
    setPixmap(pixmap.m_Pixmap);
}

CRawModuleHistogrammAera::CRawModuleHistogrammAera(QWidget* pParent) : HDRCollapsible(pParent)
{
    SetTitle(tr("Histogramm"));
    QVBoxLayout* layout = MakeContent(this);
    const int s = RawAreaStep();
    const int s24 = GUI::ScaleToScreen(24, 1.0f);
    const int w = s + 370 - s24;
    const int h = (5 * (s - s24) + 1850) * 2 / 25;
    m_pHistogram = new CRawModuleHistogramm(this, w, h);
    layout->addWidget(m_pHistogram, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(2);
    const int s20 = GUI::ScaleToScreen(20, 1.0f);
    m_pSwatch = new QLabel(this);
    m_pSwatch->setFixedSize(s20, s20);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(GUI::PrepareStyleSheet(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    m_pSwatchPixmap = new QPixmap(4, 4);
    m_SwatchColor = QColor(0, 0, 0);
    m_pSwatchPixmap->fill(m_SwatchColor);
    m_pSwatch->setPixmap(*m_pSwatchPixmap);
    row->addWidget(m_pSwatch);
    auto spacer = [row] { row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)); };
    spacer();
    row->addWidget(new QLabel(tr("RGB:"), this));
    row->addSpacing(5);
    m_pRGB = new GUI::CColorElement(0, false, this);
    m_pRGB->SetReadOnly(true);
    m_pRGB->setToolTip(ToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color RGB")));
    row->addWidget(m_pRGB);
    spacer();
    row->addWidget(new QLabel(tr("HSL:"), this));
    row->addSpacing(5);
    m_pHSL = new GUI::CColorElement(1, false, this);
    m_pHSL->SetReadOnly(true);
    m_pHSL->setToolTip(ToolTip(tr("tooltip Raw Adjust Window Mouse Pos Color HSL")));
    row->addWidget(m_pHSL);
    row->addSpacing(2);
    layout->addLayout(row);
}

CRawModuleHistogrammAera::~CRawModuleHistogrammAera() { delete m_pSwatchPixmap; }

void CRawModuleHistogrammAera::OnSetMouseColor(bool bValid, QColor color)
{
    if (!bValid) color = QColor(0, 0, 0);
    m_pSwatch->setEnabled(bValid);
    if (color != m_SwatchColor) {
        m_pSwatchPixmap->fill(color);
        m_pSwatch->setPixmap(*m_pSwatchPixmap);
        m_SwatchColor = color;
    }
    GUI::SetWidgetEnabled(m_pRGB, bValid);
    GUI::SetWidgetEnabled(m_pHSL, bValid);
    m_pRGB->SetColor(color);
    m_pHSL->SetColor(color);
    repaint();
}
