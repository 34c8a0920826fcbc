#pragma once
// The strip of exposure thumbnails beside the RAW view: each developed with
// the current values, one at a time and only while visible; a click selects
// the exposure the view shows.
#include <QGroupBox>
#include <QVarLengthArray>

#include "gui/foundation/gui_pushbutton.h"
#include "gui/raw/module/rawmodulelabel.h"

class QLabel;
class QSignalMapper;
class QVBoxLayout;
class CRawModuleExposure;
class CRawModuleExposureSeries;

class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT
public:
    explicit CRawModuleExposureLabel(CRawModuleExposure* pEntry);

    Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() override;
    void OnImageSet(const SRawModuleImageRef&) override {}

    void UpdateImage(bool bRecalc, const SRawModuleData& values);
    void Reset();

    // Thumbnail size by screen class.
    static QSize ThumbnailSize();

    CRawModuleExposure* m_pEntry = nullptr;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};

class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT
public:
    CRawModuleExposure(CRawModuleExposureSeries* pStrip, QWidget* pModule);

    void ResetEntry();
    void UpdateTitle();

    CRawModuleExposureSeries* m_pStrip = nullptr;
    bool m_bSelected = false;
    bool m_bMaster = false;
    int m_iExposureIndex = -1;
    CRawModuleExposureLabel* m_pThumbnail = nullptr;
    QLabel* m_pMasterLabel = nullptr;

signals:
    void SigClicked();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
};

class CRawModuleExposureSeries : public GUI::CScrollArea
{
    Q_OBJECT
public:
    // The module receives the thumbnails' updates (its OnUpdate(quint32)); may be null.
    CRawModuleExposureSeries(QWidget* pParent, QWidget* pModule = nullptr);
    ~CRawModuleExposureSeries() override;

    void Fill();
    void Clear();
    // Strip position of the selected entry, or -1.
    int CurrentIndex() const;
    // Series index of the selected entry's exposure, or -1. Positions and
    // series indices part as soon as an exposure is left out of the strip.
    int CurrentExposureIndex() const;
    void UpdateThumbnails(bool bRecalc, const SRawModuleData& values);
    void ScrollToCurrent();

    QVBoxLayout* m_pLayout = nullptr;
    QSignalMapper* m_pMapper = nullptr;
    QVarLengthArray<CRawModuleExposure*, 256> m_Entries;
    QWidget* m_pModule = nullptr;

signals:
    void SigUpdate(quint32 uiFlags);

public slots:
    void OnExposureClicked(int iPosition);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent* pEvent) override;
};
