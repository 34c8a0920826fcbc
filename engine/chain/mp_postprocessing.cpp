#include "engine/chain/mp_postprocessing.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/chain/mp_pp_internal.h"
#include "engine/chain/pp_host.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace {

constexpr int32_t kProgressStep = 5;
constexpr float kPrePassRadius = 0.05f;
constexpr int32_t kMinPanoramaSize = 32;
constexpr float kTMIntensityExponent = 2.71f;
constexpr float kIterDecay = 0.9659f;
constexpr float kIterThreshold = 0.001f;
constexpr float kIterScale = 199.0f;

const char* const kLocalContrast = "MP_calcPixelLocalContrast";
const char* const kBWPoint = "MP_calcPixelbwpoint";

// The two process-wide image slots: 0 full size, 1 preview.
struct ImageSlot {
    uint16_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
};
ImageSlot g_slots[2];

int32_t defaultExecutor(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                        uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp, Params* params,
                        int32_t progressStep, float progressOffset, float progressScale,
                        bool uploadSource, bool readBack)
{
    return OpenCLManager::instance()->executeKernel(name, width, height, source, destination, srcBpp,
                                                    dstBpp, params, progressStep, progressOffset,
                                                    progressScale, uploadSource, readBack);
}

PPExecuteKernelFunc g_executor = defaultExecutor;

bool isCPU(const char* name) { return MP_isCPUKernel(name) == 1; }

// Box fitted to the image's aspect when it lies inside the image; an empty box
// or one larger than the image on either side becomes the image size.
void fitSizeKeepAspect(int32_t* w, int32_t* h, int32_t imageW, int32_t imageH)
{
    if (*w <= 0 || *w > imageW || *h <= 0 || *h > imageH) {
        *w = imageW;
        *h = imageH;
        return;
    }
    const float fw = float(*w);
    const float fh = float(*h);
    const float iw = float(imageW);
    const float ih = float(imageH);
    if (fw / fh >= iw / ih)
        *w = static_cast<int32_t>(iw * (fh / ih));
    else
        *h = static_cast<int32_t>(ih * (fw / iw));
    // A very thin image must not give an empty slot.
    *w = std::max(1, *w);
    *h = std::max(1, *h);
}

void clearRows(Params& p) { std::memset(p.p, 0, sizeof(p.p)); }

// Layer method of a row value; keeps only the single-channel methods that the
// first passes of the multi-pass de-noisers must not lose.
float keptChannelMethod(float value)
{
    const int32_t m = PP_TruncToInt(value, 0, 1000);
    return (m >= 37 && m <= 42) ? value : 0.0f;
}

void chainLog(bool preview, const char* line)
{
    if (!preview && MP_UI_GetAnimMode() != 1) MP_Log("%s\n", line);
}

}  // namespace

// ---------------------------------------------------------------- helpers

int32_t PP_TruncToInt(float value, int32_t lo, int32_t hi)
{
    if (!(value >= static_cast<float>(lo))) return lo;  // NaN too
    if (value >= static_cast<float>(hi)) return hi;
    return static_cast<int32_t>(value);
}

bool PP_IsKnownKernel(const char* name)
{
    return name && (MP_FindKernel(name) != nullptr || MP_is3dKernelName(name) != 0);
}

void PP_CopyParameters(const SPPOperator& op, Params* params)
{
    const size_t rows = std::min<size_t>(op.Parameters.size(), MP_MAX_PARAMETER);
    for (size_t j = 0; j < rows; ++j)
        std::memcpy(params->p[j], op.Parameters[j].pfValues, sizeof(params->p[j]));
}

void PP_InitParams(Params* params, int32_t fullWidth, int32_t fullHeight, int32_t width, int32_t height)
{
    std::memset(params, 0, sizeof(Params));
    params->previewscalingfactor = MP_UI_CalcPreviewScalingFactor(fullWidth, fullHeight, width, height);
    MP_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
}

// ---------------------------------------------------------------- object

CPostProcessing::CPostProcessing() = default;
CPostProcessing::~CPostProcessing() = default;

QString CPostProcessing::getName() const
{
    if (m_sCategory == QLatin1String("user")) return m_sDisplayName;
    return QCoreApplication::translate("PPPreset", m_sDisplayName.toUtf8().constData());
}

QString CPostProcessing::getFullName() const
{
    if (m_sCategory.isEmpty()) return getName();
    return QCoreApplication::translate("PPPresetCategory", m_sCategory.toUtf8().constData()) +
           QLatin1Char(' ') + getName();
}

