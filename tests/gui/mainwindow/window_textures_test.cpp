// Picture files into buffers and masks, gradient masks, system and user
// textures, the texture import and texture databases, over real files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <sstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/views/hdrimagepreview.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"

namespace window_textures_test {

namespace {

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    QString Text() const { return QString::fromStdString(m_stream.str()); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

// Standard output written with printf (engine log lines) into a file.
class StdoutCapture
{
public:
    StdoutCapture()
    {
        std::fflush(stdout);
        m_iOld = dup(fileno(stdout));
        m_file.open();
        dup2(m_file.handle(), fileno(stdout));
    }
    QString Finish()
    {
        std::fflush(stdout);
        dup2(m_iOld, fileno(stdout));
        close(m_iOld);
        QFile f(m_file.fileName());
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private:
    QTemporaryFile m_file;
    int m_iOld = -1;
};

QString WritePhoto(const QString& path, int width, int height)
{
    QImage photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    if (photo.isNull()) return QString();
    if (!photo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path)) return QString();
    return path;
}

// A 16-bit RGB PNG filled by f(x, y, channel).
template <class F>
QString Write16(const QString& path, int w, int h, F f)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(dib, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            row[x].red = f(x, y, 0);
            row[x].green = f(x, y, 1);
            row[x].blue = f(x, y, 2);
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, dib, path.toUtf8().constData(), 0);
    FreeImage_Unload(dib);
    return ok ? path : QString();
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A .dat picture of w x h RGB48 pixels, every sample the same value.
QByteArray Dat(int w, int h, quint16 v)
{
    std::vector<quint16> px(size_t(w) * h * 3, v);
    return QByteArray(reinterpret_cast<const char*>(px.data()), qsizetype(px.size() * 2));
}

int SlotsWithData()
{
    int n = 0;
    for (int i = 0; i < MP_MAX_TEXTURE_SLOTS; ++i) n += MP_GetTextureSlotData(i) ? 1 : 0;
    return n;
}

constexpr qint64 kEntry8 = 1024LL * 1024 * 3;

class TexturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        {
            CoutCapture quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        QDir(W()->GetSettingsFolder() + "textures").removeRecursively();
        QDir(W()->GetSettingsFolder() + "Addons").removeRecursively();
        QFile::remove(W()->GetSettingsFolder() + "lastsaveformat.ini");
        MP_FreeAllTextureSlots();
        // A program folder with the grain textures alone: no generated group
        // is there, so groups come from add-ons only.
        QDir().mkpath(m_program.filePath("textures"));
        for (int i = 1; i <= 18; ++i) {
            const QString grain = QString::asprintf("textures/gr_grain%02d.dat", i);
            QFile::copy(QStringLiteral(BRIVEX_BIN_DIR "/") + grain, m_program.filePath(grain));
        }
        QDir::setCurrent(m_program.path());
        QObject::connect(&m_continue, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_continue.start(20);
    }
    void TearDown() override
    {
        m_continue.stop();
        CPostProcessing::SetKernelExecutor(nullptr);
        QDir(W()->GetSettingsFolder() + "textures").removeRecursively();
        QDir(W()->GetSettingsFolder() + "Addons").removeRecursively();
        {
            CoutCapture quiet;
            m_pWindow.reset();
        }
        MP_UI_SetLogOutput(0);
        MP_FreeAllTextureSlots();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString UserFile(int i) { return W()->GetSettingsFolder() + QString::asprintf("textures/sp_%03d.dat", i); }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QTemporaryDir m_program;
    QString m_oldCurrent;
    QTimer m_continue;
};

// ---- picture files into buffers and masks --------------------------------------------

TEST_F(TexturesTest, BufferLoadersCheckTheirArgumentsInOrder)
{
    const QString photo = WritePhoto(Path("p.jpg"), 40, 30);
    ASSERT_FALSE(photo.isEmpty());
    std::vector<quint16> buf(64 * 64 * 3, 4711);
    struct Case {
        bool buffer;
        int w, h;
        QString path;
        int result;
    } cases[] = {
        {false, 0, 0, QString(), -2},
        {true, 0, 10, QString(), -7},
        {true, 10, -1, photo, -7},
        {true, 10, 10, QString(), -8},
        {true, 10, 10, Path("missing.jpg"), -1},
        {true, 10, 10, WriteBytes(Path("broken.jpg"), "no picture") ? Path("broken.jpg") : QString(), -1},
    };
    for (const Case& c : cases) {
        quint16* p = c.buffer ? buf.data() : nullptr;
        EXPECT_EQ(W()->LoadImageIntoBuffer(c.path, c.w, c.h, p, nullptr, nullptr, true), c.result) << c.result;
        EXPECT_EQ(W()->LoadImageIntoMask(c.path, c.w, c.h, p), c.result) << c.result;
    }
    for (quint16 v : buf) ASSERT_EQ(v, 4711);
}

TEST_F(TexturesTest, BufferIsStretchedAndReportsTheFileSize)
{
    const QString photo = WritePhoto(Path("big.jpg"), 4000, 3000);
    ASSERT_FALSE(photo.isEmpty());
    std::vector<quint16> buf(size_t(1024) * 1024 * 3, 0);
    int fw = 0, fh = 0;
    ASSERT_EQ(W()->LoadImageIntoBuffer(photo, 1024, 1024, buf.data(), &fw, &fh, false), 0);
    EXPECT_EQ(fw, 4000);
    EXPECT_EQ(fh, 3000);
    // The photo's content reaches all four corners of the square.
    QImage small = QImage(photo).scaled(1024, 1024, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (auto [x, y] : {std::pair{5, 5}, {1018, 5}, {5, 1018}, {1018, 1018}, {512, 512}}) {
        const int expected = qGreen(small.pixel(x, y));
        const int got = buf[(size_t(y) * 1024 + x) * 3 + 1] >> 8;
        EXPECT_NEAR(got, expected, 24) << x << "," << y;
    }
}

TEST_F(TexturesTest, MaskIsTheMeanOfTheThreeChannels)
{
    const QString red = Write16(Path("red.png"), 50, 40, [](int, int, int c) { return c == 0 ? 65535 : 0; });
    ASSERT_FALSE(red.isEmpty());
    for (auto [w, h] : {std::pair{50, 40}, {17, 9}}) {
        std::vector<quint16> mask(size_t(w) * h, 1);
        ASSERT_EQ(W()->LoadImageIntoMask(red, w, h, mask.data()), 0);
        for (quint16 v : mask) ASSERT_EQ(v, 21845) << w;
    }
}

TEST_F(TexturesTest, GradientMaskIsTheBlurredGradientCombinedByMode)
{
    const int w = 1000, h = 600;
    std::vector<quint16> mask(size_t(w) * h, 1234);
    for (int index : {0, 57, -1}) {
        W()->LoadGradientTexture(index, mask.data(), w, h, 0);
        for (quint16 v : mask) ASSERT_EQ(v, 1234) << index;
    }
    // What the gradient gives: the picture widened, scaled, blurred by 51.
    const QImage icon = QIcon::fromTheme("Gradient07").pixmap(QSize(80, 80)).toImage().convertToFormat(
        QImage::Format_ARGB32);
    ASSERT_EQ(icon.width(), 80);
    std::vector<quint16> small(80 * 80 * 3), big(size_t(w) * h * 3);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb c = icon.pixel(x, y);
            small[(size_t(y) * 80 + x) * 3] = quint16(qRed(c) << 8);
            small[(size_t(y) * 80 + x) * 3 + 1] = quint16(qGreen(c) << 8);
            small[(size_t(y) * 80 + x) * 3 + 2] = quint16(qBlue(c) << 8);
        }
    MP_ResizeRGB48(w, h, w, 80, 80, 0, 0, 80, 80, small.data(), big.data());
    MP_MT_BlurRGB48BufferKernelSize(51, 2, w, h, big.data(), big.data(), 6, 6);
    struct Case {
        int mode;
        quint16 before;
    } cases[] = {{0, 1234}, {1, 30000}, {2, 30000}, {3, 30000}};
    for (const Case& c : cases) {
        std::fill(mask.begin(), mask.end(), c.before);
        W()->LoadGradientTexture(7, mask.data(), w, h, c.mode);
        int lower = 0, higher = 0;
        for (size_t i = 0; i < mask.size(); ++i) {
            const quint16 g = big[i * 3 + 1];
            const quint16 want = c.mode == 0   ? g
                                 : c.mode == 1 ? std::max(c.before, g)
                                 : c.mode == 2 ? std::min(c.before, g)
                                               : c.before;
            ASSERT_EQ(mask[i], want) << "mode " << c.mode << " at " << i;
            lower += g < c.before;
            higher += g > c.before;
        }
        if (c.mode != 0) {
            EXPECT_GT(lower, 0);  // the gradient crosses the prefilled value
            EXPECT_GT(higher, 0);
        }
    }
}

TEST_F(TexturesTest, PictureDialogStartsInTheRightFolderAndRemembersOnlyWithoutDefault)
{
    const QString single = Path("single");
    const QString remembered = Path("remembered");
    QDir().mkpath(single);
    QDir().mkpath(remembered);
    W()->SaveLastPath(remembered + "/x.jpg", "lastDialogPath", true);

    GUI::SModalRequest seen;
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, Path("chosen/a.jpg"), &seen));
    EXPECT_EQ(W()->GetOpenImageFileName(), Path("chosen/a.jpg"));
    EXPECT_EQ(seen.m_strDirectory, remembered);
    EXPECT_EQ(seen.m_strCaption, "Bild einladen");
    EXPECT_EQ(W()->LoadLastPath("lastDialogPath"), Path("chosen"));

    W()->m_pOptionsWindow->m_pPathLineEdit[2]->setText(single);
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, Path("other/b.jpg"), &seen));
    EXPECT_EQ(W()->GetOpenImageFileName(), Path("other/b.jpg"));
    EXPECT_EQ(seen.m_strDirectory, single);
    EXPECT_EQ(W()->LoadLastPath("lastDialogPath"), Path("chosen"));

