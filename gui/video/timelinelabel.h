#pragma once
// The video dock's film strip: thumbnails of the source between two rows of
// sprocket holes, the position marker and the range handles.
#include <QImage>
#include <QSize>

#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/helper_buffers.h"

class QPainter;
class QSettings;
class CVideoDockWidget;

class CTimelineLabel : public GUI::CBaseLabel
{
public:
    enum EHandle : int32_t { eHANDLE_NONE = 0, eHANDLE_POSITION = 1, eHANDLE_RANGE_MIN = 2, eHANDLE_RANGE_MAX = 3 };
    enum { eIMAGE_SLOTS = 65, eSTAGES = 6 };

    explicit CTimelineLabel(CVideoDockWidget* pDock);
    ~CTimelineLabel() override;

    void Reset();
    // Sizes and handle flags; rebuilds the strip when it is dirty. With
    // bNoExtraction only thumbnails already loaded are drawn.
    void Update(bool bNoExtraction);
    // Builds the strip and fills missing thumbnails; true when every
    // thumbnail of the current stage was drawn from a loaded image.
    bool UpdateImage(const QString& strPath, const QSize& sourceSize, bool bNoExtraction);
    // The largest stage whose thumbnails fit into the width.
    int CalcHighestActiveStage(int iWidth);
    void SetImageActiveState(int iStage);
    bool AreActiveImagesLoaded() const;
    bool IsImageActive(int iStage, int iIndex) const;
    // Index of the loaded thumbnail under the relative column, -1 for none.
    int GetImageIndexAt(float x) const;

    void SetPosVideoRel(float x);
    void SetRangeMinRel(float x);
    void SetRangeMaxRel(float x);

    int GetPosVideoPx() const;
    int GetRangeMinPx() const;
    int GetRangeMaxPx() const;

    void SaveProject(QSettings& settings) const;
    void LoadProject(QSettings& settings);

    // Timeline height on the largest screen.
    static int CalcHeight();
    // Thumbnail size for a source of this size (width rounded down to even);
    // the unrounded width goes to pExactWidth.
    static QSize CalcImageSize(const QSize& sourceSize, float* pExactWidth = nullptr);

    CVideoDockWidget* m_pDock = nullptr;
    bool m_bMousePressed = false;
    bool m_bImagesDirty = false;
    bool m_bRangeEnabled = true;
    bool m_bMinHandleFree = false;
    bool m_bMaxHandleFree = false;
    int m_iDurationMSecs = 0;
    int m_iActiveStage = 0;
    EHandle m_eHandle = eHANDLE_NONE;
    int m_iHoverImage = -1;
    float m_fXPosRel = 0.0f;
    Helper::CARGB32Buffer m_Buffer;
    QSize m_ImageSize{-1, -1};
    QImage m_Placeholder;
    QImage m_Images[eIMAGE_SLOTS];
    float m_fImagePosRel[eIMAGE_SLOTS] = {};

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool DrawImages(QImage& strip, const QSize& size);
    void DrawFilmStrip(QPainter& painter) const;
    void DrawPerforation(QPainter& painter, int y0) const;
    void PaintFilmStrip(QImage& strip);
    void ApplyRangeShading(QImage& strip);
    void DrawRangeHandle(QPainter& painter, bool bStart, int x) const;
    void DrawTimeText(QPainter& painter, int x, float fValue) const;
    void ShowStrip(const QImage& strip);
    int ColumnOf(float fRel) const;
    float RangeMin() const;
    float RangeMax() const;
    bool IsBusy() const;
    QColor Background() const;
    // Hover state at the relative column r.
    void FindHoverHandle(float r);
};
