#include "gui/widgets/customcursors.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

namespace {

struct SCursorFile
{
    const char* m_pFile;
    int m_iX;
    int m_iY;
};

const SCursorFile kFiles[eCURSOR_COUNT] = {
    {"Cursor_Arrow.png", 1, 0},       {"Cursor_Pipette.png", 0, 29},     {"Cursor_ClosedHand.png", 9, 9},
    {"Cursor_OpenHand.png", 9, 9},    {"Cursor_Cross.png", 16, 15},      {"Cursor_Paint.png", 2, 2},
    {"Cursor_PaintStamp.png", 2, 2},  {"Cursor_Smooth.png", 6, 3},       {"Cursor_SmoothStamp.png", 6, 3},
    {"Cursor_DeGhost.png", 3, 3},     {"Cursor_Clear.png", 6, 5},        {"Cursor_ClearStamp.png", 6, 5},
    {"Cursor_DragDirection.png", 12, 12}, {"Cursor_Fill.png", 10, 21},
};

using CursorSet = std::array<QCursor, eCURSOR_COUNT>;
std::unique_ptr<CursorSet> g_pCursors;

// Cursors hold pixmaps: they go before the application's GUI does.
void ReleaseCursors() { g_pCursors.reset(); }

CursorSet& Cursors()
{
    if (!g_pCursors) {
        g_pCursors = std::make_unique<CursorSet>();
        qAddPostRoutine(ReleaseCursors);
    }
    return *g_pCursors;
}

}  // namespace

const QCursor& CustomCursor(ECustomCursor eCursor) { return Cursors()[eCursor]; }

const char* CustomCursorFile(ECustomCursor eCursor) { return kFiles[eCursor].m_pFile; }
QPoint CustomCursorHotSpot(ECustomCursor eCursor) { return QPoint(kFiles[eCursor].m_iX, kFiles[eCursor].m_iY); }

void LoadCustomCursors()
{
    CursorSet& cursors = Cursors();
    for (int i = 0; i < eCURSOR_COUNT; ++i) {
        const QPixmap pixmap(QStringLiteral(":/cursor/") + QLatin1String(kFiles[i].m_pFile));
        if (pixmap.isNull()) continue;
        cursors[i] = QCursor(pixmap, kFiles[i].m_iX, kFiles[i].m_iY);
    }
}
