// The kernel executor: mode choice, whole-image and stripe runs on OpenCL,
// the CPU twin as fallback, and the pack enqueuing.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace {

constexpr double kOpenCLPixelLimit = 715827881.0;
constexpr double kMarginAllowance = 250.0;
constexpr int32_t MP_KERNELSTRIPE_HEIGHT = 500;
constexpr double kWholeImageShare = 0.9;
constexpr float kLoopstepBase = 17.5f;
constexpr size_t kParamsBytes = sizeof(Params);
constexpr size_t kMaxNameLength = 255;

const char* modeName(int32_t mode)
{
    switch (mode) {
    case MP_CALCMODE_CPU: return "CPU";
    case MP_CALCMODE_OPENCL_CPU: return "OCL_CPU";
    case MP_CALCMODE_OPENCL_GPU: return "OCL_GPU";
    default: return "none";
    }
}

bool isOpenCLMode(int32_t mode)
{
    return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU;
}

// The executor's copy of the kernel name (at most 255 characters).
std::string boundedName(const char* name)
{
    if (!name) return std::string();
    return std::string(name, strnlen(name, kMaxNameLength));
}

int32_t marginOf(int32_t radius)
{
    const float m = static_cast<float>(std::max(1, radius)) * MP_UI_GetUnitKernelMultiplier();
    return std::max(1, static_cast<int32_t>(m));
}

void reportFraction(int32_t progressStep, float fraction)
{
    if (progressStep >= 0) SendProgressValue(progressStep, fraction);
    MP_UI_SetProgress(fraction);
}

// Name matching of the engine: a key matches when it begins with the name.
bool keyMatches(const char* key, const char* name)
{
    return std::strncmp(key, name, std::strlen(name)) == 0;
}

}  // namespace

// ------------------------------------------------------------------- packs

std::vector<MP_KernelPack> MP_calcKernelPacks(uint32_t firstRow, uint32_t width, uint32_t rows,
                                              uint32_t pixelsPerPack, size_t maxItemSize0,
                                              size_t maxGroupSize)
{
    std::vector<MP_KernelPack> packs;
    if (width == 0 || rows == 0) return packs;
    const size_t group = std::min<size_t>(maxGroupSize, 256);
    const uint32_t localX =
        static_cast<uint32_t>(std::max<size_t>(1, std::min<size_t>({width, maxItemSize0, group})));
    const uint32_t globalX = (width / localX) * localX;

    auto addRange = [&](uint32_t x, uint32_t sizeX, uint32_t local) {
        // A pack smaller than one row would never advance: at least one row.
        const uint32_t perPack = std::max<uint32_t>(1, std::min(rows, pixelsPerPack / sizeX));
        uint32_t done = 0;
        for (; done + perPack <= rows; done += perPack)
            packs.push_back({x, firstRow + done, sizeX, perPack, local});
        if (done < rows) packs.push_back({x, firstRow + done, sizeX, rows - done, local});
    };
    addRange(0, globalX, localX);
    if (globalX < width) addRange(globalX, width - globalX, width - globalX);
    return packs;
}

int32_t MP_getHDKernelPackFactor(const char* name, const Params* params)
{
    if (!name || !params) return 0;
    const float v = params->p[1][0];
    int32_t factor = 0;
    static const char* const hd[] = {"MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseLumHD",
                                     "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelHDSharpen",
                                     "MP_calcPixelHDLumSharpen"};
    static const char* const uhd[] = {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseUHD",
                                      "MP_calcPixelUHDLumSharpen"};
    static const char* const u2hd[] = {"MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelDeNoiseU2HD",
                                       "MP_calcPixelU2HDLumSharpen"};
    for (const char* key : hd) {
        if (!keyMatches(key, name)) continue;
        const int32_t q = static_cast<int32_t>(9.0f * v + 0.1f) + 1;
        factor = q <= 2 ? 64 : q <= 4 ? 32 : q <= 6 ? 16 : q <= 8 ? 8 : 4;
    }
    for (const char* key : uhd) {
        if (!keyMatches(key, name)) continue;
        const int32_t q = static_cast<int32_t>(9.0f * v + 0.1f) + 11;
        factor = q <= 3 ? 32 : q <= 6 ? 16 : q <= 10 ? 8 : 4;
    }
    for (const char* key : u2hd) {
        if (!keyMatches(key, name)) continue;
        factor = static_cast<int32_t>(49.0f * v + 1.001f) < 15 ? 16 : 8;
    }
    return factor;
}

