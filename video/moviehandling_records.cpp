// The job records, their stored form and the codec tables.
#include <QFileInfo>
#include <QSettings>
#include <cmath>
#include <iostream>

#include "imageio/helper.h"
#include "video/moviehandling.h"
#include "video/moviehost.h"

namespace {

const char* const kCodecNames[] = {"eCODEC0", "eCODEC1", "eCODEC2", "eCODEC3"};
const char* const kQualityNames[] = {"eLOWEST", "eLOW", "eNORMAL", "eBETTER", "eBEST"};
const char* const kArtefactNames[] = {"eUNCHANGED", "eSLIGHT", "eSTRONG", "eINTENSIVE", "eMAXIMAL"};
const char* const kCodecDisplay[] = {"mpeg4", "uncompressed", "AV1", "H265"};
const char* const kContainers[] = {"mp4", "avi", "mkv", "mp4"};
const int kCodecKeys[] = {0, 1, 2, 3};
const int kQualityKeys[] = {0, 1, 2, 3, 4};

template <size_t N>
int NameIndex(const char* const (&names)[N], const QString& s)
{
    for (size_t i = 0; i < N; ++i)
        if (s == QLatin1String(names[i])) return int(i);
    return -1;
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// A stored float: a non-finite value takes the default.
float ReadFloat(QSettings& s, const QString& key, float fDefault)
{
    bool ok = false;
    const float v = s.value(key, fDefault).toFloat(&ok);
    return (ok && std::isfinite(v)) ? v : fDefault;
}

}  // namespace

// ----------------------------------------------------------------- SSrcDesc

void CMovieHandling::SSrcDesc::Clear()
{
    m_strPath.clear();
    m_fPosRangeMinRel = 0.0f;
    m_fPosRangeMaxRel = 1.0f;
}

bool CMovieHandling::SSrcDesc::IsValid() const
{
    if (!m_strPath.isEmpty() && QFileInfo(m_strPath).isFile()) return true;
    std::cout << "CMovieHandling::SSrcDesc::IsValid() -> Failed." << std::endl;
    return false;
}

void CMovieHandling::SSrcDesc::SetPosRangeMinRel(float v)
{
    const float limit = Clamp01(m_fPosRangeMaxRel - 0.02f);
    float f = v;
    if (!(f >= 0.0f)) f = 0.0f;  // also NaN
    if (f > limit) f = limit;
    std::cout << "CMovieHandling::SSrcDesc::SetPosRangeMinRel(): " << f << std::endl;
    m_fPosRangeMinRel = Clamp01(f);
}

void CMovieHandling::SSrcDesc::SetPosRangeMaxRel(float v)
{
    const float limit = Clamp01(m_fPosRangeMinRel + 0.02f);
    float f = v;
    if (!(f <= 1.0f)) f = 1.0f;  // also NaN
    if (f < limit) f = limit;
    std::cout << "CMovieHandling::SSrcDesc::SetPosRangeMaxRel(): " << f << std::endl;
    m_fPosRangeMaxRel = Clamp01(f);
}

float CMovieHandling::SSrcDesc::GetRangeRel() const
{
    return Clamp01(Clamp01(m_fPosRangeMaxRel) - Clamp01(m_fPosRangeMinRel));
}

bool CMovieHandling::SSrcDesc::NeedsConversion() const
{
    if (!IsValid()) return false;
    if (m_strPath.endsWith(QStringLiteral(".wmv"), Qt::CaseInsensitive) ||
        m_strPath.endsWith(QStringLiteral(".asf"), Qt::CaseInsensitive))
        return true;
    return GetRangeRel() < 1.0f;
}

void CMovieHandling::SSrcDesc::Save(QSettings& s) const
{
    s.beginGroup(QStringLiteral("SrcDesc"));
    s.setValue(QStringLiteral("m_strPath"), m_strPath);
    s.setValue(QStringLiteral("m_fPosRangeMinRel"), m_fPosRangeMinRel);
    s.setValue(QStringLiteral("m_fPosRangeMaxRel"), m_fPosRangeMaxRel);
    s.endGroup();
}

void CMovieHandling::SSrcDesc::Load(QSettings& s)
{
    Clear();
    s.beginGroup(QStringLiteral("SrcDesc"));
    m_strPath = s.value(QStringLiteral("m_strPath"), m_strPath).toString();
    m_fPosRangeMinRel = ReadFloat(s, QStringLiteral("m_fPosRangeMinRel"), 0.0f);
    m_fPosRangeMaxRel = ReadFloat(s, QStringLiteral("m_fPosRangeMaxRel"), 1.0f);
    s.endGroup();
}

// ------------------------------------------------------ SPersistentSettings

void CMovieHandling::SPersistentSettings::Reset()
{
    m_eCodec = eCODEC0;
    m_eQuality = eNORMAL;
    m_eArtefact = eUNCHANGED;
    m_bCopyAudio = true;
    m_bCopyMetadata = true;
}

bool CMovieHandling::SPersistentSettings::Differs(const SPersistentSettings& o) const
{
    return m_eCodec != o.m_eCodec || m_eQuality != o.m_eQuality || m_eArtefact != o.m_eArtefact ||
           m_bCopyAudio != o.m_bCopyAudio || m_bCopyMetadata != o.m_bCopyMetadata;
}

bool CMovieHandling::SPersistentSettings::Exists(QSettings& s)
{
    return s.childGroups().contains(QStringLiteral("PersistentSettings"));
}

void CMovieHandling::SPersistentSettings::Save(QSettings& s) const
{
    s.beginGroup(QStringLiteral("PersistentSettings"));
    s.setValue(QStringLiteral("eCodec"), CodecToText(m_eCodec));
    s.setValue(QStringLiteral("eQuality"), QualityToText(m_eQuality));
    s.setValue(QStringLiteral("eArtefact"), ArtefactToText(m_eArtefact));
    s.setValue(QStringLiteral("bCopyAudio"), m_bCopyAudio);
    s.setValue(QStringLiteral("bCopyMetadata"), m_bCopyMetadata);
    s.endGroup();
}

void CMovieHandling::SPersistentSettings::Load(QSettings& s)
{
    const bool bNested = Exists(s);
    // Older files keep the settings directly in the destination's group.
    const QString codecKey = bNested ? QStringLiteral("eCodec") : QStringLiteral("m_eCodec");
    const QString qualityKey = bNested ? QStringLiteral("eQuality") : QStringLiteral("m_eQuality");
    const QString artefactKey = bNested ? QStringLiteral("eArtefact") : QStringLiteral("m_eArtefact");
    const QString audioKey = bNested ? QStringLiteral("bCopyAudio") : QStringLiteral("m_bCopyAudio");
    const QString metaKey = bNested ? QStringLiteral("bCopyMetadata") : QStringLiteral("m_bCopyMetadata");
    if (bNested) s.beginGroup(QStringLiteral("PersistentSettings"));
    m_eCodec = TextToCodec(s.value(codecKey, CodecToText(m_eCodec)).toString());
    m_eQuality = TextToQuality(s.value(qualityKey, QualityToText(m_eQuality)).toString());
    m_eArtefact = TextToArtefact(s.value(artefactKey, ArtefactToText(m_eArtefact)).toString());
    m_bCopyAudio = s.value(audioKey, m_bCopyAudio).toBool();
    m_bCopyMetadata = s.value(metaKey, m_bCopyMetadata).toBool();
    if (bNested) s.endGroup();
}

// ----------------------------------------------------------------- SDstDesc

void CMovieHandling::SDstDesc::Reset(bool bAll)
{
    m_strPath.clear();
    m_iResolution = QSize(-2, -2);
    m_bFlipX = false;
    m_bFlipY = false;
    m_bSrcFPS = true;
    m_fFPS = -2.0f;
    if (bAll) SPersistentSettings::Reset();
}

void CMovieHandling::SDstDesc::SetResolution(const QSize& size)
{
    IMovieHost* pHost = Video::MovieHost();
    const QSize stored = pHost ? pHost->NormalizeVideoResolution(size) : size;
    m_iResolution = stored;
    if (stored != size)
        std::cout << QStringLiteral("CMovieHandling::SDstDesc()::SetResolution -> Resolution has been normalised "
                                    "(%1/%2 -> %3/%4).")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(stored.width())
                         .arg(stored.height())
                         .toStdString()
                  << std::endl;
}

bool CMovieHandling::SDstDesc::IsValid() const
{
    if (!m_strPath.isEmpty()) return true;
    std::cout << "CMovieHandling::SDstDesc::IsValid() -> Failed." << std::endl;
    return false;
}

void CMovieHandling::SDstDesc::Save(QSettings& s) const
{
    s.beginGroup(QStringLiteral("DstDesc"));
    s.setValue(QStringLiteral("m_strPath"), m_strPath);
    s.setValue(QStringLiteral("m_iResolution"), m_iResolution);
    s.setValue(QStringLiteral("m_bFlipX"), m_bFlipX);
    s.setValue(QStringLiteral("m_bFlipY"), m_bFlipY);
    s.setValue(QStringLiteral("m_bSrcFPS"), m_bSrcFPS);
    s.setValue(QStringLiteral("m_fFPS"), m_fFPS);
    SPersistentSettings::Save(s);
    s.endGroup();
}

void CMovieHandling::SDstDesc::Load(QSettings& s)
{
    Reset(true);
    s.beginGroup(QStringLiteral("DstDesc"));
    m_strPath = s.value(QStringLiteral("m_strPath"), m_strPath).toString();
    const QVariant res = s.value(QStringLiteral("m_iResolution"), m_iResolution);
    m_iResolution = res.canConvert<QSize>() ? res.toSize() : QSize(-2, -2);
    m_bFlipX = s.value(QStringLiteral("m_bFlipX"), m_bFlipX).toBool();
    m_bFlipY = s.value(QStringLiteral("m_bFlipY"), m_bFlipY).toBool();
    m_bSrcFPS = s.value(QStringLiteral("m_bSrcFPS"), m_bSrcFPS).toBool();
    m_fFPS = ReadFloat(s, QStringLiteral("m_fFPS"), -2.0f);
    SPersistentSettings::Load(s);
    s.endGroup();
}

// --------------------------------------------------------------------- SJob

void CMovieHandling::SJob::Clear()
{
    m_SrcDesc.Clear();
    m_DstDesc.Reset(true);
}

bool CMovieHandling::SJob::IsValid(bool bSrc, bool bDst) const
{
    if (bSrc && !m_SrcDesc.IsValid()) return false;
    if (bDst && !m_DstDesc.IsValid()) return false;
    return true;
}

// ------------------------------------------------------------------- tables

const int CMovieHandling::CrfTable[4][5] = {
    {37, 31, 23, 13, 1},
    {-2, -2, -2, -2, -2},
    {37, 31, 23, 13, 1},
    {37, 31, 23, 13, 1},
};

QString CMovieHandling::CodecToText(SDstDesc::ECodec e)
{
    const int i = int(e);
    return QLatin1String(kCodecNames[(i >= 0 && i < 4) ? i : 0]);
}

QString CMovieHandling::QualityToText(SDstDesc::EQuality e)
{
    const int i = int(e);
    return QLatin1String(kQualityNames[(i >= 0 && i < 5) ? i : 2]);
}

QString CMovieHandling::ArtefactToText(SDstDesc::EArtefact e)
{
    const int i = int(e);
    return QLatin1String(kArtefactNames[(i >= 0 && i < 5) ? i : 0]);
}

CMovieHandling::SDstDesc::ECodec CMovieHandling::TextToCodec(const QString& s)
{
    const int i = NameIndex(kCodecNames, s);
    return i < 0 ? SDstDesc::eCODEC0 : SDstDesc::ECodec(i);
}

CMovieHandling::SDstDesc::EQuality CMovieHandling::TextToQuality(const QString& s)
{
    const int i = NameIndex(kQualityNames, s);
    return i < 0 ? SDstDesc::eNORMAL : SDstDesc::EQuality(i);
}

CMovieHandling::SDstDesc::EArtefact CMovieHandling::TextToArtefact(const QString& s)
{
    const int i = NameIndex(kArtefactNames, s);
    return i < 0 ? SDstDesc::eUNCHANGED : SDstDesc::EArtefact(i);
}

QString CMovieHandling::GetCodecName(const SJob& job)
{
    const int i = int(job.m_DstDesc.m_eCodec);
    return (i >= 0 && i < 4) ? QLatin1String(kCodecDisplay[i]) : QString();
}

QString CMovieHandling::GetContainerExtension(const QString& strCodecName)
{
    if (strCodecName.isEmpty()) return QString();
    for (int i = 0; i < 4; ++i)
        if (strCodecName == QLatin1String(kCodecDisplay[i])) return QLatin1String(kContainers[i]);
    return QString();
}

QString CMovieHandling::GetDstFileExtension(const SJob& job) { return GetContainerExtension(GetCodecName(job)); }

QString CMovieHandling::GetAudioFileExtension(const QString& strAudioCodec)
{
    static const char* const kAudio[] = {"aac", "mp3", "ac3", "dts"};
    for (const char* name : kAudio)
        if (strAudioCodec == QLatin1String(name)) return QLatin1String(name);
    return QString();
}

int CMovieHandling::GetCrf(const SDstDesc& dst)
{
    int row = -1, col = -1;
    for (int i = 0; i < 4; ++i)
        if (kCodecKeys[i] == int(dst.m_eCodec)) row = i;
    for (int i = 0; i < 5; ++i)
        if (kQualityKeys[i] == int(dst.m_eQuality)) col = i;
    if (row < 0 || col < 0) return -1;
    return CrfTable[row][col];
}

bool CMovieHandling::IsCodecAvailable(SDstDesc::ECodec e) { return e == SDstDesc::eCODEC0 || e == SDstDesc::eCODEC1; }

bool CMovieHandling::HasQualitySetting(const SJob& job) { return job.m_DstDesc.m_eCodec != SDstDesc::eCODEC1; }

int CMovieHandling::GetArtefactLevel(const SDstDesc& dst)
{
    const int i = int(dst.m_eArtefact);
    return (i >= 0 && i <= 4) ? i : 0;
}
