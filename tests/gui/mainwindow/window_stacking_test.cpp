// Image stacking through the main window: frames written by the test (seeded
// noise and cuts of a real photo), questions answered through the modal seam,
// and the master image, log and settings a user would get.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_stacking_test {

namespace {

// RGB48 picture, rows top-down.
struct SPicture
{
    int m_iWidth = 0;
    int m_iHeight = 0;
    std::vector<uint16_t> m_Samples;
    uint16_t At(int x, int y, int ch) const { return m_Samples[(size_t(y) * m_iWidth + x) * 3 + ch]; }
};

bool WriteTiff16(const QString& path, const SPicture& p)
{
    FIBITMAP* dib = FreeImage_AllocateT(FIT_RGB16, p.m_iWidth, p.m_iHeight);
    if (!dib) return false;
    for (int y = 0; y < p.m_iHeight; ++y) {
        auto* row = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(dib, p.m_iHeight - 1 - y));
        for (int x = 0; x < p.m_iWidth; ++x) {
            row[x].red = p.At(x, y, 0);
            row[x].green = p.At(x, y, 1);
            row[x].blue = p.At(x, y, 2);
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, dib, QFile::encodeName(path).constData(), TIFF_NONE) != 0;
    FreeImage_Unload(dib);
    return ok;
}

// A 16-bit file read back (RGB16 or RGBA16); empty when unreadable.
SPicture ReadTiff16(const QString& path)
{
    SPicture p;
    FIBITMAP* dib = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!dib) return p;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(dib);
    if (type == FIT_RGB16 || type == FIT_RGBA16) {
        const int channels = type == FIT_RGB16 ? 3 : 4;
        p.m_iWidth = int(FreeImage_GetWidth(dib));
        p.m_iHeight = int(FreeImage_GetHeight(dib));
        p.m_Samples.resize(size_t(p.m_iWidth) * p.m_iHeight * 3);
        for (int y = 0; y < p.m_iHeight; ++y) {
            const auto* row = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(dib, p.m_iHeight - 1 - y));
            for (int x = 0; x < p.m_iWidth; ++x)
                for (int ch = 0; ch < 3; ++ch) p.m_Samples[(size_t(y) * p.m_iWidth + x) * 3 + ch] = row[x * channels + ch];
        }
    }
    FreeImage_Unload(dib);
    return p;
}

SPicture Noise(int w, int h, unsigned seed, int level)
{
    SPicture p{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, level);
    for (uint16_t& s : p.m_Samples) s = uint16_t(d(rng));
    return p;
}

// A cut of a real photo in 16 bits with a little seeded noise.
SPicture PhotoCut(int w, int h, int dx, int dy, unsigned seed)
{
    static const QImage photo =
        QImage("/usr/share/backgrounds/mate/nature/Aqua.jpg").convertToFormat(QImage::Format_RGB888);
    SPicture p{w, h, std::vector<uint16_t>(size_t(w) * h * 3)};
    if (photo.isNull()) return SPicture{};
    const QImage cut = photo.scaled(640, 400, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, 300.0f);
    for (int y = 0; y < h; ++y) {
        const uchar* row = cut.constScanLine(y + dy);
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const float v = float(row[(x + dx) * 3 + ch]) * 257.0f + noise(rng);
                p.m_Samples[(size_t(y) * w + x) * 3 + ch] = uint16_t(std::clamp(v, 0.0f, 65535.0f));
            }
    }
    return p;
}

double MeanLevel(const SPicture& p)
{
    double sum = 0.0;
    for (uint16_t s : p.m_Samples) sum += s;
    return p.m_Samples.empty() ? 0.0 : sum / double(p.m_Samples.size());
}