uint32_t MP_getPixelPerKernelPack(const char* name, const Params* params)
{
    const int32_t r = static_cast<int32_t>(static_cast<float>(MP_getKernelRadius(name, params)) *
                                           (params ? params->unit_kernel_multiplier : 1.0f));
    int32_t factor = r <= 2     ? 128
                     : r <= 10  ? 112
                     : r <= 20  ? 96
                     : r <= 30  ? 88
                     : r <= 50  ? 80
                     : r <= 70  ? 72
                     : r <= 110 ? 64
                     : r <= 150 ? 56
                     : r <= 250 ? 48
                     : r <= 350 ? 40
                     : r <= 450 ? 36
                                : 32;
    if (r > 2 && params)
        factor = static_cast<int32_t>((params->kernel_exponent + 1.0f) * 0.5f * static_cast<float>(factor));
    const int32_t hd = MP_getHDKernelPackFactor(name, params);
    if (hd > 0) factor = hd;
    factor = std::clamp(factor, 2, 256);
    const int32_t base = std::max(0, MP_UI_GetMaxPixelPerKernelPack());
    return static_cast<uint32_t>(base) * static_cast<uint32_t>(factor);
}

int32_t OpenCLManager::runNDRange(cl_kernel kernel, uint32_t firstRow, uint32_t width, uint32_t rows,
                                  uint32_t pixelsPerPack, cl_command_queue queue,
                                  int32_t progressStep, float progressOffset, float progressScale)
{
    if (MP_UI_GetAbort()) return 0;
    double timer = MP_TimerStart();
    if (!clGetPlatformIDs) return MP_OPENCLERROR;

    const cl_device_type type =
        MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
    cl_platform_id platform = nullptr;
    cl_device_id device = nullptr;
    cl_uint dimensions = 0;
    size_t groupSize = 0;
    if (!checkErr(this, clGetPlatformIDs(1, &platform, nullptr), "clGetPlatformIDs, num_entries"))
        return MP_OPENCLERROR;
    if (!checkErr(this, clGetDeviceIDs(platform, type, 1, &device, nullptr), "clGetDeviceIDs, platforms"))
        return MP_OPENCLERROR;
    if (!checkErr(this, clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions),
                                        &dimensions, nullptr),
                  "max_work_item_dimensions"))
        return MP_OPENCLERROR;
    std::vector<size_t> itemSizes(std::max<cl_uint>(dimensions, 1), 0);
    if (!checkErr(this, clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES,
                                        itemSizes.size() * sizeof(size_t), itemSizes.data(), nullptr),
                  "max_work_item_sizes"))
        return MP_OPENCLERROR;
    if (!checkErr(this, clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize),
                                        &groupSize, nullptr),
                  "max_work_group_size"))
        return MP_OPENCLERROR;

    const std::vector<MP_KernelPack> packs =
        MP_calcKernelPacks(firstRow, width, rows, pixelsPerPack, itemSizes[0], groupSize);
    const double total = static_cast<double>(width) * static_cast<double>(rows);
    double done = 0.0;
    for (const MP_KernelPack& pack : packs) {
        if (MP_UI_GetAbort()) break;
        const size_t offset[2] = {pack.x, pack.row};
        const size_t global[2] = {pack.sizeX, pack.rows};
        const size_t local[2] = {pack.localX, 1};
        cl_event event = nullptr;
        err = clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local,
                                     static_cast<cl_uint>(wait_events.size()),
                                     wait_events.empty() ? nullptr : wait_events.data(), &event);
        if (!checkErr(this, err, "clEnqueueNDRangeKernel")) return MP_OPENCLERROR;
        kernel_events.push_back(event);
        done += static_cast<double>(pack.sizeX) * pack.rows;
        const float fraction = static_cast<float>(done * progressScale / total) + progressOffset;
        if (progressStep >= 0 && MP_TimerElapsedMs(timer) >= 100.0) {
            SendProgressValue(progressStep, fraction);
            timer = MP_TimerStart();
        }
        MP_UI_SetProgress(fraction);
        err = clFinish(queue);
        if (!checkErr(this, err, "clFinish")) return MP_OPENCLERROR;
    }
    return 0;
}

