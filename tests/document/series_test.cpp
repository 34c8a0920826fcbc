#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include <cmath>
#include <functional>
#include <new>
#include <vector>

#include "document/exposureseries.h"
#include "document/project.h"
#include "engine/mp_values.h"
#include "gui/foundation/runtimestate.h"
#include "tests/document/doc_test_util.h"

namespace series_test {

namespace {

// A photo scaled to the given size, as a loader thread would hand it over.
SExp PhotoFile(int w, int h, const QString& name = "/bilder/serie/photo.jpg")
{
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(doctest::PhotoPath()).constData(), 0);
    EXPECT_NE(photo, nullptr);
    FIBITMAP* scaled = FreeImage_Rescale(photo, w, h, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    SExp file;
    file.m_strFilePath = name;
    file.m_pBitmap = scaled;
    return file;
}

// An exposure filled in memory with a given name, luminance and preview.
CExposure* MemoryExposure(const QString& name, float luminance, int w = 64, int h = 48)
{
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, w, h, w / 2, h / 2);
    e->m_strFileName = name;
    e->m_fAvgLuminance = luminance;
    return e;
}

// A horizontal ramp in the preview, so the bitmaps have structure.
void Ramp(CExposure* e, int shift)
{
    for (int y = 0; y < e->m_iPreviewHeight; ++y)
        for (int x = 0; x < e->m_iPreviewWidth; ++x) {
            const uint16_t v = uint16_t(((x + shift + y / 3) % e->m_iPreviewWidth) * 65535 / e->m_iPreviewWidth);
            uint16_t* p = e->m_pPreviewBuffer + (int64_t(y) * e->m_iPreviewWidth + x) * 3;
            p[0] = p[1] = p[2] = v;
        }
}

class Participant : public IProject
{
public:
    explicit Participant(std::vector<std::string>* log = nullptr, const char* name = "", bool ok = true)
        : m_pLog(log), m_szName(name), m_bOk(ok)
    {
    }
    bool SaveProject(QSettings&, const QString&) override
    {
        if (m_pLog) m_pLog->push_back(std::string("save ") + m_szName);
        return m_bOk;
    }
    bool LoadProject(QSettings&, const QString&) override
    {
        if (m_pLog) m_pLog->push_back(std::string("load ") + m_szName + (g_bProjectLoading ? " loading" : ""));
        return m_bOk;
    }

private:
    std::vector<std::string>* m_pLog;
    const char* m_szName;
    bool m_bOk;
};

}  // namespace

// ---------------------------------------------------------------- registry

TEST(ProjectRegistry, RegistersOnceAndKeepsOrderOnRemoval)
{
    const qsizetype before = g_vecProjectParticipants.size();
    auto* a = new Participant;
    // Constructed a second time in the same place: one entry.
    alignas(Participant) unsigned char storage[sizeof(Participant)];
    auto* b = new (storage) Participant;
    new (storage) Participant;
    auto* c = new Participant;
    ASSERT_EQ(g_vecProjectParticipants.size(), before + 3);
    b->~Participant();
    ASSERT_EQ(g_vecProjectParticipants.size(), before + 2);
    EXPECT_EQ(g_vecProjectParticipants[before], a);
    EXPECT_EQ(g_vecProjectParticipants[before + 1], c);
    delete a;
    delete c;
    EXPECT_EQ(g_vecProjectParticipants.size(), before);
}

TEST(ProjectRegistry, WalksInOrderFlagsLoadingAndReportsFailures)
{
    std::vector<std::string> log;
    QSettings settings(doctest::TempDir("registry") + "/p.ini", QSettings::IniFormat);
    {
        Participant a(&log, "a"), b(&log, "b");
        EXPECT_FALSE(g_bProjectLoading);
        EXPECT_TRUE(IProject::SaveAll(settings, "/data"));
        EXPECT_TRUE(IProject::LoadAll(settings, "/data"));
        EXPECT_FALSE(g_bProjectLoading);
        EXPECT_EQ(log, (std::vector<std::string>{"save a", "save b", "load a loading", "load b loading"}));
        log.clear();
        // One failing participant fails the walk, but all are still called.
        Participant bad(&log, "bad", false), c(&log, "c");
        EXPECT_FALSE(IProject::SaveAll(settings, "/data"));
        EXPECT_FALSE(IProject::LoadAll(settings, "/data"));
        EXPECT_FALSE(g_bProjectLoading);
        EXPECT_EQ(log.size(), 8u);
    }
}

TEST(ProjectRegistry, DocumentSeriesJoinsBatchRowSeriesDoesNot)
{
    const qsizetype before = g_vecProjectParticipants.size();
    auto* doc = new CExposureSeries();
    EXPECT_EQ(g_pCurrentExposureSeries, doc);
    EXPECT_EQ(g_vecProjectParticipants.size(), before + 1);
    EXPECT_EQ(g_vecProjectParticipants.last(), static_cast<IProject*>(doc));
    {
        CExposureSeries row(true);
        EXPECT_EQ(g_pCurrentExposureSeries, doc);
        EXPECT_EQ(g_vecProjectParticipants.size(), before + 1);
    }
    EXPECT_EQ(g_pCurrentExposureSeries, doc);  // a row's end leaves the document current
    delete doc;
    EXPECT_EQ(g_pCurrentExposureSeries, nullptr);
    EXPECT_EQ(g_vecProjectParticipants.size(), before);
}

