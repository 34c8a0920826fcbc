#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <FreeImage.h>

#include <signal.h>
#include <sys/resource.h>

#include "tests/document/doc_test_util.h"

namespace open_series_test {

#ifdef BRIVEX_OPEN_SERIES

TEST(OpenSeriesTool, WritesThePhotoAsSixteenBitSamples)
{
    const QString photo = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    const QString in = QFile::exists(photo) ? photo : doctest::PhotoPath();
    const QString out = doctest::TempDir("open_series") + "/result.tiff";
    QProcess tool;
    tool.start(BRIVEX_OPEN_SERIES, {in, out});
    ASSERT_TRUE(tool.waitForFinished(300000));
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    FIBITMAP* jpeg = FreeImage_Load(FIF_JPEG, QFile::encodeName(in).constData(), JPEG_ACCURATE);
    FIBITMAP* tiff = FreeImage_Load(FIF_TIFF, QFile::encodeName(out).constData(), 0);
    ASSERT_NE(jpeg, nullptr);
    ASSERT_NE(tiff, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(tiff), FIT_RGBA16);
    const unsigned w = FreeImage_GetWidth(jpeg), h = FreeImage_GetHeight(jpeg);
    ASSERT_EQ(FreeImage_GetWidth(tiff), w);
    ASSERT_EQ(FreeImage_GetHeight(tiff), h);
    ASSERT_EQ(FreeImage_GetBPP(jpeg), 24u);
    int64_t wrong = 0;
    for (unsigned y = 0; y < h; ++y) {
        const BYTE* a = FreeImage_GetScanLine(jpeg, int(y));
        const auto* b = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(tiff, int(y)));
        for (unsigned x = 0; x < w; ++x, a += 3, ++b)
            if (b->red != a[FI_RGBA_RED] * 256 || b->green != a[FI_RGBA_GREEN] * 256 ||
                b->blue != a[FI_RGBA_BLUE] * 256 || b->alpha != 65535)
                ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    FreeImage_Unload(jpeg);
    FreeImage_Unload(tiff);

    // Usage errors and unreadable input end with a message, not a file.
    const QString none = doctest::TempDir("open_series_none") + "/none.tiff";
    QProcess bad;
    bad.start(BRIVEX_OPEN_SERIES, {out + ".missing.jpg", none});
    ASSERT_TRUE(bad.waitForFinished(300000));
    EXPECT_EQ(bad.exitCode(), 1);
    EXPECT_FALSE(QFile::exists(none));
    QProcess usage;
    usage.start(BRIVEX_OPEN_SERIES, {in, none + ".tif"});
    ASSERT_TRUE(usage.waitForFinished(300000));
    EXPECT_EQ(usage.exitCode(), 2);
}

// A damaged file is no result, nor one whose declared size the machine's
// memory cannot load: an error, exit code 1 and no file.
TEST(OpenSeriesTool, RefusesDamagedAndTooLargeFiles)
{
    const QString dir = doctest::TempDir("open_series_refused");
    QFile photo("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    const QByteArray jpeg = photo.readAll();
    // 30000 x 30000 at 16 bits per channel in 40 bytes: header, empty sections.
    QByteArray psd("8BPS\0\1\0\0\0\0\0\0\0\3", 14);
    for (quint32 v : {30000u, 30000u}) psd += QByteArray(1, char(v >> 24)) + char(v >> 16) + char(v >> 8) + char(v);
    psd += QByteArray("\0\x10\0\3", 4) + QByteArray(14, '\0');
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* says;
    } cases[] = {{"cut.jpg", jpeg.left(jpeg.size() / 2), "damaged"}, {"huge.psd", psd, "too large"}};
    for (const auto& c : cases) {
        const QString in = dir + "/" + c.name;
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const QString out = in + ".tiff";
        QProcess tool;
        tool.start(BRIVEX_OPEN_SERIES, {in, out});
        ASSERT_TRUE(tool.waitForFinished(300000));
        const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
        EXPECT_EQ(tool.exitCode(), 1) << c.name;
        EXPECT_TRUE(err.contains(c.says)) << err.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
}

// On a disk too small for the result the tool fails, says so and keeps the
// file it would have replaced.
TEST(OpenSeriesTool, AFailedWriteKeepsTheOldFile)
{
    const QString in = doctest::PhotoPath();
    const QString out = doctest::TempDir("open_series_full") + "/result.tiff";
    {
        QFile old(out);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old good file");
    }
    QProcess tool;
    tool.setChildProcessModifier([] {
        // Writes past the limit fail with EFBIG instead of a signal.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit r{100000, 100000};
        setrlimit(RLIMIT_FSIZE, &r);
    });
    tool.start(BRIVEX_OPEN_SERIES, {in, out});
    ASSERT_TRUE(tool.waitForFinished(300000));
    EXPECT_EQ(tool.exitCode(), 1);
    // The cause from the system, on standard error; no success line.
    const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
    EXPECT_TRUE(err.contains("cannot write " + out + ": File too large; the existing file is left as it was"))
        << err.toStdString();
    EXPECT_EQ(tool.readAllStandardOutput(), QByteArray());
    QFile kept(out);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old good file"));
    EXPECT_EQ(QDir(QFileInfo(out).path()).entryList(QDir::Files | QDir::Hidden), QStringList({"result.tiff"}));
}

// The options window of a user whose options name this tool as an external
// editor warns in a box while it is built. The tool shows no box and waits
// for no one: it prints the box's text, declines it and ends without a result.
TEST(OpenSeriesTool, ABoxIsPrintedAndDeclinedNotShown)
{
    const QString home = doctest::TempDir("open_series_box_home");
    ASSERT_TRUE(QDir().mkpath(home + "/Brivex Kavo"));
    {
        QFile ini(home + "/Brivex Kavo/options.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[external]\neditor=" + QFile::encodeName(BRIVEX_OPEN_SERIES) + "\n");
    }
    const QString out = doctest::TempDir("open_series_box") + "/result.tiff";
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    tool.setProcessEnvironment(env);
    // Standard input stays an open pipe nobody writes to.
    tool.start(BRIVEX_OPEN_SERIES, {doctest::PhotoPath(), out});
    const bool ended = tool.waitForFinished(120000);
    if (!ended) tool.kill();
    ASSERT_TRUE(ended) << "the tool waits for an answer";
    const QString err = QString::fromLocal8Bit(tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains("declined: Invalid export program path found")) << err.toStdString();
    EXPECT_TRUE(err.contains("nothing written")) << err.toStdString();
    EXPECT_EQ(tool.readAllStandardOutput(), QByteArray());
    EXPECT_FALSE(QFile::exists(out));
}

#endif

}  // namespace open_series_test
