// The About window's licences against what this build links and runs: the
// libraries the program and FreeImage link, each named with the licence
// Debian ships it under, and the licence the ffmpeg found states itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include <set>

#include "gui/batch/info/smallwindows.h"
#include "tests/common/test_util.h"
#include "video/bin.h"

namespace about_licences_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

// Standard output of a tool run to its end; empty when it failed.
QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForFinished(testutil::kPatienceMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The libraries an ELF file names as needed, as its dynamic section says.
QStringList Needed(const QString& file)
{
    QStringList names;
    static const QRegularExpression re(QStringLiteral("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]"));
    for (const QRegularExpressionMatch& m : re.globalMatch(Run(QStringLiteral("readelf"), {"-d", file})))
        names << m.captured(1);
    return names;
}

// The installed file of each library and the Debian package that holds it,
// by soname.
struct SOwner
{
    QString m_strPath, m_strPackage;
};
QMap<QString, SOwner> Owners(const QStringList& sonames)
{
    QStringList patterns;
    for (const QString& soname : sonames) patterns << "*/" + soname;
    QMap<QString, SOwner> owners;
    for (const QString& line : Run(QStringLiteral("dpkg"), QStringList{"-S"} + patterns).split('\n')) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (colon < 0) continue;
        const QString path = line.mid(colon + 2).trimmed();
        owners.insert(QFileInfo(path).fileName(), {path, line.left(colon).section(':', 0, 0)});
    }
    return owners;
}

// The window with the program's English texts, as a user sees it, after
// its question to ffmpeg is answered.
struct SShownAbout
{
    QTranslator m_Translator;
    std::unique_ptr<HDRAboutWindow> m_pWindow;
    SShownAbout()
    {
        EXPECT_TRUE(m_Translator.load(QStringLiteral("translation_en_GB"), kBin + "/translations"));
        QCoreApplication::installTranslator(&m_Translator);
        m_pWindow = std::make_unique<HDRAboutWindow>(nullptr);
        m_pWindow->show();
        EXPECT_TRUE(QTest::qWaitFor([this] { return m_pWindow->m_pFFmpegProbe == nullptr; }, testutil::kPatienceMs));
    }
    ~SShownAbout()
    {
        m_pWindow.reset();
        QCoreApplication::removeTranslator(&m_Translator);
    }
    QStringList Lines() const { return m_pWindow->m_pLicenseBrowser->toPlainText().split('\n'); }
};

// The ffmpeg found and what its configuration says its build is under, by
// ffmpeg's own rules for its configure switches.
QString LicenceByConfiguration(const QString& ffmpeg)
{
    const QString version = Run(ffmpeg, {"-nostdin", "-version"});
    const QString config = version.section(QStringLiteral("configuration:"), 1).section('\n', 0, 0);
    EXPECT_FALSE(config.isEmpty()) << version.toStdString();
    const bool bGpl = config.contains(QLatin1String("--enable-gpl"));
    const bool bV3 = config.contains(QLatin1String("--enable-version3"));
    if (config.contains(QLatin1String("--enable-nonfree"))) return "built with non-free parts, not redistributable";
    if (bGpl) return bV3 ? "GNU General Public License v3 or later" : "GNU General Public License v2 or later";
    return bV3 ? "GNU Lesser General Public License v3 or later" : "GNU Lesser General Public License v2.1 or later";
}

struct SPath
{
    QByteArray m_Old = qgetenv("PATH");
    ~SPath()
    {
        qputenv("PATH", m_Old);
        CBin::SetProgramFolder(QString());
    }
};

}  // namespace

