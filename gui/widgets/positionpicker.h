#pragma once
// Holder of a non-scalar operator parameter: a position, a line, a curve, a
// colour or the geometry shapes, always as 128 points in the unit square.
// The widget shows the value as a picture that the mouse edits, with spin
// boxes, a pick from the main preview and, for curves, presets and files.
#include <QLabel>
#include <QPoint>
#include <QWidget>

#include <functional>

#include "gui/foundation/globalstate.h"

class QComboBox;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;
class CPostProcessing;
namespace GUI {
class CComboBox;
class CSpinBox;
}  // namespace GUI

// The picture of a picker: reports mouse positions relative to its size.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget* pParent);

signals:
    void mouseMove(float fx, float fy);
    void mouseDrag(float fx, float fy);
    void mousePress(float fx, float fy);
    void mouseRelease(float fx, float fy);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Relative(const QPointF& pos, float& fx, float& fy) const;
};

// What the picker needs of the windows above it. Every member may be empty:
// then there is no preview to pick from and no curve-file dialog.
struct SPositionPickerHost
{
    // The main preview's image label (null while there is none).
    std::function<QLabel*()> previewLabel;
    // The pick mode shared with the preview: -1 none, 0 position, 4 colour.
    int* pPickMode = nullptr;
    // Open and save dialogs for curve files; an empty path means cancelled.
    std::function<QString()> loadCurveFile;
    std::function<QString()> saveCurveFile;
    // The open series as the picker shows it: its size and its preview
    // (RGB48). Zero sizes and no preview while none is open.
    struct SSeries
    {
        int iWidth = 0;
        int iHeight = 0;
        const quint16* pPreview = nullptr;
        int iPreviewWidth = 0;
        int iPreviewHeight = 0;
    };
    std::function<SSeries()> currentSeries;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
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
    // Points files larger than this are not read.
    static constexpr qint64 kMaxPointsFileBytes = 64 * 1024;
    struct SPoint
    {
        float x = 0.0f;
        float y = 0.0f;
    };

    HDRPositionPicker(int iMode, const QString& title, QWidget* pParent, int iCategory = 0);
    ~HDRPositionPicker() override;

    static void SetHost(SPositionPickerHost host);
    static const SPositionPickerHost& Host();
    // 50, 100 or 150 by the screen width; the picture is this plus 233 square.
    static int PickerScale();
    // The pick mode as the preview sees it.
    static int PickMode();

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
    void UpdateSize();
    void EmitValueUpdated() { emit valueUpdated(); }

    void SetMode(int iMode);
    void LoadPointsFromFile(const QString& strPath);
    void SavePointsToFile(const QString& strPath);

    int Mode() const { return m_iMode; }
    int CurveCategory() const { return m_iCurveCategory; }
    int CurvePreset() const { return m_iCurvePreset; }
    int GrabbedPoint() const { return m_iGrabbedPoint; }
    SPoint Point(int i) const { return m_aPositions[i & (kPointCount - 1)]; }
    SPoint DefaultPoint(int i) const { return m_aDefaultPositions[i & (kPointCount - 1)]; }
    // The preset combo box of a category (0 gradation, 1 effect), null when not built.
    QComboBox* PresetComboBox(int iCategory) const;
    // The preset table: point i of preset k (0..10) of a category.
    static SPoint PresetPoint(int iCategory, int iPreset, int i);
    static const char* PresetText(int iCategory, int iComboIndex);

    // IGlobalStateReceiver
    void StartGlobalState() override;
    void EndGlobalState() override;
    bool GlobalEventFilter(QObject* pWatched, QEvent* pEvent) override;

    // Controls (null where the mode has none).
    QLabel* m_pTitleLabel = nullptr;
    QStackedWidget* m_pStackedWidget = nullptr;
    QPushButton* m_pPipetteButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QLabel* m_apSpinLabels[3] = {nullptr, nullptr, nullptr};
    GUI::CSpinBox* m_apSpinBoxes[3] = {nullptr, nullptr, nullptr};
    GUI::CComboBox* m_apPresetCombos[2] = {nullptr, nullptr};
    QPushButton* m_pToClipboardButton = nullptr;
    QPushButton* m_pFromClipboardButton = nullptr;
    QPushButton* m_pHorMirrorButton = nullptr;
    QPushButton* m_pVerMirrorButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    HDRPositionPickerLabel* m_pPickerLabel = nullptr;
    QWidget* m_pSpinBoxPage = nullptr;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int iIndex);
    void mouseMove(float fx, float fy);
    void mouseDrag(float fx, float fy);
    void mousePress(float fx, float fy);
    void mouseRelease(float fx, float fy);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static bool ValidIndex(int i) { return i >= 0 && i < kPointCount; }
    void SetSpin(QSpinBox* pSpin, int v);
    void SetCombosToCustom();
    static QString ClipboardPath();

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

    bool m_bPickPressConsumed = false;
    bool m_bPipetteEndedOnButton = false;
    bool m_bPositionEndedOnButton = false;
    // Where the pointer was at the event that ended a pick.
    bool m_bEndPosKnown = false;
    QPoint m_EndGlobalPos;
    QVBoxLayout* m_pLayout = nullptr;
};
