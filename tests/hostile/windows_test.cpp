// The generated corpus fed to the readers that live above the document:
// the video layer and the windows. Built in the normal tree only.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <ostream>

#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/mp_buffers.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/colormodule/cmcontrols.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/batch/info/infodocks.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/raw/module/rawmoduleprofile.h"
#include "gui/raw/module/rawmoduleprofilecontrols.h"
#include "gui/tools/folderutils.h"
#include "gui/video/timelinelabel.h"
#include "gui/video/videodockwidget.h"
#include "tests/common/modal_test_util.h"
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

// ---- colour-module layer files, through the layer list the dialog loads into

void ReplayColorLayers()
{
    ColorModule::CColorControls list(nullptr, nullptr);
    ForEachCase("colorlayer", [&](const QString& c, const QString& path) {
        // As the dialog's loader does: size first, then the version.
        ASSERT_TRUE(list.AddLayer());
        const bool bTaken = list.LoadLayerFile(path);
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
        if (c.startsWith(QLatin1String("variant_"))) {
            // Serialised values other than a point are no values: the layer
            // keeps its defaults, the file's plain values still count.
            ASSERT_TRUE(bTaken);
            ASSERT_EQ(list.GetLayerCount(), 1);
            const ColorModule::SLayerSettings& l = list.GetLayer(0)->Settings();
            EXPECT_EQ(l.m_pntSrcImagePosRel, QPointF(-1, -1));
            EXPECT_FLOAT_EQ(l.m_fSrcHue, 0.25f);
            EXPECT_TRUE(l.m_bInverted);
        }
        list.RemoveAllLayers();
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

// ---- the presets dock's check of a preset file offered for import

void ReplayPresetChecks()
{
    MP_UI_Init("", 2, 1920, 1080);
    // The dock wants one system preset in the program folder; it differs
    // from the corpus preset, so the valid one is not "already present".
    const QString oldCurrent = QDir::currentPath();
    QTemporaryDir program;
    ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("settings"))));
    {
        QFile valid(hostile::ReaderDir(QStringLiteral("preset")) + QStringLiteral("/valid.ini"));
        ASSERT_TRUE(valid.open(QIODevice::ReadOnly));
        QFile system(program.filePath(QStringLiteral("settings/brivexpp_v3_system.ini")));
        ASSERT_TRUE(system.open(QIODevice::WriteOnly));
        system.write(valid.readAll().replace("TimeStamp=1700000000", "TimeStamp=1600000000")
                         .replace("DisplayName=Hostile", "DisplayName=System"));
    }
    QDir::setCurrent(program.path());
    {
        HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
        ForEachCase("preset", [&](const QString& c, const QString& path) {
            const int r = dock.CheckPresetFile(path);
            EXPECT_GE(r, eVALID);
            EXPECT_LE(r, eADDON_PRESET);
            if (IsValid(c)) { EXPECT_EQ(r, eVALID); }
            // A serialised display name is no name.
            if (c.startsWith(QLatin1String("variant_"))) { EXPECT_EQ(r, eNO_DISPLAYNAME); }
            for (const char* p : {"empty", "folder", "dangling", "link_to_folder", "binary", "nul_bytes"})
                if (c.startsWith(QLatin1String(p))) { EXPECT_NE(r, eVALID); }
        });
    }
    QDir::setCurrent(oldCurrent);
    MP_UI_Exit();
}

// ---- raw texture files, through the main window's texture loader

// Runs fnUse on a real main window built in the program folder, with the
// engine started for it; the window's start-up and closing lines stay off
// the output. A failed assertion in fnUse still closes the window.
void WithMainWindow(const std::function<void(HDRMainWindow&)>& fnUse)
{
    MP_UI_Init("", 2, 1920, 1080);
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
    QDir().mkpath(Helper::GetUserFolder());
    {
        std::ostringstream quiet;
        std::streambuf* pOld = std::cout.rdbuf(quiet.rdbuf());
        auto pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        std::cout.rdbuf(pOld);
        fnUse(*pWindow);
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        pOld = std::cout.rdbuf(quiet.rdbuf());
        pWindow.reset();
        std::cout.rdbuf(pOld);
    }
    QDir::setCurrent(oldCurrent);
    MP_UI_Exit();
}

