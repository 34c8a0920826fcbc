#pragma once
// The three collapsible areas above the RAW controls: zoom and display
// brightness of the view, the master's shooting data, and the histogram of
// the shown picture with the colour under the mouse.
#include <QColor>
#include <QLabel>

#include "gui/foundation/collapsible.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/raw/module/rawmodulecalc.h"

class QVBoxLayout;
class CRawModuleImage;
namespace GUI {
class CSlider;
class CColorElement;
}

// Sizes shared by the areas: s by screen class and the area width.
int RawAreaStep();
int RawAreaWidth();

class CRawModuleOptionsAera : public HDRCollapsible
{
    Q_OBJECT
public:
    CRawModuleOptionsAera(QWidget* pParent, CRawModuleImage* pView);
    void Update();

    CRawModuleImage* m_pView = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    GUI::CSlider* m_pBrightnessSlider = nullptr;

signals:
    void SigUpdate(quint32 uiFlags);
    void SigResetZoom();

public slots:
    void OnZoom();
    void OnBrightness();
};

class CRawModuleInformationAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleInformationAera(QWidget* pParent);
    void UpdateInfoField();

    // Texts of the shooting values; "---" where unknown.
    static QString ResolutionText(int iWidth, int iHeight);
    static QString ExposureTimeText(float fSeconds);
    static QString FocalLengthText(const QString& strFocalLength);

    QWidget* m_pModule = nullptr;
    QLabel* m_pResolution = nullptr;
    QLabel* m_pFNumber = nullptr;
    QLabel* m_pExposureTime = nullptr;
    QLabel* m_pFocalLength = nullptr;
    QLabel* m_pISO = nullptr;
};

class CRawModuleHistogramm : public QLabel
{
    Q_OBJECT
public:
    CRawModuleHistogramm(QWidget* pParent, int iWidth, int iHeight);
    ~CRawModuleHistogramm() override;
    void ComputeHistogram(const SRawModuleImageRef& image);

    int m_iWidth = 0;
    int m_iHeight = 0;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};

class CRawModuleHistogrammAera : public HDRCollapsible
{
    Q_OBJECT
public:
    explicit CRawModuleHistogrammAera(QWidget* pParent);

    CRawModuleHistogramm* m_pHistogram = nullptr;
    GUI::CColorElement* m_pRGB = nullptr;
    GUI::CColorElement* m_pHSL = nullptr;
    QLabel* m_pSwatch = nullptr;
    QPixmap* m_pSwatchPixmap = nullptr;
    QColor m_SwatchColor;

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnSetMouseColor(bool bValid, QColor color);

public:
    ~CRawModuleHistogrammAera() override;
};
