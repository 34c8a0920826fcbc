#pragma once
// Video jobs: the job records, the tools that do the work (ffprobe, ffmpeg),
// the probes of a source and the queries answered from them, and the life of
// a job from opening through processing to closing. Knows no window: what it
// needs of the main window goes through IMovieHost (video/moviehost.h).
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "video/bin.h"

class QSettings;
class QTemporaryDir;
namespace Video {
class IProgressGuard;
}
class CProbeIni;

class CMovieHandling : public QObject
{
    Q_OBJECT
public:
    // ------------------------------------------------------------ records

    struct SSrcDesc
    {
        SSrcDesc() { Clear(); }
        void Clear();
        bool IsValid() const;
        void SetPosRangeMinRel(float v);
        void SetPosRangeMaxRel(float v);
        float GetRangeRel() const;
        bool NeedsConversion() const;
        void Save(QSettings& settings) const;
        void Load(QSettings& settings);

        QString m_strPath;
        float m_fPosRangeMinRel = 0.0f;
        float m_fPosRangeMaxRel = 1.0f;
    };

    // The destination's enums, shared by the encoding settings.
    struct SDstEnums
    {
        enum ECodec : int { eCODEC0 = 0, eCODEC1 = 1, eCODEC2 = 2, eCODEC3 = 3 };
        enum EQuality : int { eLOWEST = 0, eLOW = 1, eNORMAL = 2, eBETTER = 3, eBEST = 4 };
        enum EArtefact : int { eUNCHANGED = 0, eSLIGHT = 1, eSTRONG = 2, eINTENSIVE = 3, eMAXIMAL = 4 };
    };

    // The encoding settings of a destination.
    struct SPersistentSettings : SDstEnums
    {
        SPersistentSettings() { Reset(); }
        void Reset();
        bool Differs(const SPersistentSettings& other) const;
        // The current group has a child group "PersistentSettings".
        static bool Exists(QSettings& settings);
        void Save(QSettings& settings) const;
        void Load(QSettings& settings);

        ECodec m_eCodec = eCODEC0;
        EQuality m_eQuality = eNORMAL;
        EArtefact m_eArtefact = eUNCHANGED;
        bool m_bCopyAudio = true;
        bool m_bCopyMetadata = true;
    };

    struct SDstDesc : SPersistentSettings
    {
        SDstDesc() { Reset(true); }
        void Reset(bool bAll);
        void SetResolution(const QSize& size);
        bool IsValid() const;
        void Save(QSettings& settings) const;
        void Load(QSettings& settings);
        SPersistentSettings& Settings() { return *this; }
        const SPersistentSettings& Settings() const { return *this; }

        QString m_strPath;
        QSize m_iResolution{-2, -2};
        bool m_bFlipX = false;
        bool m_bFlipY = false;
        bool m_bSrcFPS = true;
        float m_fFPS = -2.0f;
    };

    struct SJob
    {
        SJob() = default;
        SJob(const SSrcDesc& src, const SDstDesc& dst) : m_SrcDesc(src), m_DstDesc(dst) {}
        void Clear();
        bool IsValid(bool bSrc, bool bDst) const;

        SSrcDesc m_SrcDesc;
        SDstDesc m_DstDesc;
    };

    // Rows of the constant-rate-factor table: codecs; columns: qualities.
    static const int CrfTable[4][5];

    static QString CodecToText(SDstDesc::ECodec e);
    static QString QualityToText(SDstDesc::EQuality e);
    static QString ArtefactToText(SDstDesc::EArtefact e);
    static SDstDesc::ECodec TextToCodec(const QString& s);
    static SDstDesc::EQuality TextToQuality(const QString& s);
    static SDstDesc::EArtefact TextToArtefact(const QString& s);

    static QString GetCodecName(const SJob& job);
    static QString GetContainerExtension(const QString& strCodecName);
    static QString GetDstFileExtension(const SJob& job);
    static QString GetAudioFileExtension(const QString& strAudioCodec);
    static int GetCrf(const SDstDesc& dst);
    static bool IsCodecAvailable(SDstDesc::ECodec e);
    static bool HasQualitySetting(const SJob& job);
    static int GetArtefactLevel(const SDstDesc& dst);

    // --------------------------------------------------------- object

    explicit CMovieHandling(QObject* pParent);
    ~CMovieHandling() override;