    // A host editor's source path wins over every other folder.
    W()->m_strSourcePath = Path("host");
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, QString(), &seen));
    EXPECT_TRUE(W()->GetOpenImageFileName().isEmpty());
    EXPECT_EQ(seen.m_strDirectory, Path("host"));
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST_F(TexturesTest, CurveDialogsUseThePresetsFolderAndTheCurveFilter)
{
    GUI::SModalRequest seen;
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, Path("c/one.ini"), &seen));
    EXPECT_EQ(W()->LoadCurveFile(), Path("c/one.ini"));
    EXPECT_EQ(seen.m_strDirectory, W()->GetSettingsFolder());
    EXPECT_EQ(seen.m_strFilter, "Kuvendatei (*.ini)");
    EXPECT_EQ(W()->LoadLastPath("lastDialogPath"), Path("c"));

    const QString presets = Path("presets");
    QDir().mkpath(presets);
    W()->m_pOptionsWindow->m_pPathLineEdit[4]->setText(presets);
    GUI::PushModalAnswer(testutil::ChoosePath(Path("d/two.ini"), &seen));
    EXPECT_EQ(W()->SaveCurveFile(), Path("d/two.ini"));
    EXPECT_EQ(seen.m_strDirectory, presets + "/My Curve");
    EXPECT_EQ(W()->LoadLastPath("lastDialogPath"), Path("c"));
}

