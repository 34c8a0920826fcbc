// The generated corpus fed to the readers of the engine, the document, the
// window foundation and the window readers that need only Qt Core, through
// the code paths the program uses. Each reader gets its valid files (which
// must load) and the broken ones (which must be refused or load within
// bounds), and no case may be changed.
#include <gtest/gtest.h>

#include <QBuffer>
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
#include "engine/imaging/mp_imagefile.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/shortcutsettings.h"
#include "workflow/texturedatabase.h"
#include "gui/postprocessing/operatordocument.h"
#include "gui/tools/stencilfileformat.h"
#include "platform/pl_plainini.h"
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
    // The corpus runs as on a machine of 2 GB, whatever this one has: every
    // size the budget lets through stays small under the sanitizers.
    MP_ImageLoadSetMemory(uint64_t(2) << 30);
    ForEachCase("image", [](const QString& c, const QString& path) {
        // Claims beyond the memory budget, and sizes of nothing, never reach
        // FreeImage's pixel allocation.
        const bool bMustRefuse =
            StartsWithAny(c, {"huge_", "zero_", "max_", "negative_width", "empty", "folder", "dangling", "wrong_magic",
                              "text_named", "trunc_cut2.", "trunc_cut3.", "trunc_cut4.", "trunc_cut8.",
                              "damaged_many_strips", "damaged_short", "damaged_header", "damaged_rows",
                              "trunc_cut54.bmp", "trunc_cut100.bmp"});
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
        if (IsValid(c)) {
            EXPECT_NE(dib, nullptr);
            EXPECT_TRUE(loader.m_listProblems.isEmpty()) << loader.m_listProblems.join(' ').toStdString();
        }
        if (bMustRefuse) { EXPECT_EQ(dib, nullptr); }
        // Cut and damaged files, and sizes beyond the budget, are never
        // taken as good: the loader names them. Files that end before the
        // pixels their header declares are refused whole.
        if (StartsWithAny(c, {"damaged_cut", "huge_header_16bit.psd", "huge_header_65500", "trunc_cut2000.jpg",
                              "damaged_short", "trunc_cut54.bmp", "trunc_cut100.bmp"})) {
            EXPECT_EQ(loader.m_listProblems.size(), 1);
        }
        if (StartsWithAny(c, {"damaged_cut"})) { EXPECT_NE(dib, nullptr) << "what could be read is kept"; }
        if (StartsWithAny(c, {"overstated_"})) {
            EXPECT_NE(dib, nullptr);
            EXPECT_TRUE(loader.m_listProblems.isEmpty());
        }
        // Header-only, as the stacking's memory report reads its first
        // frame: a header the decoder would not survive is refused there
        // too, and a format FreeImage decodes whole is checked whole.
        if (QFileInfo(path).isFile()) {
            const QByteArray name = QFile::encodeName(path);
            FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
            if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(name.constData());
            if (fif != FIF_UNKNOWN && FreeImage_FIFSupportsReading(fif)) {
                MP_LoadReport report;
                FIBITMAP* head = MP_FI_Load(fif, name.constData(), FIF_LOAD_NOPIXELS, &report);
                if (IsValid(c)) { EXPECT_NE(head, nullptr) << MP_LoadReportText(report); }
                if (StartsWithAny(c, {"damaged_header", "damaged_rows"})) { EXPECT_EQ(head, nullptr); }
                if (head) FreeImage_Unload(head);
            }
        }
        if (!dib) return;
        const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
        EXPECT_GT(w, 0u);
        EXPECT_GT(h, 0u);
        EXPECT_LE(MP_ImageLoadBytes(w, h, FreeImage_GetBPP(dib)), MP_ImageLoadBudget());
        std::vector<uint16_t> pixels(size_t(w) * h * 3);
        EXPECT_TRUE(ConvertFiBitmapToRGB48(dib, pixels.data(), true)) << FreeImage_GetImageType(dib);
        FreeImage_Unload(dib);
    });
    MP_ImageLoadSetMemory(0);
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
        if (c.startsWith(QLatin1String("variant_"))) {
            // A serialised value is no value: the name and the first slider
            // are missing, the rest of the preset stands.
            EXPECT_TRUE(ok);
            EXPECT_NE(pp.getName(), QStringLiteral("hi"));
            ASSERT_EQ(pp.Operators().size(), 1u);
            ASSERT_GE(pp.Operators()[0].Parameters.size(), 2u);
            EXPECT_EQ(pp.Operators()[0].Parameters[0].pfValues[0], 0.0f);
            CPostProcessing valid;
            valid.setFileName(QFileInfo(path).dir().filePath(QStringLiteral("valid.ini")));
            ASSERT_TRUE(valid.Load());
            EXPECT_EQ(pp.Operators()[0].Parameters[1].pfValues[0], valid.Operators()[0].Parameters[1].pfValues[0]);
            EXPECT_EQ(pp.Operators()[0].Parameters[1].pfValues[1], valid.Operators()[0].Parameters[1].pfValues[1]);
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
        // As the window opens a project: plain values only.
        QSettings settings(path + "/project.ini", platform::PlainIniFormat());
        CExposureSeries series(true);
        const bool ok = series.LoadProject(settings, path + "/data");
        if (c.startsWith(QLatin1String("variant_")) && !series.m_vecExposures.isEmpty()) {
            EXPECT_NE(series.m_vecExposures[0]->m_strFileName, QStringLiteral("hi"));
        }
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
        if (c.startsWith(QLatin1String("variant_"))) {
            EXPECT_TRUE(info.m_strName.isEmpty());
            EXPECT_EQ(info.m_iHash, SAddonInfo().m_iHash);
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
    const QString aside = file + QStringLiteral(".damaged");
    ForEachCase("stylecode", [&](const QString& c, const QString& path) {
        QFile::remove(aside);
        PlaceAs(path, file);
        const SStyleSettings style = HDRMainWindowBase::LoadStyleSettings();
        if (IsValid(c)) { EXPECT_EQ(style.m_iStyleCode, 2); }
        if (StartsWithAny(c, {"damaged_", "binary", "nul_bytes"})) {
            // No settings text: moved aside whole, read as a missing file.
            EXPECT_FALSE(QFileInfo::exists(file));
            EXPECT_EQ(hostile::Snap(aside).hash, hostile::Snap(path).hash);
            EXPECT_EQ(style.m_iStyleCode, 99);
            EXPECT_EQ(style.m_iStyleColor, 0x63635B);
        } else {
            EXPECT_FALSE(QFileInfo::exists(aside));
        }
        const QString sheet = HDRMainWindowBase::PrepareStyleSheetWith(
            style, QStringLiteral("QWidget{background:#STYLE_MAINCOLOR; border-radius:#STYLE_BORDERRADIUS;}"));
        EXPECT_FALSE(sheet.isEmpty());
    });
    QFile::remove(file);
    QFile::remove(aside);
    QDir(file).removeRecursively();
}

// ---- texture databases: the check that runs before any user texture is
// replaced (the window's replacement itself is tested with the window)

void ReplayTextureDatabases()
{
    ForEachCase("texturedb", [](const QString& c, const QString& path) {
        QFile file(path);
        QByteArray flags("stale");
        const bool bOpened = file.open(QIODevice::ReadOnly);
        const bool ok = bOpened && TextureDatabase::ReadHeader(file, &flags);
        EXPECT_EQ(ok, IsValid(c));
        if (!ok) {
            if (bOpened) { EXPECT_TRUE(flags.isEmpty()); }
            return;
        }
        ASSERT_LE(flags.size(), TextureDatabase::kMaxEntries);
        // The device stands at the first entry, and exactly the entries
        // present follow.
        qint64 present = 0;
        for (char f : flags) present += f ? 1 : 0;
        EXPECT_EQ(file.pos(), 4 + flags.size());
        EXPECT_EQ(file.size() - file.pos(), present * TextureDatabase::kEntryBytes);
        if (c == QLatin1String("valid_one.tdb") || c == QLatin1String("valid_link.tdb")) {
            EXPECT_EQ(flags.size(), 64);
            EXPECT_EQ(present, 1);
            EXPECT_EQ(flags[2], 1);
        }
    });
    // A device that is not a file: the same rules.
    QBuffer tiny;
    tiny.setData(QByteArray("\x40\0\0\0", 4) + QByteArray(64, 0));
    ASSERT_TRUE(tiny.open(QIODevice::ReadOnly));
    QByteArray flags;
    EXPECT_TRUE(TextureDatabase::ReadHeader(tiny, &flags));
    EXPECT_EQ(flags, QByteArray(64, 0));
}

// ---- stencil correction files

void ReplayStencils()
{
    ForEachCase("stencil", [](const QString& c, const QString& path) {
        std::vector<SStencilCorrection> records(3);
        QString error;
        const StencilFiles::EImport e = StencilFiles::Read(path, &records, &error);
        EXPECT_LE(records.size(), size_t(eMAX_STENCILS));
        for (const SStencilCorrection& r : records) {
            EXPECT_TRUE(std::isfinite(r.fRadiusRel) && std::isfinite(r.fOpacity));
            for (const QPointF& p : {r.fPntDstPosRel, r.fPntSrcPosRel})
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
        }
        if (e == StencilFiles::eREFUSED) { EXPECT_FALSE(error.isEmpty()); }
        if (e != StencilFiles::eIMPORTED) { EXPECT_TRUE(records.empty()); }
        if (IsValid(c)) {
            ASSERT_EQ(e, StencilFiles::eIMPORTED);
            ASSERT_EQ(records.size(), c.startsWith(QLatin1String("valid_all")) ? 500u : 2u);
            EXPECT_FALSE(records[1].bFindBestMatch);
            EXPECT_FLOAT_EQ(records[1].fRadiusRel, 0.03f);
            EXPECT_FLOAT_EQ(records[1].fOpacity, 0.5f);
            EXPECT_EQ(records[1].fPntDstPosRel, QPointF(0.25, 0.75));
            EXPECT_EQ(records[1].fPntSrcPosRel, QPointF(0.75, 0.25));
        }
        if (c.startsWith(QLatin1String("too_large")) || c.startsWith(QLatin1String("folder")) ||
            c.startsWith(QLatin1String("dangling")) || c.startsWith(QLatin1String("link_to_folder"))) {
            EXPECT_EQ(e, StencilFiles::eREFUSED);
        }
        if (c.startsWith(QLatin1String("count_")) || c.startsWith(QLatin1String("major_"))) {
            EXPECT_EQ(e, StencilFiles::eIGNORED);
        }
        if (c.startsWith(QLatin1String("beyond_last"))) { EXPECT_EQ(records.size(), 5u); }
        if (c.startsWith(QLatin1String("variant_"))) {
            // The serialised values are left out: the records keep their
            // defaults there and are all taken.
            ASSERT_EQ(e, StencilFiles::eIMPORTED);
            ASSERT_EQ(records.size(), 3u);
            EXPECT_FLOAT_EQ(records[0].fRadiusRel, SStencilCorrection().fRadiusRel);
            EXPECT_EQ(records[1].fPntSrcPosRel, SStencilCorrection().fPntSrcPosRel);
            EXPECT_EQ(records[2].fPntSrcPosRel, QPointF(0.75, 0.25));
        }
    });
}

// ---- operator definition documents, read as an add-on's are

void ReplayOperatorDocuments()
{
    ForEachCase("operatorxml", [](const QString& c, const QString& path) {
        SOperatorDocument doc;
        doc.operators.push_back({QStringLiteral("stale"), {}, {}});
        QString error;
        int line = 0, column = 0;
        QFile file(path);
        bool ok = false;
        const bool bRead = file.open(QIODevice::ReadOnly) && file.size() <= kMaxAddonOperatorBytes;
        if (bRead) ok = ParseOperatorDocument(file.read(kMaxAddonOperatorBytes), doc, error, line, column);
        if (c.startsWith(QLatin1String("too_large")) || c.startsWith(QLatin1String("folder")) ||
            c.startsWith(QLatin1String("dangling"))) {
            EXPECT_FALSE(bRead);
        }
        if (!bRead) return;
        if (!ok) {
            EXPECT_FALSE(error.isEmpty());
            EXPECT_GT(line, 0);
            EXPECT_TRUE(doc.operators.isEmpty());
        } else {
            EXPECT_TRUE(doc.operators.isEmpty() || doc.operators[0].strTag == QLatin1String("operator"));
        }
        // Entities never grow a value beyond what the file could spell out.
        for (const SOperatorElement& op : doc.operators)
            for (const QXmlStreamAttribute& a : op.attributes) EXPECT_LE(a.value().size(), file.size());
        if (IsValid(c)) {
            ASSERT_TRUE(ok) << error.toStdString();
            if (c == QLatin1String("valid_program.xml")) {
                EXPECT_EQ(doc.operators.size(), 71);
            } else {
                ASSERT_EQ(doc.operators.size(), 1);
                EXPECT_EQ(doc.operators[0].attributes.value(QLatin1String("kernel")),
                          QLatin1String("MP_calcPixelHDSharpen"));
                ASSERT_EQ(doc.operators[0].children.size(), 1);
                EXPECT_EQ(doc.operators[0].children[0].strTag, QStringLiteral("slider"));
            }
        }
        if (c.startsWith(QLatin1String("trunc")) || c.startsWith(QLatin1String("unclosed")) ||
            c.startsWith(QLatin1String("mismatched")) || c.startsWith(QLatin1String("entity_bomb"))) {
            EXPECT_FALSE(ok);
        }
    });
}

struct SReaderRow
{
    const char* pszName;
    void (*fnReplay)();
};

void PrintTo(const SReaderRow& row, std::ostream* os) { *os << row.pszName; }

// One row per reader of these layers, and the window readers that stand on
// Qt Core alone; the other window readers are in windows_test.cpp.
const SReaderRow kReaders[] = {
    {"image", ReplayImages},       {"preset", ReplayPresets},   {"kernelini", ReplayKernelIni},
    {"project", ReplayProjects},   {"rawdata", ReplayRawData},  {"addon", ReplayAddons},
    {"shortcuts", ReplayShortcuts}, {"stylecode", ReplayStyle}, {"texturedb", ReplayTextureDatabases},
    {"stencil", ReplayStencils},   {"operatorxml", ReplayOperatorDocuments},
};

class HostileCore : public ::testing::TestWithParam<SReaderRow>
{
};

TEST_P(HostileCore, EveryCaseEndsCleanly) { GetParam().fnReplay(); }

INSTANTIATE_TEST_SUITE_P(Readers, HostileCore, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<SReaderRow>& info) { return info.param.pszName; });

}  // namespace