void ReplayTextureDats()
{
    WithMainWindow([](HDRMainWindow& window) {
        HDRMainWindow* pWindow = &window;
        // Nothing of the program folder may stand in for the case file.
        QTemporaryDir program;
        QDir::setCurrent(program.path());
        const QString dest = pWindow->GetSettingsFolder() + QStringLiteral("textures/hostile.dat");
        QDir(pWindow->GetSettingsFolder() + QStringLiteral("Addons")).removeRecursively();
        // Slots 1100/1101 are no system textures; 1101 is a neighbour that
        // must keep its buffer whatever 1100 reads.
        const int slot = 1100, neighbour = 1101, w = 64, h = 64;
        const qsizetype need = qsizetype(w) * h * 6;
        MP_SetTextureSlotRequired(slot, 1);
        MP_SetTextureSlotRequired(neighbour, 1);
        ASSERT_EQ(MP_AllocTextureSlot(neighbour, 8, 8, 6, 0), MP_SUCCESS);
        const void* pNeighbour = MP_GetTextureSlotData(neighbour);
        ForEachCase("texturedat", [&](const QString& c, const QString& path) {
            PlaceAs(path, dest);
            // What the slot must hold: the file's first bytes, zeros after.
            QByteArray expect;
            if (QFileInfo(path).isFile()) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                expect = f.read(need);
            }
            expect.append(QByteArray(need - expect.size(), '\0'));
            if (IsValid(c)) { ASSERT_EQ(QFileInfo(path).size(), need); }
            for (const bool bTo8Bit : {false, true}) {
                SCOPED_TRACE(bTo8Bit ? "8-bit" : "16-bit");
                pWindow->LoadTexture(QStringLiteral("hostile.dat"), slot, w, h, 6, 1, bTo8Bit);
                const MP_TextureSlot* s = MP_GetTextureSlot(slot);
                ASSERT_NE(s->data, nullptr);
                EXPECT_EQ(s->width, w);
                EXPECT_EQ(s->height, h);
                EXPECT_EQ(s->kind, 1);
                const auto* p = static_cast<const uchar*>(s->data);
                if (!bTo8Bit) {
                    ASSERT_EQ(s->bytesPerPixel, 6);
                    EXPECT_TRUE(QByteArray::fromRawData(reinterpret_cast<const char*>(p), need) == expect);
                } else {
                    ASSERT_EQ(s->bytesPerPixel, 3);
                    // The high byte of every little-endian sample.
                    int iWrong = 0;
                    for (qsizetype i = 0; i < need / 2; ++i) iWrong += p[i] != uchar(expect[2 * i + 1]);
                    EXPECT_EQ(iWrong, 0);
                }
                EXPECT_EQ(MP_GetTextureSlotData(neighbour), pNeighbour);
            }
        });
        MP_FreeTextureSlot(slot);
        MP_FreeTextureSlot(neighbour);
        QDir(pWindow->GetSettingsFolder() + QStringLiteral("textures")).removeRecursively();
    });
}

// ---- a project's undo snapshots, through the main window's restore

void ReplayUndoSnapshots()
{
    WithMainWindow([](HDRMainWindow& window) {
        HDRMainWindow* pWindow = &window;
        // The restore logs every copy.
        std::ostringstream quiet;
        std::streambuf* pOld = std::cout.rdbuf(quiet.rdbuf());
        // The level each case restores: bounded by the level folders really there.
        const struct
        {
            const char* pszCase;
            int iLevel;
        } expected[] = {{"valid_two", 1},      {"level_huge", 1},      {"level_negative", -1},  {"level_text", 0},
                        {"level_nan", 0},      {"no_timeline", 0},     {"gap_in_levels", 0},    {"no_levels", -1},
                        {"preview_empty", 1},  {"preview_short", 1},   {"preview_long", 1},     {"preview_missing", 1},
                        {"preview_folder", 1}};
        ForEachCase("undo", [&](const QString& c, const QString& path) {
            const auto* row = std::find_if(std::begin(expected), std::end(expected),
                                           [&](const auto& r) { return c == QLatin1String(r.pszCase); });
            ASSERT_NE(row, std::end(expected)) << "no expectation for the case";
            pWindow->RestoreProjectUndo(path);
            EXPECT_EQ(pWindow->m_iUndoLevel, row->iLevel);
            for (int i = 0; i <= row->iLevel; ++i)
                EXPECT_TRUE(QFileInfo(pWindow->GetSettingsFolder() + QString::asprintf("temp%d/datetime.ini", i)).isFile())
                    << "level " << i << " not restored";
        });
        std::cout.rdbuf(pOld);
    });
}