void OpenCLManager::calcKernelWidths(int32_t margin, Params* params)
{
    MP_calcKernelWidths(margin, params);
}

// ------------------------------------------------------------- mode choice

int32_t OpenCLManager::chooseMode(const char* name, double need)
{
    // need < 0 marks the pixel count above the OpenCL limit.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const int32_t cpuKernel = MP_isCPUKernel(name);
    if (need >= 0.0 && cpuKernel == 0) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > need)
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    const int32_t forced = MP_UI_GetCalcForceMode();
    if (forced != 0 && cpuKernel == 0) MP_UI_SetCalcMode(forced);
    return MP_UI_GetCalcMode();
}

// ------------------------------------------------------------ device slots

void OpenCLManager::releaseSlots()
{
    for (int i = 0; i < 2; ++i) {
        if (slot_buffers[i] && clReleaseMemObject) clReleaseMemObject(slot_buffers[i]);
        slot_buffers[i] = nullptr;
        slot_bytes[i] = 0;
    }
    slot_current = false;
    slot_mode = 0;
}

bool OpenCLManager::syncHostSource(uint16_t* source, uint32_t width, uint32_t height, uint32_t srcBpp)
{
    if (!slot_current) return true;
    const size_t bytes = size_t(width) * height * srcBpp;
    cl_command_queue queue = queueOf(slot_mode);
    cl_mem slot = slot_buffers[source_slot];
    if (!source || !slot || !queue || slot_bytes[source_slot] != bytes) {
        // The chain was broken off (another image or device): the caller's
        // host image is the one to work on.
        slot_current = false;
        return true;
    }
    err = clEnqueueReadBuffer(queue, slot, CL_TRUE, 0, bytes, source, 0, nullptr, nullptr);
    const bool ok = checkErr(this, err, "clEnqueueReadBuffer") &&
                    checkErr(this, clFinish(queue), "clFinish");
    if (ok) slot_current = false;
    return ok;
}

bool OpenCLManager::primeSourceSlot(int32_t mode, const uint16_t* source, size_t bytes, size_t dstBytes)
{
    cl_context context = contextOf(mode);
    cl_command_queue queue = queueOf(mode);
    if (!context || !queue || !source) return false;
    if (slot_mode != mode || slot_bytes[source_slot] != bytes || slot_bytes[dest_slot] != dstBytes)
        releaseSlots();
    for (int32_t i : {source_slot, dest_slot}) {
        if (slot_buffers[i]) continue;
        const size_t size = i == source_slot ? bytes : dstBytes;
        slot_buffers[i] = clCreateBuffer(context, CL_MEM_READ_WRITE, size, nullptr, &err);
        if (!checkErr(this, err, "clCreateBuffer")) {
            releaseSlots();
            return false;
        }
        slot_bytes[i] = size;
        slot_mode = mode;
    }
    err = clEnqueueWriteBuffer(queue, slot_buffers[source_slot], CL_TRUE, 0, bytes, source, 0, nullptr,
                               nullptr);
    if (!checkErr(this, err, "clEnqueueWriteBuffer")) return false;
    slot_current = true;
    return true;
}

// ----------------------------------------------------------------- CPU twin

int32_t OpenCLManager::runCPU(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                              uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp,
                              Params* params, int32_t progressStep, float progressOffset,
                              float progressScale, int32_t radius)
{
    // The CPU twin reads the host image: fetch it first if a chained run left
    // the newest copy on the device.
    if (!syncHostSource(source, width, height, srcBpp)) return MP_OPENCLERROR;
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    // The CPU twin's row widths follow the kernel's own radius: unlike the
    // OpenCL margin, a radius of 0 is not raised to one row before scaling.
    const float scaled = static_cast<float>(radius) * params->unit_kernel_multiplier;
    calcKernelWidths(std::max(1, static_cast<int32_t>(scaled)), params);
    params->y_offset = 0;
    return MP_calcPixelByName(name, static_cast<int32_t>(width), static_cast<int32_t>(height), source,
                              destination, static_cast<int32_t>(srcBpp), static_cast<int32_t>(dstBpp),
                              params, progressStep, progressOffset, progressScale);
}

