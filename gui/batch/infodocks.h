#pragma once
// The docks of the series: exposures, EXIF data, histogram and information.
#include <QDockWidget>
#include <QSize>

#include "gui/foundation/basedialogs.h"

class QTextBrowser;
class QCheckBox;
class QLabel;
class CExposure;
class CExposureSeries;

class HDRExposureDockWidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRExposureDockWidget() override;
    void GetHelpText(QString& strText) override;
    void resetLabelHighlights() {}
    void ScrollToTop() {}
    void ResetPresetToIndex(int iIndex) { m_iPresetIndex = iIndex; }

    int m_iPresetIndex = 0;

    // ---- used by the main window's calculation flow
    // Rebuilds the exposure list from the series (null: empty list).
    void UpdateFromSeries(CExposureSeries* pSeries, bool bFlag);
    int ExposureCount() const { return m_iExposureCount; }
    int m_iExposureCount = 0;

    // ---- series operations: thresholds of the analysis (each may be null)
    void GetAnalyseExposureValues(float* pSharpnessTolerance, float* pDarkLimit, float* pBrightLimit);

public slots:
    // Ask the main window for the series operation of the same meaning.
    void invertOrder();
    void skipImagesNone();
    void skipImagesSecond();
    void skipImagesThird();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void removeUnused();
};

class HDRExifDockwidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRExifDockwidget() override;
    void ResetSections() {}
    // Shows the exposure's EXIF data (null: none).
    void SetExposure(CExposure* pExposure) { m_pExposure = pExposure; }
    CExposure* m_pExposure = nullptr;

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};

class HDRHistogramDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRHistogramDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRHistogramDockWidget() override;
    // Size of the display area, the size histograms are drawn at.
    QSize HistogramSize() const { return m_HistogramSize; }

    QSize m_HistogramSize{256, 128};

    // ---- used by the main window's calculation flow
    // Channel switches: "Luminanz", red, green, blue, "kumulativ".
    QCheckBox* m_pChannelCheckBoxes[5] = {};
    QLabel* m_pHistogramLabel = nullptr;
    void SetHistogramPixmap(const QPixmap& pixmap);

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;
};

// Shows an HTML text: help texts of the windows, the start page.
class HDRInfoDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& strTitle, QWidget* pParent, Qt::WindowFlags flags = {});
    ~HDRInfoDockWidget() override;

    void SetInfoText(const QString& strHtml);
    QString GetInfoText() const { return m_strHtml; }
    void SetCenteredContent(bool bCentered);
    // On: the dock keeps its size where it is docked; off: no size limits.
    void SetFixedSizeMode(bool bFixed);
    bool IsFixedSizeMode() const { return m_bFixedSize; }

    QTextBrowser* m_pTextBrowser = nullptr;

signals:
    void closeClicked();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QString m_strHtml;
    bool m_bCentered = false;
    bool m_bFixedSize = false;
};
