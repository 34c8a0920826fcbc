// The program started with a photo on its command line opens it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

QString ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(CommandLine, ThePhotoNamedAtStartOpens)
{
    QTemporaryDir home;
    QTemporaryDir photos;
    // A name with a blank: the arguments arrive joined by blanks.
    const QString photo = photos.filePath("grace hopper.jpg");
    QImage source("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    ASSERT_FALSE(source.isNull());
    ASSERT_TRUE(source.scaled(320, 240).save(photo, "JPEG"));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    QTemporaryDir logs;
    const QString outputPath = logs.filePath("output.log");
    program.setStandardOutputFile(outputPath);
    program.start(kBin + "/brivex-kavo", {photo});
    const QString statisticPath = home.path() + "/Brivex Kavo/statistic.ini";
    QElapsedTimer t;
    t.start();
    // Bounded only so that a broken start cannot hang the run.
    while (t.elapsed() < 180000 && !ReadFile(statisticPath).contains("m_iRawDevMotiv0=1") &&
           program.state() != QProcess::NotRunning)
        program.waitForFinished(100);
    const bool bStillRunning = program.state() != QProcess::NotRunning;
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(bStillRunning);
    const QString statistic = ReadFile(statisticPath);
    EXPECT_TRUE(statistic.contains("m_iSingleImagesLoaded=1")) << statistic.toStdString();
    EXPECT_TRUE(statistic.contains("m_iRawDevMotiv0=1"));
    // Every service the photo's road needs is the real one.
    const QString output = ReadFile(outputPath) + ReadFile(home.path() + "/Brivex Kavo/startup.log");
    EXPECT_TRUE(output.contains("Resolution (")) << "the log holds the calculation's lines";
    EXPECT_FALSE(output.contains("Stand-in")) << output.toStdString();
}

}  // namespace
