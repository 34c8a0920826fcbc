#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstring>
#include <vector>

#include "document/exposureseries.h"
#include "document/project.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/document/doc_test_util.h"

namespace project_test {

namespace {

const QStringList kSeriesKeys = {"ExposureSeries/Size",      "ExposureSeries/Width",
                                 "ExposureSeries/Height",    "ExposureSeries/WidthPrev",
                                 "ExposureSeries/HeightPrev", "ExposureSeries/ScalingFactor"};
const QStringList kExposureKeys = {"FileName", "FilePath",     "Active",        "Master",      "Dark",
                                   "Flat",     "Synthetic",    "GlobalWeight",  "ExposureValue", "AvgLuminance"};

const QString kSaved = "Projekt gespeichert";
const QString kLoaded = "Projekt geladen";
const QString kNotLoaded = "Projekt could not be loaded";
const QString kWriteError = "Dateifehler: Eine Datei konnte nicht geschrieben werden";

class CompressionOn
{
public:
    CompressionOn() : m_old(MP_UI_GetCompression()) { MP_UI_SetCompression(1); }
    ~CompressionOn() { MP_UI_SetCompression(m_old); }

private:
    int32_t m_old;
};

// The photo, scaled, as the loader threads hand it to a series.
SExp Photo(int w, int h)
{
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(doctest::PhotoPath()).constData(), 0);
    EXPECT_NE(photo, nullptr);
    FIBITMAP* scaled = FreeImage_Rescale(photo, w, h, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    SExp file;
    file.m_strFilePath = "/bilder/serie/photo.jpg";
    file.m_pBitmap = scaled;
    return file;
}

CExposure* MemoryExposure(const QString& name, int w = 40, int h = 24)
{
    auto* e = new CExposure();
    doctest::SetUpExposure(*e, w, h, w / 2, h / 2);
    e->m_strFileName = name;
    return e;
}

int TypeOf(const QVector<SMessage>& messages, const QString& text)
{
    for (const SMessage& m : messages)
        if (m.m_strText == text) return int(m.m_uiType);
    return -1;
}

QStringList DataFiles(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(SeriesProject, PhotoRoundTripGivesBackPixelsMapAndFlags)
{
    CompressionOn packed;
    const QString dir = doctest::TempDir("roundtrip");
    const QString ini = dir + "/project.ini", data = dir + "/data";
    ASSERT_TRUE(QDir().mkpath(data));
    std::vector<uint16_t> pixels, original;
    std::vector<int16_t> map;
    int w = 0, h = 0;
    float luminance = 0.0f;
    {
        CExposureSeries series;
        ASSERT_TRUE(series.AddImage(Photo(203, 141)));
        CExposure* e = series.GetExposure(0);
        e->m_bMaster = true;
        e->m_bDark = true;
        e->m_fGlobalWeight = 0.7f;
        e->m_fExposureValue = 0.25f;
        series.m_pMaster = e;
        w = e->m_iWidth;
        h = e->m_iHeight;
        luminance = e->m_fAvgLuminance;
        for (int i = 0; i < w * h; ++i) e->m_pMWMap[i] = int16_t((i * 37) % 20001 - 10000);
        original.assign(e->m_pBuffer, e->m_pBuffer + size_t(w) * h * 3);
        doctest::ProgressCapture progress({ePS_SAVE_PROJECT});
        QSettings settings(ini, QSettings::IniFormat);
        EXPECT_TRUE(IProject::SaveAll(settings, data));
        EXPECT_EQ(progress.Texts().last(), kSaved);
        EXPECT_TRUE(progress.Texts().contains("Belichtungsreihenbild wird komprimiert ... 1/1"));
        // The exposure keeps what a reload gives: decoded, not transformed.
        pixels.assign(e->m_pBuffer, e->m_pBuffer + size_t(w) * h * 3);
        map.assign(e->m_pMWMap, e->m_pMWMap + size_t(w) * h);
        EXPECT_NE(pixels, original);
        double diff = 0;
        for (size_t i = 0; i < pixels.size(); ++i) diff += std::abs(int(pixels[i]) - int(original[i]));
        EXPECT_LT(diff / double(pixels.size()), 200.0);
    }
    {
        QSettings settings(ini, QSettings::IniFormat);
        QStringList expected = kSeriesKeys;
        for (const QString& k : kExposureKeys) expected << "Exposure0000/" + k;
        QStringList keys = settings.allKeys();
        keys.sort();
        expected.sort();
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(settings.value("ExposureSeries/Size").toUInt(), 1u);
        EXPECT_EQ(settings.value("ExposureSeries/Width").toInt(), w);
        EXPECT_EQ(settings.value("Exposure0000/FileName").toString(), "photo.jpg");
        EXPECT_EQ(settings.value("Exposure0000/FilePath").toString(), "/bilder/serie/photo.jpg");
    }
    const QStringList files = DataFiles(data);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_TRUE(files.contains("CMap0000.dat"));
    EXPECT_TRUE(files.contains("MWMap0000.dat"));

    CExposureSeries loaded;
    doctest::ProgressCapture progress({ePS_LOAD_PROJECT});
    QSettings settings(ini, QSettings::IniFormat);
    EXPECT_TRUE(IProject::LoadAll(settings, data));
    EXPECT_EQ(progress.Texts().last(), kLoaded);
    ASSERT_EQ(loaded.m_vecExposures.size(), 1);
    const CExposure* e = loaded.m_vecExposures[0];
    EXPECT_EQ(loaded.m_pMaster, e);
    EXPECT_EQ(std::make_pair(e->m_iWidth, e->m_iHeight), std::make_pair(w, h));
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), e->m_pBuffer));
    EXPECT_TRUE(std::equal(map.begin(), map.end(), e->m_pMWMap));
    EXPECT_TRUE(e->m_bActive);
    EXPECT_TRUE(e->m_bMaster);
    EXPECT_TRUE(e->m_bDark);
    EXPECT_FALSE(e->m_bFlat);
    EXPECT_FALSE(e->m_bSynthetic);
    EXPECT_EQ(e->m_fGlobalWeight, 0.7f);
    EXPECT_EQ(e->m_fExposureValue, 0.25f);
    EXPECT_EQ(e->m_fAvgLuminance, luminance);
    EXPECT_EQ(e->m_strFileName, "photo.jpg");
    // The preview is made again from the loaded pixels.
    const size_t preview = size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3;
    ASSERT_GT(preview, 0u);
    EXPECT_GT(std::count_if(e->m_pPreviewBuffer, e->m_pPreviewBuffer + preview, [](uint16_t v) { return v > 0; }),
              ptrdiff_t(preview / 2));
}

