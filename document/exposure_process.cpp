// Loading, preparing and processing an exposure; re-exposing and reloading.
#include <QCoreApplication>
#include <QMutexLocker>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "document/bitmapconvert.h"
#include "document/colorspaces.h"
#include "document/docprogress.h"
#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imageloader.h"
#include "engine/imaging/mp_estimators.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_resize.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

constexpr float kFlatMaskCurve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

void BaseFields(Params& p)
{
    p.loopstep = 1;
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
}

// Engine-wide settings switched for the length of an operation; restored
// on every way out.
class CPanoramaModeOn
{
public:
    CPanoramaModeOn() : m_iOld(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(1); }
    ~CPanoramaModeOn() { MP_UI_SetPanoramaMode(m_iOld); }
    CPanoramaModeOn(const CPanoramaModeOn&) = delete;
    CPanoramaModeOn& operator=(const CPanoramaModeOn&) = delete;

private:
    int32_t m_iOld;
};

class CCpuQuietMode
{
public:
    CCpuQuietMode() : m_iForce(MP_UI_GetCalcForceMode()), m_iLog(MP_UI_GetLogOutput())
    {
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
        MP_UI_SetLogOutput(0);
    }
    ~CCpuQuietMode()
    {
        MP_UI_SetLogOutput(m_iLog);
        MP_UI_SetCalcForceMode(m_iForce);
    }
    CCpuQuietMode(const CCpuQuietMode&) = delete;
    CCpuQuietMode& operator=(const CCpuQuietMode&) = delete;

private:
    int32_t m_iForce;
    int32_t m_iLog;
};

float AverageLuminance(int w, int h, const uint16_t* pixels)
{
    return MP_UI_GetAverageLuminance(static_cast<float>(w), static_cast<float>(h), pixels);
}

}  // namespace

// ---------------------------------------------------------------- loading

bool CExposure::TakeBitmapIdentity(const QString& strPath, FIBITMAP* pBitmap, float fPreviewMegapixels)
{
    m_strFilePath = strPath;
    m_strFileName = ExtractFileName(strPath);
    m_iWidth = static_cast<int32_t>(FreeImage_GetWidth(pBitmap));
    m_iHeight = static_cast<int32_t>(FreeImage_GetHeight(pBitmap));
    float pw = 0.0f;
    float ph = 0.0f;
    MP_UI_CalcPreviewSize(static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), fPreviewMegapixels, &pw, &ph,
                          nullptr);
    m_iPreviewWidth = static_cast<int32_t>(pw);
    m_iPreviewHeight = static_cast<int32_t>(ph);
    return true;
}

bool CExposure::LoadFromFile(const QString& strPath, FIBITMAP* pBitmap)
{
    if (!pBitmap) {
        SendExposureText(ePS_LOAD_IMAGES, ExtractFileName(strPath), "Datei konnte nicht geladen werden.", 2);
        return false;
    }
    return TakeBitmapIdentity(strPath, pBitmap, MP_UI_GetPreviewMegapixels());
}

bool CExposureBatch::LoadFromFile(const QString& strPath, FIBITMAP* pBitmap)
{
    if (!pBitmap) return false;
    return TakeBitmapIdentity(strPath, pBitmap, 0.001024f);
}

bool CExposure::Prepare(FIBITMAP* pBitmap, float fPreviewLuminance)
{
    const double start = MP_TimerStart();
    if (!AllocateBuffers()) {
        if (pBitmap) FreeImage_Unload(pBitmap);
        return false;
    }
    if (!Process(&pBitmap, fPreviewLuminance)) return false;
    m_fAvgLuminance = AverageLuminance(m_iWidth, m_iHeight, m_pBuffer);
    std::printf("%11.4f ms - Prepare Exposure \r\n", MP_TimerElapsedMs(start));
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP* pBitmap, float fPreviewLuminance)
{
    const bool ok = Process(&pBitmap, fPreviewLuminance);
    if (ok) m_fAvgLuminance = AverageLuminance(m_iPreviewWidth, m_iPreviewHeight, m_pPreviewBuffer);
    return ok;
}

// ---------------------------------------------------------------- processing

