#pragma once
// FreeImage's own plugins make a bitmap without pixels for a header-only
// load this way; the library exports it but leaves it out of its header.
#include <FreeImage.h>

extern "C" FIBITMAP* DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask,
                                                            unsigned green_mask, unsigned blue_mask);
