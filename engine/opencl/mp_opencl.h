#pragma once
// The engine's OpenCL back end: the runtime library loaded at run time, the
// devices with their contexts, queues and built programs, the kernel executor
// with its device slots, the pack enqueuing and the per-kernel CPU flags.
//
// Only OpenCL types come from the system header; the library itself is never
// linked, so the program starts without any OpenCL runtime installed.
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/mp_params.h"

class OpenCLManager;
extern OpenCLManager* g_OpenCLManager;

// Status 0: true. Otherwise logs "ERROR checkErr: <name> (<status>)" and
// returns false; the status is not stored.
bool checkErr(OpenCLManager* manager, cl_int status, const char* name);
// Like checkErr, then logs the program's build log for the device.
bool checkBuildErr(OpenCLManager* manager, cl_int status, const char* name, cl_device_id device,
                   cl_program program);
// Logs "SUCCESS checkFuncPtr: ..." or "ERROR checkFuncPtr: ..."; true when present.
bool checkFuncPtr(OpenCLManager* manager, const void* pointer, const char* name);

// Pixels per enqueue of a kernel, and the quality factor of the HD de-noise and
// sharpen kernels (0 for every other kernel).
uint32_t MP_getPixelPerKernelPack(const char* name, const Params* params);
int32_t MP_getHDKernelPackFactor(const char* name, const Params* params);

// One two-dimensional range of runNDRange.
struct MP_KernelPack {
    uint32_t x;      // global offset x
    uint32_t row;    // global offset y
    uint32_t sizeX;  // global size x
    uint32_t rows;   // global size y
    uint32_t localX; // local size x (local size y is 1)
};
// The ranges runNDRange enqueues, in order: full work-groups over the main
// columns in packs of rows, then the remaining columns on the right.
// maxItemSize0 and maxGroupSize are the device's limits (the group size is
// capped at 256). Empty for an empty area.
std::vector<MP_KernelPack> MP_calcKernelPacks(uint32_t firstRow, uint32_t width, uint32_t rows,
                                              uint32_t pixelsPerPack, size_t maxItemSize0,
                                              size_t maxGroupSize);

// Start counter of the kernel speed check ("forceCPU_MP_loaded" of kernel.ini).
void MP_SetKernelIniCounter(uint32_t counter);
uint32_t MP_GetKernelIniCounter();
// Path of kernel.ini in the per-user folder.
std::string MP_KernelIniPath();