// ---- system textures -----------------------------------------------------------------

TEST_F(TexturesTest, WithoutAddOnsOnlyGrainAndMaterialSlotsLoad)
{
    for (int s = 0; s < 800; ++s) MP_SetTextureSlotRequired(s, 1);  // whatever definitions marked
    MP_UI_SetLogOutput(1);
    CoutCapture out;
    W()->EnsureTexturesLoaded();
    EXPECT_TRUE(W()->m_bSystemTexturesLoaded);
    W()->FinishTextureLoads();  // the log line comes when the last texture is in
    EXPECT_EQ(SlotsWithData(), 26);
    for (int s : {900, 917, 990, 997}) EXPECT_NE(MP_GetTextureSlotData(s), nullptr) << s;
    EXPECT_EQ(MP_GetTextureSlotsMemory(), 16171008.0);
    EXPECT_TRUE(out.Text().contains(" ms - LoadAllTextures - Texture Memory: 15.42")) << out.Text().toStdString();
    // The generated grain of the program folder is real noise, not zeros.
    const auto* grain = static_cast<const quint16*>(MP_GetTextureSlotData(905));
    int distinct = 0;
    for (int i = 1; i < 64 * 64; ++i) distinct += grain[i * 3 + 1] != grain[1];
    EXPECT_GT(distinct, 2000);

    // Loaded once per run.
    MP_FreeTextureSlot(900);
    W()->EnsureTexturesLoaded();
    EXPECT_EQ(MP_GetTextureSlotData(900), nullptr);
}