TEST(AboutLicences, FFmpegIsNamedWithTheLicenceItStates)
{
    const QString system = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    ASSERT_FALSE(system.isEmpty()) << "the tests need Debian's ffmpeg";
    const QString licence = LicenceByConfiguration(system);
    const QString runs = QStringLiteral("FFmpeg, which reads and writes the videos, runs here as ");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString beside = dir.path() + "/FFmpeg/ffmpeg";
    struct SCase
    {
        const char* m_pszWhat;
        QString m_strTool;  // linked as FFmpeg/ffmpeg beside the program; empty: none
        bool m_bPath;       // PATH as the session has it, else an empty folder
        QString m_strExpected;
    };
    const SCase cases[] = {
        {"the system's, from the PATH", QString(), true, runs + system + ": " + licence},
        {"beside the program, before the PATH", system, true, runs + beside + ": " + licence},
        {"a tool that fails", "/bin/false", true, runs + beside + ": it did not state its licence."},
        {"a tool that answers nothing", "/bin/true", true, runs + beside + ": it did not state its licence."},
        {"a tool that does not stop talking", "/usr/bin/yes", true, runs + beside + ": it did not state its licence."},
        {"none at all", QString(), false,
         "FFmpeg, which reads and writes the videos, was found neither in the folder FFmpeg beside the program nor "
         "on the PATH: videos cannot be opened."},
    };
    SPath restore;
    const QString emptyFolder = dir.path() + "/empty";
    ASSERT_TRUE(QDir().mkpath(emptyFolder));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pszWhat);
        QDir(dir.path() + "/FFmpeg").removeRecursively();
        if (!c.m_strTool.isEmpty()) {
            ASSERT_TRUE(QDir().mkpath(dir.path() + "/FFmpeg"));
            ASSERT_TRUE(QFile::link(c.m_strTool, beside));
        }
        CBin::SetProgramFolder(dir.path());
        qputenv("PATH", c.m_bPath ? restore.m_Old : QFile::encodeName(emptyFolder));
        SShownAbout about;
        EXPECT_EQ(about.Lines().value(0).toStdString(), c.m_strExpected.toStdString());
    }
}

