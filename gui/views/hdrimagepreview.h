#pragma once
// The main window's central image preview: the picture in a view that zooms
// (the zoom is also the enlargement of the super-resolution run), drags and
// swaps to the unprocessed source while the right button is held; the
// preview-mode, display-quality and border-pixel switches on the image tool
// bar; and a hidden status row kept up to date with file, size and pixel.
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

class HDRSlider;
class QAction;
class QLabel;
class QPushButton;
class QToolBar;
class _QPreviewLabel;
class _QScrollArea;

// Services of the window that owns the preview. Empty members are skipped.
struct SPreviewHost
{
    // The unprocessed source and the current result, for the right-button swap.
    std::function<QPixmap()> m_fnOriginalPixmap;
    std::function<QPixmap()> m_fnResultPixmap;
    // A new result: result counter, timeline highlights, window title.
    std::function<void()> m_fnResultChanged;
    // The super-resolution panel follows the zoom after every rescale.
    // Unset: the post-processing dock's slots of the same names are called.
    std::function<void()> m_fnZoomChanged;
    // Usage statistic counter + value.
    std::function<void(const char*, int)> m_fnStatistic;
    // Path of a loaded video (empty without one).
    std::function<QString()> m_fnVideoPath;
};

class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    HDRImagePreview(QWidget* pParent, QToolBar* pImageToolBar, Qt::WindowFlags flags = {});
    ~HDRImagePreview() override;

    static void SetHost(const SPreviewHost& host);
    static SPreviewHost& Host();

    void SetImage(const QPixmap& pixmap);
    QPixmap GetImage() const;
    void ClearImage();
    // Title of the radius slider being adjusted (shown with the picture).
    void SetSliderTitle(const QString& strTitle) { m_strSliderTitle = strTitle; }
    QString GetSliderTitle() const { return m_strSliderTitle; }

    // The view's centre relative to the picture (0.5 on an axis that does
    // not scroll); either output may be null.
    void GetViewCenterRel(float* pX, float* pY) const;
    void SetViewCenterRel(float fX, float fY);
    void CenterView();
    void StoreViewState();
    void RestoreViewState();

    // false: clears the aborted flag; true: also marks a new, changed result.
    void FinishCalculation(bool bChanged);
    void SetCalculationAborted(bool bAborted) { m_bCalculationAborted = bAborted; }
    bool IsCalculationAborted() const { return m_bCalculationAborted; }
    // Results marked as changed since the preview was made.
    int ChangedResults() const { return m_iChangedResults; }
    void HideShowLimitsButton();
    void ShowShowLimitsButton();
    void HidePreviewModeButton();
    // Clicks the preview-mode switch as the user would; false when there is none.
    bool TogglePreviewModeButton();
    // Whether the preview-mode switch is shown (in a tool bar its action says).
    bool IsPreviewModeButtonShown() const;
    void ResetButtons();
    void UpdatePreviewModeIcon();
    // Whether the preview shows the histogram instead of the picture; a
    // change fits the view first.
    bool IsHistogramShown() const { return m_bHistogramShown; }
    void SetHistogramShown(bool bShown);
    // Asked before the exposure preparation is repeated: always no.
    bool AskRepeatPreparation() const { return false; }

    HDRSlider* GetZoomSlider() const { return m_pZoomSlider; }
    _QScrollArea* GetScrollArea() const { return m_pScrollArea; }
    _QPreviewLabel* GetLabel() const { return m_pLabel; }
    QWidget* GetStatusRow() const { return m_pStatusRow; }
    QSize GetPictureSize() const { return QSize(m_iPictureWidth, m_iPictureHeight); }

    QPushButton* m_pPreviewModeButton = nullptr;
    QAction* m_pPreviewModeAction = nullptr;
    QPushButton* m_pDisplayQualityButton = nullptr;
    QAction* m_pDisplayQualityAction = nullptr;
    QPushButton* m_pShowLimitsButton = nullptr;
    QAction* m_pShowLimitsAction = nullptr;
    QPushButton* m_pActualSizeButton = nullptr;
    QPushButton* m_pFitToScreenButton = nullptr;
    // Status row: file, details, position caption, position, red, green, blue, swatch.
    QLabel* m_pStatusLabels[8] = {};
    // Average colour of the picture's border strip, behind the picture.
    unsigned char m_ucBackground[3] = {46, 46, 46};

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();
    void weightDrawQuit();
    void resultChanged();

public slots:
    void zoomOutClicked();
    void zoomInClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint pos);
    void cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart);
    void doubleClick();
    void previewModeToggled(bool bOn);
    void realTimeModeClicked() {}
    void realTimeModeToggled(bool) {}
    void sliderValueUpdated();
    void resizeLabel(bool bKeepRelative);
    void resizeLabel() { resizeLabel(true); }
    void updateFrameColor(bool bCustom);
    void updateDisplayQuality();
    void updateShowLimits();
    void updateShowHeatmap() {}
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateAlignScroll() {}
    void updateAlignRotate() {}
    void updateAlignZoom() {}
    void updateAlignDetail() {}
    void updateAlignMikro() {}
    void weightZeroClicked() {}
    void weightFullClicked() {}
    void brushTypeIndexChanged() {}
    void weightSliderValueUpdated() {}
    void brushOpacitySliderValueUpdated() {}
    void brushSliderValueUpdated() {}
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void additionalButtonToggled(bool) {}
    void OnSwapImage(bool bOriginal);

private:
    void StepZoom(int iDelta);
    void NotifyZoomChanged();
    void BuildStatusRow(class QVBoxLayout* pLayout);

    bool m_bCalculationAborted = false;
    HDRSlider* m_pZoomSlider = nullptr;
    _QScrollArea* m_pScrollArea = nullptr;
    _QPreviewLabel* m_pLabel = nullptr;
    QWidget* m_pStatusRow = nullptr;
    int m_iPictureWidth = -1;
    int m_iPictureHeight = -1;
    bool m_bHistogramShown = false;
    bool m_bCustomFrameColor = false;
    float m_fStoredZoom = 0.0f;
    float m_fStoredH = 0.0f;
    float m_fStoredV = 0.0f;
    QString m_strSliderTitle;
    int m_iChangedResults = 0;
};

// The one preview and its label (null while none exists).
extern HDRImagePreview* g_pImagePreview;
extern _QPreviewLabel* g_pPreviewLabel;
