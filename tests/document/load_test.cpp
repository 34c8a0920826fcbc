#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <vector>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/document/doc_test_util.h"

namespace load_test {

namespace {

constexpr int kW = 40, kH = 30, kPW = 20, kPH = 15;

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
    s.UpdateMaster();
}

// Small JPEGs cut from a real photo, different sizes so that each file is
// recognisable by its width.
QStringList Photos(int n)
{
    static QStringList made;
    if (made.isEmpty()) {
        // Made once: a second TempDir of the same name would empty the folder.
        const QString dir = doctest::TempDir("series_load");
        FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(doctest::PhotoPath()).constData(), 0);
        EXPECT_NE(photo, nullptr);
        for (int i = 0; i < 3; ++i) {
            FIBITMAP* small = FreeImage_Rescale(photo, 160 + 16 * i, 120 + 12 * i, FILTER_BILINEAR);
            made << doctest::SaveBitmap(small, FIF_JPEG, dir + QString("/photo%1.jpg").arg(i), JPEG_QUALITYGOOD);
        }
        FreeImage_Unload(photo);
    }
    return made.mid(0, n);
}

VecSExp Entries(const QStringList& paths)
{
    VecSExp v;
    for (const QString& p : paths) {
        SExp e;
        e.m_strFilePath = p;
        v.append(e);
    }
    return v;
}

int CountTexts(const QVector<SMessage>& messages, const QString& text, unsigned type)
{
    int n = 0;
    for (const SMessage& m : messages)
        if (m.m_strText == text && m.m_uiType == type) ++n;
    return n;
}

int Errors(const QVector<SMessage>& messages)
{
    int n = 0;
    for (const SMessage& m : messages) n += m.m_uiType == 2 ? 1 : 0;
    return n;
}

const QString kFull = "Die maximale Anzahl ladbarer Bilddateien ist erreicht.";
const QString kNotAll = "Es konnten nicht alle Bilder geladen werden.";

class SeriesLoad : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
    }
    void TearDown() override { Doc::SetPreviewSizeMode(m_bPreview); }
    bool m_bPreview = true;
};

}  // namespace

QStringList g_statistics;

TEST_F(SeriesLoad, OnePhotoBecomesTheCalculatedSeries)
{
    const QStringList photos = Photos(1);
    CExposureSeries s(true);
    VecSExp files = Entries(photos);
    Doc::SSeriesHost host;
    host.pfnUpdateStatistic = [](const char* key, int64_t value) {
        g_statistics << QString("%1=%2").arg(key).arg(value);
    };
    Doc::SetSeriesHost(&host);
    doctest::ProgressCapture progress({ePS_LOAD_IMAGES, ePS_PREPARE_IMAGES, ePS_CALC_HDR});
    s.LoadImages(files);
    Doc::SetSeriesHost(nullptr);
    EXPECT_EQ(g_statistics, QStringList({"m_iLargestImageLoaded=19200"}));

    ASSERT_EQ(s.m_vecExposures.size(), 1);
    const CExposure* e = s.m_vecExposures[0];
    EXPECT_EQ(e->m_strFileName, QFileInfo(photos[0]).fileName());
    EXPECT_EQ(s.m_pMaster, e);
    EXPECT_EQ(s.m_iWidth, 160);
    EXPECT_EQ(s.m_iHeight, 120);
    // Calculated: the result is the exposure.
    ASSERT_NE(s.m_pBuffer, nullptr);
    EXPECT_EQ(std::memcmp(s.m_pBuffer, e->m_pBuffer, size_t(160) * 120 * 6), 0);
    const QVector<SMessage> messages = progress.Messages();
    // The photo fills the series but turns no file away.
    EXPECT_EQ(CountTexts(messages, kFull, 1), 0);
    EXPECT_EQ(Errors(messages), 0);
    EXPECT_EQ(CountTexts(messages, "HDR-Berechnung abgeschlossen", 0), 1);
    // Nothing is held or pointed at afterwards.
    EXPECT_EQ(s.m_pMemoryReserve, nullptr);
    EXPECT_EQ(s.m_iMemoryReserveRefs, 0);
    EXPECT_EQ(files[0].m_pBitmap, nullptr);
}

