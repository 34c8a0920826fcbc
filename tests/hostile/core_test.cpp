// The generated corpus fed to the readers of the engine, the document and
// the window foundation, through the code paths the program uses. Each
// reader gets its valid files (which must load) and the broken ones (which
// must be refused or load within bounds), and no case may be changed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <FreeImage.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "document/bitmapconvert.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imageloader.h"
#include "document/rawmoduledata.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/shortcutsettings.h"
#include "tests/hostile/hostile_util.h"

using hostile::ForEachCase;
using hostile::IsValid;
using hostile::PlaceAs;

namespace {

bool StartsWithAny(const QString& s, std::initializer_list<const char*> prefixes)
{
    for (const char* p : prefixes)
        if (s.startsWith(QLatin1String(p))) return true;
    return false;
}

// ---- images: the loader threads, then the conversion every load goes through

void ReplayImages()
{
    ForEachCase("image", [](const QString& c, const QString& path) {
        // Claims beyond the size cap, and sizes of nothing, never reach
        // FreeImage's pixel allocation.
        const bool bMustRefuse =
            StartsWithAny(c, {"huge_", "zero_", "max_", "negative_width", "empty", "folder", "dangling", "wrong_magic",
                              "text_named", "trunc_cut2.", "trunc_cut3.", "trunc_cut4.", "trunc_cut8."});
        CImageLoader test;
        test.AddFile(path, false);
        test.Run();
        ASSERT_EQ(test.m_vecReadable.size(), 1);
        if (IsValid(c)) { EXPECT_TRUE(test.m_vecReadable[0]); }

        CImageLoader loader;
        loader.AddFile(path, true);
        loader.Run();
        ASSERT_EQ(loader.m_vecBitmaps.size(), 1);
        FIBITMAP* dib = loader.m_vecBitmaps[0];
        if (IsValid(c)) { EXPECT_NE(dib, nullptr); }
        if (bMustRefuse) { EXPECT_EQ(dib, nullptr); }
        if (!dib) return;
        const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
        EXPECT_GT(w, 0u);
        EXPECT_GT(h, 0u);
        EXPECT_TRUE(HDRMainWindowBase::FiSizeAllowed(w, h));
        std::vector<uint16_t> pixels(size_t(w) * h * 3);
        ConvertFiBitmapToRGB48(dib, pixels.data(), true);
        FreeImage_Unload(dib);
    });
}

// ---- post-processing presets

void ReplayPresets()
{
    MP_InitValues(4);
    ForEachCase("preset", [](const QString& c, const QString& path) {
        CPostProcessing pp;
        pp.setFileName(path);
        const bool ok = pp.Load();
        if (IsValid(c)) {
            EXPECT_TRUE(ok);
            ASSERT_EQ(pp.Operators().size(), 1u);
            EXPECT_EQ(pp.Operators()[0].Kernel, QStringLiteral("MP_calcPixelHDSharpen"));
            EXPECT_FLOAT_EQ(pp.Operators()[0].Parameters.at(0).pfValues[0], 0.35f);
        }
        // The most operators any case holds.
        EXPECT_LE(pp.Operators().size(), 300u);
        for (const SPPOperator& op : pp.Operators())
            for (const SPPParameter& p : op.Parameters)
                for (float v : p.pfValues) EXPECT_TRUE(std::isfinite(v)) << op.Kernel.toStdString();
        if (StartsWithAny(c, {"empty", "folder", "dangling", "link_to_folder", "binary", "nul_bytes"})) {
            EXPECT_TRUE(pp.Operators().empty());
        }
    });
}

// ---- kernel.ini: the reader counts starts in the file, so each case is a copy

void ReplayKernelIni()
{
    MP_InitValues(4);
    OpenCLManager* m = OpenCLManager::instance();
    const QString ini = QString::fromStdString(MP_KernelIniPath());
    ForEachCase("kernelini", [&](const QString& c, const QString& path) {
        PlaceAs(path, ini);
        const bool ok = m->loadKernelIni();
        if (IsValid(c) && !QFileInfo(path).isSymLink()) { EXPECT_TRUE(ok); }
        EXPECT_LT(MP_GetKernelIniCounter(), 19u);
    });
    QFile::remove(ini);
    QDir(ini).removeRecursively();
}

// ---- projects: the series' keys and its map files

void ReplayProjects()
{
    const int32_t oldCompression = MP_UI_GetCompression();
    MP_UI_SetCompression(1);
    ForEachCase("project", [](const QString& c, const QString& path) {
        QSettings settings(path + "/project.ini", QSettings::IniFormat);
        CExposureSeries series(true);
        const bool ok = series.LoadProject(settings, path + "/data");
        if (IsValid(c)) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(series.m_vecExposures.size(), 1);
        }
        if (!ok) {
            // Nothing half-loaded stays behind.
            EXPECT_TRUE(series.m_vecExposures.isEmpty());
            EXPECT_EQ(series.m_pMaster, nullptr);
            return;
        }
        for (const CExposure* e : series.m_vecExposures) {
            EXPECT_GT(e->m_iWidth, 0);
            EXPECT_GT(e->m_iHeight, 0);
        }
    });
    MP_UI_SetCompression(oldCompression);
}

