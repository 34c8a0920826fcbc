#pragma once
// A concrete RAW label for the tests, a series built from a real photo or
// from bare sizes, and the place for screenshots.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <string>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "gui/raw/module/rawmodulelabel.h"
#include "tests/common/test_util.h"

namespace rawtest {

class Label : public CRawModuleLabel
{
public:
    Label(QWidget* pParent, bool bSmall) : CRawModuleLabel(pParent, bSmall) {}
    Helper::CGrowingBuffer<unsigned short>& GetCalcBuffer() override
    {
        static Helper::CGrowingBuffer<unsigned short> big, small;
        return m_bSmall ? small : big;
    }
    void OnImageSet(const SRawModuleImageRef& image) override
    {
        ++imagesSet;
        lastSet = image;
    }
    int imagesSet = 0;
    SRawModuleImageRef lastSet;
};

inline const char* kPhoto = "/usr/share/backgrounds/mate/nature/GreenMeadow.jpg";

// An exposure holding the photo at w x h (16 bits per sample) with a
// half-size preview.
inline CExposure* PhotoExposure(int w, int h)
{
    QImage img(kPhoto);
    if (img.isNull()) img = QImage("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    const QImage full = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    const QImage prev = full.scaled(w / 2, h / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    e->AllocateBuffers();
    auto fill = [](const QImage& src, uint16_t* dst) {
        for (int y = 0; y < src.height(); ++y) {
            const uchar* line = src.constScanLine(y);
            for (int x = 0; x < src.width() * 3; ++x) dst[size_t(y) * size_t(src.width()) * 3 + size_t(x)] = uint16_t(line[x] * 257);
        }
    };
    fill(full, e->m_pBuffer);
    fill(prev, e->m_pPreviewBuffer);
    e->m_strFileName = "meadow.jpg";
    return e;
}

// An exposure with sizes only and no pixels.
inline CExposure* BareExposure(int w, int h, int pw, int ph)
{
    auto* e = new CExposure();
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = pw;
    e->m_iPreviewHeight = ph;
    return e;
}

inline void AddExposure(CExposureSeries& s, CExposure* e)
{
    s.m_vecExposures.push_back(e);
    s.m_iWidth = e->m_iWidth;
    s.m_iHeight = e->m_iHeight;
}

// Waits until the label's calculation has been finished on the GUI thread.
inline bool WaitFinished(CRawModuleLabel& label)
{
    QSignalSpy spy(&label, &CRawModuleLabel::SigUpdate);
    if (!label.m_bCalculating) return false;
    return spy.wait(testutil::kPatienceMs) || spy.count() > 0;
}

inline std::string ScreensDir()
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    while (!p.empty() && p != p.root_path() && !std::filesystem::exists(p / "CMakeCache.txt")) p = p.parent_path();
    if (p.empty() || p == p.root_path()) p = std::filesystem::temp_directory_path();
    p /= "screens";
    std::filesystem::create_directories(p, ec);
    return p.string();
}

}  // namespace rawtest