void CPostProcessing::setStructure(int32_t type, float v1, float v2, float v3, float v4, float v5,
                                   uint8_t flag, uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4)
{
    m_iStructureType = type;
    m_fStructureValue[0] = v1;
    m_fStructureValue[1] = v2;
    m_fStructureValue[2] = v3;
    m_fStructureValue[3] = v4;
    m_fStructureValue[4] = v5;
    m_bStructureFlag = flag;
    m_uiStructureColor[0] = c1;
    m_uiStructureColor[1] = c2;
    m_uiStructureColor[2] = c3;
    m_uiStructureColor[3] = c4;
}

void CPostProcessing::SetKernelExecutor(PPExecuteKernelFunc executor)
{
    g_executor = executor ? executor : defaultExecutor;
}

int32_t PP_ExecuteKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                         uint16_t* destination, Params* params, int32_t progressStep, float progressOffset,
                         float progressScale, bool uploadSource, bool readBack)
{
    const int32_t result = g_executor(name, width, height, source, destination, 6, 6, params, progressStep,
                                      progressOffset, progressScale, uploadSource, readBack);
    if (result < 0) MP_Log("Post-Processing: %s failed (%d)\n", name, result);
    return result;
}

// ---------------------------------------------------------------- slots

void CPostProcessing::SetExposureSeries(CExposureSeries* series)
{
    m_pExposureSeries = series;
    PP_Host().SetCurrentExposureSeries(series);
}

int32_t CPostProcessing::SetImage(const uint16_t* source, int32_t sourceWidth, int32_t sourceHeight,
                                  int32_t targetWidth, int32_t targetHeight, bool preview)
{
    if (!source) return MP_ZEROPOINTER;
    if (sourceWidth < 1 || sourceHeight < 1) return MP_INVALIDPARAMETER;
    int32_t w = targetWidth;
    int32_t h = targetHeight;
    fitSizeKeepAspect(&w, &h, sourceWidth, sourceHeight);

    ImageSlot& slot = g_slots[preview ? 1 : 0];
    if (slot.pixels && (slot.width != w || slot.height != h)) {
        std::free(slot.pixels);
        slot = ImageSlot{};
    }
    if (!slot.pixels) {
        const uint64_t pixels = uint64_t(w) * uint64_t(h);
        if (pixels <= SIZE_MAX / 6) slot.pixels = static_cast<uint16_t*>(std::malloc(size_t(pixels * 6)));
        if (!slot.pixels) {
            MP_Log("CPostProcessing::SetImage - out of memory (%d x %d)\n", w, h);
            slot = ImageSlot{};
            return MP_OUTOFMEMORY;
        }
    }
    if (w == sourceWidth && h == sourceHeight)
        MP_MT_CopyRGB48(source, slot.pixels, w, h);
    else
        MP_ResizeRGB48(float(w), float(h), float(w), float(sourceWidth), float(sourceHeight), 0.0f, 0.0f,
                       float(sourceWidth), float(sourceHeight), source, slot.pixels);
    slot.width = w;
    slot.height = h;
    return MP_SUCCESS;
}

void CPostProcessing::FreeImages()
{
    for (ImageSlot& slot : g_slots) {
        std::free(slot.pixels);
        slot = ImageSlot{};
    }
}

uint16_t* CPostProcessing::GetImage(bool preview) { return g_slots[preview ? 1 : 0].pixels; }

void CPostProcessing::GetImageSize(int32_t* width, int32_t* height, bool preview)
{
    const ImageSlot& slot = g_slots[preview ? 1 : 0];
    if (width) *width = slot.width;
    if (height) *height = slot.height;
}

// ---------------------------------------------------------------- device flags

bool CPostProcessing::IsOperatorEffective(const SPPOperator& op) const
{
    const QByteArray kernel = op.Kernel.toUtf8();
    // A kernel that is not run has no effect.
    if (!PP_IsKnownKernel(kernel.constData())) return false;
    auto record = std::make_unique<Params>();
    std::memset(record.get(), 0, sizeof(Params));
    PP_CopyParameters(op, record.get());
    return MP_isKernelActive(kernel.constData(), record.get()) != 0;
}

