// The processing chain of an exposure with the kernels recorded, and the
// brightness operations with the real kernel.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstring>

#include "document/colorspaces.h"
#include "document/docservices.h"
#include "gui/foundation/runtimestate.h"
#include "document/exposure.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "tests/document/doc_test_util.h"

namespace process_test {

namespace {

using Names = std::vector<std::string>;

class Processing : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        m_pRaw = std::make_unique<HDRRAWDevelopmentWindow>(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetLogOutput(1);
    }
    void TearDown() override { m_pRaw.reset(); }

    // Loads and prepares a solid 64 x 48 picture (or the given bitmap).
    static bool Prepare(CExposure& e, float previewLuminance = -1.0f, FIBITMAP* dib = nullptr)
    {
        if (!dib) dib = doctest::SolidBitmap(64, 48, 100, 150, 200);
        if (!e.LoadFromFile("/bilder/serie/a.png", dib)) return false;
        return e.Prepare(dib, previewLuminance);
    }

    std::unique_ptr<HDRRAWDevelopmentWindow> m_pRaw;
};

TEST_F(Processing, NothingSetOnlyConvertsAndMakesThePreview)
{
    doctest::KernelRecorder rec;
    CExposure e;
    ASSERT_TRUE(Prepare(e));
    EXPECT_TRUE(rec.calls.empty()) << rec.Names().front();
    EXPECT_EQ(e.m_strFileName, "a.png");
    EXPECT_GT(e.m_iPreviewWidth, 0);
    for (int i = 0; i < e.m_iPreviewWidth * e.m_iPreviewHeight; ++i) {
        ASSERT_EQ(e.m_pPreviewBuffer[i * 3], 100 << 8) << i;
        ASSERT_EQ(e.m_pPreviewBuffer[i * 3 + 2], 200 << 8) << i;
    }
    EXPECT_GT(e.m_fAvgLuminance, 0.4f);
}

TEST_F(Processing, OptionsChooseTheKernels)
{
    struct Case
    {
        const char* what;
        std::function<void(HDRRAWDevelopmentWindow&)> set;
        Names kernels;
        int prePassPanorama;  // panorama mode seen by the last kernel
    };
    const Case cases[] = {
        {"colour space sRGB",
         [](HDRRAWDevelopmentWindow& w) {
             w.m_pColorspaceGroupBox->setChecked(true);
             w.m_pColorspaceComboBox->setCurrentIndex(0);
         },
         {},
         0},
        {"colour space ProPhoto",
         [](HDRRAWDevelopmentWindow& w) {
             w.m_pColorspaceGroupBox->setChecked(true);
             w.m_pColorspaceComboBox->setCurrentIndex(2);
         },
         {"MP_calcPixelColorSpaceConversion"},
         0},
        {"white balance",
         [](HDRRAWDevelopmentWindow& w) { w.m_pWhiteBalanceGroupBox->setChecked(true); },
         {"MP_calcPixelCombinedPrePass"},
         1},
        {"hot pixels with HD denoise",
         [](HDRRAWDevelopmentWindow& w) {
             w.m_pDenoiseGroupBox->setChecked(true);
             w.m_pDenoiseHotPixelCheckBox->setChecked(true);
         },
         {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"},
         1},
        {"denoise in the pre-pass",
         [](HDRRAWDevelopmentWindow& w) {
             w.m_pDenoiseGroupBox->setChecked(true);
             QTest::mouseClick(w.m_pDenoiseQualityButton1, Qt::LeftButton);
         },
         {"MP_calcPixelCombinedPrePass"},
         1},
        {"dark areas without the group",
         [](HDRRAWDevelopmentWindow& w) { w.m_pOptimizeDarkGreyCheckBox->setChecked(true); },
         {},
         0},
        {"normalisation without camera preview",
         [](HDRRAWDevelopmentWindow& w) { w.m_pRAWNormalizeCheckBox->setChecked(true); },
         {"MP_calcPixelBalanceShadowLight"},
         0},
    };
    for (const Case& c : cases) {
        m_pRaw->defaultClicked();
        m_pRaw->m_pColorspaceGroupBox->setChecked(false);
        c.set(*m_pRaw);
        doctest::KernelRecorder rec;
        CExposure e;
        ASSERT_TRUE(Prepare(e)) << c.what;
        EXPECT_EQ(rec.Names(), c.kernels) << c.what;
        if (!rec.calls.empty()) {
            EXPECT_EQ(rec.calls.back().panorama, c.prePassPanorama) << c.what;
            EXPECT_TRUE(rec.calls.back().inPlace) << c.what;
            EXPECT_EQ(rec.calls.back().width, 64) << c.what;
        }
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << c.what;
    }
}

TEST_F(Processing, PrePassRecordCarriesEverySetting)
{
    m_pRaw->m_pOptimizeGroupBox->setChecked(true);
    m_pRaw->m_pOptimizeDarkGreyCheckBox->setChecked(true);
    m_pRaw->m_pWhiteBalanceGroupBox->setChecked(true);
    m_pRaw->SetWhiteBalanceTemperature(3200.0f);
    m_pRaw->m_pDenoiseGroupBox->setChecked(true);
    QTest::mouseClick(m_pRaw->m_pDenoiseQualityButton1, Qt::LeftButton);
    m_pRaw->m_pDenoiseDarkCheckBox->setChecked(false);
    m_pRaw->m_pColorspaceGroupBox->setChecked(true);
    m_pRaw->m_pColorspaceComboBox->setCurrentIndex(5);
    ASSERT_EQ(m_pRaw->GetDenoiseQuality(), 0);

    doctest::ProgressCapture progress({ePS_PREPARE_IMAGES});
    doctest::KernelRecorder rec;
    CExposure e;
    ASSERT_TRUE(Prepare(e));
    ASSERT_EQ(rec.Names(), Names{"MP_calcPixelCombinedPrePass"});
    const Params& p = *rec.calls[0].params;
    EXPECT_FLOAT_EQ(p.p[0][0], std::pow(m_pRaw->m_pDenoiseSlider->GetValueRelative(), 0.5f));
    EXPECT_FLOAT_EQ(p.p[1][0], 1.0f);
    float r = 0, g = 0, b = 0;
    MP_GetWhiteValueFromTemperature(12483.0f, &r, &g, &b);
    EXPECT_NEAR(p.p[2][0], r, 2e-3);
    EXPECT_NEAR(p.p[2][1], g, 2e-3);
    EXPECT_NEAR(p.p[2][2], b, 2e-3);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(p.p[3][i], g_afColorSpaceToXYZ[5][i]) << i;
        EXPECT_FLOAT_EQ(p.p[4][i], g_afXYZToLinearSRGB[i]) << i;
    }
    EXPECT_EQ(p.loopstep, 1);
    EXPECT_FLOAT_EQ(p.previewscalingfactor, 1.0f);
    EXPECT_EQ(progress.Texts(), (QStringList{"a.png: dunkle Bereiche werden optimiert",
                                             "a.png: Weißabgleich wird berechnet",
                                             "a.png: Entrauschen wird berechnet"}));
}

TEST_F(Processing, HDDenoiseStrengthAndLevel)
{
    m_pRaw->m_pDenoiseGroupBox->setChecked(true);
    QTest::mouseClick(m_pRaw->m_pDenoiseQualityButton3, Qt::LeftButton);
    m_pRaw->m_pDenoiseSlider->setValue(m_pRaw->m_pDenoiseSlider->minimum());
    m_pRaw->m_pDenoiseDarkCheckBox->setChecked(false);
    doctest::KernelRecorder rec;
    CExposure e;
    ASSERT_TRUE(Prepare(e));
    ASSERT_EQ(rec.Names(), Names{"MP_calcPixelDeNoiseLumHD"});
    const Params& p = *rec.calls[0].params;
    EXPECT_FLOAT_EQ(p.p[0][0], 0.0f);  // slider at its minimum
    EXPECT_FLOAT_EQ(p.p[1][0], 0.445f);
    EXPECT_FLOAT_EQ(p.p[2][1], 1.0f);
    EXPECT_FLOAT_EQ(p.p[2][10], 1.0f);
    EXPECT_FLOAT_EQ(p.p[3][1], 100.0f);
}

TEST_F(Processing, AlignmentWithCorrectionsLeavesThePreviewToTheAlignment)
{
    for (bool correction : {false, true}) {
        m_pRaw->m_pAlignmentGroupBox->setChecked(true);
        m_pRaw->m_pAlignmentRotateCheckBox->setChecked(correction);
        CExposure e;
        e.m_iPreviewWidth = 0;
        // The preview buffer comes from malloc and may still hold an earlier
        // preview of the same picture: fresh blocks get a fill byte here.
        mallopt(M_PERTURB, 0x5a);
        const bool prepared = Prepare(e);
        mallopt(M_PERTURB, 0);
        ASSERT_TRUE(prepared);
        bool previewMade = true;
        for (int i = 0; i < e.m_iPreviewWidth * e.m_iPreviewHeight; ++i)
            previewMade = previewMade && e.m_pPreviewBuffer[i * 3] == (100 << 8);
        EXPECT_EQ(previewMade, !correction);
    }
}

TEST_F(Processing, WhiteBalanceTemperaturesSwapSides)
{
    struct Case
    {
        float in, out, tolerance;
    };
    const Case cases[] = {{3200.0f, 12483.0f, 1.0f}, {9000.0f, 5107.0f, 1.0f}, {1500.0f, 15587.0f, 1.0f},
                          {1000.0f, 16500.0f, 0.05f}, {16500.0f, 16500.0f, 0.0f}, {-1.0f, -1.0f, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(MirrorWhiteBalanceTemperature(c.in), c.out, c.tolerance) << c.in;
}

TEST(ColorSpaces, EveryMatrixMapsWhiteToD50)
{
    const double white[3] = {0.96422, 1.0, 0.82521};
    for (int m = 0; m < kColorSpaceCount; ++m)
        for (int row = 0; row < 3; ++row) {
            const float* r = &g_afColorSpaceToXYZ[m][row * 3];
            EXPECT_NEAR(double(r[0]) + r[1] + r[2], white[row], 1e-4) << "space " << m << " row " << row;
        }
    // The second matrix takes D50 white to sRGB white (1, 1, 1) of the adapted space.
    for (int row = 0; row < 3; ++row) {
        double s = 0.0;
        for (int k = 0; k < 3; ++k) s += double(g_afXYZToLinearSRGB[row * 3 + k]) * white[k];
        EXPECT_NEAR(s, 1.0, 1e-3) << row;
    }
}

TEST_F(Processing, CameraPreviewAdaptationRunsOnTheCpuQuietly)
{
    m_pRaw->m_pRAWNormalizeCheckBox->setChecked(true);
    m_pRaw->m_pRAWOptimizeCheckBox->setChecked(true);
    doctest::KernelRecorder rec;
    CExposure e;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Prepare(e, 0.9f));
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rec.Names(), (Names{"MP_calcPixelReExposePicture", "MP_calcPixelReExposePicture",
                                  "MP_calcPixelBalanceShadowLight", "MP_calcPixelWeighedBW"}));
    for (const doctest::KernelCall& c : rec.calls) {
        EXPECT_EQ(c.forceMode, 1) << c.name;
        EXPECT_EQ(c.logOutput, 0) << c.name;
    }
    // Brighter camera preview: the exposure value goes above 0.5.
    EXPECT_FLOAT_EQ(rec.calls[0].params->p[0][0], 0.5f);
    EXPECT_GT(rec.calls[0].params->p[1][0], 0.5f);
    EXPECT_FLOAT_EQ(rec.calls[2].params->p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_NE(printed.find("RAWlum (0.900000)"), std::string::npos);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);

    // Camera preview box off: only the normalisation, with 0.25.
    m_pRaw->m_pRAWjpgprvlumCheckBox->setChecked(false);
    doctest::KernelRecorder rec2;
    CExposure e2;
    ASSERT_TRUE(Prepare(e2, 0.9f));
    ASSERT_EQ(rec2.Names(), Names{"MP_calcPixelBalanceShadowLight"});
    EXPECT_FLOAT_EQ(rec2.calls[0].params->p[0][0], 0.25f);
}

TEST_F(Processing, ReExposeFromTheMaster)
{
    CExposure master;
    ASSERT_TRUE(Prepare(master));
    doctest::KernelRecorder rec;
    CExposure synthetic;
    ASSERT_TRUE(synthetic.ReExpose(&master, -3.0f));
    EXPECT_TRUE(synthetic.m_bSynthetic);
    EXPECT_FLOAT_EQ(synthetic.m_fExposureValue, 0.5f);
    EXPECT_EQ(synthetic.m_iWidth, master.m_iWidth);
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].source, master.m_pBuffer);
    EXPECT_EQ(rec.calls[0].destination, synthetic.m_pBuffer);
    EXPECT_FLOAT_EQ(rec.calls[0].params->p[1][0], 0.5f);

    CRuntimeState::instance()->m_bPreviewMode = true;
    ASSERT_TRUE(synthetic.ReExpose(&master, 0.8f));
    CRuntimeState::instance()->m_bPreviewMode = false;
    EXPECT_TRUE(synthetic.m_bReExposedInPreviewMode);
    EXPECT_EQ(rec.calls[1].source, master.m_pPreviewBuffer);
    EXPECT_EQ(rec.calls[1].width, master.m_iPreviewWidth);

    CExposure noFile;
    EXPECT_FALSE(noFile.ReExpose(nullptr, 0.5f));
    EXPECT_FALSE(noFile.m_bSynthetic);
}

