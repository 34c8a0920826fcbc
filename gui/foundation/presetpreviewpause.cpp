#include "gui/foundation/presetpreviewpause.h"

#include <QPointer>
#include <QTimer>

uint32_t g_iPresetPreviewPauseCount = 0;

namespace {
QPointer<QTimer> g_pPreviewTimer;
}

void SetPresetPreviewTimer(QTimer* pTimer) { g_pPreviewTimer = pTimer; }
QTimer* GetPresetPreviewTimer() { return g_pPreviewTimer.data(); }

CPresetPreviewPause::CPresetPreviewPause()
{
    if (g_iPresetPreviewPauseCount == 0 && g_pPreviewTimer) g_pPreviewTimer->stop();
    ++g_iPresetPreviewPauseCount;
}

CPresetPreviewPause::~CPresetPreviewPause()
{
    if (g_iPresetPreviewPauseCount != 0) {
        --g_iPresetPreviewPauseCount;
        if (g_iPresetPreviewPauseCount != 0) return;
    }
    if (g_pPreviewTimer) g_pPreviewTimer->start(20);
}