    SJob OpenJob(const SSrcDesc& src, const SDstDesc& dst);
    void CloseJob(const SJob& job);
    // 0 written, 2 refused or failed, 3 declined or aborted.
    int ProcessJob(const SJob& job);
    bool IsWorking() const;
    bool IsWorking2();
    bool IsJobOpen() const { return m_bJobOpen; }
    bool IsAborted() const { return m_bAbort; }

    // ---------------------------------------------------------- paths

    QString GetSrcPath(const SSrcDesc& src, bool bConverted) const;
    QString GetDstPath(const SJob& job) const;
    // The final file while the job runs; renamed over the destination only
    // when every step succeeded.
    QString GetTmpDstPath(const SJob& job) const;
    QString GetWorkFolder() const;
    QString GetTempFolder() const;
    QString GetProbeFilePath() const;
    QString GetVideoStreamInfoPath(int n) const;
    QString GetVideoFramesInfoPath(int n) const;
    QString GetAudioStreamInfoPath(int n) const;
    QString GetTmpConvertedMoviePath() const;
    QString GetTmpVideoStreamPath(const SJob& job) const;
    QString GetTmpRawMoviePath(const SJob& job) const;
    QString GetTmpAudioStreamPath(int n, const QString& strAudioCodec) const;
    // The file of audio stream n with its target codec's extension; empty
    // without a work folder or a target codec.
    QString GetTmpAudioStreamPath(const SJob& job, int n);
    QString GetTmpMovieImagePath(const QString& strImageFormat) const;
    bool ConvertedMovieExists() const;
    static QString ComposeDstFileName(const QString& strBase, const QString& strCodecName);
    static QString ComposeAudioFileName(const QString& strBase, const QString& strAudioCodec);
    static QString StripFileExtension(const QString& strFileName);
    static QString GetFolderPart(const QString& strPath);
    QString GetProgramID() const { return m_strProgramID; }

    // ----------------------------------------------------------- dock

    void OpenSource(const SJob& job) const;
    bool DstExists(const SJob& job) const;
    void OpenDestination(const SJob& job) const;

    static void ShowError(const QString& strCode);

    // --------------------------------------------- pipes and texts

    // Starts argv[0] with the other parts as its arguments (no shell). Mode
    // "rb" reads the tool's standard output, "wb" writes its standard input.
    static FILE* OpenPipe(const QStringList& command, const QString& strMode);
    // Closes the stream, waits for the tool and returns its exit status
    // (-1 when it did not exit normally or the stream is unknown).
    static int ClosePipe(FILE* pPipe);
    // Ends the tool of a pipe at once; the stream stays for ClosePipe.
    static void KillPipe(FILE* pPipe);
    static void HideConsoleWindow() {}
    static size_t WriteFrame(const unsigned char* pData, size_t count, FILE* pPipe);
    static QString NumberToText(int n);
    static QString SizeToText(const QSize& size);
    static QString FrameRateToText(float fRate);

    // -------------------------------------------------------- probing

    int GetMetric(const QStringList& args, const QString& strFile, const QString& strSource);
    int ProbeSource(const QString& strPath);
    bool IsVideoStream(const QString& strPath, int i);
    bool IsMainVideoCandidate(const QString& strPath, int i);
    int CountStreams(const QString& strPath, int iKind);
    int MainVideoStream(const QString& strPath);
    float GetProbeDuration(const QString& strPath);
    static float RationalToFloat(const QString& s);
    static QString InvertRational(const QString& s);

    // -------------------------------------------------------- queries

    float GetDuration(const SJob& job);
    QString SrcFrameRate(const SJob& job, bool bLimit);
    float GetSrcFPS(const SJob& job, bool bLimit);
    float GetSrcFPSDefault(const SJob& job);
    QSize GetSrcResolution(const SJob& job);
    QSize GetDstResolution(const SJob& job);
    QString GetFrameRate(const QString& strPath, bool bLimit);
    int GetNumFrames(const QString& strPath);
    int CountFramesFFmpeg(const QString& strPath, int n);
    int CountFramesFFprobe(const QString& strPath, int n);
    QSize GetResolution(const QString& strPath);
    QString GetDisplayAspectRatio(const QString& strPath);
    QString GetAudioCodecName(const QString& strPath, int i);
    int ProbeVideoStream(const QString& strPath, int n);
    int ProbeVideoStreamFrames(const QString& strPath, int n);
    int ProbeAudioStreams(const QString& strPath);

