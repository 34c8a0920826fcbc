#include "engine/opencl/mp_opencl.h"

#include <dlfcn.h>

#include <QFile>
#include <QString>

#include <cstring>
#include <memory>

#include "engine/mp_log.h"
#include "engine/mp_values.h"

// The kernel source is compiled into this static library as a Qt resource;
// it must be registered explicitly.
static void initKernelResource()
{
    static bool done = false;
    if (done) return;
    Q_INIT_RESOURCE(brivex_kernels);
    done = true;
}

OpenCLManager* g_OpenCLManager = nullptr;

namespace {

constexpr const char* kSeparator = "_____________________________________________________________";

// Library file names behind the base name "OpenCL": the ICD loader first.
constexpr const char* kLibraryNames[] = {"libOpenCL.so.1", "libOpenCL.so"};

// Definition lines put in front of the kernel source, in this order.
constexpr const char* kDefinitions[] = {
    "FEATURE_FILTERLIST_LAYEREFFECT",   "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2", "FEATURE_FILTERLIST_GEOMETRY",
    "CL_DISABLE_PixelTMfattal",         "CL_DISABLE_PixelTMmeanlog",
    "CL_DISABLE_PixelTMmeanexp",        "CL_DISABLE_PixelTMsigmoid",
    "CL_DISABLE_PixelTMmeandiff",       "CL_DISABLE_PixelTMmeanlin",
    "CL_DISABLE_PixelTMgradlum",        "CL_DISABLE_PixelTMconstgradlum",
    "CL_DISABLE_PixelTMlummeangrad",    "CL_DISABLE_PixelTMintense",
    "CL_DISABLE_PixelRadialBlur",       "CL_DISABLE_PixelDirSharpen",
    "CL_DISABLE_PixelDirBlur",          "CL_DISABLE_PixelRotate",
    "CL_DISABLE_PixelAddReflector",     "CL_DISABLE_PixelWaxPaint",
    "CL_DISABLE_PixelLightTuner",       "CL_DISABLE_PixelTiltShift",
    "CL_DISABLE_PixelFocus",            "CL_DISABLE_PixelUHDLumSharpen",
    "CL_DISABLE_PixelU2HDLumSharpen",   "CL_DISABLE_PixelHDSharpen",
    "CL_DISABLE_PixelSharpen",          "CL_DISABLE_PixelImageBloom",
    "CL_DISABLE_PixelSkySmooth",        "CL_DISABLE_PixelColorSmooth",
    "CL_DISABLE_PixelDeNoiseFlatten",   "CL_DISABLE_PixelDeNoiseColor",
    "CL_DISABLE_PixelColorContrast",    "CL_DISABLE_PixelLocalContour",
    "CL_DISABLE_PixelBalanceChroma",    "CL_DISABLE_PixelLocalContrast",
    "CL_DISABLE_PixelVeilingGlare",     "CL_DISABLE_PixelImageSmooth",
    "CL_DISABLE_PixelChannelSmooth",    "CL_DISABLE_PixelColorPencilPaint",
    "CL_DISABLE_PixelComicPaint",       "CL_DISABLE_PixelColorIntensity",
    "CL_DISABLE_PixelLocalWhitebalance", "CL_DISABLE_PixelDeNoiseVariance",
    "CL_DISABLE_PixelDeNoiseLumIterHD", "CL_DISABLE_PixelDeNoiseMedian",
    "CL_DISABLE_PixelDeNoiseLumUHD",    "CL_DISABLE_PixelDeNoiseLumU2HD",
    "CL_DISABLE_PixelDeNoiseHD",        "CL_DISABLE_PixelDeNoiseUHD",
    "CL_DISABLE_PixelDeNoiseU2HD",      "CL_DISABLE_PixelOilpaint",
    "CL_DISABLE_PixelArtworkEnhance",   "CL_DISABLE_PixelColorEnhance",
    "CL_DISABLE_PixelEnhance",          "CL_DISABLE_PixelMandelbrot",
};
static_assert(std::size(kDefinitions) == 56);

cl_device_type deviceTypeOf(int32_t mode)
{
    return mode == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
}

template <class F>
bool resolve(OpenCLManager* m, F& pointer, const char* name)
{
    pointer = reinterpret_cast<F>(dlsym(m->opencl_library, name));
    return checkFuncPtr(m, reinterpret_cast<const void*>(pointer), name);
}

}  // namespace