bool CPostProcessing::IsPreviousStepOnCPU(int32_t index) const
{
    const int32_t count = static_cast<int32_t>(m_Operators.size());
    for (int32_t j = std::min(index, count) - 1; j >= 0; --j) {
        const SPPOperator& op = m_Operators[static_cast<size_t>(j)];
        // An operator with an unknown key is not run at all, nor its extra passes.
        if (!op.bActive || !PP_IsKnownKernel(op.Kernel.toUtf8().constData())) continue;
        if (op.bCalcBW) return isCPU(kBWPoint);
        if (IsOperatorEffective(op)) return isCPU(op.Kernel.toUtf8().constData());
        if (op.iprecalcSmooth > 0) return isCPU(kLocalContrast);
    }
    return true;
}

bool CPostProcessing::IsNextStepOnCPU(int32_t index) const
{
    const int32_t count = static_cast<int32_t>(m_Operators.size());
    for (int32_t j = std::max(index + 1, 0); j < count; ++j) {
        const SPPOperator& op = m_Operators[static_cast<size_t>(j)];
        if (!op.bActive || !PP_IsKnownKernel(op.Kernel.toUtf8().constData())) continue;
        if (op.iprecalcSmooth > 0) return isCPU(kLocalContrast);
        if (IsOperatorEffective(op)) return isCPU(op.Kernel.toUtf8().constData());
        if (op.bCalcBW) return isCPU(kBWPoint);
    }
    return true;
}

int32_t CPostProcessing::GetLayerModeChannel(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(m_Operators.size())) return 65535;
    const SPPParameter* combo = nullptr;
    for (const SPPParameter& p : m_Operators[static_cast<size_t>(index)].Parameters)
        if (p.eType == eCOMBO) combo = &p;
    if (!combo) return 65535;
    switch (PP_TruncToInt(combo->pfValues[0], -1, 1000)) {
    case 0: return 0;
    case 37: return 2;
    case 38: return 3;
    case 39: return 4;
    default: return 1;
    }
}

// ---------------------------------------------------------------- Process

int32_t CPostProcessing::Process(int32_t fullWidth, int32_t fullHeight, bool preview)
{
    ImageSlot& slot = g_slots[preview ? 1 : 0];
    m_iFailedStep = PP_STEP_NONE;
    if (!slot.pixels) return MP_ZEROPOINTER;
    const int32_t W = slot.width;
    const int32_t H = slot.height;
    IPostProcessingHost& host = PP_Host();

    const double timer = MP_TimerStart();
    MP_UI_SetMainBufferProcessing(preview ? 0 : 1);
    if (!preview) {
        chainLog(preview, "BEGIN");
        MP_ClearBuffer();
        MP_UI_SetCalculationActive(1);
        MP_UI_SetAbort(0);
        host.ApplyPendingPreviewReset();
        host.ResultChanged();
    }
    ReadFilmtypeSettings();

    const int32_t panorama = MP_UI_GetPanoramaMode();
    if (W < kMinPanoramaSize || H < kMinPanoramaSize) MP_UI_SetPanoramaMode(0);

    int32_t status = MP_SUCCESS;
    uint16_t* inputCopy = nullptr;
    bool needsInput = false;
    for (const SPPOperator& op : m_Operators)
        if (op.bActive && MP_needsOriginalImage(op.Kernel.toUtf8().constData())) needsInput = true;
    if (needsInput) {
        const size_t samples = size_t(W) * size_t(H) * 3;
        inputCopy = static_cast<uint16_t*>(std::malloc(samples * sizeof(uint16_t)));
        if (inputCopy) {
            std::memcpy(inputCopy, slot.pixels, samples * sizeof(uint16_t));
        } else {
            // The operators that read the input image cannot run.
            MP_Log("Post-Processing: no memory for the input image copy\n");
            status = MP_OUTOFMEMORY;
            m_iFailedStep = PP_STEP_INPUT;
        }
    }

    host.ApplyGammaToEngine();

    if (status == MP_SUCCESS && MP_UI_GetFilmTypPrePost() == 0) {
        chainLog(preview, "Process Filmtype (Pre) --------------------------------------------");
        status = ProcessFilmtype(fullWidth, fullHeight, preview, slot.pixels, W, H);
        if (status != MP_SUCCESS) m_iFailedStep = PP_STEP_FILMTYPE;
    }

    chainLog(preview, "Post-Processing ---------------------------------------------------");
    int32_t activeCount = 0;
    for (const SPPOperator& op : m_Operators)
        if (op.bActive) ++activeCount;
    if (activeCount == 0) activeCount = 1;
    const MP_CalcMode forceMode = MP_UI_GetCalcForceMode();

    int32_t step = 0;
    for (size_t i = 0; i < m_Operators.size() && status == MP_SUCCESS; ++i) {
        if (!m_Operators[i].bActive) continue;
        status = runOperator(static_cast<int32_t>(i), fullWidth, fullHeight, preview, slot.pixels, W, H,
                             inputCopy, step, activeCount);
        if (status != MP_SUCCESS) m_iFailedStep = static_cast<int32_t>(i);
        ++step;
    }

    MP_FreeMaskBuffers();
    MP_UI_SetCalcForceMode(forceMode);
    if (!preview) SendProgressValue(kProgressStep, 1.0f);

    if (status == MP_SUCCESS && MP_UI_GetFilmTypPrePost() != 0) {
        chainLog(preview, "Process Filmtype (Post) -------------------------------------------");
        status = ProcessFilmtype(fullWidth, fullHeight, preview, slot.pixels, W, H);
        if (status != MP_SUCCESS) m_iFailedStep = PP_STEP_FILMTYPE;
    }

    std::free(inputCopy);
    if (!preview) m_bRecalc = false;
    MP_UI_SetPanoramaMode(panorama);

    chainLog(preview, "END");
    const double ms = MP_TimerElapsedMs(timer);
    MP_Log("%11.4f ms Process()\n", ms);
    if (!MP_UI_GetBufferLock()) host.UpdateStatistic("m_iHighestPPCalcTime", static_cast<int32_t>(ms));

    if (!preview) {
        MP_UI_SetCalculationActive(0);
        if (MP_UI_GetAbort() == 1) {
            MP_ClearBuffer();
            host.CalculationAborted();
        }
        MP_UI_SetAbort(0);
    }
    MP_UI_SetMainBufferProcessing(0);
    return status;
}