// ---- whole projects, opened the way the user opens them

namespace {

struct SProjectCase
{
    QString strName;
    // Changes the copy of the program's own project; both paths exist before.
    std::function<void(const QString& strProject, const QString& strData)> fnMutate;
    // The warning the open must show, empty when none may show.
    QString strRefusal;
    // True when the project must open with its series.
    bool bMustOpen = false;
};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

QList<SProjectCase> ProjectCases(const QByteArray& original)
{
    const QString incomplete = QStringLiteral("Projektdateien unvollständig.");
    QList<SProjectCase> cases;
    cases.append({QStringLiteral("valid"), [](const QString&, const QString&) {}, {}, true});
    for (int iCut : {1, 9, 20, 60, 200, -40, -1}) {
        const int n = iCut > 0 ? std::min<int>(iCut, original.size() - 1) : int(original.size()) + iCut;
        cases.append({QStringLiteral("cut_at_%1").arg(n),
                      [n, original](const QString& p, const QString&) { WriteAll(p, original.left(n)); }, {}, false});
    }
    cases.append({QStringLiteral("empty"), [](const QString& p, const QString&) { WriteAll(p, {}); }, {}, false});
    cases.append({QStringLiteral("binary_noise"),
                  [](const QString& p, const QString&) {
                      QByteArray noise(4096, '\0');
                      quint32 x = 0x9e3779b9u;
                      for (char& c : noise) {
                          x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                          c = char(x);
                      }
                      WriteAll(p, noise);
                  },
                  {}, false});
    cases.append({QStringLiteral("project_is_a_folder"),
                  [](const QString& p, const QString&) {
                      QFile::remove(p);
                      QDir().mkpath(p);
                  },
                  incomplete, false});
    cases.append({QStringLiteral("data_missing"),
                  [](const QString&, const QString& d) { QDir(d).removeRecursively(); }, incomplete, false});
    cases.append({QStringLiteral("data_is_a_file"),
                  [](const QString&, const QString& d) {
                      QDir(d).removeRecursively();
                      WriteAll(d, "not a folder");
                  },
                  {}, false});
    const auto setKey = [](const char* pszKey, const QVariant& v) {
        return [key = QString::fromLatin1(pszKey), v](const QString& p, const QString&) {
            QSettings s(p, QSettings::IniFormat);
            s.setValue(key, v);
        };
    };
    cases.append({QStringLiteral("version_too_high"), setKey("Version", 301),
                  QStringLiteral("Projektdateien sind nicht kompatibel."), false});
    cases.append({QStringLiteral("major_too_high"), setKey("VersionMajor", 2),
                  QStringLiteral("Projektversion ist nicht kompatibel."), false});
    cases.append({QStringLiteral("major_huge"), setKey("VersionMajor", QStringLiteral("99999999999")),
                  QString(), true});
    // Keys the docks and windows read back, with values no save writes.
    const char* keys[] = {"VideoFrameNr",
                          "VideoDuration",
                          "PostProcessingDock/GreyScaleColor",
                          "PostProcessingDock/GreyScaleSaturation",
                          "PostProcessingDock/FilmTypPrePost",
                          "PresetsDock/Selected",
                          "PresetsDock/ScrollVerPos",
                          "OperatorDock/Preset",
                          "OperatorDock/Operator",
                          "OperatorDock/Operator0000/Parameter0000",
                          "ExposureDock/Preset",
                          "CVideoDockWidget/Timeline/m_fXPosRel"};
    const struct
    {
        const char* pszName;
        const char* pszValue;
    } values[] = {{"nan", "nan"}, {"huge", "1e30"}, {"int_max", "2147483648"}, {"negative", "-5"}, {"text", "x"}};
    for (const char* k : keys)
        for (const auto& v : values)
            cases.append({QStringLiteral("%1_%2").arg(QString::fromLatin1(k).replace(QLatin1Char('/'), QLatin1Char('_')),
                                                      QLatin1String(v.pszName)),
                          setKey(k, QString::fromLatin1(v.pszValue)), {}, true});
    return cases;
}

// Every control of the window holds a value within its range.
void ExpectControlsInRange(QWidget* pWindow)
{
    for (const QAbstractSlider* s : pWindow->findChildren<QAbstractSlider*>())
        EXPECT_TRUE(s->value() >= s->minimum() && s->value() <= s->maximum()) << s->objectName().toStdString();
    for (const QSpinBox* s : pWindow->findChildren<QSpinBox*>())
        EXPECT_TRUE(s->value() >= s->minimum() && s->value() <= s->maximum()) << s->objectName().toStdString();
    for (const QDoubleSpinBox* s : pWindow->findChildren<QDoubleSpinBox*>())
        EXPECT_TRUE(s->value() >= s->minimum() && s->value() <= s->maximum()) << s->objectName().toStdString();
}

// What a replay in the real main window sets up, undone however it ends (a
// failed assertion included): the program's state, quiet output, boxes
// nobody queued an answer for recorded in `m_Unexpected` (they end as
// cancelled), and a progress run that asks whether to go on continued.
class CWindowReplay
{
public:
    CWindowReplay()
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        m_bPreview = Doc::PreviewSizeMode();
        Doc::SetPreviewSizeMode(false);
        MP_UI_SetAskDiscardWork(0);
        MP_UI_SetRAWDevelopmentActive(0);
        m_OldMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
            m_Unexpected << (r.m_pDialog ? r.m_pDialog->windowTitle() : QStringLiteral("kind %1").arg(int(r.m_eKind)));
        });
        m_pOldOut = std::cout.rdbuf(m_Quiet.rdbuf());
        QObject::connect(&m_Proceed, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_Proceed.start(20);
    }
    ~CWindowReplay()
    {
        m_Proceed.stop();
        std::cout.rdbuf(m_pOldOut);
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(m_OldMode);
        Doc::SetPreviewSizeMode(m_bPreview);
        MP_UI_SetRAWDevelopmentActive(0);
        CPostProcessing::FreeImages();
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    CWindowReplay(const CWindowReplay&) = delete;
    CWindowReplay& operator=(const CWindowReplay&) = delete;

    QStringList m_Unexpected;

private:
    QString m_strOldCurrent;
    bool m_bPreview = false;
    GUI::UnansweredHandler m_OldMode;
    std::ostringstream m_Quiet;
    std::streambuf* m_pOldOut = nullptr;
    QTimer m_Proceed;
};

}  // namespace