TEST_F(TexturesTest, AnAddOnGroupLoadsOnlyItsMarkedSlots)
{
    W()->m_aAddonInfo[3].m_bLoaded = true;
    W()->m_aAddonInfo[3].m_bTextures2D = true;
    W()->m_aAddonInfo[5].m_bTexturesAn = true;  // not loaded: enables nothing
    CoutCapture quiet;
    W()->LoadAllTextures();
    std::vector<int> loaded;
    for (int s = 0; s < MP_MAX_TEXTURE_SLOTS; ++s)
        if (MP_GetTextureSlotData(s) && s < 900) loaded.push_back(s);
    EXPECT_EQ(loaded, (std::vector<int>{2, 3, 40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(MP_GetTextureSlotWidth(2), 993);
    EXPECT_EQ(MP_GetTextureSlot(2)->bytesPerPixel, 6);
}

TEST_F(TexturesTest, LaterGroupsReplaceSharedSlots)
{
    const QString user = W()->GetSettingsFolder() + "textures/";
    ASSERT_TRUE(WriteBytes(user + "an_lierr01.dat", Dat(1024, 1024, 0x1100)));
    ASSERT_TRUE(WriteBytes(user + "li_lierr01.dat", Dat(1024, 1024, 0x2200)));
    ASSERT_TRUE(WriteBytes(user + "2d_paper01.dat", Dat(512, 512, 0x3300)));
    ASSERT_TRUE(WriteBytes(user + "an_paper01.dat", Dat(512, 512, 0x4400)));
    for (int s : {680, 18}) MP_SetTextureSlotRequired(s, 1);
    for (int i : {0, 1}) W()->m_aAddonInfo[i].m_bLoaded = true;
    W()->m_aAddonInfo[0].m_bTexturesAn = true;
    W()->m_aAddonInfo[0].m_bTextures2D = true;
    W()->m_aAddonInfo[1].m_bTexturesLi = true;
    CoutCapture quiet;
    W()->LoadAllTextures();
    const MP_TextureSlot* lierr = MP_GetTextureSlot(680);
    ASSERT_NE(lierr->data, nullptr);
    EXPECT_EQ(lierr->bytesPerPixel, 3);
    EXPECT_EQ(lierr->kind, 1);
    EXPECT_EQ(static_cast<const uint8_t*>(lierr->data)[777], 0x22);
    const MP_TextureSlot* paper = MP_GetTextureSlot(18);
    ASSERT_NE(paper->data, nullptr);
    EXPECT_EQ(static_cast<const uint8_t*>(paper->data)[5], 0x44);
}

TEST_F(TexturesTest, FoldersAndFileKindsGoInTheirOrder)
{
    const QString addon = W()->GetSettingsFolder() + "Addons/textures/";
    const QString user = W()->GetSettingsFolder() + "textures/";
    const QString tif = Write16(Path("t.tif"), 64, 64, [](int, int, int) { return 0x5000; });
    ASSERT_FALSE(tif.isEmpty());
    // Slot 1100 is no system texture: free for the test.
    const int slot = 1100;
    MP_SetTextureSlotRequired(slot, 1);
    ASSERT_TRUE(WriteBytes(addon + "x1.dat", Dat(64, 64, 0x1000)));
    ASSERT_TRUE(WriteBytes(user + "x2.dat", Dat(64, 64, 0x1000)));
    ASSERT_TRUE(QFile::copy(tif, user + "x1.tif"));
    {
        QImage j(64, 64, QImage::Format_RGB32);
        j.fill(QColor(128, 128, 128));
        ASSERT_TRUE(j.save(user + "x2.jpg", "JPEG", 100));
    }
    struct Row {
        const char* name;
        quint16 expected;
    } rows[] = {{"x1.dat", 0x1000},   // add-on .dat beats the user .tif
                {"x2.dat", 0x8080},   // .jpg beats .dat in one folder
                {"x9.dat", 0}};       // nothing anywhere: zeros
    for (const Row& r : rows) {
        W()->LoadTexture(r.name, slot, 64, 64, 6, 2, false);
        const auto* px = static_cast<const quint16*>(MP_GetTextureSlotData(slot));
        ASSERT_NE(px, nullptr) << r.name;
        EXPECT_EQ(MP_GetTextureSlot(slot)->kind, 2);
        EXPECT_NEAR(px[64 * 32 * 3 + 1], r.expected, 0x100) << r.name;
    }
    // A slot nobody requires is neither allocated nor read.
    W()->LoadTexture("x1.dat", 1101, 64, 64, 6, 0, false);
    EXPECT_EQ(MP_GetTextureSlotData(1101), nullptr);
}

TEST_F(TexturesTest, JpegIsStretchedAndShortDatFillsWhatItHolds)
{
    const QString user = W()->GetSettingsFolder() + "textures/";
    QDir().mkpath(user);
    ASSERT_FALSE(WritePhoto(user + "wide.jpg", 300, 200).isEmpty());
    MP_SetTextureSlotRequired(1100, 1);
    W()->LoadTexture("wide.dat", 1100, 512, 512, 6, 0, true);
    const MP_TextureSlot* s = MP_GetTextureSlot(1100);
    ASSERT_NE(s->data, nullptr);
    EXPECT_EQ(s->width, 512);
    EXPECT_EQ(s->bytesPerPixel, 3);
    const QImage expect = QImage(user + "wide.jpg").scaled(512, 512);
    const auto* p8 = static_cast<const uint8_t*>(s->data);
    for (auto [x, y] : {std::pair{3, 3}, {508, 508}, {256, 100}})
        EXPECT_NEAR(p8[(y * 512 + x) * 3 + 1], qGreen(expect.pixel(x, y)), 30) << x << "," << y;

    // 100 bytes of a 64 x 64 texture: those bytes, then zeros.
    QByteArray shortDat(100, char(0x5A));
    ASSERT_TRUE(WriteBytes(user + "short.dat", shortDat));
    W()->LoadTexture("short.dat", 1100, 64, 64, 6, 0, false);
    const auto* b = static_cast<const uint8_t*>(MP_GetTextureSlotData(1100));
    for (int i = 0; i < 64 * 64 * 6; ++i) ASSERT_EQ(b[i], i < 100 ? 0x5A : 0) << i;
}

// The program's own textures in their slots hold exactly what the picture
// loader makes of the files, whichever reader took them.
TEST_F(TexturesTest, ProgramTexturesHoldThePictureLoadersBytes)
{
    struct SRow
    {
        const char* name;
        int width, height;
        bool to8Bit;
    } rows[] = {{"li_glow01.dat", 1000, 1000, true},   {"cd0_flag07.dat", 1024, 768, true},
                {"2d_puzzle2.dat", 768, 1024, true},   {"ms_micro01.dat", 512, 512, true},
                {"nat_moon.dat", 1000, 1000, true},    {"li_glow02.dat", 1000, 1000, false},
                {"2d_bubble1.dat", 128, 128, false},   {"an_tone05.dat", 128, 128, true}};
    for (const SRow& r : rows) {
        QString base = QString::fromLatin1(r.name);
        base.chop(4);
        for (const char* ending : {".tif", ".dat"})
            QFile::copy(QStringLiteral(BRIVEX_BIN_DIR "/textures/") + base + ending,
                        m_program.filePath("textures/" + base + ending));
    }
    int slot = 1100;
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.name);
        QString base = QString::fromLatin1(r.name);
        base.chop(4);
        const QString tif = m_program.filePath("textures/" + base + ".tif");
        const QString dat = m_program.filePath("textures/" + base + ".dat");
        const size_t samples = size_t(r.width) * size_t(r.height) * 3;
        std::vector<quint16> p16(samples, 0);
        if (QFile::exists(tif)) {
            ASSERT_EQ(W()->LoadImageIntoBuffer(tif, r.width, r.height, p16.data(), nullptr, nullptr, false), 0);
        } else {
            const QByteArray raw = ReadAll(dat);
            ASSERT_EQ(size_t(raw.size()), samples * 2);
            std::memcpy(p16.data(), raw.constData(), samples * 2);
        }
        QByteArray want;
        if (r.to8Bit) {
            want.resize(qsizetype(samples));
            for (size_t i = 0; i < samples; ++i) want[qsizetype(i)] = char(p16[i] >> 8);
        } else {
            want = QByteArray(reinterpret_cast<const char*>(p16.data()), qsizetype(samples * 2));
        }
        MP_SetTextureSlotRequired(slot, 1);
        W()->LoadTexture(r.name, slot, r.width, r.height, 6, 1, r.to8Bit);
        const MP_TextureSlot* s = MP_GetTextureSlot(slot);
        ASSERT_NE(s->data, nullptr);
        EXPECT_EQ(s->bytesPerPixel, r.to8Bit ? 3 : 6);
        EXPECT_EQ(s->width, r.width);
        EXPECT_EQ(s->kind, 1);
        EXPECT_TRUE(QByteArray(static_cast<const char*>(s->data), want.size()) == want);
        ++slot;
    }
}

TEST_F(TexturesTest, TheFirstLoadedImageLoadsTheSystemTextures)
{
    const QString photo = WritePhoto(Path("first.jpg"), 160, 120);
    ASSERT_FALSE(photo.isEmpty());
    MP_UI_SetAskDiscardWork(0);
    EXPECT_FALSE(W()->m_bSystemTexturesLoaded);
    {
        CoutCapture quiet;
        W()->loadImage(photo, false);
    }
    EXPECT_TRUE(W()->m_bSystemTexturesLoaded);
    EXPECT_NE(MP_GetTextureSlotData(900), nullptr);
}

// The photo is on screen while a system texture is still being read; a
// reader of that slot waits and gets the same bytes as a synchronous load.
TEST_F(TexturesTest, ThePhotoShowsWhileATextureIsStillLoading)
{
    const QString photo = WritePhoto(Path("shown.jpg"), 320, 240);
    ASSERT_FALSE(photo.isEmpty());
    const QString user = W()->GetSettingsFolder() + "textures/";
    QDir().mkpath(user);
    // The loader's read of a pipe blocks until the test writes into it.
    const QString pipe = user + "gr_grain03.dat";
    ASSERT_EQ(mkfifo(pipe.toUtf8().constData(), 0600), 0);
    QByteArray grain(64 * 64 * 6, 0);
    for (int i = 0; i < grain.size(); ++i) grain[i] = char(i * 13 + i / 7);
    auto feed = [&] {
        QFile f(pipe);
        return f.open(QIODevice::WriteOnly) && f.write(grain) == grain.size();
    };
    // On a failed assertion the loader must not stay blocked on the pipe.
    struct SUnblock
    {
        QString path;
        ~SUnblock()
        {
            const int fd = ::open(path.toUtf8().constData(), O_RDWR | O_NONBLOCK);
            QFile::remove(path);
            if (fd >= 0) ::close(fd);
        }
    } unblock{pipe};

    MP_UI_SetAskDiscardWork(0);
    W()->show();
    {
        CoutCapture quiet;
        W()->loadImage(photo, false);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(MP_GetTextureSlotPending(902), 1);
    const QImage shown = W()->m_pImagePreview->GetImage().toImage();
    EXPECT_TRUE(W()->m_pImagePreview->isVisible());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.width() * 240, shown.height() * 320);
    const QImage original(photo);
    const QRgb want = original.pixel(160, 120), got = shown.pixel(shown.width() / 2, shown.height() / 2);
    EXPECT_NEAR(qGreen(got), qGreen(want), 40);
    EXPECT_EQ(MP_GetTextureSlotPending(902), 1);  // still held after the paint

    QByteArray seen;
    std::thread reader([&seen] {
        const auto* p = static_cast<const char*>(MP_GetTextureSlotData(902));
        if (p) seen = QByteArray(p, 64 * 64 * 6);
    });
    ASSERT_TRUE(feed());
    reader.join();
    EXPECT_EQ(seen, grain);
    EXPECT_EQ(MP_GetTextureSlot(902)->bytesPerPixel, 6);

    // The same file read synchronously into a free slot.
    QFile::remove(pipe);
    ASSERT_TRUE(WriteBytes(user + "same.dat", grain));
    MP_SetTextureSlotRequired(1100, 1);
    W()->LoadTexture("same.dat", 1100, 64, 64, 6, 0, false);
    EXPECT_EQ(QByteArray(static_cast<const char*>(MP_GetTextureSlotData(1100)), grain.size()), seen);
}

// Closing the window while the loads run: a load that has begun ends whole,
// the ones not yet begun leave their slots empty, and no slot stays pending.
TEST_F(TexturesTest, ClosingWaitsForRunningLoadsAndDropsTheRest)
{
    // The first load in line reads a pipe and stays there until the close
    // has begun; only then does the test write the texture into it.
    const QString pipe = m_program.filePath("textures/gr_grain01.dat");
    QFile::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.toUtf8().constData(), 0600), 0);
    QByteArray grain(64 * 64 * 6, 0);
    for (int i = 0; i < grain.size(); ++i) grain[i] = char(i * 11 + i / 5);
    std::atomic<bool> begun{false}, fed{false};
    std::atomic<bool>* pCancel = &W()->m_bCancelTextureLoads;
    std::thread feeder([&] {
        const int fd = ::open(pipe.toUtf8().constData(), O_WRONLY);  // returns once the loader opened it
        begun = true;
        while (!pCancel->load()) std::this_thread::yield();
        fed = fd >= 0 && ::write(fd, grain.constData(), size_t(grain.size())) == grain.size();
        if (fd >= 0) ::close(fd);
    });
    {
        CoutCapture quiet;
        W()->EnsureTexturesLoaded();
        // The loader reads the pipe on a thread of its own: no events needed.
        const QDeadlineTimer patience(testutil::kPatienceMs);
        while (!begun && !patience.hasExpired()) std::this_thread::yield();
        EXPECT_TRUE(begun) << "the first load never opened its file";
        m_pWindow.reset();
    }
    feeder.join();
    ASSERT_TRUE(fed);
    EXPECT_EQ(QByteArray(static_cast<const char*>(MP_GetTextureSlotData(900)), grain.size()), grain);
    for (int s = 900; s <= 997; ++s) {
        ASSERT_EQ(MP_GetTextureSlotPending(s), 0) << s;
        const MP_TextureSlot* t = MP_GetTextureSlot(s);
        if (!t->data) continue;
        EXPECT_EQ(t->width, s < 990 ? 64 : 1280) << s;
        if (s > 900 && s < 990) {
            const QByteArray file = ReadAll(m_program.filePath(QString::asprintf("textures/gr_grain%02d.dat", s - 899)));
            EXPECT_EQ(QByteArray(static_cast<const char*>(t->data), file.size()), file) << s;
        }
    }

    QFile::remove(pipe);
    QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
    {
        CoutCapture quiet;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    QDir::setCurrent(m_program.path());
}

