// Shared set-up of the OpenCL twin tests: the PoCL CPU device with the
// program built once per test program, a kernel run straight on the device,
// and the fixture that puts the executor's settings back after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/mp_params.h"
#include "engine/opencl/mp_opencl.h"

namespace cltest {

using Picture = std::vector<uint16_t>;

// Engine tables and the device program, made once; false when PoCL cannot
// build the program.
bool DeviceReady();

// Runs `name` of the built program over w x h work items with the usual
// (width, height, src, dst, params) arguments, the whole picture bound at
// once. `params` goes to the device as it is.
bool RunOnDevice(OpenCLManager* m, const char* name, uint32_t w, uint32_t h, const Picture& src, Picture& dst,
                 const Params& params);

// A w x h RGB48 ramp with noise and colour fringes: every twin changes it.
Picture NoisyRamp(int w, int h, uint32_t seed);

// Largest difference of two samples at the same place.
int MaxDiff(const Picture& a, const Picture& b);

// The device ready, the executor free to pick it (no abort, no forced
// mode, no GPU, roomy CPU limits, 8192-pixel packs); the device's
// allocation limit is put back after the test.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    OpenCLManager* m = nullptr;
    double maxAlloc = 0.0;
};

}  // namespace cltest
