// The family programs found in ~/ProjectData become the send-to targets, in
// family and program order; the choice among them is stored on a change.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <sstream>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/helper.h"
#include "gui/mainwindow/hdrmainwindow.h"

namespace window_family_test {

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

class FamilyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        QDir(ProjectData()).removeRecursively();
        QFile::remove(Selection());
    }
    void TearDown() override
    {
        {
            CoutCapture quiet;
            m_pWindow.reset();
        }
        QDir(ProjectData()).removeRecursively();
        QFile::remove(Selection());
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    static QString ProjectData() { return QDir::homePath() + "/ProjectData/"; }
    static QString Selection() { return Helper::GetUserFolder() + "selectedexternal.ini"; }
    QString Start()
    {
        CoutCapture log;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        return log.Text();
    }
    // A program file in the fixture folder (when bCreate) and its registration.
    void Register(const QString& file, const QString& display, QVariant family, QVariant program, bool bCreate = true,
                  QString application = QString())
    {
        const QString dir = m_dir.filePath("programs");
        QDir().mkpath(dir);
        if (bCreate) {
            QFile f(dir + "/" + display);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(ProjectData());
        QSettings s(ProjectData() + file, QSettings::IniFormat);
        s.setValue("Path", dir);
        s.setValue("Display_Name", display);
        s.setValue("Application", application.isEmpty() ? dir + "/" + display : application);
        if (family.isValid()) s.setValue("Version_Family", family);
        if (program.isValid()) s.setValue("Version_Version", program);
    }
    QStringList BoxItems()
    {
        QStringList items;
        for (int i = 0; i < m_pWindow->m_pSelectedKelvaraBox->count(); ++i)
            items << m_pWindow->m_pSelectedKelvaraBox->itemText(i);
        return items;
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

TEST_F(FamilyTest, ListsFamiliesAscendingAndProgramsFromFourDownToZero)
{
    Register("a.ini", "Zeta", 16, 4);
    Register("b.ini", "Alpha", 12, 0);
    Register("c.ini", "Beta", 12, 4);
    Register("d.ini", "Plain", QVariant(), QVariant());  // no version keys: family 0, program 0
    Register("e.ini", "Twin", 14, 1);
    Register("f.ini", "Twin", 14, 1);  // two files naming one program list it twice
    // Left out:
    Register("g.ini", "Own", 16, 3);
    Register("h.ini", "myVIDEOtool", 12, 2);
    Register("i.ini", "cutvideo", 12, 2);
    Register("j.ini", "Negative", -1, 2);
    Register("k.ini", "Five", 12, 5);
    Register("l.ini", "Missing", 12, 1, false);
    Register("m.ini", "Elsewhere", 12, 1, true, "/bin/sh");
    ASSERT_TRUE(QFile(m_dir.filePath("programs/junk")).open(QIODevice::WriteOnly));
    QFile::copy(m_dir.filePath("programs/junk"), ProjectData() + "notes.txt");

    const QString log = Start();
    const QStringList expected{"Plain", "Beta", "Alpha", "Twin", "Twin", "Zeta"};
    EXPECT_EQ(m_pWindow->m_FamilyApplicationNames, expected);
    ASSERT_EQ(m_pWindow->m_FamilyApplicationPaths.size(), expected.size());
    EXPECT_EQ(m_pWindow->m_FamilyApplicationPaths[1], m_dir.filePath("programs/Beta"));
    EXPECT_EQ(BoxItems(), expected);
    EXPECT_TRUE(log.contains("Looking for other installed products\nPlain\nBeta\nAlpha\nTwin\nTwin\nZeta\n"))
        << log.toStdString();
}

TEST_F(FamilyTest, TheChoiceIsStoredOnAChangeAndAStaleOneLeavesTheFirstEntry)
{
    Register("a.ini", "Alpha", 12, 4);
    Register("b.ini", "Beta", 12, 2);
    {
        QSettings s(Selection(), QSettings::IniFormat);
        s.setValue("Selected", "Gone");
    }
    Start();
    EXPECT_EQ(m_pWindow->m_pSelectedKelvaraBox->currentIndex(), 0);
    EXPECT_EQ(QSettings(Selection(), QSettings::IniFormat).value("Selected").toString(), QString("Gone"));

    m_pWindow->m_pSelectedKelvaraBox->setCurrentIndex(1);
    EXPECT_EQ(QSettings(Selection(), QSettings::IniFormat).value("Selected").toString(), QString("Beta"));

    // The next start restores it.
    m_pWindow.reset();
    Start();
    EXPECT_EQ(m_pWindow->m_pSelectedKelvaraBox->currentText(), QString("Beta"));
}

TEST_F(FamilyTest, WithoutRegistrationsTheBoxIsEmptyAndNothingIsStored)
{
    Start();
    EXPECT_TRUE(m_pWindow->m_FamilyApplicationNames.isEmpty());
    EXPECT_EQ(m_pWindow->m_pSelectedKelvaraBox->count(), 0);
    m_pWindow->SaveSelectedExternalProduct();
    EXPECT_FALSE(QFile::exists(Selection()));
}

}  // namespace

}  // namespace window_family_test
