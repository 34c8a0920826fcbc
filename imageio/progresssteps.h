#pragma once
// The steps of the progress display: every part that reports progress names
// its step with one of these ids, and the display weighs the steps by them.
#include <cstdint>

enum EProgressStep : uint32_t {
    ePS_GENERAL = 0,
    ePS_LOAD_IMAGES = 1,
    ePS_PREPARE_IMAGES = 2,
    ePS_CALC_HDR = 3,
    ePS_SAVE_IMAGE = 4,
    ePS_POSTPROCESSING = 5,
    ePS_ALIGN = 6,
    ePS_OPTIMIZE_LATITUDE = 7,
    ePS_DEGHOST = 8,
    ePS_SAVE_PROJECT = 9,
    ePS_LOAD_PROJECT = 10,
    ePS_BATCH = 11,
    ePS_EXPORT_ANIMATION = 14,
    ePS_LOAD_PROJECT_UNDO = 16,
    ePS_UNDO_CLEANUP = 17,
    ePS_CREATE_SERIES = 18,
    ePS_RECALCULATE = 19,
    ePS_RAW_DEVELOPMENT = 22,
    ePS_CROP = 24,
    ePS_ROTATE = 25,
    ePS_MIRROR = 26,
    ePS_SUPERRESOLUTION = 28,
    ePS_SAVE_TEXTURE_DB = 29,
    ePS_LOAD_TEXTURE_DB = 30,
    ePS_PRINT = 31,
    ePS_ANALYSE_SERIES = 37,
    ePS_REMOVE_UNUSED = 38,
    ePS_VIDEO_CONVERT = 39,
    ePS_VIDEO_FRAMES = 40,
    ePS_VIDEO_AUDIO = 41,
    ePS_VIDEO_FINISH = 42,
    ePS_VIDEO_METADATA = 43,
};
