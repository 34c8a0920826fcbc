#include "document/docservices.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/opencl/mp_opencl.h"

namespace Doc {

namespace {
std::atomic<bool> g_previewModeFallback{false};
std::atomic<bool (*)()> g_previewModeQuery{nullptr};
std::atomic<bool (*)()> g_gammaView{nullptr};
std::atomic<void (*)()> g_applyWeights{nullptr};
std::atomic<void (*)(SRawImportOptions*)> g_rawOptions{nullptr};
std::atomic<bool> g_cameraPreviewLum{true};
std::atomic<QPixmap (*)(const QImage&)> g_pixmapFactory{nullptr};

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
}  // namespace

bool PreviewSizeMode()
{
    auto f = g_previewModeQuery.load();
    return f ? f() : g_previewModeFallback.load();
}
void SetPreviewSizeModeFallback(bool bOn) { g_previewModeFallback = bOn; }
void SetPreviewSizeModeQuery(bool (*pfn)()) { g_previewModeQuery = pfn; }

void SetGammaViewQuery(bool (*pfn)()) { g_gammaView = pfn; }
bool GammaViewChecked()
{
    auto f = g_gammaView.load();
    return f ? f() : false;
}

void SetApplyLuminanceWeights(void (*pfn)()) { g_applyWeights = pfn; }
void ApplyLuminanceWeights()
{
    if (auto f = g_applyWeights.load()) f();
}

void SetRawImportOptionsQuery(void (*pfn)(SRawImportOptions*)) { g_rawOptions = pfn; }
SRawImportOptions RawImportOptions()
{
    SRawImportOptions options;
    if (auto f = g_rawOptions.load()) f(&options);
    return options;
}
void SetCameraPreviewLuminance(bool bOn) { g_cameraPreviewLum = bOn; }
bool CameraPreviewLuminance() { return g_cameraPreviewLum.load(); }

void SetPixmapFactory(QPixmap (*pfn)(const QImage&)) { g_pixmapFactory = pfn; }
QPixmap MakePixmap(const QImage& image)
{
    if (auto f = g_pixmapFactory.load()) return f(image);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) return QPixmap::fromImage(image);
    QPixmap pixmap;
    QMetaObject::invokeMethod(
        app, [&pixmap, &image] { pixmap = QPixmap::fromImage(image); }, Qt::BlockingQueuedConnection);
    return pixmap;
}

void SetKernelExecutor(DocKernelExecutor executor) { g_executor = executor ? executor : defaultExecutor; }

int32_t ExecuteKernel(const char* name, int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                      Params* params)
{
    if (width < 1 || height < 1 || !source || !destination) return 0;
    return g_executor.load()(name, static_cast<uint32_t>(width), static_cast<uint32_t>(height), source,
                             destination, 6, 6, params, -1, 0.0f, 0.0f, true, true);
}

}  // namespace Doc
