#pragma once
// The main window's answers to the video pipeline.
#include "video/moviehost.h"

class HDRMainWindowBase;

class CMainWindowMovieHost : public IMovieHost
{
public:
    explicit CMainWindowMovieHost(HDRMainWindowBase* pWindow) : m_pWindow(pWindow) {}

    QString GetProgramID() const override;
    // Width and height rounded down to the engine's video resolution modulo
    // (at least one modulo step).
    QSize NormalizeVideoResolution(const QSize& size) const override;
    // The main window's frame work (enlargement and post-processing).
    void OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst) override;
    QWidget* QuestionParent() const override;
    QWidget* LockedWindow() const override;
    void LoadVideoFrameAsImage(const QString& strImagePath, bool bFlipX, bool bFlipY, int iArtefactLevel) override;

private:
    HDRMainWindowBase* m_pWindow;
};