// ---- texture import ------------------------------------------------------------------

GUI::ModalAnswer Click(const QString& text, const QString& screen = QString())
{
    return [text, screen](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        if (!screen.isEmpty()) {
            r.m_pDialog->show();
            testutil::SaveScreen(r.m_pDialog, screen);
        }
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, text);
        ASSERT_NE(b, nullptr) << "no button " << text.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

GUI::ModalAnswer CloseWithoutButton()
{
    return [](GUI::SModalRequest& r) { r.m_pDialog->done(QDialog::Rejected); };
}

TEST_F(TexturesTest, ImportRefusesWrongSlotsAndCancels)
{
    const QString photo = WritePhoto(Path("t.jpg"), 64, 64);
    EXPECT_EQ(W()->ImportTexture(photo, 799), -10);
    EXPECT_EQ(W()->ImportTexture(photo, 864), -10);
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, QString()));
    EXPECT_EQ(W()->ImportTexture(QString(), 800), -8);

    ASSERT_TRUE(WriteBytes(UserFile(2), Dat(1024, 1024, 0x3000)));
    W()->LoadUserTexture(802);
    const void* before = MP_GetTextureSlotData(802);
    using Answers = std::vector<GUI::ModalAnswer>;
    const Answers cases[] = {
        {Click("Abbrechen")},
        {CloseWithoutButton()},
        {Click("StencilCopy"), Click("Abbrechen")},
        {Click("StencilCopy"), CloseWithoutButton()},
        {Click("Radial"), Click("Abbrechen")},
        {Click("Kein Kantenangleich"), CloseWithoutButton()},
    };
    for (const Answers& answers : cases) {
        for (const auto& a : answers) GUI::PushModalAnswer(a);
        EXPECT_EQ(W()->ImportTexture(photo, 802), -11);
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        EXPECT_EQ(MP_GetTextureSlotData(802), before);
        EXPECT_EQ(ReadAll(UserFile(2)), Dat(1024, 1024, 0x3000));
    }
}