bool checkErr(OpenCLManager*, cl_int status, const char* name)
{
    if (status == CL_SUCCESS) return true;
    MP_Log("ERROR checkErr: %s (%d)\n", name, static_cast<int>(status));
    return false;
}

bool checkBuildErr(OpenCLManager* manager, cl_int status, const char* name, cl_device_id device,
                   cl_program program)
{
    if (status == CL_SUCCESS) return true;
    MP_Log("ERROR checkBuildErr: %s (%d)\n", name, static_cast<int>(status));
    if (manager && manager->clGetProgramBuildInfo && program) {
        size_t size = 0;
        manager->clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
        std::unique_ptr<char[]> text(new (std::nothrow) char[size + 1]());
        if (text) {
            manager->clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, text.get(),
                                           nullptr);
            MP_Log("%s\n", text.get());
        }
    }
    return false;
}

bool checkFuncPtr(OpenCLManager*, const void* pointer, const char* name)
{
    MP_Log("%scheckFuncPtr: %s %p\n", pointer ? "SUCCESS " : "ERROR ", name, pointer);
    return pointer != nullptr;
}

OpenCLManager* OpenCLManager::instance()
{
    if (!g_OpenCLManager) g_OpenCLManager = new OpenCLManager();
    return g_OpenCLManager;
}

