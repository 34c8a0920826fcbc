#include "gui/mainwindow/sepamainhost.h"

#include "gui/mainwindow/hdrmainwindow.h"

quint16* CSePa_MainWindowHost::GetPostProcessedImage(int* pWidth, int* pHeight)
{
    if (quint16* p = m_pWindow->GetPostProcessedImage(pWidth, pHeight)) return p;
    return m_pWindow->GetCurrentImage(pWidth, pHeight);
}

quint16* CSePa_MainWindowHost::GetHDRImage(int* pWidth, int* pHeight) { return m_pWindow->GetHDRImage(pWidth, pHeight); }

QString CSePa_MainWindowHost::GetOpenImageFileName() { return m_pWindow->GetOpenImageFileName(); }

int CSePa_MainWindowHost::LoadImageIntoBuffer(QString strPath, int iWidth, int iHeight, quint16* pRGB48,
                                              int* pFileWidth, int* pFileHeight, bool bShowProgress)
{
    return m_pWindow->LoadImageIntoBuffer(strPath, iWidth, iHeight, pRGB48, pFileWidth, pFileHeight, bShowProgress);
}

int CSePa_MainWindowHost::LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask)
{
    return m_pWindow->LoadImageIntoMask(strPath, iWidth, iHeight, pMask);
}

void CSePa_MainWindowHost::LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode)
{
    m_pWindow->LoadGradientTexture(iIndex, pMask, iWidth, iHeight, iMode);
}

void CSePa_MainWindowHost::SaveMaskImage(int iWidth, int iHeight, const quint16* pMask)
{
    m_pWindow->SaveMaskImage(iWidth, iHeight, pMask);
}

int CSePa_MainWindowHost::ImportTexture(QString strPath, int iSlot) { return m_pWindow->ImportTexture(strPath, iSlot); }

int CSePa_MainWindowHost::SaveTextureAsImage(QString strPath, int iSlot)
{
    return m_pWindow->SaveTextureAsImage(strPath, iSlot);
}

void CSePa_MainWindowHost::ReloadUserTextures() { m_pWindow->ReloadUserTextures(); }

QString CSePa_MainWindowHost::SaveTextureDatabase() { return m_pWindow->SaveTextureDatabase(); }

int CSePa_MainWindowHost::SaveTextureDatabaseTo(QString strPath) { return m_pWindow->SaveTextureDatabaseTo(strPath); }

QString CSePa_MainWindowHost::LoadTextureDatabase() { return m_pWindow->LoadTextureDatabase(); }

int CSePa_MainWindowHost::LoadTextureDatabaseFrom(QString strPath)
{
    return m_pWindow->LoadTextureDatabaseFrom(strPath);
}