// Answer: the box's text is kept, then its button is clicked.
GUI::ModalAnswer Click(const QString& button, QString* text = nullptr)
{
    return [button, text](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        if (auto* box = qobject_cast<QMessageBox*>(r.m_pDialog); box && text) *text = box->text();
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, button);
        ASSERT_NE(b, nullptr) << "no button " << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

// Answer of the open dialog: the frames (one per line).
GUI::ModalAnswer ChooseFrames(const QStringList& frames, QString* caption = nullptr)
{
    return [frames, caption](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_FILE_NAME);
        if (caption) *caption = r.m_strCaption;
        r.m_strResult = frames.join(QLatin1Char('\n'));
    };
}

// Answer: the box is shown and saved to build/screens/NAME.png, then the
// button is clicked.
GUI::ModalAnswer ShotThenClick(const QString& name, const QString& button, QString* text = nullptr)
{
    return [name, button, text](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        if (auto* box = qobject_cast<QMessageBox*>(r.m_pDialog); box && text) *text = box->text();
        r.m_pDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(r.m_pDialog, testutil::kPatienceMs));
        QDir().mkpath(QStringLiteral(BRIVEX_BIN_DIR "/../screens"));
        EXPECT_TRUE(r.m_pDialog->grab().save(QStringLiteral(BRIVEX_BIN_DIR "/../screens/") + name + ".png"));
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, button);
        ASSERT_NE(b, nullptr) << "no button " << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

struct SSaveSeen
{
    QString m_strProposed;
    QString m_strFilter;
};

// Answer of the save dialog: the path; what the dialog proposed is kept.
GUI::ModalAnswer SaveAs(const QString& path, SSaveSeen* seen = nullptr)
{
    return [path, seen](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eSAVE_FILE_NAME);
        if (seen) {
            seen->m_strProposed = r.m_strDirectory;
            seen->m_strFilter = r.m_pSelectedFilter ? *r.m_pSelectedFilter : QStringLiteral("<none>");
        }
        r.m_strResult = path;
    };
}

