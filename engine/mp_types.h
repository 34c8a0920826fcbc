#pragma once
// Types shared by every engine interface. No Qt types may appear in engine
// headers: the user interface and the tools include them as plain C++.
#include <cstddef>
#include <cstdint>

enum MP_CalcMode : int32_t {
    MP_CALCMODE_NONE = 0,
    MP_CALCMODE_CPU = 1,
    MP_CALCMODE_OPENCL_CPU = 2,
    MP_CALCMODE_OPENCL_GPU = 3,
};

enum MP_Result : int32_t {
    MP_SUCCESS = 0,
    MP_OUTOFMEMORY = -1,
    MP_ZEROPOINTER = -2,
    MP_OPENCLERROR = -6,
    MP_NORESOLUTION = -7,
    MP_NOPATH = -8,
    // Codes of this implementation, outside the classic set.
    MP_NOTIMPLEMENTED = -20,     // kernel key registered without a CPU kernel
    MP_UNKNOWNKERNEL = -21,      // no kernel of that name
    MP_INVALIDPARAMETER = -22,   // an argument out of its range
    MP_ABORTED = -23,            // the abort flag stopped the operation
};
