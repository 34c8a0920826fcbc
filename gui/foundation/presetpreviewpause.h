#pragma once
// Scoped guard that pauses the presets dock's preview thumbnails while the
// main window recalculates; nested guards resume them once, at the end of
// the outermost one.
#include <cstdint>

class QTimer;

extern uint32_t g_iPresetPreviewPauseCount;

// The presets dock registers its preview timer here (null: none).
void SetPresetPreviewTimer(QTimer* pTimer);
QTimer* GetPresetPreviewTimer();

class CPresetPreviewPause
{
public:
    CPresetPreviewPause();
    ~CPresetPreviewPause();
    CPresetPreviewPause(const CPresetPreviewPause&) = delete;
    CPresetPreviewPause& operator=(const CPresetPreviewPause&) = delete;
};