void ReplayWindowProjects()
{
    CWindowReplay replay;
    QStringList& unexpected = replay.m_Unexpected;
    QTemporaryDir dir;
    {
        auto pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        HDRMainWindow* w = pWindow.get();
        w->resize(1400, 800);
        w->show();
        QApplication::setActiveWindow(w);
        HDRRAWDevelopmentWindow* raw = w->m_pRAWDevelopmentWindow;
        if (!raw->m_pAlwaysShowCheckBox) raw->m_pAlwaysShowCheckBox = new QCheckBox(raw);
        raw->m_pAlwaysShowCheckBox->setChecked(false);

        // The program's own project: a small photo, saved as.
        const QString photo = dir.filePath(QStringLiteral("photo.jpg"));
        const QImage source(QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"));
        ASSERT_FALSE(source.isNull());
        ASSERT_TRUE(source.scaled(96, 64).save(photo, "JPEG"));
        w->loadImage(photo, true);
        ASSERT_NE(w->m_pExposureSeries, nullptr);
        MP_UI_SetVideoDurationInSeconds(2.5f);
        GUI::PushModalAnswer(testutil::ChoosePath(dir.filePath(QStringLiteral("own"))));
        w->saveProjectAs();
        const QString ownProject = dir.filePath(QStringLiteral("own.brivexProject"));
        const QString ownData = dir.filePath(QStringLiteral("own.brivexdata"));
        ASSERT_TRUE(QFileInfo(ownProject).isFile());
        ASSERT_TRUE(QFileInfo(ownData).isDir());
        const QByteArray original = ReadAll(ownProject);
        ASSERT_TRUE(original.contains("PostProcessingDock/") || original.contains("[PostProcessingDock]"));
        ASSERT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral(", ")).toStdString();

        for (const SProjectCase& c : ProjectCases(original)) {
            SCOPED_TRACE(c.strName.toStdString());
            const QString project = dir.filePath(c.strName + QStringLiteral(".brivexProject"));
            const QString data = dir.filePath(c.strName + QStringLiteral(".brivexdata"));
            ASSERT_TRUE(QFile::copy(ownProject, project));
            ASSERT_TRUE(QDir().mkpath(data));
            ASSERT_TRUE(FolderUtils::CopyDir(ownData, data, true));
            c.fnMutate(project, data);
            const hostile::SSnapshot before[] = {hostile::Snap(project), hostile::Snap(data)};

            QString shown;
            if (!c.strRefusal.isEmpty()) {
                GUI::PushModalAnswer([&shown](GUI::SModalRequest& r) {
                    auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
                    ASSERT_NE(box, nullptr);
                    shown = box->text();
                    for (QAbstractButton* b : box->buttons()) {
                        QTest::mouseClick(b, Qt::LeftButton);
                        break;
                    }
                });
            }
            w->openProject(project);
            EXPECT_EQ(GUI::PendingModalAnswers(), 0);
            GUI::ClearModalAnswers();
            EXPECT_EQ(shown, c.strRefusal);
            EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral(", ")).toStdString();
            unexpected.clear();
            if (!c.strRefusal.isEmpty()) {
                EXPECT_EQ(w->m_pExposureSeries, nullptr);
                EXPECT_TRUE(w->m_strProjectPath.isEmpty());
            }
            if (c.bMustOpen) {
                ASSERT_NE(w->m_pExposureSeries, nullptr);
                EXPECT_EQ(w->m_strProjectPath, project);
            }
            // What the docks and the video clock show.
            ExpectControlsInRange(w);
            EXPECT_GE(MP_UI_GetFrameNr(), 0);
            const float fDuration = MP_UI_GetVideoDurationInSeconds();
            EXPECT_TRUE(std::isfinite(fDuration) && fDuration >= 0.0f) << fDuration;
            const float fPos = w->m_pVideoDock->m_pTimeline->m_fXPosRel;
            EXPECT_TRUE(fPos >= 0.0f && fPos <= 1.0f) << fPos;
            const float fGreyHue = w->m_pPostProcessingDockWidget->m_pGreyScaleColorSlider->GetValueRelative();
            const float fGreySat = w->m_pPostProcessingDockWidget->m_pGreyScaleIntensitySlider->GetValueRelative();
            EXPECT_TRUE(fGreyHue >= 0.0f && fGreyHue <= 1.0f) << fGreyHue;
            EXPECT_TRUE(fGreySat >= 0.0f && fGreySat <= 1.0f) << fGreySat;
            EXPECT_TRUE(MP_UI_GetFilmTypPrePost() == 0 || MP_UI_GetFilmTypPrePost() == 1) << MP_UI_GetFilmTypPrePost();

            // Opening reads; it changes nothing of the case.
            EXPECT_TRUE(hostile::Snap(project) == before[0]);
            EXPECT_TRUE(hostile::Snap(data) == before[1]);
            if (c.strName == QLatin1String("valid")) { EXPECT_TRUE(ReadAll(project) == original); }
        }
    }
}

