#pragma once
// The main window's central image preview: the picture, its zoom buttons on
// the image tool bar and the signals of its display switches.
#include <QPixmap>
#include <QPointF>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolBar;

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* pParent, QToolBar* pImageToolBar, Qt::WindowFlags flags = {});
    ~HDRImagePreview() override;

    void SetImage(const QPixmap& pixmap);
    QPixmap GetImage() const { return m_Pixmap; }
    // Title of the radius slider being adjusted (shown with the picture).
    void SetSliderTitle(const QString& strTitle) { m_strSliderTitle = strTitle; }
    QString GetSliderTitle() const { return m_strSliderTitle; }

    // Scroll position as the relative point in the middle of the view
    // (stand-in until the preview scrolls; (-1, -1) until set).
    void SetScrollCentre(float fX, float fY) { m_ScrollCentre = QPointF(fX, fY); }
    QPointF GetScrollCentre() const { return m_ScrollCentre; }
    void resizeLabel(bool) {}

    QPushButton* m_pFitToScreenButton = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;

    // ---- used by the main window's calculation flow
    void ClearImage();
    // false: clears the aborted flag; true: also marks a new, changed result.
    void FinishCalculation(bool bChanged);
    void SetCalculationAborted(bool bAborted) { m_bCalculationAborted = bAborted; }
    bool IsCalculationAborted() const { return m_bCalculationAborted; }
    // Results marked as changed since the preview was made.
    int ChangedResults() const { return m_iChangedResults; }
    void HideShowLimitsButton();
    void ShowShowLimitsButton();
    void HidePreviewModeButton();
    // Whether the preview shows the histogram instead of the picture.
    bool IsHistogramShown() const { return m_bHistogramShown; }
    void SetHistogramShown(bool bShown) { m_bHistogramShown = bShown; }
    // Checked while the preview-size mode is on; toggling reaches the
    // main window.
    QPushButton* m_pPreviewModeButton = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightDrawQuit();
    void previewModeToggled(bool bOn);
    void resultChanged();

public slots:
    void updateFrameColor(bool bOn);
    void OnSwapImage(bool bOriginal);
    void zoomInClicked();
    void zoomOutClicked();
    void fitToScreenClicked();
    void actualSizeClicked();

private:
    QLabel* m_pImageLabel = nullptr;
    QPixmap m_Pixmap;
    QString m_strSliderTitle;
    bool m_bFrameColor = false;
    float m_fZoom = 1.0f;
    QPointF m_ScrollCentre{-1.0, -1.0};
    bool m_bCalculationAborted = false;
    bool m_bHistogramShown = false;
    int m_iChangedResults = 0;
};
