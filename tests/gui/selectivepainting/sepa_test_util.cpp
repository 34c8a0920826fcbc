#include "tests/gui/selectivepainting/sepa_test_util.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

namespace sepatest {

QString PhotoPath(int index)
{
    const char* files[] = {"/usr/share/backgrounds/mate/nature/Garden.jpg",
                           "/usr/share/backgrounds/mate/nature/Storm.jpg",
                           "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"};
    return QString::fromLatin1(files[index % 3]);
}

std::vector<uint16_t> PhotoRGB48(const QString& path, int width, int height)
{
    QImage img(path);
    std::vector<uint16_t> out;
    if (img.isNull()) return out;
    img = img.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    out.resize(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            uint16_t* p = out.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
            p[0] = uint16_t(qRed(row[x]) * 257);
            p[1] = uint16_t(qGreen(row[x]) * 257);
            p[2] = uint16_t(qBlue(row[x]) * 257);
        }
    }
    return out;
}

StdoutCapture::StdoutCapture()
{
    QTemporaryFile f(QDir::tempPath() + "/sepa-out-XXXXXX");
    f.setAutoRemove(false);
    f.open();
    m_strPath = f.fileName();
    f.close();
    fflush(stdout);
    m_iSaved = dup(1);
    FILE* fp = freopen(m_strPath.toLocal8Bit().constData(), "w", stdout);
    (void)fp;
}

StdoutCapture::~StdoutCapture()
{
    Text();
    QFile::remove(m_strPath);
}

QString StdoutCapture::Text()
{
    if (m_iSaved >= 0) {
        fflush(stdout);
        dup2(m_iSaved, 1);
        close(m_iSaved);
        m_iSaved = -1;
    }
    QFile f(m_strPath);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLocal8Bit(f.readAll());
}

Owner::Owner() : m_Container(this), m_Painter(this)
{
    for (auto& p : m_Params) {
        p.m_iMinDiameter = 2;
        p.m_iMaxDiameter = 200;
    }
    m_Fallback.Reset();
}

void Owner::SetPhoto(const QString& path, int width, int height)
{
    m_Post = PhotoRGB48(path, width, height);
    m_HDR = m_Post;
    m_iWidth = width;
    m_iHeight = height;
}

quint16* Owner::GetPostProcessedImage(int* pWidth, int* pHeight)
{
    if (!m_bHasPost || m_Post.empty()) {
        *pWidth = *pHeight = 0;
        return nullptr;
    }
    *pWidth = m_iWidth;
    *pHeight = m_iHeight;
    return m_Post.data();
}

quint16* Owner::GetHDRImage(int* pWidth, int* pHeight)
{
    if (m_HDR.empty()) {
        *pWidth = *pHeight = 0;
        return nullptr;
    }
    *pWidth = m_iHDRWidth > 0 ? m_iHDRWidth : m_iWidth;
    *pHeight = m_iHeight;
    return m_HDR.data();
}

int Owner::LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask)
{
    if (iWidth < 1 || iHeight < 1) return -7;
    QImage img(strPath);
    if (img.isNull()) return -1;
    img = img.scaled(iWidth, iHeight).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < iHeight; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < iWidth; ++x)
            pMask[size_t(y) * size_t(iWidth) + size_t(x)] =
                uint16_t((qRed(row[x]) + qGreen(row[x]) + qBlue(row[x])) / 3 * 257);
    }
    return 0;
}

void Owner::LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int)
{
    if (iIndex < 1 || iIndex > 56 || !pMask) return;
    ++m_iGradientCalls;
    for (int y = 0; y < iHeight; ++y)
        for (int x = 0; x < iWidth; ++x) pMask[size_t(y) * size_t(iWidth) + size_t(x)] = uint16_t(x * 65535 / std::max(1, iWidth - 1));
}

void Owner::SaveMaskImage(int iWidth, int, const quint16*) { m_iSavedWidth = iWidth; }

CSePa_PaintParam& Owner::GetPaintParam(const CSePa_MaskDescription& desc)
{
    if (!desc.IsValid()) {
        m_Fallback.Reset();
        return m_Fallback;
    }
    const int type = int(desc.m_uiType);
    const int slot = CSePa_MaskDescription::FirstSlot(type) + CSePa_MaskDescription::IdToIndex(type, int(desc.m_uiSubType));
    return m_Params[size_t(slot)];
}

}  // namespace sepatest