// ---- pictures with hostile metadata

// Every file of the corpus's hostile metadata opens in the real main window
// as the picture it is, and its Exif panel fills without a fault; only the
// files cut inside their header are refused, with the program's box.
void ReplayMetadataImages()
{
    CWindowReplay replay;
    QStringList& unexpected = replay.m_Unexpected;
    auto pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    HDRMainWindow* w = pWindow.get();
    w->resize(1400, 800);
    w->show();
    HDRRAWDevelopmentWindow* raw = w->m_pRAWDevelopmentWindow;
    if (!raw->m_pAlwaysShowCheckBox) raw->m_pAlwaysShowCheckBox = new QCheckBox(raw);
    raw->m_pAlwaysShowCheckBox->setChecked(false);
    int opened = 0;
    for (const QString& c : hostile::Cases(QStringLiteral("image"))) {
        if (!c.startsWith(QLatin1String("meta_"))) continue;
        SCOPED_TRACE(c.toStdString());
        const QString path = hostile::ReaderDir(QStringLiteral("image")) + "/" + c;
        const bool cut = c.contains(QLatin1String("_past_end_"));
        QString shown;
        if (cut) GUI::PushModalAnswer(testutil::ClickButton(QStringLiteral("Ok"), &shown));
        w->loadImage(path, true);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        GUI::ClearModalAnswers();
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.join(QStringLiteral(", ")).toStdString();
        unexpected.clear();
        if (cut) {
            EXPECT_FALSE(shown.isEmpty());
            continue;
        }
        ASSERT_NE(w->m_pExposureSeries, nullptr);
        ASSERT_FALSE(w->m_pExposureSeries->m_vecExposures.isEmpty());
        CExposure* master = w->m_pExposureSeries->m_pMaster;
        ASSERT_NE(master, nullptr);
        EXPECT_EQ(master->m_strFilePath, path);
        EXPECT_GT(w->m_pExposureSeries->m_iWidth, 0);
        w->m_pExifDock->SetExposure(master);
        EXPECT_TRUE(master->m_bExifLoaded);
        ++opened;
    }
    EXPECT_GE(opened, 100);
}