TEST_F(TexturesTest, SymmetryLeavesASymmetricPictureAlone)
{
    auto value = [](int x, int y, int c) {
        const int mx = std::min(x, 1023 - x), my = std::min(y, 1023 - y);
        return quint16((mx * 61 + my * 37 + c * 5000) % 65536);
    };
    const QString pic = Write16(Path("sym.png"), 1024, 1024, value);
    ASSERT_FALSE(pic.isEmpty());
    GUI::PushModalAnswer(Click("Symmetrie", "texture_import_method"));
    GUI::PushModalAnswer(Click("nicht angleichen", "texture_import_brightness"));
    ASSERT_EQ(W()->ImportTexture(pic, 810), 0);
    const QByteArray bytes = ReadAll(UserFile(10));
    ASSERT_EQ(bytes.size(), 6291456);
    const auto* px = reinterpret_cast<const quint16*>(bytes.constData());
    for (int y = 0; y < 1024; y += 7)
        for (int x = 0; x < 1024; x += 5)
            for (int c = 0; c < 3; ++c) ASSERT_EQ(px[(y * 1024 + x) * 3 + c], value(x, y, c)) << x << "," << y;
    // The slot holds the reduced form.
    const MP_TextureSlot* s = MP_GetTextureSlot(810);
    ASSERT_NE(s->data, nullptr);
    EXPECT_EQ(s->bytesPerPixel, 3);
    EXPECT_EQ(s->kind, 1);
    EXPECT_EQ(static_cast<const uint8_t*>(s->data)[(5 * 1024 + 9) * 3], value(9, 5, 0) >> 8);
}