TEST_F(SeriesLoad, FilesBeyondTheSeriesAreReportedAndTheEmptyPathCounts)
{
    const QStringList photos = Photos(3);
    struct Case
    {
        QStringList paths;
        int notAll;
        QString firstFraction;  // the first preparation line and its fraction
        float fraction;
    };
    const QString first = QFileInfo(photos[0]).fileName() + ": Bild wird vorbereitet";
    const Case cases[] = {
        {photos, 1, first, 1.0f / 3.0f},
        {{QString(), photos[0]}, 0, first, 1.0f},
        {{photos[0], photos[1]}, 1, first, 0.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.paths.join(",").toStdString());
        CExposureSeries s(true);
        VecSExp files = Entries(k.paths);
        doctest::ProgressCapture progress({ePS_LOAD_IMAGES, ePS_PREPARE_IMAGES, ePS_CALC_HDR});
        s.LoadImages(files);
        ASSERT_EQ(s.m_vecExposures.size(), 1);
        EXPECT_EQ(s.m_vecExposures[0]->m_strFileName, QFileInfo(photos[0]).fileName());
        const QVector<SMessage> messages = progress.Messages();
        // The limit is named when a file after the first is turned away.
        EXPECT_EQ(CountTexts(messages, kFull, 1), k.notAll);
        EXPECT_EQ(CountTexts(messages, kNotAll, 2), k.notAll);
        EXPECT_EQ(Errors(messages), k.notAll);
        int lines = 0;
        for (const SMessage& m : messages)
            if (m.m_strText == k.firstFraction) {
                ++lines;
                EXPECT_FLOAT_EQ(m.m_fProgress, k.fraction);
            }
        EXPECT_EQ(lines, 1);
        for (const SExp& f : files) EXPECT_EQ(f.m_pBitmap, nullptr);
    }
}

TEST_F(SeriesLoad, UnreadableFileAddsNothingAndCalculatesNothing)
{
    const QString path = doctest::TempDir("series_load_bad") + "/broken.jpg";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an image at all");
    f.close();
    CExposureSeries s(true);
    VecSExp files = Entries({path});
    doctest::ProgressCapture progress({ePS_LOAD_IMAGES, ePS_PREPARE_IMAGES, ePS_CALC_HDR});
    s.LoadImages(files);
    EXPECT_TRUE(s.m_vecExposures.isEmpty());
    EXPECT_EQ(s.m_pBuffer, nullptr);
    EXPECT_EQ(CountTexts(progress.Messages(), kFull, 1), 0);
    EXPECT_EQ(s.m_pMemoryReserve, nullptr);
}