// ----------------------------------------------------------- whole image

int32_t OpenCLManager::runBuffers(const char* nameIn, uint32_t width, uint32_t height,
                                  uint16_t* source, uint16_t* destination, uint32_t srcBpp,
                                  uint32_t dstBpp, Params* params, int32_t progressStep,
                                  float progressOffset, float progressScale, bool uploadSource,
                                  bool readBack)
{
    const std::string kernelName = boundedName(nameIn);
    const char* name = kernelName.c_str();
    if (!params) return MP_ZEROPOINTER;
    if (width == 0 || height == 0) return MP_INVALIDPARAMETER;

    const double pixels = double(width) * double(height);
    const double need = double(srcBpp + dstBpp) * pixels;
    const int32_t mode = chooseMode(name, pixels <= kOpenCLPixelLimit ? need : -1.0);
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    const int32_t radius = MP_getKernelRadius(name, params);

    cl_context context = contextOf(mode);
    cl_command_queue queue = queueOf(mode);
    cl_program program = programOf(mode);
    if (!isOpenCLMode(mode) || !context || !queue || !program || !source || !destination)
        return runCPU(name, width, height, source, destination, srcBpp, dstBpp, params, progressStep,
                      progressOffset, progressScale, radius);

    const size_t srcBytes = size_t(width) * height * srcBpp;
    const size_t dstBytes = size_t(width) * height * dstBpp;
    int32_t failed = 0;

    // Slots made for another device or image size are replaced; a device
    // image of the same size on another device is fetched first.
    if (slot_mode != mode || slot_bytes[source_slot] != srcBytes || slot_bytes[dest_slot] != dstBytes) {
        if (slot_buffers[source_slot] || slot_buffers[dest_slot]) {
            if (!syncHostSource(source, width, height, srcBpp)) return MP_OPENCLERROR;
            releaseSlots();
        }
    }
    const bool upload = uploadSource || !slot_current;

    for (int32_t i : {source_slot, dest_slot}) {
        if (slot_buffers[i]) continue;
        const size_t size = i == source_slot ? srcBytes : dstBytes;
        slot_buffers[i] = clCreateBuffer(context, CL_MEM_READ_WRITE, size, nullptr, &err);
        if (!checkErr(this, err, "clCreateBuffer") || !slot_buffers[i]) {
            failed = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLERROR;
            if (slot_buffers[i]) clReleaseMemObject(slot_buffers[i]);
            slot_buffers[i] = nullptr;
            slot_bytes[i] = 0;
        } else {
            slot_bytes[i] = size;
            slot_mode = mode;
        }
    }
    cl_mem paramsBuffer = clCreateBuffer(context, CL_MEM_READ_ONLY, kParamsBytes, nullptr, &err);
    if (!checkErr(this, err, "clCreateBuffer") || !paramsBuffer)
        failed = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLERROR;

    releaseEvents(wait_events);
    releaseEvents(kernel_events);
    if (!failed) {
        cl_event sourceEvent = nullptr;
        cl_event paramsEvent = nullptr;
        if (upload) {
            err = clEnqueueWriteBuffer(queue, slot_buffers[source_slot], CL_FALSE, 0, srcBytes, source,
                                       0, nullptr, &sourceEvent);
            if (!checkErr(this, err, "clEnqueueWriteBuffer")) failed = MP_OPENCLERROR;
        }
        err = clEnqueueWriteBuffer(queue, paramsBuffer, CL_FALSE, 0, kParamsBytes, params, 0, nullptr,
                                   &paramsEvent);
        if (!checkErr(this, err, "clEnqueueWriteBuffer")) failed = MP_OPENCLERROR;
        if (sourceEvent) wait_events.push_back(sourceEvent);
        if (paramsEvent) wait_events.push_back(paramsEvent);
    }
    // From here the host copy and the source slot agree (or the upload failed
    // and the host copy is the one to use).
    if (upload) slot_current = false;

    cl_kernel kernel = nullptr;
    if (!failed) {
        kernel = clCreateKernel(program, name, &err);
        if (!checkErr(this, err, "clCreateKernel") || !kernel) failed = MP_OPENCLERROR;
    }
    if (!failed) {
        const cl_uint w = width;
        const cl_uint h = height;
        const bool ok = checkErr(this, clSetKernelArg(kernel, 0, sizeof(w), &w), "clSetKernelArg") &&
                        checkErr(this, clSetKernelArg(kernel, 1, sizeof(h), &h), "clSetKernelArg") &&
                        checkErr(this, clSetKernelArg(kernel, 2, sizeof(cl_mem), &slot_buffers[source_slot]),
                                 "clSetKernelArg") &&
                        checkErr(this, clSetKernelArg(kernel, 3, sizeof(cl_mem), &slot_buffers[dest_slot]),
                                 "clSetKernelArg") &&
                        checkErr(this, clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramsBuffer),
                                 "clSetKernelArg");
        if (!ok) failed = MP_OPENCLERROR;
    }
    if (!failed && runNDRange(kernel, 0, width, height, MP_getPixelPerKernelPack(name, params), queue,
                              progressStep, progressOffset, progressScale) != 0)
        failed = MP_OPENCLERROR;

    const bool aborted = MP_UI_GetAbort() != 0;
    if (!aborted && !failed && readBack) {
        err = clEnqueueReadBuffer(queue, slot_buffers[dest_slot], CL_FALSE, 0, dstBytes, destination,
                                  static_cast<cl_uint>(kernel_events.size()),
                                  kernel_events.empty() ? nullptr : kernel_events.data(), nullptr);
        if (!checkErr(this, err, "clEnqueueReadBuffer")) failed = MP_OPENCLERROR;
    }
    if (!checkErr(this, clFlush(queue), "clFlush")) failed = MP_OPENCLERROR;
    if (!checkErr(this, clFinish(queue), "clFinish")) failed = MP_OPENCLERROR;
    if (kernel) clReleaseKernel(kernel);
    releaseEvents(wait_events);
    releaseEvents(kernel_events);
    if (paramsBuffer) clReleaseMemObject(paramsBuffer);

    if (failed) {
        // The source slot still holds this call's input; the CPU twin below
        // fetches it when the host copy is older.
    } else if (readBack) {
        releaseSlots();
    } else if (!aborted) {
        source_slot = (source_slot + 1) % 2;  // (x - 1) mod 2 of two slots
        dest_slot = (dest_slot + 1) % 2;
        slot_current = true;
    }
    if (!failed) return 0;
    return runCPU(name, width, height, source, destination, srcBpp, dstBpp, params, progressStep,
                  progressOffset, progressScale, radius);
}