TEST(SeriesProject, EmptyAndBatchSeriesWriteTheirKeysAndOnlyExposureZero)
{
    CompressionOn packed;
    {
        const QString dir = doctest::TempDir("empty_series");
        CExposureSeries series(true);
        doctest::ProgressCapture progress({ePS_SAVE_PROJECT});
        QSettings settings(dir + "/p.ini", QSettings::IniFormat);
        EXPECT_TRUE(series.SaveProject(settings, dir));
        QStringList keys = settings.allKeys(), expected = kSeriesKeys;
        keys.sort();
        expected.sort();
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(settings.value("ExposureSeries/Size").toUInt(), 0u);
        EXPECT_EQ(TypeOf(progress.Messages(), kSaved), 0);
        settings.sync();
        EXPECT_EQ(DataFiles(dir), QStringList{"p.ini"});
    }
    {
        const QString dir = doctest::TempDir("batch_series");
        CExposureSeries series(true);
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) ASSERT_TRUE(series.AddBatchExposure(MemoryExposure(name)));
        QSettings settings(dir + "/p.ini", QSettings::IniFormat);
        EXPECT_TRUE(series.SaveProject(settings, dir));
        EXPECT_EQ(settings.value("ExposureSeries/Size").toUInt(), 3u);
        EXPECT_EQ(settings.childGroups(), (QStringList{"Exposure0000", "ExposureSeries"}));
        for (const QString& f : DataFiles(dir))
            if (f != "p.ini") {
                EXPECT_TRUE(f.contains("0000")) << f.toStdString();
            }
    }
}

