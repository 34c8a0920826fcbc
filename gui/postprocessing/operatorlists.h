#pragma once
// The two lists of available operators of the post-processing dock: the
// tone-mapping list (menu: add) and the post-processing list (menu: add and
// the category filter). They only turn menu choices into signals.
#include <QListWidget>

class QAction;
class QMenu;
class HDRPostProcessingDockWidget;

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget* pParent);

    // Fills the menu for the item under the mouse; false: no menu at all.
    virtual bool FillContextMenu(QMenu* pMenu, QListWidgetItem* pItem);

    QAction* m_pAddAct = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;

signals:
    void contextItemAdd(QListWidgetItem* pItem);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    QAction* MakeAction(const char* pszText, const char* pszIcon);
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(QWidget* pParent);

    bool FillContextMenu(QMenu* pMenu, QListWidgetItem* pItem) override;

    QAction* m_pFilterAllAct = nullptr;
    QAction* m_pFilterEnhanceAct = nullptr;
    QAction* m_pFilterGeometryAct = nullptr;
    QAction* m_pFilterExposureAct = nullptr;
    QAction* m_pFilterColorizeAct = nullptr;
    QAction* m_pFilterSmoothAct = nullptr;
    QAction* m_pFilterArtisticAct = nullptr;
    QAction* m_pFilterMaskAct = nullptr;
    QAction* m_pFilterPanoramaAct = nullptr;
    QAction* m_pFilterNoneAct = nullptr;
    HDRPostProcessingDockWidget* m_pDock = nullptr;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;
};
