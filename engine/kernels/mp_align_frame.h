#pragma once
// The frame every alignment search runs in: work parts, the exposure's
// bitmap, the contrast and equality tests, and the decision whether the
// transformed picture replaces the exposure.
#include <cstdint>
#include <memory>

#include "engine/kernels/mp_align_search.h"

namespace alignframe {

struct Frame {
    int32_t group = -1;
    int32_t w = 0;
    int32_t h = 0;
    int32_t threads = 1;
    uint16_t* picture = nullptr;
    const uint8_t* reference = nullptr;
    uint8_t* bitmap = nullptr;  // the exposure's bitmap
    uint8_t* temp = nullptr;
    uint16_t* rgb = nullptr;  // the transformed picture
    float low = 0.0f, middle = 0.0f, high = 0.0f;
    float before = 0.0f;
    std::unique_ptr<uint8_t[]> ownBitmap, ownTemp;
    std::unique_ptr<uint16_t[]> ownRgb;
};

// Steps up to the first agreement: takes or allocates the work parts, builds
// and smooths the exposure's bitmap, tests contrast (and, with
// `equalLevelsTest`, levels that all coincide) and writes `before`. Returns 1
// to go on, else the result code.
int32_t Begin(Frame& f, int32_t group, uint8_t* work, uint16_t* picture, int32_t w, int32_t h,
              const uint8_t* reference, bool equalLevelsTest, float* before);

// Rates the transformed picture in f.rgb; writes `after`. On enough
// improvement copies it into the exposure and returns 0, else -5.
int32_t Finish(Frame& f, float* after);

// Offset of visiting index k: 0, -1, +1, -2, +2, ...
inline int32_t Offset(int32_t k)
{
    const int32_t d = (k + 1) >> 1;
    return (k & 1) ? -d : d;
}

}  // namespace alignframe