// ------------------------------------------------------------------ stripes

int32_t OpenCLManager::runStripes(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                                  uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp,
                                  Params* params, int32_t progressStep, float progressOffset,
                                  float progressScale, int32_t margin)
{
    const int32_t mode = MP_UI_GetCalcMode();
    cl_context context = contextOf(mode);
    cl_command_queue queue = queueOf(mode);
    cl_program program = programOf(mode);
    if (!context || !queue || !program || !source || !destination) return MP_OPENCLERROR;

    const size_t srcRow = size_t(width) * srcBpp;
    const size_t dstRow = size_t(width) * dstBpp;
    auto* scratch = static_cast<unsigned char*>(MP_GetScratchBuffer(int64_t(height) * int64_t(dstRow)));
    if (!scratch) return MP_OUTOFMEMORY;

    const size_t stripeRows = size_t(2) * margin + MP_KERNELSTRIPE_HEIGHT;
    int32_t failed = 0;
    auto create = [&](cl_mem_flags flags, size_t bytes) -> cl_mem {
        cl_mem m = clCreateBuffer(context, flags, bytes, nullptr, &err);
        if (!checkErr(this, err, "clCreateBuffer") || !m) {
            if (!failed) failed = err == CL_MEM_OBJECT_ALLOCATION_FAILURE ? MP_OUTOFMEMORY : MP_OPENCLERROR;
            if (m) clReleaseMemObject(m);
            return nullptr;
        }
        return m;
    };
    cl_mem stripeSource = create(CL_MEM_READ_ONLY, stripeRows * srcRow);
    cl_mem stripeDest = create(CL_MEM_WRITE_ONLY, stripeRows * dstRow);
    cl_mem paramsBuffer = create(CL_MEM_READ_ONLY, kParamsBytes);

    cl_kernel kernel = nullptr;
    if (!failed) {
        kernel = clCreateKernel(program, name, &err);
        if (!checkErr(this, err, "clCreateKernel") || !kernel) failed = MP_OPENCLERROR;
    }
    const uint32_t pixelsPerPack = MP_getPixelPerKernelPack(name, params);
    const auto* src = reinterpret_cast<const unsigned char*>(source);
    for (int64_t s = 0; s < int64_t(height) && !failed && !MP_UI_GetAbort(); s += MP_KERNELSTRIPE_HEIGHT) {
        const int64_t top = std::max<int64_t>(0, s - margin);
        const int64_t bottom = std::min<int64_t>(height, s + MP_KERNELSTRIPE_HEIGHT + margin);
        const int64_t resultEnd = std::min<int64_t>(height, s + MP_KERNELSTRIPE_HEIGHT);
        const cl_uint bufferRows = static_cast<cl_uint>(bottom - top);
        const uint32_t resultRows = static_cast<uint32_t>(resultEnd - s);
        const uint32_t firstResult = static_cast<uint32_t>(s - top);
        params->y_offset = static_cast<int32_t>(top);

        releaseEvents(wait_events);
        releaseEvents(kernel_events);
        cl_event sourceEvent = nullptr;
        cl_event paramsEvent = nullptr;
        err = clEnqueueWriteBuffer(queue, stripeSource, CL_FALSE, 0, bufferRows * srcRow,
                                   src + size_t(top) * srcRow, 0, nullptr, &sourceEvent);
        if (!checkErr(this, err, "clEnqueueWriteBuffer")) failed = MP_OPENCLERROR;
        if (sourceEvent) wait_events.push_back(sourceEvent);
        if (!failed) {
            err = clEnqueueWriteBuffer(queue, paramsBuffer, CL_FALSE, 0, kParamsBytes, params, 0, nullptr,
                                       &paramsEvent);
            if (!checkErr(this, err, "clEnqueueWriteBuffer")) failed = MP_OPENCLERROR;
            if (paramsEvent) wait_events.push_back(paramsEvent);
        }
        if (!failed) {
            const cl_uint w = width;
            const bool ok =
                checkErr(this, clSetKernelArg(kernel, 0, sizeof(w), &w), "clSetKernelArg") &&
                checkErr(this, clSetKernelArg(kernel, 1, sizeof(bufferRows), &bufferRows), "clSetKernelArg") &&
                checkErr(this, clSetKernelArg(kernel, 2, sizeof(cl_mem), &stripeSource), "clSetKernelArg") &&
                checkErr(this, clSetKernelArg(kernel, 3, sizeof(cl_mem), &stripeDest), "clSetKernelArg") &&
                checkErr(this, clSetKernelArg(kernel, 4, sizeof(cl_mem), &paramsBuffer), "clSetKernelArg");
            if (!ok) failed = MP_OPENCLERROR;
        }
        if (!failed && runNDRange(kernel, firstResult, width, resultRows, pixelsPerPack, queue, -1, 0.0f,
                                  0.0f) != 0)
            failed = MP_OPENCLERROR;
        if (!failed && !MP_UI_GetAbort()) {
            err = clEnqueueReadBuffer(queue, stripeDest, CL_FALSE, size_t(firstResult) * dstRow,
                                      size_t(resultRows) * dstRow, scratch + size_t(s) * dstRow,
                                      static_cast<cl_uint>(kernel_events.size()),
                                      kernel_events.empty() ? nullptr : kernel_events.data(), nullptr);
            if (!checkErr(this, err, "clEnqueueReadBuffer")) failed = MP_OPENCLERROR;
        }
        // Always drain the queue: the next stripe reuses the buffers and the
        // host rows must not be read after we return.
        if (!checkErr(this, clFlush(queue), "clFlush")) failed = MP_OPENCLERROR;
        if (!checkErr(this, clFinish(queue), "clFinish")) failed = MP_OPENCLERROR;
        const float fraction =
            static_cast<float>(s + MP_KERNELSTRIPE_HEIGHT) * progressScale / static_cast<float>(height) +
            progressOffset;
        reportFraction(progressStep, fraction);
    }
    if (!failed && !MP_UI_GetAbort()) std::memcpy(destination, scratch, size_t(height) * dstRow);

    if (kernel) clReleaseKernel(kernel);
    releaseEvents(wait_events);
    releaseEvents(kernel_events);
    for (cl_mem m : {stripeSource, stripeDest, paramsBuffer})
        if (m) clReleaseMemObject(m);
    params->y_offset = 0;
    return failed;
}