void OpenCLManager::release()
{
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

OpenCLManager::OpenCLManager()
{
    wait_events.reserve(256);
    kernel_events.reserve(1024);
}

OpenCLManager::~OpenCLManager()
{
    if (opencl_library) {
        releaseEvents(wait_events);
        releaseEvents(kernel_events);
        releaseSlots();
        if (cpu_program) checkErr(this, clReleaseProgram(cpu_program), "clReleaseProgram");
        if (cpu_command_queue)
            checkErr(this, clReleaseCommandQueue(cpu_command_queue), "clReleaseCommandQueue");
        if (cpu_context) checkErr(this, clReleaseContext(cpu_context), "clReleaseContext");
        if (gpu_program) checkErr(this, clReleaseProgram(gpu_program), "clReleaseProgram");
        if (gpu_command_queue)
            checkErr(this, clReleaseCommandQueue(gpu_command_queue), "clReleaseCommandQueue");
        if (gpu_context) checkErr(this, clReleaseContext(gpu_context), "clReleaseContext2");
        // The runtime stays loaded: drivers often do not survive being unloaded.
    }
}

bool OpenCLManager::loadLibrary()
{
    if (!opencl_library) {
        for (const char* file : kLibraryNames) {
            opencl_library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
            if (opencl_library) break;
        }
    }
    if (!opencl_library) {
        MP_Log("OpenCL.dll could not be loaded\n");
        return false;
    }
    MP_Log("OpenCL.dll loaded\n");
    const bool ok = resolve(this, clGetPlatformIDs, "clGetPlatformIDs") &&
                    resolve(this, clGetPlatformInfo, "clGetPlatformInfo") &&
                    resolve(this, clGetDeviceIDs, "clGetDeviceIDs") &&
                    resolve(this, clGetDeviceInfo, "clGetDeviceInfo") &&
                    resolve(this, clCreateContext, "clCreateContext") &&
                    resolve(this, clReleaseContext, "clReleaseContext") &&
                    resolve(this, clCreateProgramWithSource, "clCreateProgramWithSource") &&
                    resolve(this, clBuildProgram, "clBuildProgram") &&
                    resolve(this, clGetProgramBuildInfo, "clGetProgramBuildInfo") &&
                    resolve(this, clReleaseProgram, "clReleaseProgram") &&
                    resolve(this, clCreateCommandQueue, "clCreateCommandQueue") &&
                    resolve(this, clReleaseCommandQueue, "clReleaseCommandQueue") &&
                    resolve(this, clEnqueueWriteBuffer, "clEnqueueWriteBuffer") &&
                    resolve(this, clEnqueueReadBuffer, "clEnqueueReadBuffer") &&
                    resolve(this, clCreateBuffer, "clCreateBuffer") &&
                    resolve(this, clReleaseMemObject, "clReleaseMemObject") &&
                    resolve(this, clCreateKernel, "clCreateKernel") &&
                    resolve(this, clSetKernelArg, "clSetKernelArg") &&
                    resolve(this, clEnqueueNDRangeKernel, "clEnqueueNDRangeKernel") &&
                    resolve(this, clReleaseKernel, "clReleaseKernel") &&
                    resolve(this, clFlush, "clFlush") && resolve(this, clFinish, "clFinish");
    clReleaseEvent = reinterpret_cast<cl_int (*)(cl_event)>(dlsym(opencl_library, "clReleaseEvent"));
    return ok;
}

int32_t OpenCLManager::setMaxMemAllocSize(int32_t mode)
{
    const cl_device_type type = deviceTypeOf(mode);
    MP_Log("%s\n", kSeparator);
    MP_Log("OpenCLManager::setMaxMemAllocSize\n");
    MP_UI_SetMaxMemAllocSize(mode, 0.0);
    MP_Log("Device Type: %llu\n", static_cast<unsigned long long>(type));
    if (!clGetPlatformIDs) return -1;

    cl_uint num_platforms = 0;
    MP_Log("call clGetPlatformIDs(0, NULL, &num_platforms)\n");
    err = clGetPlatformIDs(0, nullptr, &num_platforms);
    MP_Log("%d - num_platforms:%u\n", static_cast<int>(err), num_platforms);
    if (!checkErr(this, err, "clGetPlatformIDs")) return -1;

    cl_platform_id platforms[2] = {};
    MP_Log("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    err = clGetPlatformIDs(2, platforms, &num_platforms);
    MP_Log("%d\n", static_cast<int>(err));
    if (!checkErr(this, err, "clGetPlatformIDs")) return -1;

    cl_device_id devices[2] = {};
    cl_uint num_devices = 0;
    MP_Log("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    err = clGetDeviceIDs(platforms[0], type, 2, devices, &num_devices);
    MP_Log("%d\n", static_cast<int>(err));
    if (!checkErr(this, err, "clGetDeviceIDs")) return -1;

    cl_bool available = CL_FALSE;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    MP_Log("%d\n", static_cast<int>(err));
    if (!checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_AVAILABLE")) return -1;
    cl_bool compileravailable = CL_FALSE;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE  , sizeof(compileravailable), "
           "&compileravailable, NULL)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compileravailable),
                          &compileravailable, nullptr);
    MP_Log("%d\n", static_cast<int>(err));
    if (!checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE ")) return -1;
    if (!available || !compileravailable) return 0;

    cl_ulong max_mem_alloc_size = 0;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size), "
           "&max_mem_alloc_size, NULL)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(max_mem_alloc_size),
                          &max_mem_alloc_size, nullptr);
    MP_Log("%d\n", static_cast<int>(err));
    if (!checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE")) return -1;
    char device_version[512] = {};
    size_t device_version_size_ret = 0;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version), device_version, "
           "&device_version_size_ret)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(device_version) - 1, device_version,
                          &device_version_size_ret);
    MP_Log("%d\n", static_cast<int>(err));
    if (!checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_VERSION")) return -1;

    if (std::strncmp(device_version, "OpenCL 1.0", 10) == 0) return -1;
    MP_UI_SetMaxMemAllocSize(mode, static_cast<double>(max_mem_alloc_size) - 131072.0);
    return 0;
}

std::string OpenCLManager::programSource() const
{
    initKernelResource();
    std::string text;
    QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        text = QString::fromUtf8(file.readAll()).toStdString();
    } else {
        MP_Log("ERROR checkErr: %s (%d)\n", "MP_calc.cl", -1);
    }
    text += extra_source;
    // Each definition goes in front of everything so far: the last one ends
    // up first.
    std::string prelude;
    for (auto it = std::rbegin(kDefinitions); it != std::rend(kDefinitions); ++it) {
        prelude += "#define ";
        prelude += *it;
        prelude += " \r\n";
    }
    return prelude + text;
}

int32_t OpenCLManager::init(int32_t mode)
{
    if (mode != MP_CALCMODE_OPENCL_CPU && mode != MP_CALCMODE_OPENCL_GPU) return -1;
    const bool cpu = mode == MP_CALCMODE_OPENCL_CPU;
    const cl_device_type type = deviceTypeOf(mode);
    const double start = MP_TimerStart();
    int32_t result = 0;
    MP_Log("%s\n", kSeparator);
    MP_Log("OpenCLManager::init\n");
    MP_Log("Initializing OpenCL: %s\n", cpu ? "CPU" : "GPU");
    if (!clGetPlatformIDs) {
        MP_Log("%.0f ms - OpenCL Init\n", MP_TimerElapsedMs(start));
        return -1;
    }

    cl_platform_id platforms[2] = {};
    cl_uint num_platforms = 0;
    MP_Log("call clGetPlatformIDs(num_entries, platforms, &num_platforms)\n");
    err = clGetPlatformIDs(2, platforms, &num_platforms);
    checkErr(this, err, "clGetPlatformIDs");

    for (cl_uint i = 0; i < 5; ++i) {
        char param_value[512] = {};
        size_t param_value_size_ret = 0;
        MP_Log("call clGetPlatformInfo(platforms[0], 0x0900+%u, sizeof(param_value), param_value, "
               "&param_value_size_ret)\n", i);
        err = clGetPlatformInfo(platforms[0], 0x0900 + i, sizeof(param_value) - 1, param_value,
                                &param_value_size_ret);
        if (checkErr(this, err, "clGetPlatformInfo")) MP_Log("%s\n", param_value);
    }

    cl_device_id devices[2] = {};
    cl_uint num_devices = 0;
    MP_Log("call clGetDeviceIDs(platforms[0], device_type, num_entries, devices, &num_devices)\n");
    err = clGetDeviceIDs(platforms[0], type, 2, devices, &num_devices);
    if (!checkErr(this, err, "clGetDeviceIDs") || !(MP_UI_GetMaxMemAllocSize(mode) > 0.0)) {
        MP_Log("%.0f ms - OpenCL Init\n", MP_TimerElapsedMs(start));
        return -1;
    }

    cl_uint compute_units = 0;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(compute_units),
                          &compute_units, nullptr);
    if (checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS"))
        MP_Log("Compute units: %u\n", compute_units);

    cl_uint dimensions = 0;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dimensions),
                          &dimensions, nullptr);
    if (checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS"))
        MP_Log("Max. workitem dimensions: %u\n", dimensions);

    if (dimensions > 0 && dimensions <= 64) {
        std::vector<size_t> sizes(dimensions, 0);
        MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES, ...)\n");
        err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_ITEM_SIZES,
                              sizes.size() * sizeof(size_t), sizes.data(), nullptr);
        if (checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES")) {
            std::string joined;
            for (size_t i = 0; i < sizes.size(); ++i) {
                if (i) joined += "/";
                joined += std::to_string(sizes[i]);
            }
            MP_Log("Max. workitem sizes: %s\n", joined.c_str());
        }
    }

    size_t group_size = 0;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(group_size), &group_size,
                          nullptr);
    if (checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE"))
        MP_Log("Max. workgroup size: %zu\n", group_size);

    cl_ulong alloc_size = 0;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(alloc_size), &alloc_size,
                          nullptr);
    if (checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        MP_Log("Max. memory allocsize: %llu MB\n",
               static_cast<unsigned long long>(alloc_size / 1048576));

    cl_ulong unused = 0;
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(unused), &unused, nullptr);
    checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(unused), &unused,
                          nullptr);
    checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_LOCAL_MEM_SIZE, sizeof(unused), &unused, nullptr);
    checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");

    char device_name[512] = {};
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_NAME, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_NAME, sizeof(device_name) - 1, device_name, nullptr);
    if (checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_NAME")) MP_Log("Device: %s\n", device_name);

    char c_version[512] = {};
    MP_Log("call clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, ...)\n");
    err = clGetDeviceInfo(devices[0], CL_DEVICE_OPENCL_C_VERSION, sizeof(c_version) - 1, c_version,
                          nullptr);
    if (checkErr(this, err, "clGetDeviceInfo:CL_DEVICE_OPENCL_C_VERSION")) {
        MP_Log("%s\n", c_version);
        device_opencl_version = c_version;
    }

    // A second init of a device replaces its objects.
    cl_context& context = cpu ? cpu_context : gpu_context;
    cl_command_queue& queue = cpu ? cpu_command_queue : gpu_command_queue;
    cl_program& program = cpu ? cpu_program : gpu_program;
    if (program) clReleaseProgram(program);
    if (queue) clReleaseCommandQueue(queue);
    if (context) clReleaseContext(context);
    program = nullptr;
    queue = nullptr;
    context = nullptr;

    const cl_context_properties context_properties[] = {
        CL_CONTEXT_PLATFORM, reinterpret_cast<cl_context_properties>(platforms[0]), 0};
    MP_Log("call clCreateContext(context_properties, 1, devices, NULL, NULL, &err)\n");
    context = clCreateContext(context_properties, 1, devices, nullptr, nullptr, &err);
    checkErr(this, err, "clCreateContext");

    cl_command_queue_properties command_queue_properties = CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE;
    queue = clCreateCommandQueue(context, devices[0], command_queue_properties, &err);
    if (err == CL_INVALID_QUEUE_PROPERTIES) {
        MP_Log(cpu ? "call clCreateCommandQueue(cpu_context, devices[0], command_queue_properties, &err)\n"
                   : "call clCreateCommandQueue(gpu_context, devices[0], command_queue_properties, &err)\n");
        command_queue_properties = 0;
        queue = clCreateCommandQueue(context, devices[0], command_queue_properties, &err);
    }
    checkErr(this, err, "clCreateCommandQueue");

    const std::string source = programSource();
    MP_Log("Creating program from source\n");
    MP_Log("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)\n");
    const char* strings[] = {source.c_str()};
    const size_t lengths[] = {source.size() + 1};
    program = clCreateProgramWithSource(context, 1, strings, lengths, &err);
    checkErr(this, err, "clCreateProgramWithSource");
    MP_Log("%.0f ms - clCreateProgramWithSource\n", MP_TimerElapsedMs(start));

    const char* options = "-cl-mad-enable";
    if (!cpu) MP_Log("call clBuildProgram(gpu_program, 1, devices, %s, NULL, NULL )\n", options);
    err = program ? clBuildProgram(program, 1, devices, options, nullptr, nullptr)
                  : CL_INVALID_PROGRAM;
    if (!checkBuildErr(this, err, "clBuildProgram", devices[0], program)) result = -1;

    MP_Log("%.0f ms - OpenCL Init\n", MP_TimerElapsedMs(start));
    return result;
}

void OpenCLManager::calcPixelPerKernelPack()
{
    MP_Log("%s\n", kSeparator);
    MP_Log("Calculating PixelPerKernelPack\n");
    MP_UI_SetMaxPixelPerKernelPack(8192);
    MP_Log("MaxPixelPerKernelPack: %d\n", MP_UI_GetMaxPixelPerKernelPack());
    MP_Log("%s\n", kSeparator);
}

cl_context OpenCLManager::contextOf(int32_t mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_context
           : mode == MP_CALCMODE_OPENCL_GPU ? gpu_context : nullptr;
}

cl_command_queue OpenCLManager::queueOf(int32_t mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_command_queue
           : mode == MP_CALCMODE_OPENCL_GPU ? gpu_command_queue : nullptr;
}

cl_program OpenCLManager::programOf(int32_t mode) const
{
    return mode == MP_CALCMODE_OPENCL_CPU ? cpu_program
           : mode == MP_CALCMODE_OPENCL_GPU ? gpu_program : nullptr;
}

void OpenCLManager::releaseEvents(std::vector<cl_event>& events)
{
    if (clReleaseEvent)
        for (cl_event e : events)
            if (e) clReleaseEvent(e);
    events.clear();
}