TEST(SeriesProject, MissingKeysReadAsDefaults)
{
    CompressionOn packed;
    const QString dir = doctest::TempDir("missing_keys");
    const QString ini = dir + "/p.ini";
    {
        CExposureSeries series(true);
        CExposure* e = MemoryExposure("x.tif");
        e->m_bDark = e->m_bFlat = true;
        ASSERT_TRUE(series.AddBatchExposure(e));
        QSettings settings(ini, QSettings::IniFormat);
        ASSERT_TRUE(series.SaveProject(settings, dir));
    }
    struct Case
    {
        const char* removed;
        bool dark, flat;
    };
    for (const Case c : {Case{"", true, true}, Case{"Exposure0000/Dark", false, true},
                         Case{"Exposure0000/Flat", true, false}}) {
        SCOPED_TRACE(c.removed);
        const QString copy = dir + "/copy.ini";
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(ini, copy));
        QSettings settings(copy, QSettings::IniFormat);
        if (*c.removed) settings.remove(c.removed);
        CExposureSeries series(true);
        EXPECT_TRUE(series.LoadProject(settings, dir));
        ASSERT_EQ(series.m_vecExposures.size(), 1);
        EXPECT_EQ(series.m_vecExposures[0]->m_bDark, c.dark);
        EXPECT_EQ(series.m_vecExposures[0]->m_bFlat, c.flat);
    }
    // No exposure stored: nothing to read, and the load still completes.
    const QString none = dir + "/none.ini";
    {
        QSettings settings(none, QSettings::IniFormat);
        settings.setValue("ExposureSeries/Size", 0u);
    }
    QSettings settings(none, QSettings::IniFormat);
    CExposureSeries series(true);
    doctest::ProgressCapture progress({ePS_LOAD_PROJECT});
    EXPECT_TRUE(series.LoadProject(settings, dir));
    EXPECT_TRUE(series.m_vecExposures.isEmpty());
    EXPECT_EQ(progress.Texts().last(), kLoaded);
}

TEST(SeriesProject, AnUnwritablePieceFailsTheSave)
{
    CompressionOn packed;
    const QString dir = doctest::TempDir("unwritable_project");
    // A folder where the pixel file goes (the tests may run as root, so
    // permissions would not stop the writer).
    ASSERT_TRUE(QDir().mkpath(dir + "/CMap0000.dat"));
    CExposureSeries series(true);
    ASSERT_TRUE(series.AddBatchExposure(MemoryExposure("x.tif")));
    doctest::ProgressCapture progress({ePS_SAVE_PROJECT});
    QSettings settings(dir + "/p.ini", QSettings::IniFormat);
    EXPECT_FALSE(series.SaveProject(settings, dir));
    EXPECT_EQ(TypeOf(progress.Messages(), kWriteError), 2);
    EXPECT_FALSE(progress.Texts().contains(kSaved));
    // The keys are written all the same.
    EXPECT_EQ(settings.value("Exposure0000/FileName").toString(), "x.tif");
}

// Damaged projects checked in under hostile/: each must end the load cleanly.
TEST(SeriesProject, HostileProjectsFailCleanly)
{
    CompressionOn packed;
    const QString root = QString::fromStdString(testutil::SourceDir()) + "/tests/document/hostile";
    const QStringList loads = {"intact", "size_huge"};
    const QStringList cases = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_GE(cases.size(), 15);
    for (const QString& name : cases) {
        SCOPED_TRACE(name.toStdString());
        QSettings settings(root + "/" + name + "/project.ini", QSettings::IniFormat);
        CExposureSeries series(true);
        doctest::ProgressCapture progress({ePS_LOAD_PROJECT});
        const bool ok = series.LoadProject(settings, root + "/" + name + "/data");
        if (loads.contains(name)) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(series.m_vecExposures.size(), 1);
            EXPECT_EQ(progress.Texts().last(), kLoaded);
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_TRUE(series.m_vecExposures.isEmpty());
        EXPECT_EQ(series.m_pMaster, nullptr);
        EXPECT_EQ(TypeOf(progress.Messages(), kNotLoaded), 2);
        EXPECT_FALSE(progress.Texts().contains(kLoaded));
    }
}

}  // namespace project_test
