#include "gui/postprocessing/operatorlists.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include "gui/foundation/icontheme.h"
#include "gui/postprocessing/postprocessingdocks.h"

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget* pParent) : QListWidget(pParent)
{
    m_pAddAct = MakeAction("hinzufügen", "KontextMenuTMadd");
}

QAction* HDRTonemappingListWidget::MakeAction(const char* pszText, const char* pszIcon)
{
    auto* pAct = new QAction(pszIcon ? GUI::ThemeIcon(QString::fromLatin1(pszIcon)) : QIcon(), tr(pszText), this);
    // A pointer to the virtual slot: the subclass's contextClick() runs.
    connect(pAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
    return pAct;
}

bool HDRTonemappingListWidget::FillContextMenu(QMenu* pMenu, QListWidgetItem* pItem)
{
    if (!pItem) return false;
    pMenu->addAction(m_pAddAct);
    return true;
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent* e)
{
    m_pContextItem = itemAt(e->pos());
    QMenu menu(this);
    if (FillContextMenu(&menu, m_pContextItem)) menu.exec(e->globalPos());
    QListWidget::contextMenuEvent(e);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct) emit contextItemAdd(m_pContextItem);
}

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget* pParent)
    : HDRTonemappingListWidget(pParent)
{
    m_pFilterAllAct = MakeAction("m_pFilterAllAct", "FilterListAllActive");
    m_pFilterEnhanceAct = MakeAction("m_pFilterEnhanceAct", nullptr);
    m_pFilterGeometryAct = MakeAction("m_pFilterGeometryAct", nullptr);
    m_pFilterExposureAct = MakeAction("m_pFilterExposureAct", nullptr);
    m_pFilterColorizeAct = MakeAction("m_pFilterColorizeAct", nullptr);
    m_pFilterSmoothAct = MakeAction("m_pFilterSmoothAct", nullptr);
    m_pFilterArtisticAct = MakeAction("m_pFilterArtisticAct", nullptr);
    m_pFilterMaskAct = MakeAction("m_pFilterMaskAct", nullptr);
    m_pFilterPanoramaAct = MakeAction("m_pFilterPanoramaAct", nullptr);
    m_pFilterNoneAct = MakeAction("m_pFilterNoneAct", "FilterListAllInActive");
    m_pDock = qobject_cast<HDRPostProcessingDockWidget*>(pParent);
}

bool HDRPostProcessListWidget::FillContextMenu(QMenu* pMenu, QListWidgetItem* pItem)
{
    if (pItem) {
        pMenu->addAction(m_pAddAct);
        pMenu->addSeparator();
    }
    pMenu->addAction(m_pFilterAllAct);
    pMenu->addAction(m_pFilterNoneAct);
    pMenu->addSeparator();
    struct
    {
        QAction* pAct;
        QPushButton* HDRPostProcessingDockWidget::*pButton;
        const char* pszIcon;
    } const entries[] = {
        {m_pFilterMaskAct, &HDRPostProcessingDockWidget::m_pFilterMaskButton, "FilterListMask"},
        {m_pFilterEnhanceAct, &HDRPostProcessingDockWidget::m_pFilterEnhanceButton, "FilterListEnhance"},
        {m_pFilterGeometryAct, &HDRPostProcessingDockWidget::m_pFilterGeometryButton, "FilterListGeometry"},
        {m_pFilterExposureAct, &HDRPostProcessingDockWidget::m_pFilterExposureButton, "FilterListLuminance"},
        {m_pFilterColorizeAct, &HDRPostProcessingDockWidget::m_pFilterColorButton, "FilterListColor"},
        {m_pFilterSmoothAct, &HDRPostProcessingDockWidget::m_pFilterSmoothButton, "FilterListSmooth"},
        {m_pFilterArtisticAct, &HDRPostProcessingDockWidget::m_pFilterArtisticButton, "FilterListArtistic"},
    };
    for (const auto& e : entries) {
        const QPushButton* pButton = m_pDock ? m_pDock->*e.pButton : nullptr;
        const bool bChecked = pButton && pButton->isChecked();
        e.pAct->setIcon(GUI::ThemeIcon(QString::fromLatin1(e.pszIcon) +
                                       (bChecked ? QStringLiteral("Active") : QStringLiteral("InActive"))));
        pMenu->addAction(e.pAct);
    }
    return true;
}

void HDRPostProcessListWidget::contextClick()
{
    QObject* s = sender();
    if (s == m_pAddAct) emit contextItemAdd(m_pContextItem);
    if (s == m_pFilterAllAct)
        emit contextFilterAll();
    else if (s == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (s == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (s == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (s == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (s == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (s == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (s == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (s == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (s == m_pFilterNoneAct)
        emit contextFilterNone();
}
