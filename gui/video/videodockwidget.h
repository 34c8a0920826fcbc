#pragma once
// The video dock: source and destination settings of a video job, the
// timeline of its range and position, and the button that saves the video.
#include <QDockWidget>
#include <QMetaType>
#include <QSize>
#include <QStringList>

#include "document/project.h"
#include "video/moviehandling.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class CTimelineLabel;
class CWrapRow;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CPushButton;
}  // namespace GUI

Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::ECodec)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EQuality)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EArtefact)

// Settings group of the timeline, the timeline's unit of movement and the
// keys of the dock's codec, quality and artefact choices (translated when
// the dock fills its controls).
extern const char* const g_pszTimelineGroup;
extern const float g_fTimelineUnit;
const QStringList& VideoCodecKeys();
const QStringList& VideoQualityKeys();
const QStringList& VideoArtefactKeys();

// Keeps the user away from a widget while the GUI thread waits for a tool:
// disabled and, with the pin flag, held at its current size; both are put
// back by Release or the destructor.
class CWidgetLock
{
public:
    CWidgetLock(QWidget* pWidget, bool bEnabled, bool bPin);
    ~CWidgetLock();
    CWidgetLock(const CWidgetLock&) = delete;
    CWidgetLock& operator=(const CWidgetLock&) = delete;
    void Release();

private:
    QWidget* m_pWidget = nullptr;
    bool m_bPin = false;
    bool m_bWasEnabled = false;
    QSize m_MinSize{-1, -1};
    QSize m_MaxSize{-1, -1};
};

class CVideoDockWidget : public QDockWidget, public IProject
{
    Q_OBJECT
public:
    CVideoDockWidget(const QString& strTitle, QWidget* pParent, CMovieHandling* pMovieHandling,
                     Qt::WindowFlags flags = {});
    ~CVideoDockWidget() override;

    bool SaveProject(QSettings& settings, const QString& strDataPath) override;
    bool LoadProject(QSettings& settings, const QString& strDataPath) override;

    // Forgets the loaded video; with bAll the encoding settings too.
    void Reset(bool bAll);
    // Brings controls, labels and the timeline in line with the descriptions.
    void Update();
    void UpdateRangeTexts();
    // Shows the frame at the timeline's position in the main window.
    void UpdateMainImage();
    // The source frame at the timeline's position, -1 without duration or rate.
    int GetFrameNr(const CMovieHandling::SJob& job);
    // Releases the save button when it is still held down.
    void ResetSaveButton();
    // Index of the codec box item carrying the codec, -1 when none.
    int FindCodecIndex(CMovieHandling::SDstDesc::ECodec eCodec) const;
    int FindQualityIndex(CMovieHandling::SDstDesc::EQuality eQuality) const;
    int FindArtefactIndex(CMovieHandling::SDstDesc::EArtefact eArtefact) const;
    static void RegisterMetaTypes();

    QString m_strTitle;
    QSize m_SrcSize{-1, -1};
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;
    CMovieHandling* m_pMovieHandling = nullptr;