int32_t CPostProcessing::runOperator(int32_t index, int32_t fullWidth, int32_t fullHeight, bool preview,
                                     uint16_t* slot, int32_t W, int32_t H, const uint16_t* inputCopy,
                                     int32_t step, int32_t activeCount)
{
    const SPPOperator& op = m_Operators[static_cast<size_t>(index)];
    const QByteArray kernelName = op.Kernel.toUtf8();
    const char* K = kernelName.constData();
    const bool full = !preview;
    const float count = static_cast<float>(activeCount);

    if (!PP_IsKnownKernel(K)) {
        MP_Log("Post-Processing: unknown effect %s - not run\n", K);
        if (full) SendProgressValue(kProgressStep, float(step + 1) / count);
        return MP_SUCCESS;
    }
    if (op.Parameters.size() > size_t(MP_MAX_PARAMETER))
        MP_Log("Post-Processing: %s has %d parameters, the first %d are used\n", K,
               static_cast<int32_t>(op.Parameters.size()), MP_MAX_PARAMETER);

    auto paramsHolder = std::make_unique<Params>();
    auto copyHolder = std::make_unique<Params>();
    Params& prm = *paramsHolder;
    Params& copy = *copyHolder;
    PP_InitParams(&prm, fullWidth, fullHeight, W, H);

    // 1.
    const int32_t g = MP_getGeometryParamRow(K);
    auto saved = std::make_unique<float[][MP_MAX_PARAMETERSETS]>(MP_MAX_PARAMETER);
    for (int32_t r = 0; r < MP_MAX_PARAMETER; ++r) {
        if (size_t(r) < op.Parameters.size())
            std::memcpy(saved[r], op.Parameters[size_t(r)].pfValues, sizeof(float) * MP_MAX_PARAMETERSETS);
        else
            std::memset(saved[r], 0, sizeof(float) * MP_MAX_PARAMETERSETS);
    }
    auto setRow = [&](int32_t row, int32_t from) {
        if (row >= 0 && row < MP_MAX_PARAMETER && from >= 0 && from < MP_MAX_PARAMETER)
            std::memcpy(prm.p[row], saved[from], sizeof(prm.p[row]));
    };

    if (op.bReadBWPoint) MP_GetLuminanceMinMax(float(W), float(H), slot, &prm.lummin, &prm.lummax);

    if (MP_isMaskKernel(K)) {
        const MP_Result r = MP_AllocMaskBuffers(W, H);
        if (r != MP_SUCCESS) {
            MP_Log("Post-Processing: %s - mask buffers not allocated (%d)\n", K, r);
            return r;
        }
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    }

    // Smoothing pre-pass.
    float extra = 0.0f;
    if (op.iprecalcSmooth > 0) {
        const bool upload = IsPreviousStepOnCPU(index);
        const bool readBack = IsOperatorEffective(op) ? isCPU(K)
                              : op.bCalcBW           ? isCPU(kBWPoint)
                                                     : IsNextStepOnCPU(index);
        extra = 0.5f;
        clearRows(prm);
        prm.p[0][0] = kPrePassRadius;
        prm.p[1][0] = 0.0f;
        const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
        std::memcpy(prm.p[2], curve, sizeof(curve));
        prm.p[3][0] = 0.0f;
        prm.p[3][1] = (g >= 1 && g - 1 < MP_MAX_PARAMETER) ? saved[g - 1][1] : 100.0f;
        if (g >= 0) setRow(4, g);
        const int32_t r = PP_ExecuteKernel(kLocalContrast, W, H, slot, slot, &prm, full ? kProgressStep : -1,
                                  full ? float(step) / count : 0.0f, full ? 0.5f / count : 0.0f, upload,
                                  readBack);
        if (r < 0) return r;
    }

    clearRows(prm);
    PP_CopyParameters(op, &prm);
    if (full) {
        const QByteArray label = op.Label.toUtf8();
        SendProgressMessage(kProgressStep, label.constData(), 0, (float(step) + extra) / count);
    }

    const bool prevCPU = op.iprecalcSmooth > 0 ? isCPU(kLocalContrast) : IsPreviousStepOnCPU(index);
    const bool nextCPU = op.bCalcBW ? isCPU(kBWPoint) : IsNextStepOnCPU(index);

    prm.depthmapwidth = 1;
    prm.depthmapheight = 1;
    if (m_pExposureSeries) {
        int32_t dw = 0, dh = 0;
        const uint16_t* pixels = nullptr;
        if (PP_Host().GetDepthMap(m_pExposureSeries, &dw, &dh, &pixels)) {
            prm.depthmapwidth = dw;
            prm.depthmapheight = dh;
        }
    }

    const int32_t level = MP_UI_GetTM3dLevel();
    const float base = (float(step) + extra) / count;
    const float share = (1.0f - extra) / count;
    const int32_t pstep = full ? kProgressStep : -1;
    auto off = [&](float v) { return full ? v : 0.0f; };

    int32_t r = MP_SUCCESS;
    auto run = [&](const char* name, float offset, float scale, bool upload, bool readBack) {
        r = PP_ExecuteKernel(name, W, H, slot, slot, &prm, pstep, off(offset), off(scale), upload, readBack);
        return r >= 0;
    };

    const QByteArray k(K);
    if (MP_isTMKernel(K)) {
        const int32_t mm = MP_UI_GetTonemappingMultipleMode();
        const float unit = share / float(2 * level + 21);
        const float detail = MP_fmax(prm.p[3][0], prm.p[4][0]);
        if (mm > 0) {
            const float x = prm.p[1][0];
            prm.p[1][0] = MP_pow(x, kTMIntensityExponent) * x + (1.0f - x) * x;
        }
        const int32_t pre = MP_UI_GetPreSmoothFlags();
        // With pre-smoothing the repeat and detail passes upload the host image,
        // so the main pass must bring its result back first or it is lost.
        const bool laterPassesUpload = pre != 0 && (mm > 0 || level > 0);
        bool ok = run(K, base, float(20 - mm) * unit, prevCPU,
                      ((level <= 0 && mm == 0) ? nextCPU : false) || laterPassesUpload);
        MP_UI_SetPreSmoothFlags(0);
        for (int32_t rep = 0; ok && rep < mm; ++rep) {
            prm.p[0][0] = 0.0f;
            prm.p[1][0] = prm.p[1][0] * 0.5f + 0.25f;
            prm.p[3][0] = 0.0f;
            prm.p[4][0] = 0.0f;
            setRow(7, 7);
            ok = run(K, base + float(20 - mm + rep) * unit, unit, pre != 0,
                     pre != 0 || (nextCPU && rep == mm - 1 && level == 0));
        }
        MP_UI_SetPreSmoothFlags(pre);
        if (ok && level > 0) {
            const float d = (1.7f - float(level - 2) / 18.0f) * float(level);
            for (int32_t s = 1; ok && s <= level; ++s) {
                prm.p[0][0] = detail;
                prm.p[1][0] = float(s) / d;
                setRow(2, 7);
                ok = run("MP_calcPixelSubSharpen", base + float(18 + 2 * s) * unit, unit, pre != 0, pre != 0);
                if (!ok) break;
                setRow(2, 7);
                ok = run("MP_calcPixelSubDeNoiseAverage", base + float(19 + 2 * s) * unit, unit, pre != 0,
                         pre != 0);
            }
            if (ok) {
                setRow(2, 7);
                run("MP_calcPixelSubSharpen", base + float(2 * level + 21) * unit, unit, pre != 0,
                    pre != 0 || nextCPU);
            }
        }
    } else if (MP_needsOriginalImage(K)) {
        r = PP_ExecuteKernel(K, W, H, const_cast<uint16_t*>(inputCopy), slot, &prm, pstep, off(base), off(share), prevCPU,
                    nextCPU);
    } else if (full && (k == "MP_calcPixelDeNoiseLumHD" || k == "MP_calcPixelDeNoiseHD")) {
        copy = prm;
        prm.p[3][0] = keptChannelMethod(prm.p[3][0]);
        if (run(K, base, 0.75f * share, prevCPU, false)) {
            prm = copy;
            prm.p[0][0] *= 0.33333f;
            prm.p[1][0] *= 0.5f;
            run(K, base + 0.75f * share, 0.25f * share, false, nextCPU);
        }
    } else if (full && (k == "MP_calcPixelDeNoiseLumUHD" || k == "MP_calcPixelDeNoiseUHD" ||
                        k == "MP_calcPixelDeNoiseLumU2HD" || k == "MP_calcPixelDeNoiseU2HD")) {
        const bool lum = k.startsWith("MP_calcPixelDeNoiseLum");
        const char* F = lum ? "MP_calcPixelDeNoiseLumHD" : "MP_calcPixelDeNoiseHD";
        const bool u2 = k.endsWith("U2HD");
        const float first = u2 ? 0.85f : 0.75f;
        const float second = u2 ? 0.15f : 0.25f;
        const bool change = isCPU(K) != isCPU(F);
        copy = prm;
        prm.p[3][0] = keptChannelMethod(prm.p[3][0]);
        if (run(K, base, first * share, prevCPU, change)) {
            prm = copy;
            prm.p[0][0] *= 0.33333f;
            prm.p[1][0] = MP_fclamp(prm.p[1][0], 0.0f, 1.0f) * 0.8f + 0.2f;
            run(F, base + first * share, second * share, change, nextCPU);
        }
    } else if (full && k == "MP_calcPixelDeNoiseLumIterHD") {
        copy = prm;
        const int32_t n = PP_TruncToInt(prm.p[2][0] * kIterScale + 1.0f, 1, 200);
        float s = prm.p[0][0];
        int32_t passes = 1;
        float power = 1.0f;
        for (int32_t i = 1; i <= n; ++i) {
            if (s * power > kIterThreshold) passes = i;
            power *= kIterDecay;
        }
        float q = prm.p[1][0];
        const float part = share / float(passes + 1);
        for (int32_t pass = 1; pass <= passes; ++pass) {
            prm = copy;
            prm.p[0][0] = s;
            prm.p[1][0] = q;
            if (pass < passes) prm.p[4][0] = keptChannelMethod(prm.p[4][0]);
            const float offset = base + float(pass) * part;
            if (!run(K, offset, part, pass == 1 ? prevCPU : false, pass == passes ? nextCPU : false)) break;
            s *= kIterDecay;
            q *= 0.5f;
            SendProgressValue(kProgressStep, offset);
        }
    } else {
        run(K, base, share, prevCPU, nextCPU);
    }
    if (r < 0) return r;

    if (op.bCalcBW) {
        const bool upload = IsOperatorEffective(op) ? isCPU(K)
                            : op.iprecalcSmooth > 0 ? isCPU(kLocalContrast)
                                                    : IsPreviousStepOnCPU(index);
        const bool readBack = IsNextStepOnCPU(index);
        clearRows(prm);
        MP_GetLuminanceMinMax(float(W), float(H), slot, &prm.lummin, &prm.lummax);
        r = PP_ExecuteKernel(kBWPoint, W, H, slot, slot, &prm, -1, 0.0f, 0.0f, upload, readBack);
        if (r < 0) return r;
    }

    if (full) SendProgressValue(kProgressStep, float(step + 1) / count);

    // Once a mask operator has run, later operators act only where the mask is set.
    if (uint16_t* maskSource = MP_GetMaskSourceBuffer()) {
        const bool sized = MP_GetMaskBufferWidth() == W && MP_GetMaskBufferHeight() == H;
        if (sized && !MP_isMaskKernel(K)) MP_MT_BlendImagesByMask(W, H, maskSource, slot, MP_GetMaskBuffer());
        if (sized) MP_MT_CopyRGB48(slot, maskSource, W, H);
    }
    return MP_SUCCESS;
}