TEST_F(Processing, ChangeExposureValueBrightensThroughTheKernel)
{
    MP_UI_SetCalcForceMode(1);
    CExposure e;
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(doctest::PhotoPath()).constData(), 0);
    ASSERT_NE(photo, nullptr);
    FIBITMAP* small = FreeImage_Rescale(photo, 320, 200, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    ASSERT_TRUE(Prepare(e, -1.0f, small));
    const float before = e.m_fAvgLuminance;
    const float previewBefore =
        MP_GetAverageLuminanceExact(float(e.m_iPreviewWidth), float(e.m_iPreviewHeight), e.m_pPreviewBuffer);
    e.ChangeExposureValue(1.0f);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 1.0f);
    EXPECT_GT(e.m_fAvgLuminance, before + 0.1f);
    EXPECT_GT(MP_GetAverageLuminanceExact(float(e.m_iPreviewWidth), float(e.m_iPreviewHeight), e.m_pPreviewBuffer),
              previewBefore + 0.1f);
}

TEST_F(Processing, ReloadOfAReplacedFileKeepsThePixels)
{
    const QString dir = doctest::TempDir("reload");
    const QString path = doctest::SaveBitmap(doctest::SolidBitmap(64, 48, 10, 20, 30), FIF_PNG, dir + "/r.png");
    CExposure e;
    {
        FIBITMAP* dib = FreeImage_Load(FIF_PNG, QFile::encodeName(path).constData(), 0);
        ASSERT_TRUE(e.LoadFromFile(path, dib));
        ASSERT_TRUE(e.Prepare(dib, -1.0f));
    }
    // Same size, other content: reloaded.
    doctest::SaveBitmap(doctest::SolidBitmap(64, 48, 200, 20, 30), FIF_PNG, path);
    e.m_fExposureValue = 0.7f;
    e.m_bExifLoaded = true;
    ASSERT_TRUE(e.Reload());
    EXPECT_EQ(e.m_pBuffer[0], 200 << 8);
    EXPECT_FLOAT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_FALSE(e.m_bExifLoaded);

    // Another size: refused, pixels kept.
    doctest::SaveBitmap(doctest::SolidBitmap(50, 48, 0, 0, 0), FIF_PNG, path);
    doctest::ProgressCapture progress;
    uint16_t* pixels = e.m_pBuffer;
    EXPECT_FALSE(e.Reload());
    EXPECT_EQ(e.m_pBuffer, pixels);
    EXPECT_EQ(e.m_pBuffer[0], 200 << 8);
    EXPECT_TRUE(progress.Texts().contains("r.png: Die neu geladene Bilddatei hat nicht die passene Auflösung"));

    // Gone: refused with its own text.
    QFile::remove(path);
    EXPECT_FALSE(e.Reload());
    EXPECT_TRUE(progress.Texts().contains("r.png: Die Bilddatei konnte nicht neu geladen werden"));
    EXPECT_EQ(e.m_pBuffer[0], 200 << 8);
}

