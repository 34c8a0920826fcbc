#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTest>
#include <QThread>

#include <cstring>
#include <vector>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "document/rawadjust.h"
#include "engine/kernels/mp_hdr_falsecolor.h"
#include "engine/mp_inspect.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/modalseam.h"
#include "tests/document/doc_test_util.h"

namespace calc_test {

namespace {

constexpr int kW = 40, kH = 30, kPW = 20, kPH = 15;

// Exposure i: full pixels (1000 i + 1, 1000 i + 2, 1000 i + 3), preview
// pixels one more, so each buffer names its exposure.
CExposure* Numbered(int i, float luminance)
{
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, kW, kH, kPW, kPH);
    const uint16_t v = uint16_t(1000 * i);
    doctest::Fill(e->m_pBuffer, kW * kH, v + 1, v + 2, v + 3);
    doctest::Fill(e->m_pPreviewBuffer, kPW * kPH, v + 2, v + 3, v + 4);
    e->m_fAvgLuminance = luminance;
    e->m_strFileName = QString::number(i);
    return e;
}

void Fill(CExposureSeries& s, const std::vector<float>& luminances)
{
    for (size_t i = 0; i < luminances.size(); ++i) s.m_vecExposures.append(Numbered(int(i), luminances[i]));
    s.m_iWidth = kW;
    s.m_iHeight = kH;
    s.m_iPreviewWidth = kPW;
    s.m_iPreviewHeight = kPH;
}

// The exposure whose full pixels the result holds, -1 for none.
int ResultSource(const CExposureSeries& s)
{
    if (!s.m_pBuffer) return -1;
    const uint16_t r = s.m_pBuffer[0];
    for (int64_t i = 0; i < int64_t(kW) * kH * 3; ++i)
        if (s.m_pBuffer[i] != s.m_pBuffer[i % 3]) return -2;
    return r % 1000 == 1 ? r / 1000 : -3;
}

int Count(const QStringList& texts, const QString& text) { return int(texts.count(text)); }

class SeriesCalc : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        MP_UI_SetBufferLock(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetSeriesPanoramaMode(0);
        m_previousModalMode = GUI::SetModalAnswerMode({});
        GUI::SetModalAnswerMode(m_previousModalMode);
    }
    void TearDown() override
    {
        Doc::SetPreviewSizeMode(m_bPreview);
        MP_UI_SetBufferLock(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetSeriesPanoramaMode(0);
        MP_UI_SetCreateLuminanceMap(0);
        Doc::SetRawImportOptionsQuery(nullptr);
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
    }
    bool m_bPreview = true;
    GUI::UnansweredHandler m_previousModalMode;
};

}  // namespace

TEST_F(SeriesCalc, SkipsUnchangedInputsOnceAndKeepsTheEnginePanoramaMode)
{
    CExposureSeries s(true);
    Fill(s, {0.4f});
    s.UpdateMaster();
    MP_UI_SetSeriesPanoramaMode(1);
    doctest::KernelRecorder rec;
    int panoramaInKernel = -1;
    rec.action = [&](const doctest::KernelCall& c, uint16_t*, uint16_t*, Params*) {
        panoramaInKernel = c.panorama;
        return 0;
    };

    s.StoreCalcState();
    EXPECT_FALSE(s.CalcHDR(false, true));
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(s.m_pBuffer, nullptr);
    // The skip cleared the stored state: the next call calculates.
    EXPECT_TRUE(s.CalcHDR(false, true));
    EXPECT_EQ(panoramaInKernel, 1);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetCalculationActive(), 0);
    EXPECT_EQ(ResultSource(s), 0);

    // Callers test their own change between StoreCalcState and the question.
    s.StoreCalcState();
    EXPECT_FALSE(s.NeedsRecalculation(false));
    s.m_vecExposures[0]->m_fGlobalWeight = 0.25f;
    EXPECT_TRUE(s.NeedsRecalculation(false));
    s.StoreCalcState();
    EXPECT_FALSE(s.NeedsRecalculation(true));
    EXPECT_TRUE(s.NeedsRecalculation(false));
    // Forced: calculated whatever the state says.
    s.StoreCalcState();
    EXPECT_TRUE(s.CalcHDR(true, false));
}

