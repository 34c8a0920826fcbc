#pragma once
// Shared pieces of the video tests: the host the main window would install,
// clips made with the real ffmpeg, stub tools and a log capture.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <iostream>
#include <sstream>
#include <string>

#include "tests/common/test_util.h"
#include "video/moviehost.h"

namespace vtest {

class TestHost : public IMovieHost
{
public:
    QString GetProgramID() const override { return QStringLiteral("016 010 300"); }
    // Multiples of 8, as an engine modulo of 8 would give.
    QSize NormalizeVideoResolution(const QSize& s) const override
    {
        return QSize(s.width() / 8 * 8, s.height() / 8 * 8);
    }
    void OnVideoFrame(Helper::CRGB24Buffer&, Helper::CRGB24Buffer&) override {}
    QWidget* QuestionParent() const override { return nullptr; }
};

inline TestHost& Host()
{
    static TestHost host;
    return host;
}

class HostInstaller
{
public:
    HostInstaller() { Video::SetMovieHost(&Host()); }
    ~HostInstaller() { Video::SetMovieHost(nullptr); }
};

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_Buffer.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    std::string Text() const { return m_Buffer.str(); }
    int Count(const std::string& s) const
    {
        const std::string t = Text();
        int n = 0;
        for (size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + 1)) ++n;
        return n;
    }

private:
    std::stringstream m_Buffer;
    std::streambuf* m_pOld;
};

// Runs the real ffmpeg with these arguments (after "-y -v error").
inline bool RunFFmpeg(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-y", "-v", "error"} + args);
    if (!p.waitForFinished(120000)) return false;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A fresh folder for this test.
inline QString TempDir(const char* name) { return QString::fromStdString(testutil::MakeTempDir(name)); }

// 2 s of 320x180 at 25 fps, H.264 with an AAC sine tone.
inline QString MakeClip(const QString& dir, const QString& name = QStringLiteral("clip.mp4"),
                        const QString& size = QStringLiteral("320x180"))
{
    const QString path = dir + "/" + name;
    EXPECT_TRUE(RunFFmpeg({"-f", "lavfi", "-i", "testsrc=size=" + size + ":rate=25:duration=2", "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac",
                           "-shortest", path}));
    return path;
}

// A shell script as a tool.
inline QString WriteStub(const QString& dir, const QString& name, const QString& body)
{
    QDir().mkpath(dir);
    const QString path = dir + "/" + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

}  // namespace vtest
