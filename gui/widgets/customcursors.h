#pragma once
// The program's own cursors, shared by the image views, the variant browser,
// the tool windows, RAW development, the colour module and selective
// painting. Each is the standard arrow until LoadCustomCursors ran.
#include <QCursor>

enum ECustomCursor : int {
    eCURSOR_ARROW,
    eCURSOR_PIPETTE,
    eCURSOR_CLOSEDHAND,
    eCURSOR_OPENHAND,
    eCURSOR_CROSS,
    eCURSOR_PAINT,
    eCURSOR_PAINTSTAMP,
    eCURSOR_SMOOTH,
    eCURSOR_SMOOTHSTAMP,
    eCURSOR_DEGHOST,
    eCURSOR_CLEAR,
    eCURSOR_CLEARSTAMP,
    eCURSOR_DRAGDIRECTION,
    eCURSOR_FILL,
    eCURSOR_COUNT
};

// The cursor (made on first use, which must follow the application object).
const QCursor& CustomCursor(ECustomCursor eCursor);
// Loads the cursor images from ":/cursor/" with their hot spots.
void LoadCustomCursors();
// Image name and hot spot of a cursor.
const char* CustomCursorFile(ECustomCursor eCursor);
QPoint CustomCursorHotSpot(ECustomCursor eCursor);