class OpenCLManager {
public:
    static OpenCLManager* instance();
    static void release();

    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager&) = delete;
    OpenCLManager& operator=(const OpenCLManager&) = delete;

    bool loadLibrary();
    int32_t setMaxMemAllocSize(int32_t mode);
    int32_t init(int32_t mode);
    void calcPixelPerKernelPack();

    // The complete program text: the definition lines in front of the kernel
    // source (and of the extra source, if any).
    std::string programSource() const;
    // OpenCL C version of the device as init() read it; empty before.
    std::string GetOpenCLVersion() const { return device_opencl_version; }
    // Test kernels appended to the kernel source by the next init().
    void setExtraProgramSource(const std::string& text) { extra_source = text; }

    int32_t executeKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                          uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp, Params* params,
                          int32_t progressStep, float progressOffset, float progressScale,
                          bool uploadSource, bool readBack);
    int32_t runBuffers(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                       uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp, Params* params,
                       int32_t progressStep, float progressOffset, float progressScale,
                       bool uploadSource, bool readBack);
    int32_t runNDRange(cl_kernel kernel, uint32_t firstRow, uint32_t width, uint32_t rows,
                       uint32_t pixelsPerPack, cl_command_queue queue, int32_t progressStep,
                       float progressOffset, float progressScale);
    void calcKernelWidths(int32_t margin, Params* params);

    bool loadKernelIni();
    void saveKernelIni();
    void compareKernelSpeeds();
    int32_t compareKernelSpeed(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                               uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp,
                               Params* params, bool uploadSource, bool readBack, double copyTime);

    // Handles of a mode (2 OpenCL CPU device, 3 GPU); null for other modes.
    cl_context contextOf(int32_t mode) const;
    cl_command_queue queueOf(int32_t mode) const;
    cl_program programOf(int32_t mode) const;

    // Whether the source slot holds a newer image than the host (a chained run
    // left its result on the device).
    bool deviceHoldsImage() const { return slot_current; }

    cl_int err = 0;
    cl_context cpu_context = nullptr;
    cl_command_queue cpu_command_queue = nullptr;
    cl_program cpu_program = nullptr;
    cl_context gpu_context = nullptr;
    cl_command_queue gpu_command_queue = nullptr;
    cl_program gpu_program = nullptr;
    cl_mem slot_buffers[2] = {nullptr, nullptr};
    int32_t source_slot = 0;
    int32_t dest_slot = 1;
    std::vector<cl_event> wait_events;
    std::vector<cl_event> kernel_events;
    std::string device_opencl_version;
    void* opencl_library = nullptr;

    // Entry points, resolved by name in this order.
    cl_int (*clGetPlatformIDs)(cl_uint, cl_platform_id*, cl_uint*) = nullptr;
    cl_int (*clGetPlatformInfo)(cl_platform_id, cl_platform_info, size_t, void*, size_t*) = nullptr;
    cl_int (*clGetDeviceIDs)(cl_platform_id, cl_device_type, cl_uint, cl_device_id*, cl_uint*) = nullptr;
    cl_int (*clGetDeviceInfo)(cl_device_id, cl_device_info, size_t, void*, size_t*) = nullptr;
    cl_context (*clCreateContext)(const cl_context_properties*, cl_uint, const cl_device_id*,
                                  void (*)(const char*, const void*, size_t, void*), void*,
                                  cl_int*) = nullptr;
    cl_int (*clReleaseContext)(cl_context) = nullptr;
    cl_program (*clCreateProgramWithSource)(cl_context, cl_uint, const char**, const size_t*,
                                            cl_int*) = nullptr;
    cl_int (*clBuildProgram)(cl_program, cl_uint, const cl_device_id*, const char*,
                             void (*)(cl_program, void*), void*) = nullptr;
    cl_int (*clGetProgramBuildInfo)(cl_program, cl_device_id, cl_program_build_info, size_t, void*,
                                    size_t*) = nullptr;
    cl_int (*clReleaseProgram)(cl_program) = nullptr;
    cl_command_queue (*clCreateCommandQueue)(cl_context, cl_device_id, cl_command_queue_properties,
                                             cl_int*) = nullptr;
    cl_int (*clReleaseCommandQueue)(cl_command_queue) = nullptr;
    cl_int (*clEnqueueWriteBuffer)(cl_command_queue, cl_mem, cl_bool, size_t, size_t, const void*,
                                   cl_uint, const cl_event*, cl_event*) = nullptr;
    cl_int (*clEnqueueReadBuffer)(cl_command_queue, cl_mem, cl_bool, size_t, size_t, void*, cl_uint,
                                  const cl_event*, cl_event*) = nullptr;
    cl_mem (*clCreateBuffer)(cl_context, cl_mem_flags, size_t, void*, cl_int*) = nullptr;
    cl_int (*clReleaseMemObject)(cl_mem) = nullptr;
    cl_kernel (*clCreateKernel)(cl_program, const char*, cl_int*) = nullptr;
    cl_int (*clSetKernelArg)(cl_kernel, cl_uint, size_t, const void*) = nullptr;
    cl_int (*clEnqueueNDRangeKernel)(cl_command_queue, cl_kernel, cl_uint, const size_t*,
                                     const size_t*, const size_t*, cl_uint, const cl_event*,
                                     cl_event*) = nullptr;
    cl_int (*clReleaseKernel)(cl_kernel) = nullptr;
    cl_int (*clFlush)(cl_command_queue) = nullptr;
    cl_int (*clFinish)(cl_command_queue) = nullptr;
    // Not one of the 22: resolved when present so that the events of the
    // enqueues are given back; without it they are dropped as before.
    cl_int (*clReleaseEvent)(cl_event) = nullptr;

private:
    int32_t chooseMode(const char* name, double need);
    int32_t runCPU(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                   uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp, Params* params,
                   int32_t progressStep, float progressOffset, float progressScale, int32_t radius);
    int32_t runStripes(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                       uint16_t* destination, uint32_t srcBpp, uint32_t dstBpp, Params* params,
                       int32_t progressStep, float progressOffset, float progressScale,
                       int32_t margin);
    // Copies a device-held image back into `source` before a run that reads
    // the host image; false when that copy failed.
    bool syncHostSource(uint16_t* source, uint32_t width, uint32_t height, uint32_t srcBpp);
    // Releases both slots (the device image is dropped).
    void releaseSlots();
    // Makes the mode's source slot hold `source` (used by the speed check
    // outside its timed runs).
    bool primeSourceSlot(int32_t mode, const uint16_t* source, size_t bytes, size_t dstBytes);
    void releaseEvents(std::vector<cl_event>& events);

    std::string extra_source;
    // Device slot bookkeeping: which device and sizes the slots were made for,
    // and whether the source slot holds the newest image.
    int32_t slot_mode = 0;
    size_t slot_bytes[2] = {0, 0};
    bool slot_current = false;
};
