// Stacking frames below the windows: 16-bit TIFF cuts of a real photo, a
// frame of another size and a file that is no picture, through a host that
// loads with image I/O and converts with FreeImage.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include <FreeImage.h>

#include <cstdint>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "imageio/imagefiles.h"
#include "tests/common/test_util.h"
#include "workflow/stackframes.h"

namespace stackframes_test {

namespace {

const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

// RGB48 rows top-down.
struct SPicture
{
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<uint16_t> m_Samples;
};

SPicture PhotoCut(int width, int height, int left, int top)
{
    SPicture p;
    FIBITMAP* jpeg = ImageIO::FiLoadU(FIF_JPEG, QString::fromLatin1(kPhoto), 0);
    if (!jpeg) return p;
    FIBITMAP* rgb = FreeImage_ConvertToRGB16(jpeg);
    FreeImage_Unload(jpeg);
    if (!rgb) return p;
    const int h = int(FreeImage_GetHeight(rgb));
    p.m_iWidth = width;
    p.m_iHeight = height;
    p.m_Samples.resize(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, h - 1 - (y + top)));
        for (int x = 0; x < width; ++x) {
            uint16_t* o = &p.m_Samples[(size_t(y) * width + x) * 3];
            o[0] = row[x + left].red;
            o[1] = row[x + left].green;
            o[2] = row[x + left].blue;
        }
    }
    FreeImage_Unload(rgb);
    return p;
}

bool WriteTiff16(const QString& path, const SPicture& p)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, p.m_iWidth, p.m_iHeight);
    if (!dib) return false;
    for (int y = 0; y < p.m_iHeight; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(dib, p.m_iHeight - 1 - y));
        for (int x = 0; x < p.m_iWidth; ++x) {
            const uint16_t* s = &p.m_Samples[(size_t(y) * p.m_iWidth + x) * 3];
            row[x].red = s[0];
            row[x].green = s[1];
            row[x].blue = s[2];
        }
    }
    const bool ok = ImageIO::FiSaveU(FIF_TIFF, dib, path, TIFF_NONE) != 0;
    FreeImage_Unload(dib);
    return ok;
}

class CFileHost : public Stacking::IStackHost
{
public:
    void LoadFrames(const QStringList& frames, int iFirst, int iEnd, int, std::vector<FIBITMAP*>& bitmaps,
                    std::vector<float>& previewLum) override
    {
        for (int i = iFirst; i < iEnd; ++i) {
            const FREE_IMAGE_FORMAT fif = ImageIO::FiGetFileTypeU(frames[i], 0);
            bitmaps[size_t(i)] = fif == FIF_UNKNOWN ? nullptr : ImageIO::FiLoadU(fif, frames[i], 0);
            previewLum[size_t(i)] = -1.0f;
        }
    }
    bool ConvertToRGB48(FIBITMAP* pBitmap, uint16_t* pDestination) override
    {
        FIBITMAP* rgb = FreeImage_ConvertToRGB16(pBitmap);
        EXPECT_NE(rgb, nullptr);
        if (!rgb) return false;
        const int w = int(FreeImage_GetWidth(rgb)), h = int(FreeImage_GetHeight(rgb));
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(rgb, h - 1 - y));
            for (int x = 0; x < w; ++x, pDestination += 3) {
                pDestination[0] = row[x].red;
                pDestination[1] = row[x].green;
                pDestination[2] = row[x].blue;
            }
        }
        FreeImage_Unload(rgb);
        return true;
    }
    // Dark frames are neither re-exposed nor aligned.
    void ExecuteKernel(const char* szName, int, int, uint16_t*, uint16_t*, Params*) override
    {
        ADD_FAILURE() << "kernel " << szName;
    }
    void BeginAlignments(int) override { ++m_iAlignmentBlocks; }
    void AddAlignment(const Stacking::SAlignment&) override { ADD_FAILURE() << "alignment"; }
    void RunAlignments() override {}
    void SetLuminanceWeights(float r, float g, float b) override
    {
        MP_SetLuminanceWeights(r, g, b);
        m_Weights.push_back({r, g, b});
    }
    void BeginProgress() override { ++m_iProgressBegun; }
    void SetTitle(const QString& strTitle) override { m_strLastTitle = strTitle; }
    void ReportError(const QString& strText) override { m_Errors << strText; }
    void EndProgress() override { ++m_iProgressEnded; }

    int m_iAlignmentBlocks = 0;
    int m_iProgressBegun = 0;
    int m_iProgressEnded = 0;
    QString m_strLastTitle;
    QStringList m_Errors;
    std::vector<std::vector<float>> m_Weights;
};

