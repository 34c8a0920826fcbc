// A RAW file end to end: a DNG written here from a real photo's samples is
// opened as the series, developed in the RAW window with one EV more and
// applied to the series.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <tiffio.h>

#include "document/docservices.h"
#include "document/exposure.h"
#include "tests/common/gui_test_util.h"
#include "tests/gui/raw/raw_window_util.h"

namespace rawdng_test {

namespace {

using R = SRawModuleData;
using rawtest::RawWindow;
using rawtest::g_strFreeImageMessages;

// A 240 x 160 RGGB mosaic, 16 bits, white level 16383, from the photo.
QString WriteDng(const QString& folder)
{
    QImage photo(rawtest::kPhoto);
    if (photo.isNull()) return QString();
    const QImage small = photo.scaled(240, 160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB888);
    const QString path = folder + "/kavo.dng";
    TIFF* tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tif) return QString();
    const uint8_t dngVersion[4] = {1, 4, 0, 0}, backward[4] = {1, 1, 0, 0};
    const uint16_t cfaDim[2] = {2, 2};
    const uint8_t cfa[4] = {0, 1, 1, 2};
    const uint32_t white = 16383;
    const float matrix[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    const float neutral[3] = {1.0f, 1.0f, 1.0f};
    bool ok = TIFFSetField(tif, TIFFTAG_SUBFILETYPE, 0) && TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 240) &&
              TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 160) && TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 16) &&
              TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1) && TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_CFA) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) && TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 160) &&
              TIFFSetField(tif, TIFFTAG_MAKE, "Kavo") && TIFFSetField(tif, TIFFTAG_MODEL, "K1") &&
              TIFFSetField(tif, TIFFTAG_UNIQUECAMERAMODEL, "Kavo K1") &&
              TIFFSetField(tif, TIFFTAG_DNGVERSION, dngVersion) &&
              TIFFSetField(tif, TIFFTAG_DNGBACKWARDVERSION, backward) &&
              TIFFSetField(tif, TIFFTAG_CFAREPEATPATTERNDIM, cfaDim) &&
              TIFFSetField(tif, TIFFTAG_CFAPATTERN, uint16_t(4), cfa) &&
              TIFFSetField(tif, TIFFTAG_WHITELEVEL, uint16_t(1), &white) &&
              TIFFSetField(tif, TIFFTAG_COLORMATRIX1, uint16_t(9), matrix) &&
              TIFFSetField(tif, TIFFTAG_CALIBRATIONILLUMINANT1, 21) &&
              TIFFSetField(tif, TIFFTAG_ASSHOTNEUTRAL, uint16_t(3), neutral);
    std::vector<uint16_t> row(240);
    for (int y = 0; ok && y < 160; ++y) {
        const uchar* line = small.constScanLine(y);
        for (int x = 0; x < 240; ++x) {
            const int channel = cfa[(y % 2) * 2 + (x % 2)];
            row[size_t(x)] = uint16_t(line[x * 3 + channel] * 16);
        }
        ok = TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) == 1;
    }
    TIFFClose(tif);
    return ok ? path : QString();
}

double MeanLuminance(const CExposure* e)
{
    double sum = 0.0;
    const size_t n = size_t(e->m_iWidth) * size_t(e->m_iHeight);
    for (size_t i = 0; i < n; ++i)
        sum += 0.2126 * e->m_pBuffer[i * 3] + 0.7152 * e->m_pBuffer[i * 3 + 1] + 0.0722 * e->m_pBuffer[i * 3 + 2];
    return n ? sum / double(n) : 0.0;
}

class RawDng : public RawWindow
{
protected:
    void SetUp() override
    {
        RawWindow::SetUp();
        rawtest::UseProgramLoader(m_host);
        m_strDng = WriteDng(m_dir.path());
        ASSERT_FALSE(m_strDng.isEmpty()) << "the DNG could not be written";
    }
    void TearDown() override
    {
        RawWindow::TearDown();
        rawtest::DropProgramLoader();
    }
    std::unique_ptr<CExposureSeries> Open(const QString& path) { return rawtest::OpenSeries(path); }

    Doc::SSeriesHost m_host;
    QTemporaryDir m_dir;
    QString m_strDng;
};

TEST_F(RawDng, OneEvMoreRaisesTheExposuresLuminance)
{
    std::unique_ptr<CExposureSeries> series = Open(m_strDng);
    ASSERT_EQ(series->m_vecExposures.size(), 1) << "the loader refused the DNG:\n" << g_strFreeImageMessages.toStdString();
    CExposure* e = series->m_vecExposures[0];
    EXPECT_EQ(e->m_iWidth, 240);
    EXPECT_EQ(e->m_iHeight, 160);
    m_pSeries = std::move(series);
    g_pCurrentExposureSeries = m_pSeries.get();
    m_pModule->m_fnApplyRawDevelopment = [this](const uint32_t* p) {
        ++m_iApplied;
        m_pSeries->ApplyRAWAdjust(p);
    };
    const double before = MeanLuminance(e);
    ASSERT_GT(before, 0.0);

    const bool accepted = RunWindow([&] {
        WaitIdle();
        EXPECT_NE(W().m_pImage->m_Result.pPixels, nullptr);
        EXPECT_FALSE(testutil::SaveScreen(m_pModule.get(), "raw-adjust-window").isEmpty());
        CRawModuleSlider* ev = EvSlider();
        ASSERT_NE(ev, nullptr);
        DragTo(ev, ev->GetValue() + 1);
        GUI::PushModalAnswer(testutil::ClickButton("Nein"));
        Click(W().m_pLowerControls->m_pApplyButton);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(m_iApplied, 1);
    const double after = MeanLuminance(e);
    EXPECT_GT(after, before * 1.3) << before << " -> " << after;
}

TEST_F(RawDng, TruncatedFileLoadsNoSeries)
{
    QFile full(m_strDng);
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    QFile cut(m_dir.path() + "/cut.dng");
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(full.read(4096));
    cut.close();
    std::unique_ptr<CExposureSeries> series = Open(cut.fileName());
    EXPECT_TRUE(series->m_vecExposures.isEmpty());
    m_pSeries = std::move(series);
    g_pCurrentExposureSeries = m_pSeries.get();
    EXPECT_FALSE(W().Show());
}

}  // namespace

}  // namespace rawdng_test
