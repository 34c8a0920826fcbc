#include "document/docservices.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include <atomic>

#include "document/docquestions.h"
#include "engine/mp_params.h"
#include "engine/opencl/mp_opencl.h"
#include "engine/mp_log.h"
#include "imageio/runtimestate.h"
#include "imageio/threadsafepixmap.h"

namespace Doc {

namespace {
std::atomic<void (*)(SRawImportOptions*)> g_rawOptions{nullptr};
std::atomic<bool> g_cameraPreviewLum{true};

int32_t defaultExecutor(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                        uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp, Params* params,
                        int32_t progressStep, float progressOffset, float progressScale, bool uploadSource,
                        bool readBack)
{
    return OpenCLManager::instance()->executeKernel(name, width, height, source, destination, srcBpp, dstBpp,
                                                    params, progressStep, progressOffset, progressScale,
                                                    uploadSource, readBack);
}
std::atomic<DocKernelExecutor> g_executor{defaultExecutor};

QMutex g_hostMutex;
SSeriesHost g_host;

SSeriesHost Host()
{
    QMutexLocker lock(&g_hostMutex);
    return g_host;
}

}  // namespace

void SetSeriesHost(const SSeriesHost* pHost)
{
    QMutexLocker lock(&g_hostMutex);
    g_host = pHost ? *pHost : SSeriesHost();
}

int ExposureDockWeightMethod()
{
    const SSeriesHost h = Host();
    return h.pfnWeightMethod ? h.pfnWeightMethod() : -1;
}

void NoteCalculation()
{
    const SSeriesHost h = Host();
    if (h.pfnCalculated)
        h.pfnCalculated();
    else
        ResultWithoutHost();
}

bool PostProcessingDockVisible()
{
    const SSeriesHost h = Host();
    return h.pfnPostProcessingDockVisible && h.pfnPostProcessingDockVisible();
}

void RefreshCompareDock()
{
    const SSeriesHost h = Host();
    if (h.pfnRefreshCompareDock) h.pfnRefreshCompareDock();
}

bool VideoRawValues(uint32_t* pBlock)
{
    const SSeriesHost h = Host();
    return h.pfnVideoRawValues && pBlock && h.pfnVideoRawValues(pBlock);
}

bool LoadBitmap(const QString& strPath, FIBITMAP** ppBitmap, float* pPreviewLuminance)
{
    const SSeriesHost h = Host();
    if (!h.pfnLoadBitmap) return false;
    *ppBitmap = h.pfnLoadBitmap(strPath, pPreviewLuminance);
    return true;
}

void UpdateStatistic(const char* szKey, int64_t iValue)
{
    const SSeriesHost h = Host();
    if (h.pfnUpdateStatistic) h.pfnUpdateStatistic(szKey, iValue);
}

bool PreviewSizeMode() { return CRuntimeState::instance()->m_bPreviewMode.load(); }
void SetPreviewSizeMode(bool bOn) { CRuntimeState::instance()->m_bPreviewMode = bOn; }
bool RealTimeMode() { return CRuntimeState::instance()->m_bRealTimeMode.load(); }

void SetRawImportOptionsQuery(void (*pfn)(SRawImportOptions*)) { g_rawOptions = pfn; }
SRawImportOptions RawImportOptions()
{
    SRawImportOptions options;
    if (auto f = g_rawOptions.load()) f(&options);
    return options;
}
void SetCameraPreviewLuminance(bool bOn) { g_cameraPreviewLum = bOn; }
bool CameraPreviewLuminance() { return g_cameraPreviewLum.load(); }

QPixmap MakePixmap(const QImage& image) { return CThreadSafePixmap(&image).m_Pixmap; }
QPixmap MakePixmap(QImage&& image)
{
    const QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp && QThread::currentThread() == pApp->thread()) return QPixmap::fromImage(std::move(image));
    return CThreadSafePixmap(&image).m_Pixmap;
}

void SetKernelExecutor(DocKernelExecutor executor) { g_executor = executor ? executor : defaultExecutor; }

int32_t ExecuteKernel(const char* name, int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                      Params* params)
{
    if (width < 1 || height < 1 || !source || !destination) return 0;
    return ExecuteKernel(name, width, height, source, destination, params, -1, 0.0f, 0.0f);
}

int32_t ExecuteKernel(const char* name, int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                      Params* params, int32_t progressStep, float progressOffset, float progressScale)
{
    if (width < 1 || height < 1 || !source || !destination) return 0;
    return g_executor.load()(name, static_cast<uint32_t>(width), static_cast<uint32_t>(height), source,
                             destination, 6, 6, params, progressStep, progressOffset, progressScale, true, true);
}

QRecursiveMutex& ChainMutex()
{
    static QRecursiveMutex mutex;
    return mutex;
}

}  // namespace Doc