bool CExposure::Process(FIBITMAP** ppBitmap, float fPreviewLuminance)
{
    // The chain switches engine-wide flags around its kernels.
    const QMutexLocker lock(&Doc::ChainMutex());
    FIBITMAP* bitmap = ppBitmap ? *ppBitmap : nullptr;
    FreePixelBuffers();
    if (!AllocateBuffers()) {
        if (bitmap) FreeImage_Unload(bitmap);
        return false;
    }
    const bool converted = ConvertFiBitmapToRGB48(bitmap, m_pBuffer, true);
    if (bitmap) FreeImage_Unload(bitmap);
    // A picture it cannot convert is no picture: nothing made up goes on.
    if (!converted) {
        FreePixelBuffers();
        SendExposureText(ePS_LOAD_IMAGES, m_strFileName, "Datei konnte nicht geladen werden.", 2);
        return false;
    }

    ApplyRawAutoAdjustments(fPreviewLuminance);

    const SRawImportOptions o = Doc::RawImportOptions();
    const float s = o.m_fDenoiseRelative;

    if (o.m_bDenoiseGroup && o.m_iDenoiseQuality >= 1) {
        Params a{};
        BaseFields(a);
        const float sigma = MP_EstimateDeNoise(m_iWidth, m_iHeight, m_pBuffer, 2);
        float strength;
        if (o.m_bDenoiseDark) {
            const float lum = AverageLuminance(m_iWidth, m_iHeight, m_pBuffer);
            strength = MP_pow(s, 0.12f - (1.0f - lum) * 0.04f) * std::pow(sigma, 0.75f);
        } else {
            strength = MP_pow(s, 0.1f) * std::pow(sigma, 0.75f);
        }
        a.p[0][0] = MP_fclamp(strength, 0.0f, 1.0f);
        MP_Log("DeNoiseLumHD -> sigma: %f -> %f\n", sigma, a.p[0][0]);
        a.p[1][0] = o.m_iDenoiseQuality == 1 ? 0.112f : 0.445f;
        std::memcpy(a.p[2], kFlatMaskCurve, sizeof(kFlatMaskCurve));
        a.p[3][0] = 0.0f;
        a.p[3][1] = 100.0f;
        Doc::ExecuteKernel("MP_calcPixelDeNoiseLumHD", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &a);
    }

    Params b{};
    BaseFields(b);

    if (o.m_bDenoiseGroup && o.m_bDenoiseHotPixel) {
        SendExposureText(ePS_PREPARE_IMAGES, m_strFileName, "Hotpixel werden entfernt", 0);
        CPanoramaModeOn panorama;
        b.p[0][0] = 1.0f;
        std::memcpy(b.p[1], kFlatMaskCurve, sizeof(kFlatMaskCurve));
        b.p[2][0] = 0.0f;
        b.p[2][1] = 100.0f;
        Doc::ExecuteKernel("MP_calcPixelDeNoiseMedian", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &b);
    }

    int flags = 0;
    b.p[1][0] = 0.0f;
    if (o.m_bOptimizeGroup && o.m_bOptimizeDarkGrey) {
        SendExposureText(ePS_PREPARE_IMAGES, m_strFileName, "dunkle Bereiche werden optimiert", 0);
        flags |= 1;
        b.p[1][0] = 1.0f;
    }

    b.p[2][0] = b.p[2][1] = b.p[2][2] = 1.0f;
    if (o.m_bWhiteBalanceGroup) {
        SendExposureText(ePS_PREPARE_IMAGES, m_strFileName, "Weißabgleich wird berechnet", 0);
        flags += 2;
        MP_StopwatchStart();
        const float t = MirrorWhiteBalanceTemperature(o.m_fWhiteBalance);
        MP_GetWhiteValue(t, static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), m_pBuffer, &b.p[2][0],
                         &b.p[2][1], &b.p[2][2]);
        MP_Log("%11.4f ms MP_GetWhiteValue (temp: %f) - r:%f g:%f b:%f\n", MP_StopwatchElapsedMs(), t, b.p[2][0],
               b.p[2][1], b.p[2][2]);
    }

    b.p[0][0] = -1.0f;
    if (o.m_bDenoiseGroup && o.m_iDenoiseQuality == 0) {
        SendExposureText(ePS_PREPARE_IMAGES, m_strFileName, "Entrauschen wird berechnet", 0);
        flags += 4;
        b.p[0][0] = MP_pow(s, 0.5f);
        if (o.m_bDenoiseDark) {
            MP_StopwatchStart();
            const float lum = AverageLuminance(m_iWidth, m_iHeight, m_pBuffer);
            b.p[0][0] = b.p[0][0] + (1.0f - b.p[0][0]) * (1.0f - lum);
            MP_Log("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_StopwatchElapsedMs(), lum,
                   b.p[0][0]);
        }
    }

    std::memcpy(b.p[3], g_afColorSpaceToXYZ[0], 9 * sizeof(float));
    std::memcpy(b.p[4], g_afXYZToLinearSRGB, 9 * sizeof(float));
    if (o.m_bColorspaceGroup) {
        const int index = o.m_iColorspaceIndex;
        if (index > 0 && index < kColorSpaceCount) {
            flags += 8;
            std::memcpy(b.p[3], g_afColorSpaceToXYZ[index], 9 * sizeof(float));
        }
    }

    if (flags == 8) {
        Doc::ExecuteKernel("MP_calcPixelColorSpaceConversion", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &b);
    } else if (flags > 0) {
        CPanoramaModeOn panorama;
        Doc::ExecuteKernel("MP_calcPixelCombinedPrePass", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &b);
    }

    const bool anyCorrection = o.m_bAlignmentDisplacement || o.m_bAlignmentZoom || o.m_bAlignmentRotate ||
                               o.m_bAlignmentDetail || o.m_bAlignmentMicroDetails;
    if (o.m_bAlignmentGroup && anyCorrection) return true;
    MP_ResizeRGB48(static_cast<float>(m_iPreviewWidth), static_cast<float>(m_iPreviewHeight),
                   static_cast<float>(m_iPreviewWidth), static_cast<float>(m_iWidth), static_cast<float>(m_iHeight),
                   0.0f, 0.0f, static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), m_pBuffer,
                   m_pPreviewBuffer);
    return true;
}

