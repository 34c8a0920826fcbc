#pragma once
// A developed picture of the RAW adjust window (the large view or one
// thumbnail): it asks for calculations, shows a busy indicator while waiting
// and shows the result when the calculation ends.
#include <QTimer>

#include "document/rawmoduledata.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/raw/module/rawmodulecalc.h"

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CRawModuleLabel(QWidget* pParent, bool bSmall);
    ~CRawModuleLabel() override;

    // The buffer this label class calculates into: one for the view, one
    // shared by all thumbnails.
    virtual Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() = 0;
    // Called after a new picture was shown.
    virtual void OnImageSet(const SRawModuleImageRef& image) = 0;

    // Builds the job for one exposure of the current series and starts it,
    // unless a calculation runs, the index is bad or the window is locked.
    static void StartCalculation(CRawModuleLabel* pLabel, int iExposure, const SRawModuleData& values);
    static void StartCalcThread(CRawModuleLabel* pLabel, const SRawModuleCalcJob& job);

    // Shows the pixels; an empty reference changes nothing.
    void SetImage(const SRawModuleImageRef& image);
    // Marks a new picture as wanted and starts the indicator's timers.
    void RequestRecalculation();

    // Sizes of the busy indicator: ring radius and dot radius.
    int IndicatorRadius() const { return m_bSmall ? 24 : 40; }
    int IndicatorDotRadius() const { return m_bSmall ? 3 : 5; }

    const bool m_bSmall;
    bool m_bBusy = false;
    bool m_bCalculating = false;
    bool m_bSpinnerShown = false;
    int m_iHighlightedDot = 0;
    int m_iExposureIndex = -1;
    // 0 none, 1 the source, 2 the result.
    int m_iShownImage = 0;
    SRawModuleImageRef m_Source;
    SRawModuleImageRef m_Result;
    QTimer* m_pDelayTimer = nullptr;
    QTimer* m_pTickTimer = nullptr;
    CRawModuleCalcThread* m_pCalcThread = nullptr;

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void DrawBusyIndicator(QPainter& painter) const;
};
