#pragma once
// A painter owner made of real parts: a real photo as HDR result and as
// post-processed picture (separate buffers), the real mask container,
// painter and composite container, and one brush record per mask.
#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "gui/selectivepainting/sepacontainer.h"
#include "gui/selectivepainting/sepaowner.h"
#include "gui/selectivepainting/sepapainter.h"

namespace sepatest {

// A real photo scaled to width x height, as RGB48.
std::vector<uint16_t> PhotoRGB48(const QString& path, int width, int height);
QString PhotoPath(int index);

// Standard output at the file-descriptor level.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();
    QString Text();

private:
    int m_iSaved = -1;
    QString m_strPath;
};

class Owner : public ISePa_Owner
{
public:
    Owner();
    // Sets both pictures to the photo (the HDR result and the processed one).
    void SetPhoto(const QString& path, int width, int height);

    quint16* GetPostProcessedImage(int* pWidth, int* pHeight) override;
    quint16* GetHDRImage(int* pWidth, int* pHeight) override;
    QString GetOpenImageFileName() override { return m_strNextFile; }
    int LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask) override;
    void LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode) override;
    void SaveMaskImage(int iWidth, int iHeight, const quint16* pMask) override;
    CSePa_MaskContainer* GetMaskContainer() override { return &m_Container; }
    CSePa_Painter* GetPainter() override { return &m_Painter; }
    CSePa_ImageContainer* GetImageContainer() override { return &m_Images; }
    CSePa_PaintParam& GetPaintParam(const CSePa_MaskDescription& desc) override;
    QColor GetOverlayColor() override { return m_Overlay; }

    std::vector<uint16_t> m_HDR;
    std::vector<uint16_t> m_Post;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bHasPost = true;
    // A reference of another size when set.
    int m_iHDRWidth = 0;
    QString m_strNextFile;
    int m_iGradientCalls = 0;
    int m_iSavedWidth = 0;
    QColor m_Overlay{255, 40, 40};
    CSePa_MaskContainer m_Container;
    CSePa_Painter m_Painter;
    CSePa_ImageContainer m_Images;
    std::array<CSePa_PaintParam, CSePa_MaskDescription::kMaskCount> m_Params;
    CSePa_PaintParam m_Fallback;
};

}  // namespace sepatest