class StackingTest : public ::testing::Test
{
protected:
    // The stacking keeps its working folder in the temporary folder, by design.
    testutil::CTempFolderInHome m_Temp{"stacking-temp"};

    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(Options());
        QFile::remove(Helper::GetUserFolder() + "lastsaveformat.ini");
        MP_UI_SetRAWDevelopmentActive(0);
        {
            flowtest::StdoutCapture quiet;
            m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        }
        m_pWindow->resize(1400, 800);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        QObject::connect(&m_continue, &QTimer::timeout, [] {
            if (g_pCurrentProgressThread) g_pCurrentProgressThread->continueClicked();
        });
        m_continue.start(20);
    }
    void TearDown() override
    {
        m_continue.stop();
        {
            flowtest::StdoutCapture quiet;
            m_pWindow.reset();
        }
        MP_UI_SetLogOutput(0);
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    static QString Options() { return Helper::GetUserFolder() + "laststackingoptions.ini"; }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    // Runs the command; its standard output goes to *pLog.
    QString Stack(QString* pLog = nullptr)
    {
        flowtest::StdoutCapture capture;
        const QString result = m_pWindow->StackImages();
        const QString text = capture.Text();
        if (pLog) *pLog = text;
        return result;
    }
    QStringList WriteFrames(const std::vector<SPicture>& pictures, const QString& stem)
    {
        QStringList paths;
        for (size_t i = 0; i < pictures.size(); ++i) {
            const QString p = Path(QStringLiteral("%1_%2.tif").arg(stem).arg(i, 2, 10, QLatin1Char('0')));
            EXPECT_TRUE(WriteTiff16(p, pictures[i])) << p.toStdString();
            paths << p;
        }
        return paths;
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
    QTimer m_continue;
};

// ---- dark frames: the plain mean -------------------------------------------------

TEST_F(StackingTest, DarkFramesGiveTheTruncatedMeanOfTheFramesOfTheFirstSize)
{
    struct SCase
    {
        int m_iOddFrame;  // index of a frame of another size, -1 none
        const char* m_szSuffix;
    };
    const SCase cases[] = {{-1, "_plus_9_Masterdark"}, {3, "_plus_8_Masterdark"}};
    for (const SCase& tc : cases) {
        SCOPED_TRACE(tc.m_iOddFrame);
        QFile::remove(Options());
        std::vector<SPicture> pictures;
        for (int i = 0; i < 10; ++i)
            pictures.push_back(i == tc.m_iOddFrame ? Noise(40, 30, 100u + i, 5000) : Noise(48, 32, 100u + i, 5000));
        const QString stem = QStringLiteral("dark%1").arg(tc.m_iOddFrame + 1);
        const QStringList frames = WriteFrames(pictures, stem);
        const QString master = Path(stem + "_master.tiff");

        QString caption;
        SSaveSeen seen;
        GUI::PushModalAnswer(Click("Darkframes"));
        GUI::PushModalAnswer(ChooseFrames(frames, &caption));
        GUI::PushModalAnswer(SaveAs(master, &seen));
        GUI::PushModalAnswer(Click("Nein"));
        QString log;
        const QString result = Stack(&log);

        EXPECT_EQ(caption, "DARKframes auswählen");
        EXPECT_EQ(result, master);
        EXPECT_TRUE(seen.m_strProposed.endsWith("/" + stem + "_00" + tc.m_szSuffix))
            << seen.m_strProposed.toStdString();
        // Dark frames are neither matched nor turned.
        EXPECT_FALSE(log.contains("(changed)"));
        EXPECT_FALSE(log.contains("180 Congruence"));

        const SPicture out = ReadTiff16(master);
        ASSERT_EQ(out.m_iWidth, 48);
        ASSERT_EQ(out.m_iHeight, 32);
        int mismatches = 0;
        for (size_t s = 0; s < out.m_Samples.size(); ++s) {
            uint32_t sum = 0, count = 0;
            for (int i = 0; i < 10; ++i)
                if (i != tc.m_iOddFrame) {
                    sum += pictures[size_t(i)].m_Samples[s];
                    ++count;
                }
            if (out.m_Samples[s] != sum / count) ++mismatches;
        }
        EXPECT_EQ(mismatches, 0);
        EXPECT_EQ(QSettings(Options(), QSettings::IniFormat).value("darkflatlightmode").toInt(), 2);
    }
}

// ---- light frames: matching, 180 degrees, alignment ------------------------------

TEST_F(StackingTest, LightFramesAreTurnedUprightAndBrightenedTowardsTheFirst)
{
    const SPicture first = PhotoCut(160, 120, 200, 120, 1);
    ASSERT_FALSE(first.m_Samples.empty());
    SPicture turned = PhotoCut(160, 120, 200, 120, 2);
    std::reverse(turned.m_Samples.begin(), turned.m_Samples.end());  // pixels and channel order
    for (size_t i = 0; i < turned.m_Samples.size(); i += 3) std::swap(turned.m_Samples[i], turned.m_Samples[i + 2]);
    SPicture darker = PhotoCut(160, 120, 200, 120, 3);
    for (uint16_t& s : darker.m_Samples) s = uint16_t(s * 0.8f);
    const QStringList frames = WriteFrames({first, turned, darker}, "light");

    GUI::PushModalAnswer(Click("Lightframes"));
    GUI::PushModalAnswer(ChooseFrames(frames));
    GUI::PushModalAnswer(Click("keine Prüfung"));
    GUI::PushModalAnswer(SaveAs(Path("light_master.tiff")));
    GUI::PushModalAnswer(Click("Nein"));
    QString log;
    ASSERT_EQ(Stack(&log), Path("light_master.tiff"));

    EXPECT_TRUE(log.contains(frames[1] + ": 180 Congruence: ")) << log.toStdString();
    const QString turnedLine = log.mid(log.indexOf(frames[1] + ": 180"), 200);
    EXPECT_TRUE(turnedLine.contains(" - flipped")) << turnedLine.toStdString();
    const QString darkLine = log.mid(log.indexOf(frames[2] + ": 180"), 200);
    EXPECT_TRUE(darkLine.contains(" - not flipped")) << darkLine.toStdString();

    // The reference luminance follows the first frame's path; the darker
    // frame's search ends near it within ten steps.
    const int refAt = int(log.indexOf(frames[0] + " - "));
    ASSERT_GE(refAt, 0);
    const float reference = log.mid(refAt + frames[0].size() + 3, 12).trimmed().split(' ').first().toFloat();
    const int changedAt = int(log.lastIndexOf("(changed)"));
    ASSERT_GT(changedAt, 0);
    const int segmentStart = int(log.lastIndexOf("convert to buffer", changedAt)) + 17;
    const QString matchLine = log.mid(segmentStart, changedAt - segmentStart);
    // The search's luminances (six decimals) stand before the arrow.
    static const QRegularExpression kValue(QStringLiteral("^[01]\\.\\d{6}$"));
    int steps = 0;
    for (const QString& token : matchLine.split("->").first().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        if (kValue.match(token).hasMatch()) ++steps;
    EXPECT_GE(steps, 1);
    EXPECT_LE(steps, 10) << matchLine.toStdString();
    const float last = matchLine.split("->").last().trimmed().toFloat();
    EXPECT_NEAR(last, reference, 0.02f) << matchLine.toStdString();

    // The master lies over the first frame; a plain mean would be 7 % darker.
    const SPicture master = ReadTiff16(Path("light_master.tiff"));
    ASSERT_EQ(master.m_iWidth, 160);
    EXPECT_NEAR(MeanLevel(master) / MeanLevel(first), 1.0, 0.025);
    double diff = 0.0;
    for (size_t s = 0; s < master.m_Samples.size(); ++s) diff += std::abs(int(master.m_Samples[s]) - first.m_Samples[s]);
    EXPECT_LT(diff / double(master.m_Samples.size()), 0.05 * 65535.0);
}

// ---- sharpness check ---------------------------------------------------------------

TEST_F(StackingTest, SharpnessCheckDropsTheBlurredFrameAndWritesTheLog)
{
    const SPicture sharp = PhotoCut(160, 120, 300, 100, 7);
    ASSERT_FALSE(sharp.m_Samples.empty());
    // The blurred frame: a 9 x 9 box over the same cut.
    SPicture blurred = sharp;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0, count = 0;
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dx = -4; dx <= 4; ++dx) {
                        const int xx = std::clamp(x + dx, 0, 159), yy = std::clamp(y + dy, 0, 119);
                        sum += sharp.At(xx, yy, ch);
                        ++count;
                    }
                blurred.m_Samples[(size_t(y) * 160 + x) * 3 + ch] = uint16_t(sum / count);
            }
    // Written with backslashes as a foreign file dialog would hand them over.
    QStringList frames = WriteFrames({blurred, sharp}, "sharp");
    QStringList given = frames;
    given[0].replace('/', '\\');

    QString kindText;
    GUI::PushModalAnswer(Click("Lightframes", &kindText));
    GUI::PushModalAnswer(ChooseFrames(given));
    GUI::PushModalAnswer(ShotThenClick("stacking-sharpness-question", "Schärfe prüfen"));
    GUI::PushModalAnswer([](GUI::SModalRequest& r) {
        // The limit question as a user sees it.
        QDir().mkpath(QStringLiteral(BRIVEX_BIN_DIR "/../screens"));
        r.m_pDialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(r.m_pDialog, testutil::kPatienceMs));
        EXPECT_TRUE(r.m_pDialog->grab().save(QStringLiteral(BRIVEX_BIN_DIR "/../screens/stacking-sharpness-limit.png")));
        QTest::mouseClick(testutil::FindButton(r.m_pDialog, "50%"), Qt::LeftButton);
    });
    SSaveSeen seen;
    GUI::PushModalAnswer(SaveAs(Path("sharp_master.tiff"), &seen));
    GUI::PushModalAnswer(Click("Nein"));
    QString log;
    ASSERT_EQ(Stack(&log), Path("sharp_master.tiff"));
    EXPECT_EQ(kindText, "Bildsequenz stapeln");

    EXPECT_TRUE(log.contains("Remove:   1 - ")) << log.toStdString();
    EXPECT_TRUE(log.contains(frames[0])) << "backslashes not turned into slashes";
    // Only the sharp frame is left: the master is that frame.
    EXPECT_TRUE(seen.m_strProposed.endsWith("/sharp_01_plus_0_Masterlight")) << seen.m_strProposed.toStdString();
    const SPicture master = ReadTiff16(Path("sharp_master.tiff"));
    ASSERT_EQ(master.m_iWidth, 160);
    // Its bitmaps were built from a re-exposed copy turned back: rounding only.
    const SPicture source = ReadTiff16(frames[1]);
    ASSERT_EQ(master.m_Samples.size(), source.m_Samples.size());
    double sum = 0.0;
    int largest = 0;
    for (size_t s = 0; s < source.m_Samples.size(); ++s) {
        const int d = std::abs(int(master.m_Samples[s]) - int(source.m_Samples[s]));
        sum += d;
        largest = std::max(largest, d);
    }
    EXPECT_LT(sum / double(source.m_Samples.size()), 1.5);
    EXPECT_LT(largest, 64);

    QFile file(Path("Stacking_log.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_GT(lines.size(), 15);
    for (int i = 0; i + 1 < lines.size(); ++i) EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_TRUE(text.contains("   2 | 1.0000000 |   +   |   +   |   +   |")) << text.toStdString();
    EXPECT_TRUE(text.contains(frames[0].toUtf8()));

    QSettings ini(Options(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("darkflatlightmode").toInt(), 4);
    EXPECT_EQ(ini.value("sharpnesscheckMode").toInt(), 1);
    EXPECT_EQ(ini.value("percentilsharpenMode").toInt(), 2);
}

// ---- remembered options and the frame list -------------------------------------------

TEST_F(StackingTest, StoredOptionsDecideWhichQuestionsCome)
{
    // Only a key outside the decisions still counts as stored options.
    {
        QSettings ini(Options(), QSettings::IniFormat);
        ini.setValue("scalefactor", 1.5);
    }
    QString text;
    GUI::PushModalAnswer(ShotThenClick("stacking-last-settings", "Abbrechen", &text));
    EXPECT_TRUE(Stack().isEmpty());
    EXPECT_EQ(text, "Letzte Einstellungen verwenden");

    // "Neue Einstellungen" empties the file before the kind question.
    GUI::PushModalAnswer(Click("Neue Einstellungen"));
    GUI::PushModalAnswer(ShotThenClick("stacking-frame-kind", "Abbrechen", &text));
    EXPECT_TRUE(Stack().isEmpty());
    EXPECT_EQ(text, "Bildsequenz stapeln");
    EXPECT_FALSE(QSettings(Options(), QSettings::IniFormat).contains("scalefactor"));

    // The last settings with a stored kind go straight to the files.
    {
        QSettings ini(Options(), QSettings::IniFormat);
        ini.setValue("darkflatlightmode", 2);
    }
    QString caption;
    GUI::PushModalAnswer(Click("Letzte Einstellungen"));
    GUI::PushModalAnswer(ChooseFrames({}, &caption));
    EXPECT_TRUE(Stack().isEmpty());
    EXPECT_EQ(caption, "DARKframes auswählen");
}

// ---- the save loop -----------------------------------------------------------------

TEST_F(StackingTest, SaveLoopWritesEachChosenFormat)
{
    const std::vector<SPicture> pictures{Noise(32, 24, 5, 60000), Noise(32, 24, 6, 60000)};
    const QStringList frames = WriteFrames(pictures, "flat");
    SSaveSeen first, second;
    GUI::PushModalAnswer(Click("Flatframes"));
    GUI::PushModalAnswer(ChooseFrames(frames));
    GUI::PushModalAnswer(SaveAs(Path("flat.exr"), &first));
    GUI::PushModalAnswer(Click("Ja"));
    GUI::PushModalAnswer(SaveAs(Path("flat.tif32"), &second));
    GUI::PushModalAnswer(Click("Nein"));
    EXPECT_EQ(Stack(), Path("flat.tif"));
    EXPECT_EQ(first.m_strFilter, "TIFF 16-Bit (*.tiff)");
    EXPECT_EQ(second.m_strProposed, first.m_strProposed);
    EXPECT_TRUE(first.m_strProposed.endsWith("/flat_00_plus_1_Masterflat"));
    EXPECT_TRUE(QFile::exists(Path("flat.tif")));
    EXPECT_EQ(QSettings(Helper::GetUserFolder() + "lastsaveformat.ini", QSettings::IniFormat)
                  .value("lastSavedStackFormat")
                  .toUInt(),
              5u);

    // The float master: (sum / 65535 / c) raised to the engine gamma.
    FIBITMAP* exr = FreeImage_Load(FIF_EXR, QFile::encodeName(Path("flat.exr")).constData(), 0);
    ASSERT_NE(exr, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(exr), FIT_RGBF);
    const float gamma = MP_UI_GetGamma();
    int off = 0;
    for (int y = 0; y < 24; ++y) {
        const auto* row = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(exr, 23 - y));
        for (int x = 0; x < 32; ++x) {
            const size_t s = (size_t(y) * 32 + x) * 3;
            const float mean = float((double(pictures[0].m_Samples[s]) + pictures[1].m_Samples[s]) / 65535.0 / 2.0);
            if (std::fabs(row[x].red - std::pow(mean, gamma)) > 2e-3f) ++off;
        }
    }
    FreeImage_Unload(exr);
    EXPECT_EQ(off, 0);

    // An unknown remembered format preselects nothing; a cancelled dialog
    // still asks again and saves nothing.
    {
        QSettings ini(Helper::GetUserFolder() + "lastsaveformat.ini", QSettings::IniFormat);
        ini.setValue("lastSavedStackFormat", 12);
    }
    SSaveSeen third;
    GUI::PushModalAnswer(Click("Neue Einstellungen"));
    GUI::PushModalAnswer(Click("Flatframes"));
    GUI::PushModalAnswer(ChooseFrames(frames));
    GUI::PushModalAnswer(SaveAs(QString(), &third));
    GUI::PushModalAnswer(Click("Nein"));
    EXPECT_TRUE(Stack().isEmpty());
    EXPECT_EQ(third.m_strFilter, "");
}

TEST_F(StackingTest, UnreadableFramesSaveNothingAndRestoreTheEngine)
{
    QStringList frames;
    for (const char* name : {"bad1.tif", "bad2.tif"}) {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
        frames << Path(name);
    }
    m_pWindow->m_pOptionsWindow->SetLuminanceWeights(0.2f, 0.5f, 0.3f);
    float r0, g0, b0;
    MP_GetLuminanceWeights(&r0, &g0, &b0);
    MP_UI_SetLogOutput(0);
    GUI::PushModalAnswer(Click("Biasframes"));
    GUI::PushModalAnswer(ChooseFrames(frames));
    EXPECT_TRUE(Stack().isEmpty());
    float r, g, b;
    MP_GetLuminanceWeights(&r, &g, &b);
    // The run's own weights are a third each; the sliders give back the user's.
    EXPECT_NEAR(r, r0, 2e-3f);
    EXPECT_NEAR(g, g0, 2e-3f);
    EXPECT_NEAR(b, b0, 2e-3f);
    EXPECT_EQ(MP_UI_GetLogOutput(), 0);
}

}  // namespace

}  // namespace window_stacking_test
