#include "engine/dispatch/mp_dispatch.h"

#include <cstring>

#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"

namespace {

// A kernel name may come from a preset file: log it cut to the executor's
// name limit and without control characters.
void logSafeName(const char* what, const char* name)
{
    char text[256];
    size_t n = 0;
    if (name) {
        for (; name[n] && n < sizeof(text) - 1; ++n) {
            const unsigned char c = static_cast<unsigned char>(name[n]);
            text[n] = c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
        }
    }
    text[n] = '\0';
    MP_Log("MP_calcPixelByName: %s \"%s\"\n", what, text);
}

}  // namespace

int32_t MP_calcPixelByNameInTable(std::span<const MP_KernelEntry> table, const char* name,
                                  int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBpp, int32_t dstBpp, Params* params,
                                  int32_t progressStep, float progressOffset, float progressScale)
{
    // Stored even when the call fails below: the kernel reads them.
    g_kernelProgressStep = progressStep;
    g_kernelProgressOffset = progressOffset;
    g_kernelProgressScale = progressScale;

    if (!src || !dst || !params) return MP_ZEROPOINTER;

    const MP_KernelEntry* entry = nullptr;
    if (name) {
        for (const MP_KernelEntry& e : table) {
            if (std::strcmp(e.name, name) == 0) {
                entry = &e;
                break;
            }
        }
    }
    if (!entry) {
        // The three-dimensional effects have no CPU twin: nothing to do.
        if (MP_is3dKernelName(name)) return MP_SUCCESS;
        logSafeName("unknown kernel", name);
        return MP_UNKNOWNKERNEL;
    }
    if (entry->runWithPasses)
        return entry->runWithPasses(entry->passes, width, height, src, dst, srcBpp, dstBpp, params);
    if (entry->run) return entry->run(width, height, src, dst, srcBpp, dstBpp, params);
    logSafeName("kernel not implemented", entry->name);
    return MP_NOTIMPLEMENTED;
}

int32_t MP_calcPixelByName(const char* name, int32_t width, int32_t height, uint16_t* src,
                           uint16_t* dst, int32_t srcBpp, int32_t dstBpp, Params* params,
                           int32_t progressStep, float progressOffset, float progressScale)
{
    return MP_calcPixelByNameInTable(MP_GetKernelTables().kernels, name, width, height, src, dst,
                                     srcBpp, dstBpp, params, progressStep, progressOffset,
                                     progressScale);
}
