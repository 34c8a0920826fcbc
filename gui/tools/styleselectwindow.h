#pragma once
// Picks the base colour of the custom interface style on a colour field and
// whether frames are round. The caller reads the confirmed values after the
// modal run.
#include <QLabel>

#include "gui/foundation/basedialogs.h"

class QCheckBox;
class QPushButton;

class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRStyleColorLabel(QWidget* pParent) : QLabel(pParent) {}

    // Relative point of a label position, kept off the very edges.
    static QPointF PickPoint(QPointF pos, QSizeF size);

signals:
    void valueSelected(float fX, float fY);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Pick(QPointF pos);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStyleSelectWindow(QWidget* pParent);
    ~HDRStyleSelectWindow() override;

    void SetStyle(int iColor, bool bRoundFrames);
    void RenderColorField(float fX, float fY);
    // R + G + B of 0xRRGGBB at least 384.
    static bool IsLightColor(int iColor);

    int32_t m_iColor = 0;
    bool m_bRoundFrames = false;
    int32_t m_iPendingColor = 0;
    bool m_bPendingRoundFrames = false;
    float m_fX = 0.5f;
    float m_fY = 0.5f;
    HDRStyleColorLabel* m_pColorField = nullptr;
    HDRStyleColorLabel* m_pColorPreview = nullptr;
    QCheckBox* m_pRoundCheckBox = nullptr;
    QCheckBox* m_pBrightCheckBox = nullptr;
    QPushButton* m_pDiscardButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;

public slots:
    void styleColorSelected(float fX, float fY);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool Large() const;
};
