#pragma once
// The colour-module dialog: the view beside the overview, histogram, display
// panel and layer list; it owns the result and mask-source pictures, fills
// the engine's layer record and distributes every update code.
#include <QColor>
#include <functional>

#include "engine/kernels/colormodule/mp_colormodule_layers.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/helper_buffers.h"

class QShortcut;

namespace ColorModule {

class CColorControls;
class CImage;
class CImageControls;
class CRadarControls;
class CHistogrammControls;
class CColorModule;

// What the module needs of the main window: its post-processed picture and
// the mask writer. The module draws on whatever is installed here.
struct SMainWindowAccess
{
    std::function<quint16*(int*, int*)> m_fnGetPostProcessedImage;
    std::function<void(int, int, const quint16*)> m_fnSaveMaskImage;
};
void SetMainWindowAccess(const SMainWindowAccess& access);
// The post-processed picture, invalid when there is none.
SImageView GetPostProcessedView();
void SaveMaskImage(int iWidth, int iHeight, const quint16* pMask);

class CDisplayControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CDisplayControls(CColorModule* pDialog, QWidget* pParent);
    QColor GetModifiedMaskColor() const;
    QColor GetPickableMaskColor() const;
    void UpdateControls();

    bool m_bDisableWhilePicking = true;
    CColorModule* m_pDialog = nullptr;
    QPushButton* m_pRealtimeButton = nullptr;
    QPushButton* m_pPMColorButton = nullptr;
    QPushButton* m_apMMColorButtons[8] = {};
    bool m_bRealtime = false;
    int m_iPickableMaskColor = 0;
    int m_iModifiedMaskColor = 1;

signals:
    void SigUpdate(uint uiCode);

public slots:
    void OnRealtimeUpdate(bool bOn);
    void OnMMColorChanged(int iIndex);
    void OnPMColorChanged(bool bOn);
};

class CPageControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CPageControls(CColorModule* pDialog, QWidget* pParent);

    bool m_bDisableWhilePicking = true;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;

signals:
    void SigUpdate(uint uiCode);

public slots:
    void OnUpdate(uint uiCode);
};

class CColorModule : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CColorModule(QWidget* pParent = nullptr);
    ~CColorModule() override;

    bool IsPicking() const;
    MP_CMParams* GetCalcParams(int iLayerLimit, bool bForMask);
    bool CalcImage(MP_CMParams* pParams);

    CImage* GetImageView() const;
    CColorControls* GetLayerList() const { return m_pColorControls; }
    CDisplayControls* GetDisplayControls() const { return m_pDisplayControls; }
    CRadarControls* GetRadarControls() const { return m_pRadarControls; }
    CHistogrammControls* GetHistogramControls() const { return m_pHistogramControls; }
    CPageControls* GetPageControls() const { return m_pPageControls; }
    bool IsRealtime() const;
    void SetPickingShortcutEnabled(bool bEnabled);
    QShortcut* GetPickingShortcut() const { return m_pPickingShortcut; }
    Helper::CRGB48Buffer& ResultBuffer() { return m_Result; }
    Helper::CRGB48Buffer& MaskSourceBuffer() { return m_MaskSource; }
    SImageView ResultView();
    SImageView MaskSourceView();
    // Sizes both pictures to the post-processed picture; false when there is none.
    bool PrepareBuffers();

    // Shows an error of the update or paint paths once per opening; from a
    // paint handler the box follows after the paint.
    void ReportError(const std::exception& e);
    void ReportErrorLater(const std::exception& e);

public slots:
    void OnAbort();
    void OnClose();
    void OnUpdate(uint uiCode);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CreateShortcuts();

    CImageControls* m_pImageControls = nullptr;
    CRadarControls* m_pRadarControls = nullptr;
    CHistogrammControls* m_pHistogramControls = nullptr;
    CDisplayControls* m_pDisplayControls = nullptr;
    CColorControls* m_pColorControls = nullptr;
    CPageControls* m_pPageControls = nullptr;
    Helper::CRGB48Buffer m_Result;
    Helper::CRGB48Buffer m_MaskSource;
    MP_CMParams m_Params{};
    QShortcut* m_pPickingShortcut = nullptr;
    MP_CMParams m_LastResult{};
    bool m_bLastResultValid = false;
    MP_CMParams m_LastMask{};
    bool m_bLastMaskValid = false;
    bool m_bErrorShown = false;
};

}  // namespace ColorModule
