#pragma once
// What the painter window needs of the main window: its pictures, the image
// and mask loaders and the painter's texture set with its files. The main
// window side implements it; the window itself sits below the main window.
#include <QString>
#include <QtGlobal>

class ISePa_Host
{
public:
    virtual ~ISePa_Host() = default;

    // Pictures (null and 0 x 0 when there is none).
    virtual quint16* GetPostProcessedImage(int* pWidth, int* pHeight) = 0;
    virtual quint16* GetHDRImage(int* pWidth, int* pHeight) = 0;

    // Loaders and writers.
    virtual QString GetOpenImageFileName() = 0;
    virtual int LoadImageIntoBuffer(QString strPath, int iWidth, int iHeight, quint16* pRGB48, int* pFileWidth,
                                    int* pFileHeight, bool bShowProgress) = 0;
    virtual int LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask) = 0;
    virtual void LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode) = 0;
    virtual void SaveMaskImage(int iWidth, int iHeight, const quint16* pMask) = 0;

    // The painter's texture slots 800..863 and their files.
    virtual int ImportTexture(QString strPath, int iSlot) = 0;
    virtual int SaveTextureAsImage(QString strPath, int iSlot) = 0;
    virtual void ReloadUserTextures() = 0;
    virtual QString SaveTextureDatabase() = 0;
    virtual int SaveTextureDatabaseTo(QString strPath) = 0;
    virtual QString LoadTextureDatabase() = 0;
    virtual int LoadTextureDatabaseFrom(QString strPath) = 0;
};
