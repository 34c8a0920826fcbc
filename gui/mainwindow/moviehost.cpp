#include "gui/mainwindow/moviehost.h"

#include <iostream>

#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/mainwindow/hdrmainwindow.h"

QString CMainWindowMovieHost::GetProgramID() const { return HDRMainWindowBase::GetProgramID(); }

QSize CMainWindowMovieHost::NormalizeVideoResolution(const QSize& size) const
{
    const int m = MP_UI_GetVideoResolutionModulo();
    if (m <= 1 || size.isEmpty()) return size;
    auto down = [m](int v) { return v < m ? m : v - v % m; };
    return QSize(down(size.width()), down(size.height()));
}

void CMainWindowMovieHost::OnVideoFrame(Helper::CRGB24Buffer&, Helper::CRGB24Buffer&)
{
    static bool bLogged = false;
    if (bLogged) return;
    bLogged = true;
    std::cout << "HDRMainWindow::OnVideoFrame() not available yet" << std::endl;
}

QWidget* CMainWindowMovieHost::QuestionParent() const { return m_pWindow; }

QWidget* CMainWindowMovieHost::LockedWindow() const { return m_pWindow; }

void CMainWindowMovieHost::LoadVideoFrameAsImage(const QString& strImagePath, bool bFlipX, bool bFlipY,
                                                 int iArtefactLevel)
{
    if (auto* pMain = dynamic_cast<HDRMainWindow*>(m_pWindow))
        pMain->LoadVideoFrameAsImage(strImagePath, bFlipX, bFlipY, iArtefactLevel);
}
