#pragma once
// Two small choosers of the painter: the hue and saturation wheel (smooth or
// in steps) and the dialog of the 56 gradient pictures.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/helper_buffers.h"

class QCheckBox;
class QPushButton;
class CSePa_ColorWheel;

class CSePa_ColorWheelLabel : public GUI::iCBaseLabel
{
    Q_OBJECT
public:
    CSePa_ColorWheelLabel(CSePa_ColorWheel* pWheel, QWidget* pParent);

    // Draws both pictures for the label's size (only when their buffers
    // grow), then marks the current colour. Throws CExceptionInvalidParameter
    // for a label without area.
    void CreateImage();
    // The position of the wheel's colour in the picture in use, (0, 0) for
    // black or when nothing is found.
    void SetCurrentColorPos();
    // CreateImage that keeps the old pictures when the label has no area.
    void UpdateImage();

    int GetRadius() const { return m_iRadius; }
    QPoint GetCenter() const { return m_Center; }
    QPoint GetCurrentColorPos() const { return m_CurrentPos; }
    const QImage& GetImage(int i) const { return m_aImages[i]; }

signals:
    void SigColorSelect(QColor color);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QImage m_aImages[2];
    Helper::CGrowingBuffer<unsigned int> m_aBuffers[2];
    int m_iRadius = 0;
    QPoint m_Center;
    QPoint m_CurrentPos;
    CSePa_ColorWheel* m_pWheel;
};

class CSePa_ColorWheel : public QWidget
{
    Q_OBJECT
public:
    explicit CSePa_ColorWheel(QWidget* pParent);

    void SetIndex(int i) { m_iIndex = i; }
    int GetIndex() const { return m_iIndex; }
    // Stores the colour and marks it on the wheel.
    void SetColor(const QColor& c);
    QColor GetColor() const { return m_Color; }
    int GetGrating() const { return m_iGrating; }
    QCheckBox* GetGratingBox() const { return m_pGrating; }
    CSePa_ColorWheelLabel* GetLabel() const { return m_pLabel; }

signals:
    void SigColorSelect(int iIndex, QColor color);
    void SigClose();

public slots:
    void OnClose();
    void OnGrating();
    void OnColorSelect(QColor color);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    int m_iIndex = -1;
    QColor m_Color = Qt::white;
    int m_iGrating = 0;
    QCheckBox* m_pGrating;
    CSePa_ColorWheelLabel* m_pLabel;
    QWidget* m_pArea;
};

class CGradientDialog : public GUI::CDialog
{
    Q_OBJECT
public:
    static constexpr int kCount = 56;

    explicit CGradientDialog(QWidget* pParent);
    int GetGradient() const { return m_iGradient; }
    QPushButton* GetItemButton(int n) const;

public slots:
    void OnClose();
    void OnItem(int n);

private:
    int m_iGradient = 0;
};