// ----------------------------------------------------------------- executor

int32_t OpenCLManager::executeKernel(const char* nameIn, uint32_t width, uint32_t height,
                                     uint16_t* source, uint16_t* destination, uint32_t srcBpp,
                                     uint32_t dstBpp, Params* params, int32_t progressStep,
                                     float progressOffset, float progressScale, bool uploadSource,
                                     bool readBack)
{
    if (MP_UI_GetAbort()) return 0;
    MP_StopwatchStart();
    // A caller that uploads says its host image is the current one.
    if (uploadSource) slot_current = false;
    const std::string kernelName = boundedName(nameIn);
    const char* name = kernelName.c_str();
    if (!params) return MP_ZEROPOINTER;
    // Nothing to compute, and the pack and progress arithmetic divides by both.
    if (width == 0 || height == 0) return MP_INVALIDPARAMETER;

    params->videoposinseconds = MP_UI_GetFrameTime();
    params->videodurationinseconds = MP_UI_GetVideoDurationInSeconds();
    if (MP_isKernelActive(name, params) == 0) return 0;

    params->geometry_needed = 0;
    const int32_t geometryRow = MP_getGeometryParamRow(name);
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER) {
        for (int32_t k = 0; k < MP_MAX_GEOMETRY_SETS; ++k)
            if (params->p[geometryRow][8 * k] != 0.0f) params->geometry_needed = k + 1;
    }
    const int32_t splineRow = MP_getSplineParamRow(name);
    if (splineRow >= 0 && splineRow < MP_MAX_PARAMETER) {
        const float* r = params->p[splineRow];
        MP_calcSplineCoefficients(r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                                  r[11], params);
    }
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params->width = static_cast<int32_t>(width);
    params->height = static_cast<int32_t>(height);
    params->y_offset = 0;

    const int32_t radius = MP_getKernelRadius(name, params);
    const int32_t r1 = std::max(1, radius);
    const double pixels = double(width) * double(height);
    const double stripeNeed = double(srcBpp + dstBpp) * (r1 + kMarginAllowance) * 2.0 * double(width);
    chooseMode(name, pixels <= kOpenCLPixelLimit ? stripeNeed : -1.0);

    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    params->anim_count = MP_UI_GetAnimCount();
    const float loopstep = MP_getLoopstepFactor(name) * MP_UI_GetGlobalLoopstepFactor() * kLoopstepBase;
    params->gpu_loopstep_mulitplier = loopstep;
    params->cpu_loopstep_mulitplier = loopstep;
    const int32_t margin = marginOf(radius);
    calcKernelWidths(margin, params);

    int32_t result = 0;
    const char* way = "komplett";
    const int32_t mode = MP_UI_GetCalcMode();
    const bool whole = double(height) < double(margin) + MP_KERNELSTRIPE_HEIGHT ||
                       MP_isKernelUnsplittable(name) != 0 ||
                       MP_UI_GetMaxMemAllocSize(mode) * kWholeImageShare > double(srcBpp + dstBpp) * pixels;
    if (whole) {
        result = runBuffers(name, width, height, source, destination, srcBpp, dstBpp, params, progressStep,
                            progressOffset, progressScale, uploadSource, readBack);
    } else {
        way = "zerlegt";
        bool cpu = !isOpenCLMode(mode);
        if (!cpu) {
            // Stripes read the host image.
            if (!syncHostSource(source, width, height, srcBpp)) {
                result = MP_OPENCLERROR;
            } else if (runStripes(name, width, height, source, destination, srcBpp, dstBpp, params,
                                  progressStep, progressOffset, progressScale, margin) != 0) {
                cpu = true;
            }
        }
        if (cpu) {
            way = "komplett";
            result = runCPU(name, width, height, source, destination, srcBpp, dstBpp, params, progressStep,
                            progressOffset, progressScale, radius);
        }
    }

    MP_Log("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_StopwatchElapsedMs(), name,
           modeName(MP_UI_GetCalcMode()), way, margin, MP_KERNELSTRIPE_HEIGHT, result);
    return result;
}
