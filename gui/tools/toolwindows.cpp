#include "gui/tools/toolwindows.h"

#include <QCloseEvent>

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("tmstyle_window"));
}
HDRTMStyleWindow::~HDRTMStyleWindow() = default;

HDRPanoramaView::HDRPanoramaView(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("panorama_window"));
}
HDRPanoramaView::~HDRPanoramaView() = default;
void HDRPanoramaView::resetClicked() {}

CSequencePlayer::CSequencePlayer(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("sequence_player_window"));
}
CSequencePlayer::~CSequencePlayer() = default;
void CSequencePlayer::Reset() { m_iFrame = 0; }


HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("styleseelect_window"));
}
HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;
void HDRStyleSelectWindow::SetStyle(int iColor, bool bRound)
{
    m_iResultColor = m_iPendingColor = iColor;
    m_bResultRound = m_bPendingRound = bRound;
}

