#pragma once
// Temporal frame filter over a ring of recent RGB48 frames, and the split
// view that shows the unfiltered frame beside the filtered one.
#include <cstdint>

// Largest ring the filter takes.
constexpr int32_t MP_TEMPORAL_MAX_RING = 1000;

// Replaces every pixel of `frame` by a statistic over the ring's non-empty
// slots, newest (the slot at currentIndex) first. Modes 1..11: mean, minimum,
// maximum, far-weighted mean, near-weighted mean, deviation map, variation
// heat map, median, mid-range, recency-weighted mean, peakedness map. An
// empty ring (no non-null slot) leaves the frame untouched.
void MP_MT_TemporalFilterRGB48(uint16_t* const* ring, uint16_t* frame, int32_t width, int32_t height,
                               int32_t currentIndex, int32_t ringSize, int32_t mode);

// Mode 1: reference on the left half with a light seam; mode 2: the middle
// halves of the reference and of the result side by side.
void MP_MT_SplitViewRGB48(const uint16_t* reference, uint16_t* result, int32_t width, int32_t height,
                          int32_t mode);