bool CExposureBatch::Process(FIBITMAP** ppBitmap, float fPreviewLuminance)
{
    const QMutexLocker lock(&Doc::ChainMutex());
    FIBITMAP* bitmap = ppBitmap ? *ppBitmap : nullptr;
    FreePixelBuffers();
    if (!bitmap || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < 32 ||
        FreeImage_GetHeight(bitmap) < 32)
        return false;
    if (!AllocateBuffers()) return false;
    if (!ConvertFiBitmapToRGB48(bitmap, m_pBuffer, true)) {
        FreePixelBuffers();
        return false;
    }
    ApplyRawAutoAdjustments(fPreviewLuminance);
    // The small picture is filled at full size too: the luminance that orders
    // a row and the merge's preview pass read it.
    MP_ResizeRGB48Simple(static_cast<float>(m_iPreviewWidth), static_cast<float>(m_iPreviewHeight),
                         static_cast<float>(m_iPreviewWidth), static_cast<float>(m_iWidth),
                         static_cast<float>(m_iHeight), 0.0f, 0.0f, static_cast<float>(m_iWidth),
                         static_cast<float>(m_iHeight), m_pBuffer, m_pPreviewBuffer);
    if (Doc::PreviewSizeMode()) {
        std::free(m_pBuffer);
        m_pBuffer = nullptr;
    }
    return true;
}

void CExposure::ApplyRawAutoAdjustments(float fPreviewLuminance)
{
    const SRawImportOptions o = Doc::RawImportOptions();
    CCpuQuietMode quiet;
    if (o.m_bRAWjpgprvlum && fPreviewLuminance >= 0.0f) {
        m_fExposureValue = 0.5f;
        const float cur =
            MP_GetAverageLuminanceExact(static_cast<float>(m_iWidth), static_cast<float>(m_iHeight), m_pBuffer);
        const float d = fPreviewLuminance - cur;
        const float v = MP_fclamp(MP_pow(std::fabs(d), 0.175f) * (MP_sign(d) * 0.5f) + 0.5f, 0.01f, 1.0f);
        ChangeExposureValue(v);
        std::printf("RAWlum (%f): %f -> %f (%f)\r\n", fPreviewLuminance, cur, m_fAvgLuminance, v);
        m_fExposureValue = 0.5f;
        if (o.m_bRAWNormalize) BalanceShadowLight(0.4f);
        if (o.m_bRAWOptimize) {
            Params w{};
            w.previewscalingfactor =
                MP_UI_CalcPreviewScalingFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
            MP_GetLuminanceWeights(&w.lumr, &w.lumg, &w.lumb);
            w.kernel_exponent = MP_UI_GetKernelExponent();
            w.loopstep = MP_UI_GetLoopstep();
            w.p[0][0] = 0.0f;
            w.p[1][0] = 0.0f;
            w.p[1][1] = 100.0f;
            Doc::ExecuteKernel("MP_calcPixelWeighedBW", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &w);
        }
    } else if (o.m_bRAWNormalize) {
        BalanceShadowLight(0.25f);
    }
}

