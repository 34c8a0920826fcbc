#pragma once
// Process-wide services and small pure functions shared by the user interface.
// Diagnostic lines go to std::cout and begin with the writing function's name.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>

namespace Helper {

// ------------------------------------------------------------ per-user folder

// The per-user folder: home + "/" + "Brivex Kavo" + "/" (with the trailing
// separator). Every per-user file lies in it.
QString GetUserFolder();

// ---------------------------------------------------------------- logging

// Redirects standard output (std::cout and descriptor 1, so engine lines too)
// into strName + ".log" in the per-user folder; an empty name only ends the
// current redirection.
void StartLogging(const QString& strName);
// Ends the redirection; with bLog first writes "Helper::StopLogging()".
void StopLogging(bool bLog);

// ------------------------------------------------------------- keep awake

// Keeps the system from sleeping until RestoreOSSleepState.
void DiableOSSleep();
void RestoreOSSleepState();

// ------------------------------------------------------------------ files

// Deletes the named files of a folder; returns how many were deleted.
int RemoveFileList(const QDir& dir, const QStringList& names);
// Deletes every file of a folder that matches one of the wildcard filters.
int RemoveFiles(const QDir& dir, const QStringList& nameFilters);

// ---------------------------------------------------------------- waiting

// Blocks for uiMSecs, then with bProcessEvents processes pending events once.
void Sleep(uint uiMSecs, bool bProcessEvents);
// Processes pending events once.
void ProcessPendingEvents();

// ----------------------------------------------------- numbers and geometry
// Rounding is half away from zero. Float-to-int conversions saturate at the
// int range and give 0 for NaN.

int RoundToInt(float v);
int RoundToInt(double v);
float RoundToDecimals(float v, uint n);
int RoundToMultiple(int v, int iStep, bool bUp);
float LogBase(float fBase, float fValue);
float SquaredDistance(const QPointF& a, const QPointF& b);
float Distance(const QPointF& a, const QPointF& b);
bool IsInRange(int v, int iMin, int iMax);
bool IsValidIndex(int i, uint uiCount);
bool FloatEqual(float a, float b);
uint NumberOfDigits(int n);
QPoint ToPoint(const QPointF& p, bool bRound);
bool IsRectLargerThan(const QRect& r, const QSize& s);
QSize MinSize(const QSize& a, const QSize& b);
QSize MaxSize(const QSize& a, const QSize& b);
QPoint MinSize(const QPoint& a, const QPoint& b);
QPoint MaxSize(const QPoint& a, const QPoint& b);
QPoint ClampPoint(const QPoint& p, const QPoint& c1, const QPoint& c2);
QPointF ClampPointF(const QPointF& p, const QPointF& c1, const QPointF& c2);
void ClampRectToRect(QRect& r, const QRect& bounds);
// iMode 1 keeps the width, 2 the height, others shrink the too long side.
QSizeF AdjustAspectRatioF(const QSizeF& s, const QSizeF& target, int iMode);
QSize AdjustAspectRatio(const QSize& s, const QSize& target, int iMode);
int Interpolate(int a, int b, float t);
ushort InterpolateUShort(ushort a, ushort b, float t);
// Weight 0 at both ends, 1 at t = 0.5.
int InterpolateTriangle(int a, int b, float t);
QColor InterpolateColor(const QColor& a, const QColor& b, float t);
QColor InterpolateColorTriangle(const QColor& a, const QColor& b, float t);
int WrapToRange(int v, int iMin, int iMax);
// Into 0..360 (720 gives 360, 360 gives 0).
float NormalizeAngle(float fDeg);
// Counter-clockwise on screen from the positive x axis, in degrees.
float AngleBetweenPoints(const QPointF& a, const QPointF& b);
float PhaseFraction(float a, float b, float fPhase);

// --------------------------------------------------------- colours, pixels

QRgb ToGray(QRgb c);
bool ConvertToGray(QImage& image);
uint ColorDistance(const QColor& a, const QColor& b);
QColor SaturateColor(const QColor& c);
QRgb CompressColorRange(QRgb c, float fAmount);
// Packed 32-bit pixels (bytes B, G, R, A) to RGB48, each byte in both halves.
void ConvertARGB32ToRGB48(const QSize* pSize, const uchar* pSrc, ushort* pDst);
// Grey checkerboard of n cells along the longer side (cells at least 16 px).
bool PaintCheckerboard(QImage& image, int n, const QColor& cBackground, const QColor& cSquare);

// ------------------------------------------------------------------ texts

QString Translate(const QString& strContext, const QString& strKey);
QString RemoveBlanks(const QString& s);
QString PadRight(const QString& s, int n, QChar c);
// The text in double quotes, for display and log lines. Child processes get
// argument lists, never a command line built from this.
QString Quoted(const QString& s);
QString ComposeFileName(const QString& strBase, const QString& strExt);
// "hh:mm:ss.zzz"
QString MSecsToTimeText(int iMSecs);
int TimeTextToMSecs(const QString& s);

// ------------------------------------------------------------------ paths

bool HasFileExtension(const QString& p);
QString GetFolderOfPath(const QString& p);
QString GetFileNameOfPath(const QString& p);
QString GetExtension(const QString& p);
QString RemoveExtension(const QString& p);
bool FileExists(const QString& p);
bool FileExistsNotEmpty(const QString& p);
bool RemoveFile(const QString& p);
QString GetCurrentPath();

}  // namespace Helper

// Non-owning reference to an image in memory.
struct SImageView
{
    SImageView() = default;
    SImageView(void* pData, const QSize& size) : m_pData(pData), m_Size(size) {}
    void Clear()
    {
        m_pData = nullptr;
        m_Size = QSize(0, 0);
    }
    void Set(void* pData, const QSize& size)
    {
        m_pData = pData;
        m_Size = size;
    }
    bool IsValid() const { return m_pData != nullptr && m_Size.width() >= 1 && m_Size.height() >= 1; }

    void* m_pData = nullptr;
    QSize m_Size{0, 0};
};