TEST_F(SeriesCalc, PassesFollowTheSizeModeAndTheBufferLock)
{
    struct Case
    {
        bool preview;
        bool lock;
        bool fullOnlyUnderLock;
        bool previewPass;
        bool fullPass;
    };
    const Case cases[] = {
        {true, false, true, true, false},
        {false, false, true, true, true},
        {false, true, true, false, true},
        {false, true, false, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "preview " << k.preview << " lock " << k.lock << " full only "
                                        << k.fullOnlyUnderLock);
        CExposureSeries s(true);
        Fill(s, {0.4f});
        s.UpdateMaster();
        s.AllocateBuffers();
        std::memset(s.m_pBuffer, 0, size_t(kW) * kH * 6);
        std::memset(s.m_pPreviewBuffer, 0, size_t(kPW) * kPH * 6);
        Doc::SetPreviewSizeMode(k.preview);
        MP_UI_SetBufferLock(k.lock ? 1 : 0);
        doctest::KernelRecorder rec;
        doctest::ProgressCapture progress({ePS_CALC_HDR});
        ASSERT_TRUE(s.CalcHDR(true, k.fullOnlyUnderLock));
        MP_UI_SetBufferLock(0);
        EXPECT_EQ(Doc::PreviewSizeMode(), k.preview);

        const CExposure* e = s.m_vecExposures[0];
        EXPECT_EQ(std::memcmp(s.m_pPreviewBuffer, e->m_pPreviewBuffer, size_t(kPW) * kPH * 6) == 0, k.previewPass);
        EXPECT_EQ(std::memcmp(s.m_pBuffer, e->m_pBuffer, size_t(kW) * kH * 6) == 0, k.fullPass);
        // Only the preview-size result is sharpened, in place.
        ASSERT_EQ(rec.calls.size(), k.previewPass ? 1u : 0u);
        if (k.previewPass) {
            const doctest::KernelCall& c = rec.calls[0];
            EXPECT_EQ(c.name, "MP_calcPixelSharpen");
            EXPECT_EQ(c.destination, s.m_pPreviewBuffer);
            EXPECT_TRUE(c.inPlace);
            EXPECT_EQ(c.width, kPW);
            EXPECT_EQ(c.height, kPH);
            EXPECT_EQ(c.params->p[0][0], 0.4f);
            const float spline[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
            for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(c.params->p[1][i], spline[i]) << i;
            EXPECT_EQ(c.params->p[1][12], 0.0f);
            EXPECT_EQ(c.params->p[2][0], 0.0f);
            EXPECT_EQ(c.params->p[2][1], 100.0f);
            EXPECT_EQ(c.params->previewscalingfactor, MP_UI_GetPreviewScalingFactor());
            EXPECT_EQ(c.params->loopstep, MP_UI_GetLoopstep());
        }
        // The texts of the last pass only; while the buffers are locked the
        // progress window hears nothing.
        const QStringList texts = progress.Texts();
        const int once = k.lock ? 0 : 1;
        EXPECT_EQ(Count(texts, "Berechne HDR-Bild"), once);
        EXPECT_EQ(Count(texts, "Fusioniere Belichtungsreihe"), once);
        EXPECT_EQ(Count(texts, "HDR-Berechnung abgeschlossen"), once);
    }
}

TEST_F(SeriesCalc, BaseIsTheActiveMasterElseTheLastDarkElseTheMiddle)
{
    struct Case
    {
        std::vector<float> luminances;
        std::vector<bool> active;
        int master;
        int base;
    };
    const Case cases[] = {
        {{0.3f, 0.6f, 0.2f}, {true, true, true}, -1, 2},
        {{0.1f, 0.5f, 0.3f}, {false, true, true}, 0, 2},  // inactive master
        {{0.1f, 0.5f, 0.3f}, {false, true, true}, 1, 1},
        {{0.6f, 0.7f, 0.8f}, {true, true, true}, -1, 1},
        {{0.6f, 0.7f, 0.8f, 0.9f}, {true, true, true, true}, -1, 2},
        {{0.6f, 0.2f, 0.8f}, {true, false, true}, -1, 2},
        // More active exposures than merge slots: the base is still found
        // among all of them.
        {{0.6f, 0.7f, 0.8f, 0.3f}, {true, true, true, true}, -1, 3},
        {{0.3f, 0.4f}, {false, false}, 1, -1},
    };
    for (const Case& k : cases) {
        CExposureSeries s(true);
        Fill(s, k.luminances);
        for (size_t i = 0; i < k.active.size(); ++i) s.m_vecExposures[qsizetype(i)]->m_bActive = k.active[i];
        if (k.master >= 0) {
            s.m_pMaster = s.m_vecExposures[k.master];
            s.m_pMaster->m_bMaster = true;
        }
        doctest::KernelRecorder rec;
        ASSERT_TRUE(s.CalcHDR(true, false));
        if (k.base >= 0) {
            EXPECT_EQ(ResultSource(s), k.base) << k.luminances.size() << " " << k.luminances[0];
        } else {
            // Nothing active: black, nothing read.
            ASSERT_NE(s.m_pBuffer, nullptr);
            for (int64_t i = 0; i < int64_t(kW) * kH * 3; ++i) ASSERT_EQ(s.m_pBuffer[i], 0) << i;
        }
    }
}

TEST_F(SeriesCalc, MergeRecordHoldsTheActiveExposuresUpToItsSlots)
{
    CExposureSeries s(true);
    Fill(s, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    s.m_vecExposures[1]->m_bActive = false;
    s.m_vecExposures[2]->m_bSynthetic = true;
    for (int i = 0; i < 5; ++i) s.m_vecExposures[i]->m_fGlobalWeight = 0.1f * float(i + 1);
    s.m_fOperatorParams[3][0] = 7.0f;
    s.m_fOperatorParams[3][1] = 8.0f;
    s.AllocateBuffers();

    SMergeInput merge;
    std::memset(&merge, 0xAB, sizeof(merge));
    for (const bool preview : {false, true}) {
        s.FillMergeInput(merge, preview);
        EXPECT_EQ(merge.m_iWidth, preview ? kPW : kW);
        EXPECT_EQ(merge.m_iHeight, preview ? kPH : kH);
        EXPECT_EQ(merge.m_fPreviewScale, preview ? MP_UI_GetPreviewScalingFactor() : 1.0f);
        const int expected[SMergeInput::kSlots] = {0, 2, 3};
        for (int k = 0; k < SMergeInput::kSlots; ++k) {
            const CExposure* e = s.m_vecExposures[expected[k]];
            EXPECT_EQ(merge.m_pBuffer[k], preview ? e->m_pPreviewBuffer : e->m_pBuffer) << k;
            EXPECT_EQ(merge.m_pMWMap[k], preview ? e->m_pMWMapPreview : e->m_pMWMap) << k;
            EXPECT_EQ(merge.m_pWeightMap[k], preview ? e->m_pWeightMapPreview : e->m_pWeightMap) << k;
            EXPECT_EQ(merge.m_iSynthetic[k], expected[k] == 2 ? 1 : 0) << k;
            EXPECT_EQ(merge.m_fGlobalWeight[k], e->m_fGlobalWeight) << k;
            EXPECT_EQ(merge.m_fAvgLuminance[k], e->m_fAvgLuminance) << k;
        }
        EXPECT_EQ(merge.m_pResult, preview ? s.m_pPreviewBuffer : s.m_pBuffer);
        EXPECT_EQ(merge.m_fOperatorParams[3][0], 7.0f);
        EXPECT_EQ(merge.m_fOperatorParams[3][1], 0.0f);
        EXPECT_EQ(merge.m_pOutputMap, nullptr);
        EXPECT_EQ(merge.m_pOutputBitmap, nullptr);
    }
}

TEST_F(SeriesCalc, LuminanceMapReplacesEveryRowOfTheResult)
{
    // 37 rows: the 64 bands are uneven and some are empty.
    CExposureSeries s(true);
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, 53, 37, 27, 19);
    for (int64_t i = 0; i < 53 * 37 * 3; ++i) e->m_pBuffer[i] = uint16_t((i * 977) % 65536);
    s.m_vecExposures.append(e);
    s.m_iWidth = 53;
    s.m_iHeight = 37;
    s.m_iPreviewWidth = 27;
    s.m_iPreviewHeight = 19;
    s.UpdateMaster();
    doctest::KernelRecorder rec;
    MP_UI_SetCreateLuminanceMap(1);
    ASSERT_TRUE(s.CalcHDR(true, false));

    std::vector<uint16_t> expected(53 * 37 * 3, 0);
    SMergeInput merge;
    std::memset(&merge, 0, sizeof(merge));
    merge.m_iWidth = 53;
    merge.m_iHeight = 37;
    merge.m_pBuffer[0] = e->m_pBuffer;
    merge.m_pResult = expected.data();
    MP_FalseColorRGB48(&merge, 0, 37);
    EXPECT_EQ(std::memcmp(s.m_pBuffer, expected.data(), expected.size() * 2), 0);
    EXPECT_NE(std::memcmp(s.m_pBuffer, e->m_pBuffer, expected.size() * 2), 0);
}

TEST_F(SeriesCalc, FailedResultAllocationShowsOneBoxAndKeepsRunning)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer aborts on an impossible allocation instead of failing it";
#endif
    QStringList seen;
    GUI::SetModalAnswerMode([&seen](const GUI::SModalRequest&) { seen << "unanswered"; });
    GUI::PushModalAnswer([&seen](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        seen << box->windowTitle() << box->text();
        for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
            if (b->isVisible()) QTest::mouseClick(b, Qt::LeftButton);
    });
    CExposureSeries s(true);
    Fill(s, {0.4f});
    s.UpdateMaster();
    // Far beyond any address space.
    s.m_iWidth = s.m_iHeight = 1 << 28;
    MP_UI_SetSeriesPanoramaMode(1);
    doctest::KernelRecorder rec;
    EXPECT_FALSE(s.CalcHDR(true, false));
    EXPECT_EQ(seen, QStringList({"Kritischer Fehler", "Es steht nicht genug Arbeitsspeicher zur Verfügung."}));
    EXPECT_EQ(s.m_pBuffer, nullptr);
    EXPECT_EQ(s.m_pPreviewBuffer, nullptr);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_EQ(MP_UI_GetCalculationActive(), 0);
    EXPECT_FALSE(Doc::PreviewSizeMode());
    EXPECT_TRUE(rec.calls.empty());

    // Off the GUI thread no box is asked for.
    seen.clear();
    bool result = true;
    QThread* worker = QThread::create([&] { result = s.CalcHDR(true, false); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_FALSE(result);
    EXPECT_TRUE(seen.isEmpty());

    // With a size that fits the same series calculates again.
    s.m_iWidth = kW;
    s.m_iHeight = kH;
    EXPECT_TRUE(s.CalcHDR(true, false));
    EXPECT_EQ(ResultSource(s), 0);
}

namespace {
SRawImportOptions g_prepare;
void PrepareOptions(SRawImportOptions* o) { *o = g_prepare; }
}  // namespace

TEST_F(SeriesCalc, PreparationRunsWhatTheImportOptionsChoose)
{
    struct Case
    {
        bool alignGroup;
        bool displacement;
        bool optimizeGroup;
        bool deGhost;
        bool onlyOne;
        bool aligned;
        bool reExposed;
        bool deGhosted;
    };
    const Case cases[] = {
        {false, false, false, false, false, false, false, false},
        {true, false, false, false, false, false, false, false},  // no pass chosen
        {true, false, true, false, false, false, true, false},
        {false, false, false, true, false, false, false, true},
        {false, false, false, true, true, false, false, false},  // one exposure: no de-ghosting
        {true, true, false, true, true, true, true, false},
    };
    Doc::SetRawImportOptionsQuery(PrepareOptions);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.alignGroup << k.displacement << k.optimizeGroup << k.deGhost
                                        << k.onlyOne);
        g_prepare = SRawImportOptions();
        g_prepare.m_bAlignmentGroup = k.alignGroup;
        g_prepare.m_bAlignmentDisplacement = k.displacement;
        g_prepare.m_bOptimizeGroup = k.optimizeGroup;
        g_prepare.m_bOptimizeExposure = false;
        g_prepare.m_bDeGhostGroup = k.deGhost;
        CExposureSeries s(true);
        Fill(s, {0.3f, 0.5f});
        s.UpdateMaster();
        CExposure* synthetic = s.m_vecExposures[1];
        synthetic->m_bSynthetic = true;
        doctest::KernelRecorder rec;
        doctest::ProgressCapture progress({ePS_ALIGN, ePS_DEGHOST});
        s.PrepareExposures(k.onlyOne ? synthetic : nullptr);
        bool reExposed = false;
        for (const doctest::KernelCall& c : rec.calls)
            if (c.name == "MP_calcPixelReExposePicture") reExposed = true;
        bool aligned = false, deGhosted = false;
        for (const SMessage& m : progress.Messages()) {
            if (m.m_uiStepID == ePS_ALIGN) aligned = true;
            if (m.m_strText == "Ermittle Geisterbilder") deGhosted = true;
        }
        EXPECT_EQ(aligned, k.aligned);
        EXPECT_EQ(reExposed, k.reExposed);
        EXPECT_EQ(deGhosted, k.deGhosted);
    }
}

