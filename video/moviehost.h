#pragma once
// What the video pipeline needs of the main window, without knowing any
// window: the main window installs its host once it exists; tests install
// their own. Without a host, sizes stay as they are, frames are not worked
// on, questions have no parent and the program id is empty.
#include <QSize>
#include <QString>

class QWidget;

namespace Helper {
class CRGB24Buffer;
}

class IMovieHost
{
public:
    virtual ~IMovieHost() = default;

    // The program's identity text (first part of every temporary name).
    virtual QString GetProgramID() const = 0;
    // The frame size reduced to the engine's video resolution modulo.
    virtual QSize NormalizeVideoResolution(const QSize& size) const = 0;
    // Per-frame work: fills the destination frame from the source frame.
    virtual void OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) = 0;
    // Parent of the pipeline's questions (may be null).
    virtual QWidget* QuestionParent() const = 0;
    // The window kept disabled and at its size while the video dock waits
    // for a tool (null: nothing is locked).
    virtual QWidget* LockedWindow() const { return nullptr; }
    // Shows one extracted frame in the document, mirrored and de-noised as
    // the dock's settings say. Without a document nothing happens.
    virtual void LoadVideoFrameAsImage(const QString& strImagePath, bool bFlipX, bool bFlipY, int iArtefactLevel)
    {
        (void)strImagePath, (void)bFlipX, (void)bFlipY, (void)iArtefactLevel;
    }
};

namespace Video {
// Installs the host (null removes it); the caller keeps ownership.
void SetMovieHost(IMovieHost* pHost);
IMovieHost* MovieHost();
}  // namespace Video