    // ------------------------------------------------- single frames

    // One frame of the job's source as an image file (see ExtractFrame);
    // empty unless a job is open and its source valid.
    QString ExtractSrcFrame(const SJob& job, const QString& strExt, int iPosMSecs, int iMaxReductionMSecs,
                            bool bAccurate, const QSize* pSize);
    // One frame at iPosMSecs written to the private image file of format
    // strExt, scaled to *pSize when both sides are at least 1. Near the end a
    // failed seek is retried up to iMaxReductionMSecs earlier. Empty text on
    // failure.
    QString ExtractFrame(const QString& strPath, const QString& strExt, int iPosMSecs, int iMaxReductionMSecs,
                         bool bAccurate, const QSize* pSize);

    // ------------------------------------------------------ frame pipes

    // Decoder of the working source: RGB24 frames at the rate strRate.
    FILE* OpenReadPipe(const SJob& job, const QString& strRate);
    // Encoder of the temporary video stream: RGB24 frames of the destination size.
    FILE* OpenWritePipe(const SJob& job, const QString& strRate);
    bool SetWriteParam(QStringList& args, const SJob& job);
    static void SetConvertParam(QStringList& args, const SJob& job);

    // ------------------------------------------------ steps of a job

    // 0 done, 1 not needed, 2 failed, 3 aborted.
    int ConvertVideo(const SJob& job);
    int ProcessVideo(const SJob& job);
    int ProcessAudio(const SJob& job);
    bool ExtractAudio(const SJob& job);
    bool CombineVideoAudio(const SJob& job);
    int ProcessMetadata(const SJob& job);
    // "aac", "mp3", "ac3" or "dts"; empty when the stream has no codec name.
    QString GetAudioTargetCodec(const SJob& job, int n);

    void RemoveTempProbeFiles();
    void RemoveTempMediaFiles();

    bool m_bAbort = false;
    bool m_bJobOpen = false;
    QString m_strWorkFolder;
    QString m_strProgramID;
    CFFprobeBin* m_pFFprobe = nullptr;
    CFFmpegBin* m_pFFmpeg = nullptr;
    Video::IProgressGuard* m_pProgress = nullptr;

public slots:
    void OnAbort();

private:
    // What a probe file answers for: the file it was made of, as it was.
    struct SProbeStamp
    {
        QString m_strSource;
        qint64 m_iSize = -1;
        QDateTime m_Modified;
    };
    static SProbeStamp StampOf(const QString& strSource);
    bool StampMatches(const QString& strFile, const QString& strSource) const;
    // Loads a probe file made of strSource; false when there is none.
    bool LoadProbe(const QString& strFile, const QString& strSource, CProbeIni& ini);
    // The probe of the whole file (format and streams), loaded.
    bool LoadSourceProbe(const QString& strPath, CProbeIni& ini);
    // Streams in the probe: nb_streams bounded by the stream sections present.
    static int StreamCount(const CProbeIni& ini);
    // The frame rate of a stream section as GetFrameRate picks it; empty when none.
    static QString PickFrameRate(const CProbeIni& ini, const QString& strSection);
    // Stream files of the probe cache are checked against the video stream index.
    bool VideoStreamPreconditions(const QString& strPath, int* pIndex, CProbeIni& ini);
    void RemoveProbesOf(const QString& strSource);
    void SetWorkFolder(const SJob& job);
    void ClearWorkFolder();
    QString ToolThreads() const;
    // The main video stream is turned by a quarter (rotation 90 or -90).
    bool IsQuarterTurned(const QString& strPath);
    // Sends a step's progress when the job has a progress window.
    void SendStep(int iStep, float fValue) const;
    // Renames a file; false (and logged) when it did not move.
    static bool MoveFile(const QString& strFrom, const QString& strTo);

    std::unique_ptr<QTemporaryDir> m_pTempDir;
    std::unique_ptr<QTemporaryDir> m_pWorkDir;
    QHash<QString, SProbeStamp> m_ProbeStamps;
    bool m_bWorking = false;
    // Working-source audio streams in the raw movie, in their order there.
    QList<int> m_CombinedAudio;
};