TEST_F(SeriesLoad, SyntheticExposuresAreMadeAndToggled)
{
    {
        // A one-image series gets none.
        CExposureSeries s(true);
        Fill(s, {0.4f});
        doctest::KernelRecorder rec;
        EXPECT_TRUE(s.AddSyntheticExposure(nullptr, 0.7f, true, true));
        EXPECT_EQ(s.m_vecExposures.size(), 1);
        EXPECT_TRUE(rec.calls.empty());
        EXPECT_EQ(s.m_pBuffer, nullptr);
    }
    for (const bool append : {true, false}) {
        CExposureSeries s(true);
        Fill(s, {0.3f, 0.5f});
        CExposure* master = s.m_pMaster;
        doctest::KernelRecorder rec;
        EXPECT_FALSE(s.AddSyntheticExposure(nullptr, 0.7f, append, true));
        ASSERT_EQ(s.m_vecExposures.size(), 3);
        CExposure* made = append ? s.m_vecExposures[2] : s.m_vecExposures[0];
        EXPECT_TRUE(made->m_bSynthetic);
        EXPECT_EQ(made->m_fExposureValue, 0.7f);
        EXPECT_EQ(s.m_pMaster, master);
        ASSERT_FALSE(rec.calls.empty());
        EXPECT_EQ(rec.calls[0].name, "MP_calcPixelReExposePicture");
        EXPECT_EQ(rec.calls[0].source, master->m_pBuffer);
        // Real-time mode: recalculated.
        EXPECT_NE(s.m_pBuffer, nullptr);
    }
    {
        CExposureSeries s(true);
        Fill(s, {0.3f, 0.5f});
        CExposure* other = s.m_vecExposures[1];
        CExposure stranger;
        doctest::KernelRecorder rec;
        // The master and strangers are left alone.
        EXPECT_FALSE(s.AddSyntheticExposure(s.m_pMaster, 0.7f, true, false));
        EXPECT_FALSE(s.AddSyntheticExposure(&stranger, 0.7f, true, false));
        EXPECT_TRUE(rec.calls.empty());
        // A file-based exposure becomes computed at 0.5, without a calculation.
        EXPECT_FALSE(s.AddSyntheticExposure(other, 0.9f, true, false));
        EXPECT_TRUE(other->m_bSynthetic);
        EXPECT_EQ(other->m_fExposureValue, 0.5f);
        EXPECT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(s.m_pBuffer, nullptr);
        // Back to its file: the file is gone, so the exposure goes.
        other->m_strFilePath = doctest::TempDir("series_gone") + "/gone.jpg";
        EXPECT_TRUE(s.AddSyntheticExposure(other, 0.5f, true, false));
        ASSERT_EQ(s.m_vecExposures.size(), 1);
        EXPECT_FALSE(s.m_vecExposures[0]->m_bSynthetic);
    }
}

TEST_F(SeriesLoad, RemovingKeepsTheMasterUnlessForcedAndNeverCalculatesAnEmptySeries)
{
    {
        CExposureSeries s(true);
        Fill(s, {0.1f, 0.3f, 0.95f});
        CExposure* master = s.m_pMaster;
        ASSERT_EQ(master, s.m_vecExposures[0]);
        doctest::KernelRecorder rec;
        s.RemoveExposure(master, true, false);
        EXPECT_EQ(s.m_vecExposures.size(), 3);
        EXPECT_EQ(s.m_pBuffer, nullptr);

        s.RemoveExposure(master, true, true);
        ASSERT_EQ(s.m_vecExposures.size(), 2);
        ASSERT_NE(s.m_pMaster, nullptr);
        EXPECT_EQ(s.m_pMaster->m_fAvgLuminance, 0.3f);
        EXPECT_TRUE(s.m_pMaster->m_bMaster);
        // Recalculated from the new master.
        ASSERT_NE(s.m_pBuffer, nullptr);
        EXPECT_EQ(std::memcmp(s.m_pBuffer, s.m_pMaster->m_pBuffer, size_t(kW) * kH * 6), 0);
    }
    {
        // Quiet: no calculation; a new master only when forced.
        CExposureSeries s(true);
        Fill(s, {0.1f, 0.3f, 0.95f});
        CExposure* master = s.m_pMaster;
        s.RemoveExposureQuiet(s.m_vecExposures[2], true, false);
        EXPECT_EQ(s.m_vecExposures.size(), 2);
        EXPECT_EQ(s.m_pMaster, master);
        // Not deleted: the caller keeps it; the master pointer waits for a new choice.
        s.RemoveExposureQuiet(master, false, true);
        EXPECT_EQ(s.m_vecExposures.size(), 1);
        EXPECT_EQ(s.m_pMaster, s.m_vecExposures[0]);
        EXPECT_FALSE(master->m_bMaster);
        EXPECT_EQ(s.m_pBuffer, nullptr);
        delete master;
    }
    {
        CExposureSeries s(true);
        Fill(s, {0.4f});
        doctest::KernelRecorder rec;
        doctest::ProgressCapture progress({ePS_CALC_HDR});
        s.RemoveExposure(s.m_pMaster, true, true);
        EXPECT_TRUE(s.m_vecExposures.isEmpty());
        EXPECT_EQ(s.m_pMaster, nullptr);
        EXPECT_EQ(s.m_pBuffer, nullptr);
        EXPECT_TRUE(progress.Texts().isEmpty());
    }
}

}  // namespace load_test
