#pragma once
// The picture inside the central preview's view: paints the pixmap scaled to
// its own size with a navigator while an oversized picture is dragged, the
// engine's de-ghost and preview-creation texts, a magnifier while a colour is
// picked from it, and (dormant) a brush stroke in drawing mode.
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QVarLengthArray>

using f32 = float;

class _QScrollArea;

class _QPreviewLabel : public QLabel
{
    Q_OBJECT
public:
    explicit _QPreviewLabel(_QScrollArea* pView, QWidget* pParent = nullptr);
    ~_QPreviewLabel() override;

    // The position picker's kind while it picks on the preview; 4 = colour.
    static int s_iPickKind;
    static constexpr int kPickColour = 4;

    // Label to pixmap coordinates (same ratio on both axes); (0, 0) without
    // a picture or with a label of width 0.
    QPoint MapToPixmap(QPoint labelPos) const;

    // The three preview-creation lines for mode, progress (fraction) and
    // elapsed milliseconds; the third is empty unless both are above 0.
    static QString CreationTitle(int iMode, float fProgress);
    static QString CreationWaitLine(int iMode, float fProgress);
    static QString RemainingTimeText(float fTimeMs, float fProgress);
    // The 105 x 105 picture of a 7 x 7 pixel area (row by row), centre marked.
    static QImage RenderMagnifier(const QRgb* pPixels49);

    QLabel* Magnifier() const { return m_pMagnifier; }
    bool NavigatorShown() const { return m_bNavigatorShown; }

    _QScrollArea* m_pView;
    QLabel* m_pMagnifier;
    bool m_bDrawingMode = false;
    bool m_bNavigatorShown = false;
    f32 m_fBrushScale = 1.0f;
    f32 m_fBrushValue = 0.0f;
    QImage m_BrushImage;
    int m_iBrushParam[3] = {0, 0, 0};
    QVarLengthArray<QPoint, 256> m_Stroke;
    // A line painted at the top while it is not empty (the slider sweep's value).
    QString m_strInfoText;

signals:
    void drawEnded(QVarLengthArray<QPoint> points, f32 fSize, f32 fValue);
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint pos);

protected:
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool PickingColour() const;
    void PaintNavigator(class QPainter& painter, const QPixmap& pixmap);
    void PaintTexts(QPainter& painter);
    void PaintBrush(QPainter& painter, const QPixmap& pixmap);
};