// ---- RAW module profiles

void ReplayRawData()
{
    // Every value read, as with a module that uses them all.
    const QVector<int> oldFloats = g_ActiveFloatValues, oldBools = g_ActiveBoolValues;
    g_ActiveFloatValues.clear();
    for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) g_ActiveFloatValues << id;
    g_ActiveBoolValues = {SRawModuleData::eDISTORTION_AUTOFIT, SRawModuleData::ePANORAMA_MODE};
    ForEachCase("rawdata", [](const QString& c, const QString& path) {
        QSettings settings(path, QSettings::IniFormat);
        SRawModuleData defaults;
        SRawModuleData data;
        SRawModuleData::Load(data, settings, defaults);
        for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) {
            const float v = data.GetFloat(id);
            EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << id << ": " << v;
        }
        if (IsValid(c)) {
            EXPECT_TRUE(SRawModuleData::IsValid(data, QStringLiteral("abc"), 1));
            EXPECT_FLOAT_EQ(data.GetFloat(SRawModuleData::eCOLORFILTER_RED), 0.75f);
            EXPECT_TRUE(data.GetBool(SRawModuleData::eDISTORTION_AUTOFIT));
        }
    });
    g_ActiveFloatValues = oldFloats;
    g_ActiveBoolValues = oldBools;
}

// ---- add-on descriptions

void ReplayAddons()
{
    ForEachCase("addon", [](const QString& c, const QString& path) {
        SAddonInfo info;
        info.m_strName = QStringLiteral("stale");
        HDRMainWindowBase::ReadAddonInfo(path, info);
        // Nothing of an earlier description survives a read.
        EXPECT_NE(info.m_strName, QStringLiteral("stale"));
        EXPECT_FALSE(info.m_bLoaded);
        if (IsValid(c)) {
            EXPECT_EQ(info.m_strName, QStringLiteral("Hostile Addon"));
            EXPECT_EQ(info.m_iFamily, 16);
        }
    });
}

// ---- shortcuts and the style file

void ReplayShortcuts()
{
    ForEachCase("shortcuts", [](const QString& c, const QString& path) {
        CShortcutSettings s(path);
        s.SetGroup(QStringLiteral("Shortcuts"));
        for (int mod = 0; mod < 3; ++mod) {
            const QKeySequence k = s.GetKeySequence(QStringLiteral("Open"), mod);
            if (IsValid(c) && mod == 0) { EXPECT_EQ(k, QKeySequence(QStringLiteral("Ctrl+O"))); }
            s.GetKeySequence(QStringLiteral("Save"), mod);
            s.GetKeySequence(QStringLiteral("Missing"), mod);
        }
    });
}

void ReplayStyle()
{
    const QString file = Helper::GetUserFolder() + QStringLiteral("stylecode.ini");
    ForEachCase("stylecode", [&](const QString& c, const QString& path) {
        PlaceAs(path, file);
        const SStyleSettings style = HDRMainWindowBase::LoadStyleSettings();
        if (IsValid(c)) { EXPECT_EQ(style.m_iStyleCode, 2); }
        const QString sheet = HDRMainWindowBase::PrepareStyleSheetWith(
            style, QStringLiteral("QWidget{background:#STYLE_MAINCOLOR; border-radius:#STYLE_BORDERRADIUS;}"));
        EXPECT_FALSE(sheet.isEmpty());
    });
    QFile::remove(file);
    QDir(file).removeRecursively();
}

struct SReaderRow
{
    const char* pszName;
    void (*fnReplay)();
};

void PrintTo(const SReaderRow& row, std::ostream* os) { *os << row.pszName; }

// One row per reader of these layers; readers above them are in
// windows_test.cpp.
const SReaderRow kReaders[] = {
    {"image", ReplayImages},       {"preset", ReplayPresets},   {"kernelini", ReplayKernelIni},
    {"project", ReplayProjects},   {"rawdata", ReplayRawData},  {"addon", ReplayAddons},
    {"shortcuts", ReplayShortcuts}, {"stylecode", ReplayStyle},
};

class HostileCore : public ::testing::TestWithParam<SReaderRow>
{
};

TEST_P(HostileCore, EveryCaseEndsCleanly) { GetParam().fnReplay(); }

INSTANTIATE_TEST_SUITE_P(Readers, HostileCore, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<SReaderRow>& info) { return info.param.pszName; });

}  // namespace
