#pragma once
// A small clickable picture tile that can be shown highlighted. The owner
// sets the pixmap; the tile decides its size, its two looks and what a press
// does to the highlight.
#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT
public:
    HDRExposureLabel(QWidget* pParent, Qt::WindowFlags flags = {});

    // Ignored unless the tile is highlightable; the same value applies the
    // sheet again.
    void SetHighlighted(bool bOn);
    // Sets the sheet of the look; the highlight field stays.
    void UpdateStyleSheet(bool bHighlighted);
    void SetFixedSize(int iWidth, int iHeight);
    // The two sheets before the style tokens are replaced.
    QString RawStyleSheet(bool bHighlighted) const;
    // Tile size for a screen width.
    static QSize SizeForScreenWidth(int iScreenWidth);

    bool m_bHighlighted = false;
    bool m_bHighlightable = true;
    bool m_bKeepHighlight = false;
    bool m_bPressLocked = false;
    int m_iBorderWidth = 2;

signals:
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

// Paints its pixmap fitted and centred, nothing else.
class _HDRExposureLabel : public HDRExposureLabel
{
    Q_OBJECT
public:
    using HDRExposureLabel::HDRExposureLabel;
    // Where the pixmap of that size lands in a label of that size.
    static QRect FittedRect(const QSize& pixmap, const QSize& label);

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A batch row's preview: reports double clicks with a signal of its own.
class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT
public:
    using _HDRExposureLabel::_HDRExposureLabel;

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};