class StackFrames : public ::testing::Test
{
protected:
    // The stacking keeps its working folder in the temporary folder, by design.
    testutil::CTempFolderInHome m_Temp{"stackframes-temp"};

    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        MP_SetLuminanceWeights(0.25f, 0.5f, 0.25f);
        m_strDir = QString::fromStdString(testutil::MakeTempDir("stackframes"));
        m_Settings.m_strTitle = QStringLiteral("Stapeln");
    }
    void TearDown() override { MP_UI_Exit(); }

    void ExpectWeightsRestored(const CFileHost& host)
    {
        float r = 0, g = 0, b = 0;
        MP_GetLuminanceWeights(&r, &g, &b);
        EXPECT_FLOAT_EQ(r, 0.25f);
        EXPECT_FLOAT_EQ(g, 0.5f);
        EXPECT_FLOAT_EQ(b, 0.25f);
        ASSERT_EQ(host.m_Weights.size(), 2u);
        EXPECT_FLOAT_EQ(host.m_Weights[0][1], 1.0f / 3.0f);
        EXPECT_EQ(host.m_iProgressBegun, 1);
        EXPECT_EQ(host.m_iProgressEnded, 1);
    }

    QString m_strDir;
    Stacking::SStackSettings m_Settings;
};

}  // namespace

TEST_F(StackFrames, DarkFramesAverageTheFramesOfTheFirstReadableSize)
{
    const SPicture a = PhotoCut(40, 30, 100, 80), b = PhotoCut(40, 30, 160, 200), c = PhotoCut(40, 30, 230, 310);
    const SPicture small = PhotoCut(20, 20, 0, 0);
    ASSERT_FALSE(a.m_Samples.empty());
    const QString broken = m_strDir + "/0_broken.tif";
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    const QStringList frames{broken, m_strDir + "/1_a.tif", m_strDir + "/2_small.tif", m_strDir + "/3_b.tif",
                             m_strDir + "/4_c.tif"};
    ASSERT_TRUE(WriteTiff16(frames[1], a));
    ASSERT_TRUE(WriteTiff16(frames[2], small));
    ASSERT_TRUE(WriteTiff16(frames[3], b));
    ASSERT_TRUE(WriteTiff16(frames[4], c));

    CFileHost host;
    Stacking::SStackResult result;
    ASSERT_TRUE(Stacking::StackFrames(2, frames, m_Settings, host, &result));
    EXPECT_EQ(result.m_iWidth, 40);
    EXPECT_EQ(result.m_iHeight, 30);
    EXPECT_EQ(result.m_iFrames, 3);
    EXPECT_EQ(result.m_strNameSource, frames[1]);
    ASSERT_TRUE(result.m_pRGB48 && result.m_pRGBF);
    for (size_t i = 0; i < a.m_Samples.size(); ++i) {
        const uint32_t sum = uint32_t(a.m_Samples[i]) + b.m_Samples[i] + c.m_Samples[i];
        ASSERT_EQ(result.m_pRGB48.get()[i], uint16_t(sum / 3)) << i;
        ASSERT_FLOAT_EQ(result.m_pRGBF.get()[i], float(double(sum) / 65535.0 / 3.0)) << i;
    }
    EXPECT_GT(host.m_iAlignmentBlocks, 0);
    EXPECT_TRUE(host.m_strLastTitle.startsWith("Stapeln"));
    EXPECT_TRUE(host.m_Errors.isEmpty());
    ExpectWeightsRestored(host);
}

TEST_F(StackFrames, NothingReadableGivesNoResultAndRestoresTheEngine)
{
    const QStringList frames{m_strDir + "/missing1.tif", m_strDir + "/missing2.tif"};
    CFileHost host;
    Stacking::SStackResult result;
    EXPECT_FALSE(Stacking::StackFrames(2, frames, m_Settings, host, &result));
    EXPECT_FALSE(result.m_pRGB48);
    EXPECT_EQ(result.m_iFrames, 0);
    ExpectWeightsRestored(host);
}

}  // namespace stackframes_test
