#pragma once
// What the painter's parts need of the window that owns them and of the main
// window: the pictures, the image and mask loaders, the overlay colour, the
// brush records and the display order of the masks.
#include <QColor>
#include <QString>

#include <cstdint>

class CSePa_MaskContainer;
class CSePa_Painter;
class CSePa_ImageContainer;
class CSePa_PaintParam;
class CSePa_MaskDescription;

class ISePa_Owner
{
public:
    virtual ~ISePa_Owner() = default;

    // Pictures of the main window (null and 0 x 0 when there is none).
    virtual quint16* GetPostProcessedImage(int* pWidth, int* pHeight) = 0;
    virtual quint16* GetHDRImage(int* pWidth, int* pHeight) = 0;
    // The main window's loaders and writers.
    virtual QString GetOpenImageFileName() = 0;
    virtual int LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask) = 0;
    virtual void LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode) = 0;
    virtual void SaveMaskImage(int iWidth, int iHeight, const quint16* pMask) = 0;

    // The window's parts.
    virtual CSePa_MaskContainer* GetMaskContainer() = 0;
    virtual CSePa_Painter* GetPainter() = 0;
    virtual CSePa_ImageContainer* GetImageContainer() = 0;
    virtual CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& desc) = 0;
    virtual QColor GetOverlayColor() = 0;
    // Slot index shown at a position of a type's list.
    virtual int GetOrderedSlot(int /*iType*/, int iPosition) { return iPosition; }
    // Page of the window's central area: 0 the picture, 1 the texture
    // selector, 2 the colour wheel.
    virtual int GetCentralPage() { return 0; }
    // How strongly the mask overlay is drawn over the picture (0..1).
    virtual float GetOverlayOpacity() { return 0.6f; }
};
