#pragma once
// Shared pieces of the document tests: files written through FreeImage,
// exposures filled in memory, a recording kernel executor and a progress
// guard whose messages are collected.
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

#include <FreeImage.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/exposure.h"
#include "engine/mp_params.h"
#include "gui/foundation/progressthread.h"

namespace doctest {

// A fresh folder below the test HOME.
QString TempDir(const char* name);
// Saves and unloads the bitmap; returns the path.
QString SaveBitmap(FIBITMAP* dib, FREE_IMAGE_FORMAT fif, const QString& path, int flags = 0);
// A 24-bit bitmap filled with one colour.
FIBITMAP* SolidBitmap(int w, int h, uint8_t r, uint8_t g, uint8_t b);
// Runs the exiv2 tool with the arguments on the file; true on success.
bool Exiv2(const QStringList& args, const QString& path);

// Sizes set, buffers allocated, full buffer and preview filled with colours.
void SetUpExposure(CExposure& e, int w, int h, int pw, int ph);
void Fill(uint16_t* px, int64_t pixels, uint16_t r, uint16_t g, uint16_t b);

// A real photo of the system (installed by scripts/install-deps.sh).
QString PhotoPath();

struct KernelCall
{
    std::string name;
    int width = 0;
    int height = 0;
    bool inPlace = false;
    int panorama = 0;
    int forceMode = 0;
    int logOutput = 0;
    const uint16_t* source = nullptr;
    const uint16_t* destination = nullptr;
    std::shared_ptr<Params> params;
    int progressStep = -1;
    float progressOffset = 0.0f;
    float progressScale = 0.0f;
};

// Replaces the document's kernel entry while it lives.
class KernelRecorder
{
public:
    KernelRecorder();
    ~KernelRecorder();
    std::vector<std::string> Names() const;
    std::vector<KernelCall> calls;
    // Optional action run for each call (for example the real kernel).
    std::function<int32_t(const KernelCall&, uint16_t* src, uint16_t* dst, Params* p)> action;
};

// A current progress guard that collects every accepted message.
class ProgressCapture
{
public:
    explicit ProgressCapture(std::initializer_list<unsigned> steps = {});
    ~ProgressCapture();
    QStringList Texts() const;
    QVector<SMessage> Messages() const;
    // Called with each message as it is sent, in the sender's thread.
    std::function<void(const SMessage&)> m_OnMessage;

private:
    std::unique_ptr<HDRProgressThread> m_pGuard;
    mutable QMutex m_Mutex;
    QVector<SMessage> m_Messages;
};

}  // namespace doctest
