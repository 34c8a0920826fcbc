// The generated corpus fed to the readers that live above the document:
// the video layer and the windows. Built in the normal tree only.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <QString>

#include <cmath>
#include <ostream>
#include <vector>

#include "gui/batch/window/batchwindow.h"
#include "gui/colormodule/cmcontrols.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/mainwindow/texturedatabase.h"
#include "gui/postprocessing/operatordocument.h"
#include "gui/tools/stencilfileformat.h"
#include "tests/hostile/hostile_util.h"
#include "video/probeini.h"

using hostile::ForEachCase;
using hostile::IsValid;
using hostile::PlaceAs;

namespace {

// ---- ffprobe replies

void ReplayProbes()
{
    ForEachCase("probe", [](const QString& c, const QString& path) {
        CProbeIni ini;
        const bool ok = ini.Load(path);
        if (IsValid(c)) {
            ASSERT_TRUE(ok);
            EXPECT_EQ(ini.Value(QStringLiteral("streams.stream.0"), QStringLiteral("width")), QStringLiteral("320"));
            EXPECT_EQ(ini.Value(QStringLiteral("format"), QStringLiteral("nb_streams")), QStringLiteral("2"));
        }
        if (c.startsWith(QLatin1String("too_large"))) { EXPECT_FALSE(ok); }
        if (!ok) {
            // A refused file leaves nothing of an earlier one.
            EXPECT_FALSE(ini.HasSection(QStringLiteral("format")));
            return;
        }
        for (const char* key : {"nb_streams", "width", "height", "nb_frames", "index"}) {
            int v = 0;
            const QString s = ini.Value(QStringLiteral("streams.stream.0"), QString::fromLatin1(key));
            if (CProbeIni::ToInt(s, &v)) { EXPECT_EQ(QString::number(v), s.trimmed().remove(QLatin1Char('+'))); }
        }
        int streams = 0;
        if (c.startsWith(QLatin1String("counts_huge"))) {
            EXPECT_FALSE(CProbeIni::ToInt(ini.Value(QStringLiteral("format"), QStringLiteral("nb_streams")), &streams));
        }
    });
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
    });
}

// ---- colour-module layer files, through the layer list the dialog loads into

void ReplayColorLayers()
{
    ColorModule::CColorControls list(nullptr, nullptr);
    ForEachCase("colorlayer", [&](const QString& c, const QString& path) {
        // As the dialog's loader does: size first, then the version.
        ASSERT_TRUE(list.AddLayer());
        const bool bTooLarge = QFileInfo(path).size() > ColorModule::CColorControls::kMaxFileBytes;
        QSettings s(path, QSettings::IniFormat);
        const bool bTaken = !bTooLarge && s.value("VersionMajor", -1).toInt() == 1;
        if (bTaken) {
            list.RemoveAllLayers();
            list.tLoad(&s);
        }
        EXPECT_LE(list.GetLayerCount(), ColorModule::CColorControls::kMaxLayers);
        if (!bTaken) { EXPECT_GE(list.GetLayerCount(), 1); }
        for (int i = 0; i < list.GetLayerCount(); ++i) {
            const ColorModule::SLayerSettings& l = list.GetLayer(i)->Settings();
            for (float v : {l.m_fSrcHue, l.m_fSrcHueMin, l.m_fSrcHueMax, l.m_fSrcSat, l.m_fSrcVal, l.m_fDstHue,
                            l.m_fDstSat, l.m_fDstVal, l.m_fSrcSoftness})
                EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << v;
            EXPECT_TRUE(std::isfinite(l.m_pntSrcImagePosRel.x()) && std::isfinite(l.m_pntDstImagePosRel.y()));
        }
        if (IsValid(c)) {
            ASSERT_TRUE(bTaken);
            ASSERT_EQ(list.GetLayerCount(), c.startsWith(QLatin1String("valid_ten")) ? 10 : 2);
            const ColorModule::SLayerSettings& l = list.GetLayer(0)->Settings();
            EXPECT_TRUE(l.m_bInverted);
            EXPECT_FLOAT_EQ(l.m_fSrcHue, 0.25f);
            EXPECT_EQ(l.m_pntSrcImagePosRel, QPointF(0.25, 0.75));
        }
        if (c.startsWith(QLatin1String("count_huge")) || c.startsWith(QLatin1String("more_layers"))) {
            EXPECT_EQ(list.GetLayerCount(), ColorModule::CColorControls::kMaxLayers);
        }
        if (c.startsWith(QLatin1String("too_large")) || c.startsWith(QLatin1String("major_"))) { EXPECT_FALSE(bTaken); }
        list.RemoveAllLayers();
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

// ---- the batch window's remembered save format

void ReplayBatchFormats()
{
    HDRBatchWindow window(nullptr, nullptr, nullptr);
    const QString file = HDRBatchWindow::BatchSaveFormatPath();
    ForEachCase("batchformat", [&](const QString& c, const QString& path) {
        PlaceAs(path, file);
        for (bool bHDR32 : {false, true}) {
            window.SetHDR32Mode(bHDR32);
            window.FillFormatComboBox();
            const int i = window.ReadBatchSaveFormat();
            EXPECT_GE(i, 0);
            EXPECT_LT(i, window.m_pFormatComboBox->count());
            EXPECT_EQ(window.m_pFormatComboBox->currentIndex(), i);
            if (IsValid(c)) { EXPECT_EQ(i, bHDR32 ? 2 : 3); }
            bool bUnusable = false;
            for (const char* p : {"index_", "group_", "empty", "binary", "nul_", "folder", "dangling", "link_to_folder"})
                bUnusable |= c.startsWith(QLatin1String(p));
            if (bUnusable) { EXPECT_EQ(i, bHDR32 ? 0 : 1); }
        }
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

// One row per reader.
const SReaderRow kReaders[] = {
    {"probe", ReplayProbes},
    {"texturedb", ReplayTextureDatabases},
    {"stencil", ReplayStencils},
    {"colorlayer", ReplayColorLayers},
    {"operatorxml", ReplayOperatorDocuments},
    {"batchformat", ReplayBatchFormats},
};

class HostileWindows : public ::testing::TestWithParam<SReaderRow>
{
};

TEST_P(HostileWindows, EveryCaseEndsCleanly) { GetParam().fnReplay(); }

INSTANTIATE_TEST_SUITE_P(Readers, HostileWindows, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<SReaderRow>& info) { return info.param.pszName; });

}  // namespace