    GUI::CComboBox* m_pCodecComboBox = nullptr;
    GUI::CComboBox* m_pQualityComboBox = nullptr;
    GUI::CComboBox* m_pArtefactComboBox = nullptr;
    GUI::CPushButton* m_pFlipXButton = nullptr;
    GUI::CPushButton* m_pFlipYButton = nullptr;
    GUI::CDoubleSpinBox* m_pFPSSpinBox = nullptr;
    GUI::CPushButton* m_pResetButton = nullptr;
    GUI::CPushButton* m_pCopyMetadataButton = nullptr;
    GUI::CPushButton* m_pCopyAudioButton = nullptr;
    GUI::CPushButton* m_pSrcPlayButton = nullptr;
    GUI::CPushButton* m_pDstPlayButton = nullptr;
    GUI::CPushButton* m_pExpandTimelineButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pPosStartButton = nullptr;
    GUI::CPushButton* m_pPosLeftButton = nullptr;
    GUI::CPushButton* m_pPosStepLeftButton = nullptr;
    GUI::CPushButton* m_pPosCenterButton = nullptr;
    GUI::CPushButton* m_pPosStepRightButton = nullptr;
    GUI::CPushButton* m_pPosRightButton = nullptr;
    GUI::CPushButton* m_pPosEndButton = nullptr;
    GUI::CPushButton* m_pRangeMinStartButton = nullptr;
    GUI::CPushButton* m_pRangeMinLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMinStepLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMinStepRightButton = nullptr;
    GUI::CPushButton* m_pRangeMinRightButton = nullptr;
    GUI::CPushButton* m_pRangeMaxLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMaxStepLeftButton = nullptr;
    GUI::CPushButton* m_pRangeMaxStepRightButton = nullptr;
    GUI::CPushButton* m_pRangeMaxRightButton = nullptr;
    GUI::CPushButton* m_pRangeMaxEndButton = nullptr;
    QLabel* m_pRangeMinLabel = nullptr;
    QLabel* m_pRangeMaxLabel = nullptr;
    QLabel* m_pResolutionLabel = nullptr;
    QLabel* m_pLengthLabel = nullptr;
    CTimelineLabel* m_pTimeline = nullptr;

    int m_iDurationMSecs = 0;
    int m_iFPS = 0;

signals:
    void SigSave();

public slots:
    void OnCodecSelected(int iIndex);
    void OnQualitySelected(int iIndex);
    void OnArtefactSelected(int iIndex);
    void OnFlipX(bool bValue);
    void OnFlipY(bool bValue);
    void OnFPS(double dValue);
    void OnCopyMetadata(bool bValue);
    void OnCopyAudio(bool bValue);
    void OnSrcPlay();
    void OnDstPlay();
    void OnExpandTimeline();
    void OnSave();
    void OnResetDstSettings();
    void OnPosStart();
    void OnPosLeft();
    void OnPosStepLeft();
    void OnPosCenter();
    void OnPosStepRight();
    void OnPosRight();
    void OnPosEnd();
    void OnRangeMinStart();
    void OnRangeMinLeft();
    void OnRangeMinStepLeft();
    void OnRangeMinStepRight();
    void OnRangeMinRight();
    void OnRangeMaxLeft();
    void OnRangeMaxStepLeft();
    void OnRangeMaxStepRight();
    void OnRangeMaxRight();
    void OnRangeMaxEnd();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void CreateControls();
    void CreateSettingsRow();
    void CreateTimelineRow();
    void CreatePositionRow();
    void CreateRangeMinButtons(QHBoxLayout* pRow);
    void CreateRangeMaxButtons(QHBoxLayout* pRow);
    void CreateSaveRow();
    QHBoxLayout* AddRow();
    // A row whose parts go onto more lines when the dock is narrow.
    CWrapRow* AddWrapRow();
    // The rows' lines changed: the dock as high as they need.
    void OnRowsArranged();
    GUI::CPushButton* MakeButton(QHBoxLayout* pRow, int iWidth, int iHeight, const char* pszIcon,
                                 const char* pszTooltip, bool bWheel, bool bWithDisabledIcon);
    // Seconds of the source and the length of one frame in seconds.
    double DurationSeconds() const { return m_iDurationMSecs / 1000.0; }
    double FrameSeconds() const { return 1.0 / (m_iFPS > 0 ? double(m_iFPS) : 29.97); }
    float Position() const;
    float RangeMin() const;
    float RangeMax() const;
    void StepPosition(double dSeconds);
    void StepRangeMin(double dSeconds);
    void StepRangeMax(double dSeconds);
    CMovieHandling::SJob MakeJob() const { return CMovieHandling::SJob(m_SrcDesc, m_DstDesc); }

    QVBoxLayout* m_pLayout = nullptr;
    CWrapRow* m_pSettingsRow = nullptr;
    CWrapRow* m_pPositionRow = nullptr;
};
