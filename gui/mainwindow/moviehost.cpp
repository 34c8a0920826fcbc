#include "gui/mainwindow/moviehost.h"

#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/mainwindow/hdrmainwindow.h"

QString CMainWindowMovieHost::GetProgramID() const { return HDRMainWindowBase::GetProgramID(); }

QSize CMainWindowMovieHost::NormalizeVideoResolution(const QSize& size) const
{
    return HDRMainWindow::NormalizeVideoResolution(size);
}

void CMainWindowMovieHost::OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    if (auto* pMain = dynamic_cast<HDRMainWindow*>(m_pWindow)) pMain->OnVideoFrame(src, dst);
}

QWidget* CMainWindowMovieHost::QuestionParent() const { return m_pWindow; }

QWidget* CMainWindowMovieHost::LockedWindow() const { return m_pWindow; }

void CMainWindowMovieHost::LoadVideoFrameAsImage(const QString& strImagePath, bool bFlipX, bool bFlipY,
                                                 int iArtefactLevel)
{
    if (auto* pMain = dynamic_cast<HDRMainWindow*>(m_pWindow))
        pMain->LoadVideoFrameAsImage(strImagePath, bFlipX, bFlipY, iArtefactLevel);
}