// What ffmpeg's -L prints for its other builds (its source's texts, cut
// after the licence sentence): none of them runs here.
TEST(AboutLicences, EveryBuildOfFFmpegStatesItsLicence)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral("translation_en_GB"), kBin + "/translations"));
    QCoreApplication::installTranslator(&english);
    struct SCase
    {
        const char* m_pszOutput;
        const char* m_pszLicence;
    };
    const SCase cases[] = {
        {"ffmpeg is free software; you can redistribute it and/or\nmodify it under the terms of the GNU Lesser "
         "General Public\nLicense as published by the Free Software Foundation; either\nversion 2.1 of the "
         "License, or (at your option) any later version.\n",
         "GNU Lesser General Public License v2.1 or later"},
        {"ffmpeg is free software; you can redistribute it and/or modify\nit under the terms of the GNU Lesser "
         "General Public License as published by\nthe Free Software Foundation; either version 3 of the License, "
         "or\n(at your option) any later version.\n",
         "GNU Lesser General Public License v3 or later"},
        {"ffmpeg is free software; you can redistribute it and/or modify\nit under the terms of the GNU General "
         "Public License as published by\nthe Free Software Foundation; either version 3 of the License, or\n(at "
         "your option) any later version.\n",
         "GNU General Public License v3 or later"},
        {"This version of ffmpeg has nonfree parts compiled in.\nTherefore it is not legally redistributable.\n",
         "built with non-free parts, not redistributable"},
        {"ffmpeg version 5.1.9 Copyright (c) 2000-2026 the FFmpeg developers\n", ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(HDRAboutWindow::FFmpegLicence(QString::fromLatin1(c.m_pszOutput)).toStdString(), c.m_pszLicence);
    QCoreApplication::removeTranslator(&english);
}

TEST(AboutLicences, ClosingTheWindowStopsTheQuestion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/FFmpeg"));
    ASSERT_TRUE(QFile::link("/usr/bin/yes", dir.path() + "/FFmpeg/ffmpeg"));
    SPath restore;
    CBin::SetProgramFolder(dir.path());
    HDRAboutWindow w(nullptr);
    w.show();
    ASSERT_NE(w.m_pFFmpegProbe, nullptr);
    const qint64 pid = w.m_pFFmpegProbe->processId();
    w.hide();
    EXPECT_EQ(w.m_pFFmpegProbe, nullptr);
    EXPECT_EQ(w.findChildren<QProcess*>().size(), 0);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
}

// Every library the program links (and FreeImage, which reads every photo,
// links; and the OpenCL loader the engine opens at start) is named with the
// licence its Debian package gives it. Only the C and C++ run-time of the
// system goes unnamed.
TEST(AboutLicences, EveryLibraryTheBuildLinksIsNamedWithItsDebianLicence)
{
    struct SComponent
    {
        const char* m_pszLibrary;  // the soname, up to a version
        const char* m_pszLine;     // its line in the English box
        QStringList m_Debian;      // what its package's copyright file says
    };
    const QString lgpl3gpl2 = QStringLiteral("License: LGPL-3 or GPL-2");
    const SComponent table[] = {
        {"libQt6", "Qt 6: GNU Lesser General Public License v3 or GNU General Public License v2", {lgpl3gpl2}},
        {"libfreeimage.so",
         "FreeImage: GNU General Public License v2 or v3, or FreeImage Public License 1.0",
         {"License: GPL-2.0 or GPL-3.0 or FIPL-1.0"}},
        {"libjpeg.so",
         "libjpeg-turbo: IJG licence, BSD 3-clause licence and zlib licence",
         {"License: BSD-BY-LC-NE", "Independent JPEG Group", "License: BSD-3-clause", "License: Zlib"}},
        {"libpng16.so", "libpng: libpng licence", {"Upstream-Name: libpng", "License: libpng"}},
        {"libtiff.so", "libtiff: libtiff licence", {"Upstream-Name: LibTIFF", "License: Hylafax"}},
        {"libopenjp2.so", "OpenJPEG: BSD 2-clause licence", {"Files: src/lib/openjp2/", "License: BSD-2"}},
        {"libraw.so", "LibRaw: GNU Lesser General Public License v2.1 or CDDL 1.0", {"License: LGPL-2.1 or CDDL-1.0"}},
        {"libOpenEXR-", "OpenEXR and Imath: BSD 3-clause licence", {"License: openexr", "License: BSD-3-clause"}},
        {"libIex-", "OpenEXR and Imath: BSD 3-clause licence", {"License: openexr"}},
        {"libImath-", "OpenEXR and Imath: BSD 3-clause licence", {"License: imath", "Neither the name of"}},
        {"libwebp", "libwebp: BSD 3-clause licence", {"Redistribution and use in source and binary forms",
                                                         "Neither the name of Google"}},
        {"libjpegxr.so", "jxrlib (JPEG XR): BSD 2-clause licence", {"License: BSD-2-clause"}},
        {"libjxrglue.so", "jxrlib (JPEG XR): BSD 2-clause licence", {"License: BSD-2-clause"}},
        {"libz.so", "zlib: zlib licence", {"License: Zlib"}},
        {"libOpenCL.so", "OpenCL ICD loader (ocl-icd): BSD 2-clause licence", {"License: BSD-2-Clause"}},
    };
    const std::set<QString> runtime = {"libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1",
                                       "ld-linux-x86-64.so.2"};

    const QString program = kBin + "/brivex-kavo";
    ASSERT_TRUE(QFileInfo::exists(program));
    QStringList libraries = Needed(program);
    ASSERT_TRUE(libraries.contains("libfreeimage.so.3")) << libraries.join(' ').toStdString();
    const QString freeimage = Owners({"libfreeimage.so.3"}).value("libfreeimage.so.3").m_strPath;
    ASSERT_FALSE(freeimage.isEmpty());
    libraries << Needed(freeimage) << "libOpenCL.so.1";
    libraries.removeDuplicates();
    const QMap<QString, SOwner> owners = Owners(libraries);

    SShownAbout about;
    const QStringList lines = about.Lines();
    for (const QString& library : libraries) {
        if (runtime.count(library)) continue;
        SCOPED_TRACE(library.toStdString());
        const SComponent* row = nullptr;
        for (const SComponent& c : table)
            if (library.startsWith(QLatin1String(c.m_pszLibrary))) row = &c;
        ASSERT_NE(row, nullptr) << "a library of the build the About box does not name";
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row->m_pszLine))) << lines.join('\n').toStdString();
        const SOwner owner = owners.value(library);
        ASSERT_FALSE(owner.m_strPackage.isEmpty());
        QFile copyright("/usr/share/doc/" + owner.m_strPackage + "/copyright");
        ASSERT_TRUE(copyright.open(QIODevice::ReadOnly)) << owner.m_strPackage.toStdString();
        const QString text = QString::fromUtf8(copyright.readAll());
        for (const QString& said : row->m_Debian)
            EXPECT_TRUE(text.contains(said)) << owner.m_strPackage.toStdString() << ": " << said.toStdString();
    }
}

}  // namespace about_licences_test