TEST_F(TexturesTest, RadialKeepsTheCentreAndMovesItIntoTheCorner)
{
    auto value = [](int x, int y, int c) { return quint16((x * 64 + y * 3 + c * 7) & 0xFFFF); };
    const QString pic = Write16(Path("rad.png"), 1024, 1024, value);
    ASSERT_FALSE(pic.isEmpty());
    GUI::PushModalAnswer(Click("Radial"));
    GUI::PushModalAnswer(Click("nicht angleichen"));
    ASSERT_EQ(W()->ImportTexture(pic, 811), 0);
    const QByteArray bytes = ReadAll(UserFile(11));
    ASSERT_EQ(bytes.size(), 6291456);
    const auto* px = reinterpret_cast<const quint16*>(bytes.constData());
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(px[(512 * 1024 + 512) * 3 + c], value(512, 512, c));
        EXPECT_EQ(px[c], value(512, 512, c));
    }
    // The seam of the tile: left and right border columns now meet smoothly.
    double jump = 0;
    for (int y = 0; y < 1024; ++y)
        jump += std::abs(int(px[(y * 1024 + 1023) * 3]) - int(px[(y * 1024) * 3]));
    EXPECT_LT(jump / 1024, 2000.0);
}

int32_t g_iPasses = 0;
float g_aPassStrength[8];
int32_t g_iPanoramaDuringPass = -1;
int32_t g_iPassResult = 0;

int32_t RecordPass(const char* name, uint32_t, uint32_t, uint16_t*, uint16_t*, uint32_t, uint32_t, Params* p,
                   int32_t, float, float, bool, bool)
{
    if (QString::fromLatin1(name) != "MP_calcPixelSoftContrast") return -1;
    if (g_iPasses < 8) g_aPassStrength[g_iPasses] = p->p[0][0];
    ++g_iPasses;
    g_iPanoramaDuringPass = MP_UI_GetPanoramaMode();
    return g_iPassResult;
}

TEST_F(TexturesTest, BrightnessEqualisationRunsFivePassesAndRestoresPanorama)
{
    const QString photo = WritePhoto(Path("b.jpg"), 200, 150);
    CPostProcessing::SetKernelExecutor(RecordPass);
    for (int32_t panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        g_iPasses = 0;
        g_iPassResult = 0;
        GUI::PushModalAnswer(Click("Kein Kantenangleich"));
        GUI::PushModalAnswer(Click("Helligkeit angleichen"));
        ASSERT_EQ(W()->ImportTexture(photo, 820), 0);
        ASSERT_EQ(g_iPasses, 5);
        const float want[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(g_aPassStrength[k], want[k]);
        EXPECT_EQ(g_iPanoramaDuringPass, 1);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), panorama);
    }
    // A kernel that cannot run: said once, the texture is still made.
    QFile::remove(UserFile(20));
    g_iPasses = 0;
    g_iPassResult = -1;
    GUI::PushModalAnswer(Click("Kein Kantenangleich"));
    GUI::PushModalAnswer(Click("Helligkeit angleichen"));
    EXPECT_EQ(W()->ImportTexture(photo, 820), 0);
    EXPECT_EQ(g_iPasses, 1);
    EXPECT_EQ(QFileInfo(UserFile(20)).size(), 6291456);
}

TEST_F(TexturesTest, StencilCopyPlacesItsStampsByStructureSize)
{
    const QString photo = WritePhoto(Path("s.jpg"), 512, 512);
    struct Case {
        const char* button;
        int searches;
    } cases[] = {{"grobe Strukturen", 14 + 2}, {"feine Strukturen", 24 + 2}};
    for (const Case& c : cases) {
        GUI::PushModalAnswer(Click("StencilCopy"));
        GUI::PushModalAnswer(Click(c.button, "texture_import_structure"));
        GUI::PushModalAnswer(Click("nicht angleichen"));
        MP_UI_SetLogOutput(1);
        StdoutCapture out;
        const int result = W()->ImportTexture(photo, 830);
        const QString text = out.Finish();
        MP_UI_SetLogOutput(0);
        ASSERT_EQ(result, 0);
        EXPECT_EQ(text.count("MP_StencilFindBestMatch"), c.searches) << c.button;
        EXPECT_TRUE(text.contains("TextureCreate Mode:3"));
        EXPECT_EQ(QFileInfo(UserFile(30)).size(), 6291456);
    }
}

TEST_F(TexturesTest, ImportReportsAUserFileThatCannotBeWritten)
{
    const QString photo = WritePhoto(Path("w.jpg"), 64, 64);
    // A plain file where the user texture folder belongs.
    QDir(W()->GetSettingsFolder() + "textures").removeRecursively();
    ASSERT_TRUE(WriteBytes(W()->GetSettingsFolder() + "textures", "in the way"));
    GUI::PushModalAnswer(Click("Kein Kantenangleich"));
    GUI::PushModalAnswer(Click("nicht angleichen"));
    EXPECT_EQ(W()->ImportTexture(photo, 801), HDRMainWindow::kTextureFileNotWritten);
    QFile::remove(W()->GetSettingsFolder() + "textures");
}

// ---- texture databases -----------------------------------------------------------------

QByteArray Database(qint32 count, const QByteArray& flags, const std::vector<uint8_t>& values)
{
    QByteArray db(reinterpret_cast<const char*>(&count), 4);
    db += flags;
    for (uint8_t v : values) db += QByteArray(kEntry8, char(v));
    return db;
}

