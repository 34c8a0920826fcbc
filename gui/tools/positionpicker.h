#pragma once
// Holder of a non-scalar operator parameter: a position, a line, a curve, a
// colour or the geometry shapes, always as 128 points in the unit square.
#include <QWidget>

class QComboBox;
class QSpinBox;
class QVBoxLayout;
class CPostProcessing;

class HDRPositionPicker : public QWidget
{
    Q_OBJECT
public:
    enum EMode
    {
        eModePosition = 0,
        eModeLine = 1,
        eModeThreePoints = 2,
        eModeCurve = 3,
        eModeColor = 4,
        eModeGeometry = 5,
    };
    static constexpr int kPointCount = 128;
    static constexpr int kPresetCount = 11;
    struct SPoint
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    HDRPositionPicker(int iMode, const QString& title, QWidget* pParent, int iCategory = 0);
    ~HDRPositionPicker() override;

    void SetPostProcessing(CPostProcessing* p) { m_pPostProcessing = p; }
    CPostProcessing* PostProcessing() const { return m_pPostProcessing; }
    void SetCurveColor(int iChannel) { m_iCurveColor = iChannel; }
    void SetPositionType(int iType) { m_iPositionType = iType; }
    void SetCurveCategory(int iCategory, int iPreset);
    void SetDefaultPosition(float x, float y, int i);
    void SetDefaultColor(int r, int g, int b);
    void SetDefaultColorF(float r, float g, float b);

    void SetPosition(float x, float y, int i);
    void SetColor(int r, int g, int b);
    void SetColorF(float r, float g, float b);
    void MovePosition(float x, float y, int i);
    void ConstrainPosition(float& x, float& y, int i) const;
    void SetPositionGroup(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, int g);
    void GetPositionGroup(float* x0, float* y0, float* x1, float* y1, float* x2, float* y2, float* x3, float* y3,
                          int g) const;
    void GetPositions(void* pOut) const;
    void GetDefaultPositions(void* pOut) const;
    void ResetPositions(bool bRedraw);
    void SelectMatchingCurvePreset();
    void UpdateDisplay();
    void EmitValueUpdated() { emit valueUpdated(); }

    int Mode() const { return m_iMode; }
    int CurveCategory() const { return m_iCurveCategory; }
    int CurvePreset() const { return m_iCurvePreset; }
    SPoint Point(int i) const { return m_aPositions[i & (kPointCount - 1)]; }
    SPoint DefaultPoint(int i) const { return m_aDefaultPositions[i & (kPointCount - 1)]; }
    // The preset combo box of a category (0 gradation, 1 effect), null when not built.
    QComboBox* PresetComboBox(int iCategory) const;
    // The preset table: point i of preset k (0..10) of a category.
    static SPoint PresetPoint(int iCategory, int iPreset, int i);
    static const char* PresetText(int iCategory, int iComboIndex);

signals:
    void valueUpdated();

public slots:
    void comboBoxIndexChanged(int iIndex);

private:
    static bool ValidIndex(int i) { return i >= 0 && i < kPointCount; }
    void SetSpin(QSpinBox* pSpin, int v);

    bool m_bSizeAdjusted = false;
    int m_iMode = -1;
    SPoint m_aPositions[kPointCount];
    SPoint m_aDefaultPositions[kPointCount];
    int m_iCurveCategory = 0;
    int m_iCurvePreset = 1;
    int m_iCurveColor = 0;
    int m_iPositionType = 0;
    int m_iGrabbedPoint = -1;
    CPostProcessing* m_pPostProcessing = nullptr;

    // Controls; the spin boxes and the picture belong to the picker's visible
    // side and stay null until it is built.
    QVBoxLayout* m_pLayout = nullptr;
    QComboBox* m_pPresetCombo[2] = {nullptr, nullptr};
    QSpinBox* m_pXSpin = nullptr;
    QSpinBox* m_pYSpin = nullptr;
    QSpinBox* m_pRSpin = nullptr;
    QSpinBox* m_pGSpin = nullptr;
    QSpinBox* m_pBSpin = nullptr;
    QWidget* m_pPictureLabel = nullptr;
};
