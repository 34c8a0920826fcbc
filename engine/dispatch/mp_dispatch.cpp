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

    // A key matches when it begins with the name, as in the property tables.
    // No key begins another, so a whole kernel name runs its own entry only;
    // a shortened one runs every entry it begins, in table order, on the same
    // buffers. An empty name (a preset without its kernel key) runs nothing.
    const size_t length = name ? std::strlen(name) : 0;
    bool matched = false;
    int32_t result = MP_SUCCESS;
    for (const MP_KernelEntry& e : table) {
        if (length == 0 || std::strncmp(e.name, name, length) != 0) continue;
        matched = true;
        int32_t r = MP_NOTIMPLEMENTED;
        if (e.runWithPasses)
            r = e.runWithPasses(e.passes, width, height, src, dst, srcBpp, dstBpp, params);
        else if (e.run)
            r = e.run(width, height, src, dst, srcBpp, dstBpp, params);
        else
            logSafeName("kernel not implemented", e.name);
        // A later entry's success must not hide an earlier failure.
        if (result == MP_SUCCESS) result = r;
    }
    if (!matched) {
        // The three-dimensional effects have no CPU twin: nothing to do.
        if (MP_is3dKernelName(name)) return MP_SUCCESS;
        logSafeName("unknown kernel", name);
        return MP_UNKNOWNKERNEL;
    }
    return result;
}

int32_t MP_calcPixelByName(const char* name, int32_t width, int32_t height, uint16_t* src,
                           uint16_t* dst, int32_t srcBpp, int32_t dstBpp, Params* params,
                           int32_t progressStep, float progressOffset, float progressScale)
{
    return MP_calcPixelByNameInTable(MP_GetKernelTables().kernels, name, width, height, src, dst,
                                     srcBpp, dstBpp, params, progressStep, progressOffset,
                                     progressScale);
}