// ---------------------------------------------------------------- series

TEST(ExposureSeries, AddImageAcceptsOneImageOfAtLeast32Pixels)
{
    struct Case
    {
        int w, h;
        bool accepted;
    };
    for (const Case c : {Case{31, 500, false}, Case{500, 31, false}, Case{32, 32, true}, Case{160, 120, true}}) {
        doctest::ProgressCapture progress({0, 1, 2});
        CExposureSeries series;
        const bool full = series.AddImage(PhotoFile(c.w, c.h));
        EXPECT_EQ(full, c.accepted) << c.w << "x" << c.h;
        EXPECT_EQ(series.m_vecExposures.size(), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_EQ(series.m_iWidth, c.w);
            EXPECT_EQ(series.m_iHeight, c.h);
            EXPECT_EQ(series.m_iPreviewWidth, series.m_vecExposures[0]->m_iPreviewWidth);
        } else {
            EXPECT_EQ(series.m_iWidth, -1);
            ASSERT_FALSE(progress.Messages().isEmpty());
            const SMessage m = progress.Messages().last();
            EXPECT_EQ(m.m_uiStepID, 1u);
            EXPECT_EQ(m.m_uiType, 2u);
            EXPECT_EQ(m.m_strText, "photo.jpg: Die geladene Bilddatei hat eine zu geringe Auflösung.");
        }
    }
}

TEST(ExposureSeries, SecondImageIsRefusedWithTheLimitWarning)
{
    doctest::ProgressCapture progress({0, 1, 2});
    CExposureSeries series;
    ASSERT_TRUE(series.AddImage(PhotoFile(64, 48)));
    CExposure* first = series.m_vecExposures[0];
    SExp second = PhotoFile(64, 48, "/bilder/serie/b.jpg");
    EXPECT_TRUE(series.AddImage(second));
    FreeImage_Unload(second.m_pBitmap);  // not taken: still the caller's
    ASSERT_EQ(series.m_vecExposures.size(), 1);
    EXPECT_EQ(series.m_vecExposures[0], first);
    bool warned = false;
    for (const SMessage& m : progress.Messages())
        if (m.m_uiStepID == 0 && m.m_uiType == 1 && m.m_strText == "Die maximale Anzahl ladbarer Bilddateien ist erreicht.")
            warned = true;
    EXPECT_TRUE(warned);
}

TEST(ExposureSeries, SortIsStableAndGettersClamp)
{
    CExposureSeries series(true);
    CExposure* a = MemoryExposure("a.jpg", 0.5f);
    CExposure* b = MemoryExposure("b.jpg", 0.2f);
    CExposure* c = MemoryExposure("c.jpg", 0.5f);
    EXPECT_TRUE(series.AddBatchExposure(a));
    EXPECT_TRUE(series.AddBatchExposure(b));
    EXPECT_TRUE(series.AddBatchExposure(c));
    EXPECT_EQ(series.m_vecExposures, (QVector<CExposure*>{b, a, c}));
    EXPECT_EQ(series.m_iWidth, 64);
    CExposure* d = MemoryExposure("d.jpg", 0.1f);
    EXPECT_FALSE(series.AddBatchExposure(d));  // a row holds three at most
    delete d;
    EXPECT_EQ(series.m_vecExposures.size(), 3);

    EXPECT_EQ(series.GetExposureFileName(-3), "b.jpg");
    EXPECT_EQ(series.GetExposureFileName(99), "c.jpg");
    EXPECT_EQ(series.GetExposureBuffer(-3), b->m_pBuffer);
    EXPECT_EQ(series.GetExposureMWMap(99), c->m_pMWMap);
    CRuntimeState::instance()->m_bPreviewMode = true;
    EXPECT_EQ(series.GetExposureBuffer(99), c->m_pPreviewBuffer);
    EXPECT_EQ(series.GetExposureWeightMap(-3), b->m_pWeightMapPreview);
    CRuntimeState::instance()->m_bPreviewMode = false;

    c->m_bActive = false;
    EXPECT_EQ(series.GetActiveExposureCount(), 2);
    series.SwapExposures(0, 2);
    EXPECT_EQ(series.m_vecExposures, (QVector<CExposure*>{c, a, b}));
}