TEST_F(Processing, LoadingFailuresAndTheBatchVariant)
{
    {
        doctest::ProgressCapture progress({ePS_LOAD_IMAGES});
        CExposure e;
        EXPECT_FALSE(e.LoadFromFile("C:\\Bilder\\fehlt.jpg", nullptr));
        EXPECT_TRUE(progress.Texts().contains("fehlt.jpg: Datei konnte nicht geladen werden."));
    }
    CRuntimeState::instance()->m_bPreviewMode = true;
    CExposureBatch b;
    FIBITMAP* dib = doctest::SolidBitmap(400, 300, 50, 60, 70);
    ASSERT_TRUE(b.LoadFromFile("/x/b.png", dib));
    EXPECT_LE(b.m_iPreviewWidth * b.m_iPreviewHeight, 1024);
    EXPECT_GT(b.m_iPreviewWidth * b.m_iPreviewHeight, 900);
    ASSERT_TRUE(b.Prepare(dib, -1.0f));
    EXPECT_EQ(b.m_pBuffer, nullptr);
    EXPECT_NEAR(b.m_pPreviewBuffer[0], 50 << 8, 1);
    EXPECT_GT(b.m_fAvgLuminance, 0.1f);
    FreeImage_Unload(dib);  // the batch variant leaves it to the caller

    FIBITMAP* tiny = doctest::SolidBitmap(31, 300, 1, 1, 1);
    CExposureBatch t;
    ASSERT_TRUE(t.LoadFromFile("/x/t.png", tiny));
    EXPECT_FALSE(t.Prepare(tiny, -1.0f));
    FreeImage_Unload(tiny);
    CRuntimeState::instance()->m_bPreviewMode = false;
}

}  // namespace

}  // namespace process_test
