#pragma once
// The three composite controls of the RAW panel: the white-balance colour
// picker, the alignment grid and the rotation picker.
#include <QColor>
#include <QPixmap>

#include "gui/raw/module/rawmodulecontrols.h"

class CRawModuleCustomControl : public CRawModuleControl<QWidget, SRawModuleCustomControlDesc>
{
    Q_OBJECT
public:
    CRawModuleCustomControl(CRawModuleControls* pPanel, int iGroup, const SRawModuleCustomControlDesc& desc);

    // Back to the initial state (the panel's reset) and in line with the
    // state (the panel's refresh).
    virtual void ResetControl() = 0;
    virtual void UpdateControl() = 0;
};

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(CRawModuleControls* pPanel, int iGroup, const SRawModuleCustomControlDesc& desc);
    ~CRawModuleColorPicker() override;

    void ResetControl() override {}
    void UpdateControl() override;

    CRawModuleControls* m_pPanel = nullptr;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    QLabel* m_pSwatch = nullptr;
    QPixmap* m_pSwatchPixmap = nullptr;
    QColor m_Color;
    CRawModuleSpinBox* m_pSpinBoxes[3] = {};

signals:
    void SigControlUpdate();
    void SigPickColor(bool bOn);

public slots:
    void OnControlUpdated();
    void OnPickColor(bool bOn);
    void OnSetColor(QColor color);
    void OnResetColor();

private:
    void ShowColor(const QColor& color);
};

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(CRawModuleControls* pPanel, int iGroup, const SRawModuleCustomControlDesc& desc);

    void ResetControl() override;
    void UpdateControl() override;

    bool m_bEnabled = false;
    float m_fSize = 0.5f;
    float m_fOpacity = 0.5f;
    CRawModuleControls* m_pPanel = nullptr;
    GUI::CPushButton* m_pEnableButton = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::CSlider* m_pOpacitySlider = nullptr;

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnGridEnable(bool bOn);
    void OnGridSize();
    void OnGridOpacity();
};

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(CRawModuleControls* pPanel, int iGroup, const SRawModuleCustomControlDesc& desc);

    void ResetControl() override;
    void UpdateControl() override;

    bool m_bCircle = true;
    int m_iLineWidth = 1;
    CRawModuleControls* m_pPanel = nullptr;
    GUI::CPushButton* m_pPickButton = nullptr;
    GUI::CPushButton* m_pCircleButton = nullptr;
    CRawModuleSlider* m_pSlider = nullptr;

signals:
    void SigUpdate(quint32 uiFlags);
    void SigControlUpdate();
    void SigPickRotate(bool bOn);

public slots:
    void OnControlUpdated();
    void OnPickRotate(bool bOn);
    void OnSetRotate(int iValue);
    void OnRotateCircle(bool bOn);
};