void CExposure::ChangeExposureValue(float fNewValue)
{
    Params p{};
    p.p[0][0] = m_fExposureValue;
    p.p[1][0] = fNewValue;
    Doc::ExecuteKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight, m_pPreviewBuffer,
                       m_pPreviewBuffer, &p);
    Doc::ExecuteKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &p);
    m_fExposureValue = fNewValue;
    m_fAvgLuminance = AverageLuminance(m_iWidth, m_iHeight, m_pBuffer);
}

void CExposure::BalanceShadowLight(float fStrength)
{
    Params p{};
    p.previewscalingfactor = MP_UI_CalcPreviewScalingFactor(m_iWidth, m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();
    p.p[0][0] = fStrength;
    p.p[1][0] = fStrength;
    p.p[2][0] = 0.0f;
    p.p[2][1] = 100.0f;
    Doc::ExecuteKernel("MP_calcPixelBalanceShadowLight", m_iWidth, m_iHeight, m_pBuffer, m_pBuffer, &p);
}

bool CExposure::ReExpose(CExposure* pMaster, float fExposureValue)
{
    if (!pMaster) {
        if (m_strFilePath.isEmpty()) return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (!m_pBuffer) {
        m_iWidth = pMaster->m_iWidth;
        m_iHeight = pMaster->m_iHeight;
        m_iPreviewWidth = pMaster->m_iPreviewWidth;
        m_iPreviewHeight = pMaster->m_iPreviewHeight;
        if (!AllocateBuffers()) return false;
    }
    m_bSynthetic = true;
    m_fExposureValue = fExposureValue < 0.0f ? 0.5f : fExposureValue;
    const bool preview = Doc::PreviewSizeMode();
    m_bReExposedInPreviewMode = preview;
    Params p{};
    p.p[0][0] = 0.5f;
    p.p[1][0] = m_fExposureValue;
    if (preview) {
        Doc::ExecuteKernel("MP_calcPixelReExposePicture", m_iPreviewWidth, m_iPreviewHeight,
                           pMaster->m_pPreviewBuffer, m_pPreviewBuffer, &p);
        m_fAvgLuminance = AverageLuminance(m_iPreviewWidth, m_iPreviewHeight, m_pPreviewBuffer);
    } else {
        Doc::ExecuteKernel("MP_calcPixelReExposePicture", m_iWidth, m_iHeight, pMaster->m_pBuffer, m_pBuffer, &p);
        m_fAvgLuminance = AverageLuminance(m_iWidth, m_iHeight, m_pBuffer);
    }
    return true;
}

bool CExposure::Reload()
{
    Doc::DeclareProgressStep(ePS_LOAD_IMAGES, false);
    Doc::SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP* bitmap = nullptr;
    float previewLuminance = -1.0f;
    {
        CImageLoader loader;
        loader.AddFile(m_strFilePath, true);
        loader.Run();
        if (!loader.m_vecBitmaps.isEmpty()) {
            bitmap = loader.m_vecBitmaps.first();
            previewLuminance = loader.m_vecPreviewLuminance.first();
        }
    }
    bitmap = CExposureSeries::RescaleBitmap(bitmap, -1.0f, -1, -1);
    m_bExifLoaded = false;
    if (!bitmap) {
        SendExposureText(ePS_LOAD_IMAGES, m_strFileName, "Die Bilddatei konnte nicht neu geladen werden", 2);
        return false;
    }
    if (static_cast<int32_t>(FreeImage_GetWidth(bitmap)) != m_iWidth ||
        static_cast<int32_t>(FreeImage_GetHeight(bitmap)) != m_iHeight) {
        SendExposureText(ePS_LOAD_IMAGES, m_strFileName, "Die neu geladene Bilddatei hat nicht die passene Auflösung",
                         2);
        FreeImage_Unload(bitmap);
        return false;
    }
    if (!Process(&bitmap, previewLuminance)) return false;
    MP_StopwatchStart();
    m_fAvgLuminance = AverageLuminance(m_iWidth, m_iHeight, m_pBuffer);
    MP_Log("%11.4f ms MP_UI_GetAverageLuminance\n", MP_StopwatchElapsedMs());
    m_fExposureValue = 0.5f;
    return true;
}
