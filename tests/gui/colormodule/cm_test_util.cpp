#include "tests/gui/colormodule/cm_test_util.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

#include "gui/colormodule/colormodule.h"

namespace cmtest {

QString PhotoPath(int index)
{
    const char* files[] = {"/usr/share/backgrounds/mate/nature/Garden.jpg",
                           "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg",
                           "/usr/share/backgrounds/mate/nature/Storm.jpg"};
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

Host::Host()
{
    ColorModule::SMainWindowAccess a;
    a.m_fnGetPostProcessedImage = [this](int* w, int* h) -> quint16* {
        *w = m_iWidth;
        *h = m_iHeight;
        return m_Post.empty() ? nullptr : m_Post.data();
    };
    a.m_fnSaveMaskImage = [this](int w, int h, const quint16* p) {
        m_iSavedWidth = w;
        m_iSavedHeight = h;
        m_SavedMask.assign(p, p + size_t(w) * size_t(h));
    };
    ColorModule::SetMainWindowAccess(a);
}

Host::~Host() { ColorModule::SetMainWindowAccess({}); }

void Host::SetPhoto(int index, int width, int height)
{
    m_Post = PhotoRGB48(PhotoPath(index), width, height);
    m_iWidth = width;
    m_iHeight = height;
}

StdoutCapture::StdoutCapture()
{
    QTemporaryFile f(QDir::tempPath() + "/cm-out-XXXXXX");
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

bool SameRecord(const ColorModule::SLayerSettings& a, const ColorModule::SLayerSettings& b)
{
    return a.IsEqualColour(b) && a.m_bActive == b.m_bActive && a.m_bSrcFirstSet == b.m_bSrcFirstSet &&
           a.m_bDstFirstSet == b.m_bDstFirstSet && a.m_bShowModifiedMask == b.m_bShowModifiedMask &&
           a.m_bShowSrcBaseCtrls == b.m_bShowSrcBaseCtrls && a.m_pntSrcImagePosRel == b.m_pntSrcImagePosRel &&
           a.m_pntDstImagePosRel == b.m_pntDstImagePosRel;
}

float HueSpan(float a, float b) { return b >= a ? b - a : b + 1.0f - a; }

}  // namespace cmtest
