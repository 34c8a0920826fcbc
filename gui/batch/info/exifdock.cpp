#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/modalseam.h"

namespace {

const char* const kDefaultMapService = "https://www.openstreetmap.org";

void SetSectionStates(HDRCollapsible* const (&sections)[HDRExifDockwidget::kSections])
{
    for (int i = 0; i < HDRExifDockwidget::kSections; ++i) {
        const QSignalBlocker block(sections[i]);
        sections[i]->SetExpanded(i < 2);
    }
}

}  // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pExifDock"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setMinimumSize(282, 282);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int i = 0; i < kSections; ++i) {
        m_pSections[i] = new HDRCollapsible(this);
        m_pContentLayout->addWidget(m_pSections[i]);
        m_pSections[i]->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        m_pTables[i] = new QTextBrowser(this);
        m_pSections[i]->AddWidget(m_pTables[i], true, true);
        m_pTables[i]->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        m_pTables[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pTables[i]->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        m_pTables[i]->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        // Links in metadata must not open anything by themselves.
        m_pTables[i]->setOpenLinks(false);
        m_pSections[i]->SetExpanded(i < 2);
        connect(m_pSections[i], &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
    }
    auto* pSpacer = new QLabel(this);
    pSpacer->setFixedHeight(10);
    m_pContentLayout->addWidget(pSpacer);

    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps "), this);
    m_pContentLayout->addWidget(m_pGpsButton);
    m_pGpsButton->setFixedHeight(30);
    m_pGpsButton->setToolTip("<H4><p>" + tr("tooltip GPS auf Google Maps ") + "</p></H4><p></p>");
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);
    ResetSections();
}

HDRExifDockwidget::~HDRExifDockwidget() = default;

void HDRExifDockwidget::GetHelpText(QString& strText) { strText = tr("HDRExifDockwidget brivex"); }

void HDRExifDockwidget::ResetSections() { SetSectionStates(m_pSections); }

void HDRExifDockwidget::SetExposure(CExposure* pExposure)
{
    if (!pExposure) return;
    setWindowTitle(m_strTitle + ": " + pExposure->GetFileName());
    pExposure->EnsureExifLoaded();
    m_mapTitles = pExposure->m_mapExifGroupTitle;
    m_mapTables = pExposure->m_mapExifGroupHtml;
    m_bHasMetadata = true;
    for (int k = 1; k <= kSections; ++k) {
        HDRCollapsible* pSection = m_pSections[k - 1];
        const auto title = m_mapTitles.constFind(k);
        if (title == m_mapTitles.constEnd()) {
            pSection->hide();
            continue;
        }
        pSection->SetTitle(*title);
        m_pTables[k - 1]->setHtml(m_mapTables.value(k));
        pSection->show();
    }
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasMetadata) return;
    int h = 0;
    for (int i = 0; i < kSections; ++i) {
        HDRCollapsible* pSection = m_pSections[i];
        if (pSection->isHidden()) continue;
        int iHeight = 50;
        if (pSection->IsExpanded()) {
            const int n = m_mapTables.value(i + 1).count(QStringLiteral("<tr>"), Qt::CaseInsensitive);
            iHeight = (n + 1) * 17 + 50;
        }
        pSection->setFixedSize(580, iHeight);
        h += iHeight;
    }
    m_pContent->setFixedWidth(m_pSections[0]->width() + 20);
    m_pContent->setFixedHeight(h + 50);
    setMaximumWidth(m_pContent->width() + 20);
}

QString HDRExifDockwidget::MapServiceAddress()
{
    QString strBase = QSettings().value(QStringLiteral("ExifDock/MapServiceURL")).toString().trimmed();
    const QUrl url(strBase, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || url.hasFragment())
        strBase = QString::fromLatin1(kDefaultMapService);
    while (strBase.endsWith('/')) strBase.chop(1);
    return strBase;
}

QString HDRExifDockwidget::GpsAddress(const CExposure* pExposure)
{
    QString strAddress = MapServiceAddress() + QStringLiteral("/#map=17/");
    if (pExposure->m_strGPSLatitudeRef == QLatin1String("S")) strAddress += '-';
    strAddress += pExposure->GetGPSLatitudeDecimal() + '/';
    if (pExposure->m_strGPSLongitudeRef == QLatin1String("W")) strAddress += '-';
    strAddress += pExposure->GetGPSLongitudeDecimal();
    return strAddress;
}

void HDRExifDockwidget::gpsButtonClicked()
{
    CExposureSeries* pSeries = g_pCurrentExposureSeries;
    if (!pSeries || !pSeries->m_pMaster) return;
    const QString strAddress = GpsAddress(pSeries->m_pMaster);
    if (MP_UI_GetLogOutput()) MP_Log("OpenURL: %s\n", strAddress.toUtf8().constData());
    GUI::OpenUrl(QUrl(strAddress));
}

void HDRExifDockwidget::showEvent(QShowEvent* e)
{
    m_pGpsButton->hide();
    QWidget::showEvent(e);
    resizeContent();
    if (!isVisible()) return;
    if (isFloating()) {
        setMinimumWidth(282);
        setMaximumWidth(m_pContent->width() + 20);
    } else {
        setFixedWidth(282);
    }
}

void HDRExifDockwidget::closeEvent(QCloseEvent* e)
{
    emit closeClicked();
    QDockWidget::closeEvent(e);
}
