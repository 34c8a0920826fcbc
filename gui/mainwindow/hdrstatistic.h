#pragma once
// The per-user usage counters, kept in "statistic.ini" of the settings
// folder and rewritten after every change. They never leave the machine.
#include <QString>

#include <cstdint>
#include <mutex>

// Every counter: its member name (also its key) and whether it keeps the
// maximum (M) or adds (A). Declaration order is the order of the list.
#define BRIVEX_STATISTIC_COUNTERS(X)                                                                                 \
    X(m_iProgramStarted, A) X(m_iExposureSeriesLoaded, A) X(m_iSingleImagesLoaded, A) X(m_iVideosLoaded, A)          \
    X(m_iLIFImports, A) X(m_iLIFImagesLoaded, A) X(m_iSCPImports, A) X(m_iSCPImagesLoaded, A)                        \
    X(m_iSCPLogFilesSaved, A) X(m_iSCPZoom100, A) X(m_iSCPZoom200, A) X(m_iSCPZoom300, A) X(m_iSCPZoom400, A)        \
    X(m_iSCPZoom500, A) X(m_iSCPZoom600, A) X(m_iSCPZoom700, A) X(m_iSCPZoom800, A) X(m_iSCPZoom900, A)              \
    X(m_iSCPZoom1000, A) X(m_iSCPQuality1, A) X(m_iSCPQuality2, A) X(m_iSCPQuality3, A) X(m_iSCPQuality4, A)         \
    X(m_iSCPQuality5, A) X(m_iSCPQuality6, A) X(m_iSCPQuality7, A) X(m_iImagesSaved, A) X(m_iProjectsLoaded, A)      \
    X(m_iProjectsSaved, A) X(m_iUndoLoaded, A) X(m_iUndoSaved, A) X(m_iImagesExported, A)                            \
    X(m_iExposureSeriesExported, A) X(m_iPanoramaViewerOpened, A) X(m_iHDRPainterOpened, A)                          \
    X(m_iImageBrowserOpened, A) X(m_iBatchProcessingOpened, A) X(m_iDragDropLoadProject, A)                          \
    X(m_iDragDropLoadImage, A) X(m_iDragDropLoadVideo, A) X(m_iDragDropLoadSeries, A) X(m_iDragDropLoadFolder, A)    \
    X(m_iImagesFromPlugin, A) X(m_iBenchmarkOpened, A) X(m_iHomepageOpened, A) X(m_iHelpOpened, A)                   \
    X(m_iAboutOpened, A) X(m_iOptionsOpened, A) X(m_iWindowsResetted, A) X(m_iHMirrorClicked, A)                     \
    X(m_iVMirrorClicked, A) X(m_iRotateLeftClicked, A) X(m_iRotateRightClicked, A) X(m_iAlignScrollClicked, A)       \
    X(m_iAlignRotateClicked, A) X(m_iAlignZoomClicked, A) X(m_iAlignDetailClicked, A)                                \
    X(m_iAlignMikroDetailClicked, A) X(m_iPresetCombinerOpened, A) X(m_iPresetGalleryCreated, A)                     \
    X(m_iPresetCreated, A) X(m_iPresetDeleted, A) X(m_iPresetsImported, A) X(m_iPresetsExported, A)                  \
    X(m_iAddonImported, A) X(m_iAddonDeleted, A) X(m_iExifViewed, A) X(m_iHistogramViewed, A)                        \
    X(m_iCompareWindowViewed, A) X(m_iBorderPixelViewed, A) X(m_iLuminanceMapViewed, A)                              \
    X(m_iLargestImageLoaded, M) X(m_iExposureSeriesImagesLoaded, A) X(m_iSeriesHighestImageAmount, M)                \
    X(m_iAnimModeUsed, A) X(m_iHDRDynamicHighUsed, A) X(m_iHDRDynamicOptimalUsed, A)                                 \
    X(m_iHDRDynamicCompressedUsed, A) X(m_iHighestPPCalcTime, M) X(m_iPresetRenamed, A) X(m_iPresetResorted, A)      \
    X(m_iRawDevMotiv0, A) X(m_iRawDevMotiv1, A) X(m_iRawDevMotiv2, A) X(m_iRawDevMotiv3, A) X(m_iRawDevMotiv4, A)    \
    X(m_iRawDevMotiv5, A) X(m_iRawDevMotiv6, A) X(m_iRawDevMotiv7, A) X(m_iRawDevMotiv8, A) X(m_iRawDevMotiv9, A)    \
    X(m_iWebAnimCreated, A) X(m_iVideoCreated, A) X(m_iVrmlCreated, A) X(m_iRawWindowOpened, A)                      \
    X(m_iStencilWindowOpened, A) X(m_iSelectivePaintWindowOpened, A) X(m_iColorModuleOpened, A)                      \
    X(m_iHistoryBrowserOpened, A) X(m_iOriginalImageCropOpened, A) X(m_iSequencePlayerOpened, A)                     \
    X(m_iAnalyseExposureSeries, A) X(m_iHDRstyleConfig, A) X(m_iHDRstyleSaved, A)

class HDRStatistic
{
public:
    // The folder ends with a separator; the file is folder + "statistic.ini".
    // Loads the file and writes it back at once.
    explicit HDRStatistic(QString strSettingsFolder);
    virtual ~HDRStatistic();
    HDRStatistic(const HDRStatistic&) = delete;
    HDRStatistic& operator=(const HDRStatistic&) = delete;

    // Adds the value to the counter of the key, or keeps the larger one for
    // the three maxima; writes the file, except when a maximum stays. Keys
    // compare exactly; an unknown key changes nothing but writes the file.
    // Any thread: the operator chain reports from its own.
    void Update(QString strKey, int32_t iValue);
    void Load();
    void Save();

    // Number of counters and their keys, in declaration order.
    static int CounterCount();
    static QString CounterKey(int iIndex);
    // The counter of a key; nullptr for an unknown one.
    const int32_t* Counter(const QString& strKey) const;

    // Rebuilds the usage page from a fixed selection of counters; the text
    // stays valid until the next call.
    const QString& ReportHtml();

    QString m_strSettingsFolder;
    QString m_strReportHtml;

#define BRIVEX_STATISTIC_MEMBER(name, rule) int32_t name = 0;
    BRIVEX_STATISTIC_COUNTERS(BRIVEX_STATISTIC_MEMBER)
#undef BRIVEX_STATISTIC_MEMBER

private:
    int32_t* MutableCounter(const QString& strKey, bool* pMax);
    void SaveLocked();
    std::mutex m_mutex;
};
