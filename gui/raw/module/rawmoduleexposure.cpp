#include "gui/raw/module/rawmoduleexposure.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_paint.h"
#include "gui/foundation/helper.h"

namespace {

int ScreenStep()
{
    const int w = MP_UI_GetScreenWidth();
    if (w >= 3840) return 150;
    if (w >= 2560) return 100;
    return 50;
}

int RoundHalfUp(double v) { return int(std::floor(v + 0.5)); }

}  // namespace

// ------------------------------------------------------------ thumbnail

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure* pEntry)
    : CRawModuleLabel(pEntry, true), m_pEntry(pEntry)
{
    setFixedSize(ThumbnailSize());
}

QSize CRawModuleExposureLabel::ThumbnailSize()
{
    const int s = ScreenStep();
    return QSize(s + 160, (3 * s + 480) / 4);
}

Helper::CGrowingBuffer<unsigned short>& CRawModuleExposureLabel::GetCalcBuffer()
{
    static Helper::CGrowingBuffer<unsigned short> buffer;
    return buffer;
}

void CRawModuleExposureLabel::Reset()
{
    setPixmap(QPixmap());
    m_bBusy = m_bCalculating = m_bSpinnerShown = false;
    m_iExposureIndex = -1;
    m_iHighlightedDot = 0;
    m_iShownImage = 0;
    m_Source = SRawModuleImageRef{nullptr, 0, 0};
    m_Result = SRawModuleImageRef{nullptr, 0, 0};
}

void CRawModuleExposureLabel::UpdateImage(bool bRecalc, const SRawModuleData& values)
{
    if (bRecalc) RequestRecalculation();
    else if (!m_bBusy) repaint();
    if (m_bBusy && !visibleRegion().isEmpty() && m_pEntry)
        StartCalculation(this, m_pEntry->m_iExposureIndex, values);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect contents = contentsRect();
    painter.fillRect(contents, GetBackgroundColor());
    const QPixmap pix = pixmap();
    if (!pix.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QSize fitted = Helper::AdjustAspectRatio(contents.size(), pix.size(), 0);
        const int x = std::max(0, RoundHalfUp((contents.width() - fitted.width()) / 2.0));
        const int y = std::max(0, RoundHalfUp((contents.height() - fitted.height()) / 2.0));
        painter.drawPixmap(QRect(contents.x() + x, contents.y() + y, fitted.width(), fitted.height()), pix);
    }
    QColor select;
    if (m_pEntry && m_pEntry->m_bSelected && GUI::StyleTokenColor(QStringLiteral("STYLE_SELECTCOLOR"), select)) {
        painter.setBrush(Qt::NoBrush);
        for (int inset = 0; inset < 4; ++inset) {
            painter.setPen(QPen(inset == 0 || inset == 3 ? QColor(0x2E2E2E) : select, 1));
            painter.drawRect(contents.adjusted(inset, inset, -inset - 1, -inset - 1));
        }
    }
    if (m_bSpinnerShown) DrawBusyIndicator(painter);
}

// ---------------------------------------------------------------- entry

CRawModuleExposure::CRawModuleExposure(CRawModuleExposureSeries* pStrip, QWidget* pModule)
    : QGroupBox(pStrip), m_pStrip(pStrip)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    m_pThumbnail = new CRawModuleExposureLabel(this);
    layout->addWidget(m_pThumbnail, 0, Qt::AlignHCenter);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    if (pModule && pModule->metaObject()->indexOfSlot("OnUpdate(quint32)") >= 0)
        connect(m_pThumbnail, SIGNAL(SigUpdate(quint32)), pModule, SLOT(OnUpdate(quint32)));
    ResetEntry();
}

void CRawModuleExposure::ResetEntry()
{
    m_pThumbnail->setPixmap(QPixmap());
    m_bSelected = false;
    m_bMaster = false;
    m_iExposureIndex = -1;
    m_pThumbnail->Reset();
    m_pMasterLabel->hide();
    setTitle(QStringLiteral("___EMPTY___"));
}

