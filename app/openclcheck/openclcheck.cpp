// The start-up probe: exit code 0 only when an OpenCL GPU device is there,
// available and able to compile kernels; 1 otherwise. It runs in its own
// process so that a driver that hangs or crashes never takes the program
// with it. The OpenCL library is loaded at run time, as the engine does.
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>
#include <dlfcn.h>

#include <vector>

namespace {

using PlatformIdsFn = cl_int (*)(cl_uint, cl_platform_id*, cl_uint*);
using DeviceIdsFn = cl_int (*)(cl_platform_id, cl_device_type, cl_uint, cl_device_id*, cl_uint*);
using DeviceInfoFn = cl_int (*)(cl_device_id, cl_device_info, size_t, void*, size_t*);

bool DeviceFlag(DeviceInfoFn info, cl_device_id device, cl_device_info what)
{
    cl_bool value = CL_FALSE;
    return info(device, what, sizeof(value), &value, nullptr) == CL_SUCCESS && value == CL_TRUE;
}

}  // namespace

int main()
{
    void* lib = dlopen("libOpenCL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib) lib = dlopen("libOpenCL.so", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return 1;
    auto platformIds = reinterpret_cast<PlatformIdsFn>(dlsym(lib, "clGetPlatformIDs"));
    auto deviceIds = reinterpret_cast<DeviceIdsFn>(dlsym(lib, "clGetDeviceIDs"));
    auto deviceInfo = reinterpret_cast<DeviceInfoFn>(dlsym(lib, "clGetDeviceInfo"));
    if (!platformIds || !deviceIds || !deviceInfo) return 1;

    cl_uint platformCount = 0;
    if (platformIds(0, nullptr, &platformCount) != CL_SUCCESS || platformCount == 0) return 1;
    std::vector<cl_platform_id> platforms(platformCount);
    if (platformIds(platformCount, platforms.data(), nullptr) != CL_SUCCESS) return 1;

    for (cl_platform_id platform : platforms) {
        cl_uint deviceCount = 0;
        if (deviceIds(platform, CL_DEVICE_TYPE_GPU, 0, nullptr, &deviceCount) != CL_SUCCESS || deviceCount == 0)
            continue;
        std::vector<cl_device_id> devices(deviceCount);
        if (deviceIds(platform, CL_DEVICE_TYPE_GPU, deviceCount, devices.data(), nullptr) != CL_SUCCESS) continue;
        for (cl_device_id device : devices)
            if (DeviceFlag(deviceInfo, device, CL_DEVICE_AVAILABLE) &&
                DeviceFlag(deviceInfo, device, CL_DEVICE_COMPILER_AVAILABLE))
                return 0;
    }
    return 1;
}