TEST_F(TexturesTest, DatabaseWithoutUserTexturesIsCountAndZeroFlags)
{
    W()->ReloadUserTextures();
    ASSERT_EQ(W()->WriteTextureDatabase(Path("empty.tdb")), 0);
    QByteArray want(4 + 64, 0);
    want[0] = 64;
    EXPECT_EQ(ReadAll(Path("empty.tdb")), want);
    EXPECT_EQ(W()->WriteTextureDatabase(QString()), -8);
    EXPECT_EQ(W()->WriteTextureDatabase(Path("no/such/folder/x.tdb")), -1);
    EXPECT_FALSE(QFile::exists(Path("no/such/folder/x.tdb")));
}

TEST_F(TexturesTest, ReadingADatabaseReplacesTheUserSet)
{
    ASSERT_TRUE(WriteBytes(UserFile(3), Dat(1024, 1024, 0x0101)));
    QByteArray flags(64, 0);
    flags[0] = 1;
    flags[5] = 7;  // any non-zero byte counts
    ASSERT_TRUE(WriteBytes(Path("two.tdb"), Database(64, flags, {0x12, 0xF0})));
    ASSERT_EQ(W()->ReadTextureDatabase(Path("two.tdb")), 0);
    const QStringList files = QDir(W()->GetSettingsFolder() + "textures").entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{"sp_000.dat", "sp_005.dat"}));
    EXPECT_EQ(ReadAll(UserFile(0)), Dat(1024, 1024, 0x1212));
    EXPECT_EQ(ReadAll(UserFile(5)), Dat(1024, 1024, 0xF0F0));
    EXPECT_EQ(static_cast<const uint8_t*>(MP_GetTextureSlotData(805))[100], 0xF0);
    EXPECT_NE(MP_GetTextureSlotData(863), nullptr);  // every user slot reloaded

    // Written back, the database is the same bytes again.
    ASSERT_EQ(W()->WriteTextureDatabase(Path("again.tdb")), 0);
    QByteArray normal = flags;
    normal[5] = 1;
    EXPECT_EQ(ReadAll(Path("again.tdb")), Database(64, normal, {0x12, 0xF0}));
}

TEST_F(TexturesTest, InvalidDatabasesChangeNothing)
{
    ASSERT_TRUE(WriteBytes(UserFile(3), Dat(1024, 1024, 0x0101)));
    QByteArray one(64, 0);
    one[2] = 1;
    QByteArray many(65, 0);
    const QByteArray good = Database(64, one, {0x33});
    const QByteArray cases[] = {
        Database(65, many, {}),
        Database(-1, QByteArray(), {}),
        good.left(good.size() - 1),       // short by one byte
        good + QByteArray(1, 0),          // one byte too many
        QByteArray("ab"),                 // no count at all
        Database(64, QByteArray(10, 0), {}),  // fewer flags than announced
    };
    int i = 0;
    for (const QByteArray& bytes : cases) {
        const QString path = Path(QString("bad%1.tdb").arg(i++));
        ASSERT_TRUE(WriteBytes(path, bytes));
        EXPECT_EQ(W()->ReadTextureDatabase(path), -1) << i;
        EXPECT_EQ(ReadAll(UserFile(3)), Dat(1024, 1024, 0x0101)) << i;
        EXPECT_FALSE(QFile::exists(UserFile(2))) << i;
    }
    EXPECT_EQ(W()->ReadTextureDatabase(Path("missing.tdb")), -1);
    EXPECT_EQ(W()->ReadTextureDatabase(QString()), -8);
}

TEST_F(TexturesTest, DatabaseNamesGetTheirEndingAndDialogsTheirFolders)
{
    W()->ReloadUserTextures();
    GUI::SModalRequest seen;
    GUI::PushModalAnswer(testutil::ChoosePath(Path("mine"), &seen));
    EXPECT_EQ(W()->SaveTextureDatabaseTo(QString()), 0);
    EXPECT_TRUE(QFile::exists(Path("mine.tdb")));
    EXPECT_EQ(seen.m_strFilter, "Texture Database (*.tdb)");
    EXPECT_TRUE(seen.m_strDirectory.endsWith("/My Texturdatabase"));
    EXPECT_EQ(W()->SaveTextureDatabaseTo(Path("X.TDB")), 0);
    EXPECT_TRUE(QFile::exists(Path("X.TDB")));
    EXPECT_FALSE(QFile::exists(Path("X.TDB.tdb")));
    EXPECT_EQ(W()->LoadTextureDatabaseFrom(Path("X")), -1);  // X.tdb does not exist
    EXPECT_EQ(W()->LoadTextureDatabaseFrom(Path("X.TDB")), 0);

    // With a single-image default folder the presets folder is the start.
    const QString single = Path("single"), presets = Path("presets");
    QDir().mkpath(single);
    QDir().mkpath(presets);
    W()->m_pOptionsWindow->m_pPathLineEdit[2]->setText(single);
    W()->m_pOptionsWindow->m_pPathLineEdit[4]->setText(presets);
    const QString before = W()->LoadLastPath("lastDialogPath");
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, QString(), &seen));
    EXPECT_EQ(W()->LoadTextureDatabaseFrom(QString()), -8);
    EXPECT_EQ(seen.m_strDirectory, presets);
    EXPECT_EQ(W()->LoadLastPath("lastDialogPath"), before);
}

}  // namespace

}  // namespace window_textures_test