TEST(ExposureSeries, CalcStateNoticesEveryInputButTheDarkFlag)
{
    CExposureSeries series(true);
    series.AddBatchExposure(MemoryExposure("a.jpg", 0.2f));
    series.AddBatchExposure(MemoryExposure("b.jpg", 0.4f));
    series.AddBatchExposure(MemoryExposure("c.jpg", 0.6f));
    series.m_strOperatorName = "Natürlich";
    series.m_fOperatorParams[3][7] = 0.25f;

    SHDRCalcState state;
    EXPECT_FALSE(state.Equals(series));
    state.Store(series);
    EXPECT_TRUE(state.Equals(series));
    CExposure* last = series.m_vecExposures[2];  // beyond a one-image record
    last->m_bDark = !last->m_bDark;
    EXPECT_TRUE(state.Equals(series));

    struct Change
    {
        const char* what;
        std::function<void()> apply, undo;
    };
    const std::vector<Change> changes = {
        {"param", [&] { series.m_fOperatorParams[10][255] = 1.0f; }, [&] { series.m_fOperatorParams[10][255] = 0.0f; }},
        {"name", [&] { series.m_strOperatorName = "Hell"; }, [&] { series.m_strOperatorName = "Natürlich"; }},
        {"weight", [&] { last->m_fGlobalWeight = 0.7f; }, [&] { last->m_fGlobalWeight = 0.5f; }},
        {"nan", [&] { last->m_fExposureValue = NAN; }, [&] { last->m_fExposureValue = 0.5f; }},
        {"order", [&] { series.SwapExposures(0, 1); }, [&] { series.SwapExposures(0, 1); }},
    };
    for (const Change& c : changes) {
        c.apply();
        EXPECT_FALSE(state.Equals(series)) << c.what;
        c.undo();
        EXPECT_TRUE(state.Equals(series)) << c.what;
    }
    state.Clear();
    EXPECT_FALSE(state.Equals(series));
}

TEST(ExposureSeries, MatchScoreExtensionAndTimeFactor)
{
    CExposureSeries series(true);
    for (int i = 0; i < 3; ++i) {
        CExposure* e = MemoryExposure(QString("img%1.jpg").arg(i), 0.1f * i, 96, 64);
        Ramp(e, 0);
        series.AddBatchExposure(e);
    }
    CExposure candidate;
    doctest::SetUpExposure(candidate, 96, 64, 48, 32);
    Ramp(&candidate, 5);
    candidate.m_strFileName = "cand.jpg";

    const float similarity = series.CalcMatchScore(&candidate);  // no capture time: factor 1
    EXPECT_GT(similarity, 0.0f);
    EXPECT_LE(similarity, 1.0f);
    const int mtb = MP_UI_GetAlignMTBSize();

    candidate.m_strFileName = "cand.JPG";
    EXPECT_EQ(series.CalcMatchScore(&candidate), 0.0f);
    candidate.m_strFileName = "cand.jpg";

    // Exposures without capture time: the span stays [INT32_MAX, 0].
    candidate.m_iCaptureTime = 1200;
    EXPECT_EQ(series.CalcMatchScore(&candidate), 0.0f);

    for (int i = 0; i < 3; ++i) series.m_vecExposures[i]->m_iCaptureTime = 100000 + 10 * i;
    struct Case
    {
        int64_t t;
        double factor;
    };
    for (const Case c : {Case{100010, 1.0}, Case{100020 + 600, 0.5}, Case{100000 - 300, 0.75}, Case{100020 + 1200, 0.0},
                         Case{-1, 1.0}}) {
        candidate.m_iCaptureTime = c.t;
        EXPECT_NEAR(series.CalcMatchScore(&candidate), similarity * std::sqrt(c.factor), 1e-5) << c.t;
    }
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), mtb);

    CExposure other;
    doctest::SetUpExposure(other, 95, 64, 48, 32);
    other.m_strFileName = "x.jpg";
    EXPECT_EQ(series.CalcMatchScore(&other), 0.0f);
}

TEST(ExposureSeries, MemoryReserveIsCounted)
{
    CExposureSeries series(true);
    series.ReleaseMemoryReserve();  // nothing held: nothing happens
    EXPECT_EQ(series.m_iMemoryReserveRefs, 0);
    ASSERT_TRUE(series.TakeMemoryReserve());
    void* block = series.m_pMemoryReserve;
    ASSERT_TRUE(series.TakeMemoryReserve());
    EXPECT_EQ(series.m_pMemoryReserve, block);
    series.ReleaseMemoryReserve();
    EXPECT_NE(series.m_pMemoryReserve, nullptr);
    series.ReleaseMemoryReserve();
    EXPECT_EQ(series.m_pMemoryReserve, nullptr);
    EXPECT_TRUE(series.TakeMemoryReserve());  // freed with the series
}

TEST(ExposureSeries, UpdatePreviewBuffersScalesEveryExposure)
{
    CExposureSeries series(true);
    CExposure* e = MemoryExposure("a.jpg", 0.2f, 64, 48);
    doctest::Fill(e->m_pBuffer, 64 * 48, 1000, 2000, 3000);
    doctest::Fill(e->m_pPreviewBuffer, 32 * 24, 0, 0, 0);
    series.AddBatchExposure(e);
    series.UpdatePreviewBuffers();
    for (int i = 0; i < 32 * 24; ++i) {
        ASSERT_EQ(e->m_pPreviewBuffer[i * 3], 1000) << i;
        ASSERT_EQ(e->m_pPreviewBuffer[i * 3 + 2], 3000) << i;
    }
}

}  // namespace series_test