void CRawModuleExposure::UpdateTitle()
{
    CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries || m_iExposureIndex < 0 || m_iExposureIndex >= pSeries->m_vecExposures.size()) return;
    const CExposure* pExposure = pSeries->m_vecExposures[m_iExposureIndex];
    if (!pExposure) return;
    const QString name = pExposure->GetFileName();
    setTitle(GUI::ElideMiddleToWidth(name, QStringLiteral("..."), font(), width()));
    setToolTip("<H4><p>" + name + "</p></H4><p></p>");
}

void CRawModuleExposure::showEvent(QShowEvent* pEvent)
{
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(pEvent);
}

void CRawModuleExposure::resizeEvent(QResizeEvent* pEvent)
{
    UpdateTitle();
    QGroupBox::resizeEvent(pEvent);
}

void CRawModuleExposure::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) emit SigClicked();
    QGroupBox::mousePressEvent(pEvent);
}

// ---------------------------------------------------------------- strip

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget* pParent, QWidget* pModule)
    : GUI::CScrollArea(pParent, true), m_pModule(pModule)
{
    setFixedWidth(ScreenStep() + 210);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto* content = new QWidget(this);
    m_pLayout = new QVBoxLayout(content);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);
    m_pMapper = new QSignalMapper(this);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

CRawModuleExposureSeries::~CRawModuleExposureSeries() { Clear(); }

void CRawModuleExposureSeries::Fill()
{
    Clear();
    CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (pSeries) {
        for (int i = 0; i < pSeries->m_vecExposures.size(); ++i) {
            const CExposure* e = pSeries->m_vecExposures[i];
            if (!e || e->m_bSynthetic || e->m_bDark || e->m_bFlat) continue;
            auto* entry = new CRawModuleExposure(this, m_pModule);
            entry->m_iExposureIndex = i;
            entry->m_bMaster = e->m_bMaster;
            m_pLayout->addWidget(entry);
            m_Entries.append(entry);
        }
        for (int k = 0; k < m_Entries.size(); ++k) {
            CRawModuleExposure* entry = m_Entries[k];
            m_pMapper->setMapping(entry, k);
            connect(entry, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
            if (entry->m_bMaster) {
                for (CRawModuleExposure* other : m_Entries) other->m_bSelected = false;
                entry->m_bSelected = true;
            }
        }
    }
    setVisible(m_Entries.size() >= 2);
}

void CRawModuleExposureSeries::Clear()
{
    while (!m_Entries.isEmpty()) {
        CRawModuleExposure* entry = m_Entries.first();
        m_pMapper->removeMappings(entry);
        m_pLayout->removeWidget(entry);
        m_Entries.remove(0);
        delete entry;
    }
}

int CRawModuleExposureSeries::CurrentIndex() const
{
    for (int k = 0; k < m_Entries.size(); ++k)
        if (m_Entries[k]->m_bSelected) return k;
    return -1;
}

int CRawModuleExposureSeries::CurrentExposureIndex() const
{
    const int k = CurrentIndex();
    return k < 0 ? -1 : m_Entries[k]->m_iExposureIndex;
}

void CRawModuleExposureSeries::UpdateThumbnails(bool bRecalc, const SRawModuleData& values)
{
    if (!isVisible() || m_Entries.isEmpty()) return;
    for (CRawModuleExposure* entry : m_Entries) entry->m_pThumbnail->UpdateImage(bRecalc, values);
}

void CRawModuleExposureSeries::ScrollToCurrent()
{
    QScrollBar* bar = verticalScrollBar();
    const int k = CurrentIndex();
    if (k < 0) {
        bar->setValue(bar->minimum());
        return;
    }
    bar->setValue(bar->maximum());
    ensureWidgetVisible(m_Entries[k], 50, 50);
}

void CRawModuleExposureSeries::showEvent(QShowEvent* pEvent)
{
    ScrollToCurrent();
    GUI::CScrollArea::showEvent(pEvent);
}

void CRawModuleExposureSeries::OnExposureClicked(int iPosition)
{
    if (iPosition >= 0 && iPosition < m_Entries.size()) {
        for (CRawModuleExposure* entry : m_Entries) entry->m_bSelected = false;
        m_Entries[iPosition]->m_bSelected = true;
    }
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    for (CRawModuleExposure* entry : m_Entries)
        if (entry->m_pThumbnail->m_bBusy) {
            emit SigUpdate(4);
            return;
        }
}
