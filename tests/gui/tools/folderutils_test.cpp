// Copying and removing folders of projects and undo snapshots, on real
// folders, files and symbolic links.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "gui/tools/folderutils.h"

namespace folderutils_test {

namespace {

void Write(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FolderUtilsTest : public ::testing::Test
{
protected:
    QString P(const QString& name) const { return m_dir.path() + "/" + name; }
    QTemporaryDir m_dir;
};

TEST_F(FolderUtilsTest, CopyCreatesTheTargetOnlyWithASubfolder)
{
    Write(P("flat/a.dat"), "aaa");
    Write(P("flat/.hidden"), "h");
    EXPECT_FALSE(FolderUtils::CopyDir(P("flat"), P("flatcopy"), true));
    EXPECT_FALSE(QFileInfo::exists(P("flatcopy")));

    Write(P("deep/a.dat"), "aaa");
    Write(P("deep/.hidden"), "h");
    Write(P("deep/sub/inner/b.dat"), "bbb");
    EXPECT_TRUE(FolderUtils::CopyDir(P("deep"), P("deepcopy"), true));
    EXPECT_EQ(Read(P("deepcopy/a.dat")), "aaa");
    EXPECT_EQ(Read(P("deepcopy/.hidden")), "h");
    EXPECT_EQ(Read(P("deepcopy/sub/inner/b.dat")), "bbb");

    // Overwrite replaces; without it the existing file fails the copy.
    Write(P("deep/a.dat"), "new");
    EXPECT_FALSE(FolderUtils::CopyDir(P("deep"), P("deepcopy"), false));
    EXPECT_EQ(Read(P("deepcopy/a.dat")), "aaa");
    EXPECT_TRUE(FolderUtils::CopyDir(P("deep"), P("deepcopy"), true));
    EXPECT_EQ(Read(P("deepcopy/a.dat")), "new");

    EXPECT_FALSE(FolderUtils::CopyDir(P("missing"), P("x"), true));
}

TEST_F(FolderUtilsTest, RemovalRules)
{
    EXPECT_TRUE(FolderUtils::RemoveDir(P("missing")));
    EXPECT_TRUE(FolderUtils::RemoveAllFilesInDir(P("missing")));

    Write(P("data/one.dat"));
    Write(P("data/.two"));
    Write(P("data/temp0/undo.dat"));
    EXPECT_TRUE(FolderUtils::RemoveAllFilesInDir(P("data")));
    EXPECT_FALSE(QFileInfo::exists(P("data/one.dat")));
    EXPECT_FALSE(QFileInfo::exists(P("data/.two")));
    EXPECT_TRUE(QFileInfo::exists(P("data/temp0/undo.dat")));

    EXPECT_TRUE(FolderUtils::RemoveDir(P("data")));
    EXPECT_FALSE(QFileInfo::exists(P("data")));
}

TEST_F(FolderUtilsTest, LinksAreNeverFollowed)
{
    Write(P("precious/keep.dat"), "keep");
    Write(P("precious/sub/keep2.dat"), "keep2");

    // A linked folder inside: removed as a link.
    Write(P("victim/file.dat"));
    ASSERT_TRUE(QFile::link(P("precious"), P("victim/link")));
    ASSERT_TRUE(QFile::link(P("precious/keep.dat"), P("victim/filelink")));
    EXPECT_TRUE(FolderUtils::RemoveDir(P("victim")));
    EXPECT_FALSE(QFileInfo::exists(P("victim")));
    EXPECT_EQ(Read(P("precious/keep.dat")), "keep");
    EXPECT_EQ(Read(P("precious/sub/keep2.dat")), "keep2");

    // The folder itself a link: the link goes, the target stays.
    ASSERT_TRUE(QFile::link(P("precious"), P("linked")));
    EXPECT_TRUE(FolderUtils::RemoveDir(P("linked")));
    EXPECT_FALSE(QFileInfo(P("linked")).isSymLink());
    EXPECT_EQ(Read(P("precious/keep.dat")), "keep");

    // Emptying a linked folder touches nothing behind it.
    ASSERT_TRUE(QFile::link(P("precious"), P("linked2")));
    EXPECT_FALSE(FolderUtils::RemoveAllFilesInDir(P("linked2")));
    EXPECT_EQ(Read(P("precious/keep.dat")), "keep");

    // Copying keeps a link a link and does not descend into it.
    Write(P("src/sub/a.dat"));
    ASSERT_TRUE(QFile::link(P("precious"), P("src/sub/link")));
    EXPECT_TRUE(FolderUtils::CopyDir(P("src"), P("dst"), true));
    EXPECT_TRUE(QFileInfo(P("dst/sub/link")).isSymLink());
    EXPECT_TRUE(FolderUtils::RemoveDir(P("dst")));
    EXPECT_EQ(Read(P("precious/sub/keep2.dat")), "keep2");
    EXPECT_FALSE(FolderUtils::CopyDir(P("linked2"), P("dst2"), true));
}

}  // namespace

}  // namespace folderutils_test
