#pragma once
// The main window as the selective painter's host.
#include "gui/selectivepainting/sepahost.h"

class HDRMainWindow;

class CSePa_MainWindowHost : public ISePa_Host
{
public:
    explicit CSePa_MainWindowHost(HDRMainWindow* pWindow) : m_pWindow(pWindow) {}

    // The post-processed picture while that step is shown, otherwise the
    // picture currently shown (the series' result).
    quint16* GetPostProcessedImage(int* pWidth, int* pHeight) override;
    quint16* GetHDRImage(int* pWidth, int* pHeight) override;
    QString GetOpenImageFileName() override;
    int LoadImageIntoBuffer(QString strPath, int iWidth, int iHeight, quint16* pRGB48, int* pFileWidth,
                            int* pFileHeight, bool bShowProgress) override;
    int LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask) override;
    void LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode) override;
    void SaveMaskImage(int iWidth, int iHeight, const quint16* pMask) override;
    int ImportTexture(QString strPath, int iSlot) override;
    int SaveTextureAsImage(QString strPath, int iSlot) override;
    void ReloadUserTextures() override;
    QString SaveTextureDatabase() override;
    int SaveTextureDatabaseTo(QString strPath) override;
    QString LoadTextureDatabase() override;
    int LoadTextureDatabaseFrom(QString strPath) override;

private:
    HDRMainWindow* m_pWindow;
};