namespace {
struct HostLog
{
    int weightAsked = 0;
    int calculated = 0;
    int compareRefreshed = 0;
    bool postVisible = false;
    int videoAsked = 0;
    SRawModuleData video;
};
HostLog g_host;
}  // namespace

TEST_F(SeriesCalc, MainWindowServicesAreAskedAtTheirSteps)
{
    using R = SRawModuleData;
    // Neutral but for the colour intensity.
    g_host = HostLog();
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) g_host.video.SetFloat(id, 0.5f);
    for (int id : {R::eDENOISE_NOISE, R::eDENOISE_COLOR, R::eDENOISE_COLORCLOUDS, R::eDENOISE_BANDING,
                   R::eDENOISE_SMOOTH, R::eDENOISE_HOTPIXEL, R::eDENOISE_SHARPEN, R::eCOLOR_ABERRATION,
                   R::eEXPOSE_BRILLIANCE, R::eEXPOSE_BALANCE_SHADOWS, R::eEXPOSE_BALANCE_LIGHTS, R::eEXPOSE_BLACKPOINT,
                   R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN, R::eCOLOR_GAMMA_BLUE, R::eCOLOR_PASTELL,
                   R::eCOLOR_BLEACHBYPASS})
        g_host.video.SetFloat(id, 0.0f);
    for (int id = R::eCOLORFILTER_RED; id <= R::eCOLORFILTER_PURPLE; ++id) g_host.video.SetFloat(id, 0.0f);
    g_host.video.SetFloat(R::eEXPOSE_WHITEPOINT, 1.0f);
    g_host.video.SetFloat(R::eDETAIL_CLARITY, 0.25f);
    g_host.video.SetFloat(R::eDETAIL_MICRODETAIL, 0.25f);
    g_host.video.SetFloat(R::eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    g_host.video.SetFloat(R::eCOLOR_INTENSITY, 0.7f);

    Doc::SSeriesHost host;
    host.pfnWeightMethod = [] {
        ++g_host.weightAsked;
        return 0;
    };
    host.pfnCalculated = [] { ++g_host.calculated; };
    host.pfnPostProcessingDockVisible = [] { return g_host.postVisible; };
    host.pfnRefreshCompareDock = [] { ++g_host.compareRefreshed; };
    host.pfnVideoRawValues = [](uint32_t* block) {
        ++g_host.videoAsked;
        std::memcpy(block, g_host.video.m_uValues, sizeof(g_host.video.m_uValues));
        return true;
    };
    Doc::SetSeriesHost(&host);

    struct Case
    {
        bool batch;
        bool lock;
        bool postVisible;
        int weightAsked;
        int calculated;
        int compareRefreshed;
    };
    const Case cases[] = {
        {false, false, false, 1, 1, 1},
        {true, false, true, 0, 1, 0},
        {false, true, false, 1, 0, 1},
    };
    const int32_t oldLog = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(1);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.batch << k.lock << k.postVisible);
        const HostLog keep = g_host;
        g_host = HostLog();
        g_host.video = keep.video;
        g_host.postVisible = k.postVisible;
        CExposureSeries s(true);
        Fill(s, {0.4f});
        s.UpdateMaster();
        MP_UI_SetBatchMode(k.batch ? 1 : 0);
        MP_UI_SetBufferLock(k.lock ? 1 : 0);
        doctest::KernelRecorder rec;
        EXPECT_TRUE(s.CalcHDR(true, false));
        MP_UI_SetBufferLock(0);
        MP_UI_SetBatchMode(0);
        EXPECT_EQ(g_host.weightAsked, k.weightAsked);
        EXPECT_EQ(g_host.calculated, k.calculated);
        EXPECT_EQ(g_host.compareRefreshed, k.compareRefreshed);
        // The video frame's development runs on each pass's result, quietly.
        EXPECT_EQ(g_host.videoAsked, 2);
        int developed = 0;
        for (const doctest::KernelCall& c : rec.calls) {
            if (c.name != "MP_calcPixelColorIntensity") continue;
            ++developed;
            EXPECT_TRUE(c.destination == s.m_pBuffer || c.destination == s.m_pPreviewBuffer);
            EXPECT_EQ(c.logOutput, 0);
            EXPECT_EQ(c.progressStep, -1);
        }
        EXPECT_EQ(developed, 2);
        EXPECT_EQ(MP_UI_GetLogOutput(), 1);
    }
    MP_UI_SetLogOutput(oldLog);
    Doc::SetSeriesHost(nullptr);
}

TEST_F(SeriesCalc, WithAMainWindowButNoServicesOnlyTheSaveActionFollows)
{
    HDRMainWindowBase main;
    auto* save = new QAction("save", &main);
    save->setObjectName("saveProject");
    save->setEnabled(false);
    CExposureSeries s(true);
    Fill(s, {0.4f});
    s.UpdateMaster();
    doctest::KernelRecorder rec;
    MP_UI_SetBufferLock(1);
    EXPECT_TRUE(s.CalcHDR(true, false));
    MP_UI_SetBufferLock(0);
    EXPECT_FALSE(save->isEnabled());
    // Unregistered services answer "absent": the calculation still completes.
    EXPECT_TRUE(s.CalcHDR(true, false));
    EXPECT_TRUE(save->isEnabled());
    EXPECT_EQ(ResultSource(s), 0);
}

}  // namespace calc_test
