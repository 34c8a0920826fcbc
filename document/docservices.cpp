#include "document/docservices.h"

#include <QCheckBox>

#include <atomic>

#include "engine/mp_params.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/options/hdroptionswindow.h"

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
}  // namespace

bool PreviewSizeMode() { return CRuntimeState::instance()->m_bPreviewMode.load(); }

bool GammaViewChecked()
{
    const HDROptionsWindow* options = g_OptionsWindow;
    return options && options->m_pGammaViewCheckBox && options->m_pGammaViewCheckBox->isChecked();
}

void ApplyLuminanceWeights()
{
    if (const HDROptionsWindow* options = g_OptionsWindow) options->ApplyLuminanceWeights();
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

QPixmap MakePixmap(const QImage& image) { return CThreadSafePixmap(&image).m_Pixmap; }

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
