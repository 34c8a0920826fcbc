#pragma once
// Services of the main window that the compare dock and the crop window use.
// This folder cannot see the main window, so it installs them here; unset
// entries answer "nothing" (no picture, no size).
#include <QtGlobal>
#include <functional>

struct SCropData;

struct SViewHost
{
    using ImageFn = std::function<const quint16*(int* pWidth, int* pHeight)>;
    // The picture shown in the preview, the merged result, the master
    // exposure and the post-processed result (16-bit RGB).
    ImageFn currentImage;
    ImageFn hdrImage;
    ImageFn masterImage;
    ImageFn postProcessedImage;
    // The main window's post-processing action is checked.
    std::function<bool()> postProcessingActive;
    // The options' "gamma/view" check box.
    std::function<bool()> viewGamma;
    // Pixel size of a crop of the current exposure series.
    std::function<void(const SCropData* pData, int* pWidth, int* pHeight)> calcCropSize;
};

void SetViewHost(const SViewHost& host);
const SViewHost& ViewHost();
// The picture of one image entry, null (0 x 0) when the entry is unset.
const quint16* HostImage(const SViewHost::ImageFn& fn, int* pWidth, int* pHeight);