// ---- the RAW window's user profiles

void ReplayRawProfiles()
{
    WithMainWindow([](HDRMainWindow& window) {
        ASSERT_NE(window.m_pRawModule, nullptr);
        CRawModuleProfileControls& bar = *window.m_pRawModule->m_pProfileControls;
        const SRawModuleData& defaults = window.m_pRawModule->m_sDefaultData;
        // Every value read, as with an image that uses them all.
        const QVector<int> oldFloats = g_ActiveFloatValues, oldBools = g_ActiveBoolValues;
        g_ActiveFloatValues.clear();
        for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) g_ActiveFloatValues << id;
        g_ActiveBoolValues = {SRawModuleData::eDISTORTION_AUTOFIT};
        const QString dest = GetUserCameraProfilesFolder() + QStringLiteral("/UserProfile0.prf");
        std::ostringstream quiet;
        std::streambuf* pOld = std::cout.rdbuf(quiet.rdbuf());
        ForEachCase("rawprofile", [&](const QString& c, const QString& path) {
            QDir(GetProjectDataFolder()).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(GetUserCameraProfilesFolder()));
            PlaceAs(path, dest);
            bar.LoadProfiles();
            // The user profile, when taken; the camera's own one is always made.
            const SRawModuleProfileEntry* pUser = nullptr;
            for (const SRawModuleProfileEntry& e : bar.m_Profiles) {
                for (int id = 0; id < SRawModuleData::eVALUE_FLOAT_COUNT; ++id) {
                    const float v = e.sData.GetFloat(id);
                    EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << id << ": " << v;
                }
                if (e.strName == QLatin1String("UserProfile0")) pUser = &e;
            }
            EXPECT_LE(bar.m_Profiles.size(), 2);
            if (IsValid(c)) {
                ASSERT_NE(pUser, nullptr);
                EXPECT_EQ(pUser->sData.strName, QStringLiteral("Hostile Profil"));
                EXPECT_FLOAT_EQ(pUser->sData.GetFloat(SRawModuleData::eEXPOSE_EV), 0.25f);
                EXPECT_FLOAT_EQ(pUser->sData.GetFloat(SRawModuleData::eCOLORFILTER_RED), 0.75f);
                EXPECT_TRUE(pUser->sData.GetBool(SRawModuleData::eDISTORTION_AUTOFIT));
            }
            if (c.startsWith(QLatin1String("variant_"))) {
                // The serialised value is left out; the rest of the profile stands.
                ASSERT_NE(pUser, nullptr);
                EXPECT_FLOAT_EQ(pUser->sData.GetFloat(SRawModuleData::eEXPOSE_EV),
                                defaults.GetFloat(SRawModuleData::eEXPOSE_EV));
                EXPECT_FLOAT_EQ(pUser->sData.GetFloat(SRawModuleData::eCOLORFILTER_RED), 0.75f);
            }
            for (const char* p : {"name_variant_", "hash_other", "type_camera", "empty", "binary", "nul_bytes",
                                  "folder", "dangling", "link_to_folder", "trunc_cut1.", "trunc_cut7."})
                if (c.startsWith(QLatin1String(p))) { EXPECT_EQ(pUser, nullptr); }
        });
        std::cout.rdbuf(pOld);
        g_ActiveFloatValues = oldFloats;
        g_ActiveBoolValues = oldBools;
        QDir(GetProjectDataFolder()).removeRecursively();
    });
}

// ---- history entries, as the history view reads them through the window

void ReplayHistory()
{
    WithMainWindow([](HDRMainWindow& window) {
        ForEachCase("history", [&](const QString& c, const QString& path) {
            const QStringList images = window.ReadHistoryImageList(path);
            // No more paths than the file has lines.
            EXPECT_LE(images.size(), 64);
            const QString camera = HDRMainWindow::GetHistoryCameraData(path);
            const int width = HDRMainWindow::GetHistoryWidth(path);
            HDRMainWindow::GetHistoryDateTime(path);
            HDRMainWindow::GetHistoryImages(path);
            HDRMainWindow::GetHistoryNumberOfDay(path);
            HDRMainWindow::GetHistoryHeight(path);
            HDRMainWindow::GetHistoryProjectPath(path);
            if (IsValid(c)) {
                EXPECT_EQ(images, (QStringList{"/photos/a.jpg", "/photos/b.jpg"}));
                EXPECT_EQ(camera, QStringLiteral("Kavo K1"));
                EXPECT_EQ(width, 640);
                EXPECT_EQ(HDRMainWindow::GetHistoryProjectPath(path), QStringLiteral("/photos/a.hdrx"));
            }
            if (c.startsWith(QLatin1String("count_huge")) || c.startsWith(QLatin1String("count_beyond"))) {
                ASSERT_GE(images.size(), 2);
                EXPECT_EQ(images.mid(0, 2), (QStringList{"/photos/a.jpg", "/photos/b.jpg"}));
                for (qsizetype i = 2; i < images.size(); ++i) EXPECT_TRUE(images[i].isEmpty());
            }
            if (c.startsWith(QLatin1String("count_negative")) || c.startsWith(QLatin1String("count_text"))) {
                EXPECT_TRUE(images.isEmpty());
            }
            if (c.startsWith(QLatin1String("variant_"))) {
                // The serialised values are missing; the rest of the entry stands.
                EXPECT_EQ(images, (QStringList{QString(), "/photos/b.jpg"}));
                EXPECT_TRUE(camera.isEmpty());
                EXPECT_EQ(width, -1);
                EXPECT_EQ(HDRMainWindow::GetHistoryHeight(path), 480);
            }
        });
    });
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
    {"colorlayer", ReplayColorLayers},
    {"batchformat", ReplayBatchFormats},
    {"presetcheck", ReplayPresetChecks},
    {"texturedat", ReplayTextureDats},
    {"undo", ReplayUndoSnapshots},
    {"windowproject", ReplayWindowProjects},
    {"rawprofile", ReplayRawProfiles},
    {"history", ReplayHistory},
    {"metadata", ReplayMetadataImages},
};

class HostileWindows : public ::testing::TestWithParam<SReaderRow>
{
};

TEST_P(HostileWindows, EveryCaseEndsCleanly) { GetParam().fnReplay(); }

INSTANTIATE_TEST_SUITE_P(Readers, HostileWindows, ::testing::ValuesIn(kReaders),
                         [](const ::testing::TestParamInfo<SReaderRow>& info) { return info.param.pszName; });

}  // namespace
