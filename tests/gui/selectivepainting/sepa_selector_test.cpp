// The painter's texture selector over the real main window: slot files,
// import through a thumbnail's menu, delete, texture databases, dimming and
// thumbnail icons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/sepamainhost.h"
#include "gui/selectivepainting/sepaselector.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/selectivepainting/sepa_window_util.h"

namespace sepa_selector_test {

namespace {

const QString kPhoto = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");

// A full user texture file: 1024 x 1024 RGB48 of one grey value.
bool WriteSlotFile(const QString& path, quint16 value)
{
    QDir().mkpath(QFileInfo(path).path());
    std::vector<quint16> px(size_t(1024) * 1024 * 3, value);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(reinterpret_cast<const char*>(px.data()), qint64(px.size() * 2)) == qint64(px.size() * 2);
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

GUI::ModalAnswer Click(const QString& text)
{
    return [text](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, text);
        ASSERT_NE(b, nullptr) << "no button " << text.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

void ClickButton(CSePa_TextureThumbnail* t, int button)
{
    QTest::mouseClick(t, Qt::LeftButton, {}, t->GetButton(button)->GetRect().center());
}

class SePaSelector : public sepatest::MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_pSelector = std::make_unique<CSePa_Selector>(m_pHost, nullptr);
        m_pSelector->resize(900, 760);
        m_pSelector->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pSelector.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        m_pSelector.reset();
        MainWindowTest::TearDown();
    }
    std::unique_ptr<CSePa_Selector> m_pSelector;
};

TEST_F(SePaSelector, WithoutSlotFilesTheSetLoadsWithoutAQuestion)
{
    m_pSelector->Update();
    EXPECT_FALSE(m_pSelector->HasAnyTexture());
    CSePa_TextureDatabaseControls* db = m_pSelector->GetDatabaseControls();
    QTest::mouseClick(db->GetToggleButton(), Qt::LeftButton);
    ASSERT_TRUE(db->IsShown());
    EXPECT_FALSE(db->GetToggleButton()->isEnabled());
    EXPECT_TRUE(db->GetLoadButton()->isEnabled());
    EXPECT_FALSE(db->GetSaveButton()->isEnabled());
    EXPECT_FALSE(db->GetResetButton()->isEnabled());
    // Only the file dialog comes; cancelled, nothing is asked a second time.
    GUI::SModalRequest seen;
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, QString(), &seen));
    QTest::mouseClick(db->GetLoadButton(), Qt::LeftButton);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
    EXPECT_EQ(seen.m_strCaption, QStringLiteral("Texturdatenbank einladen"));

    // One slot file enables saving and resetting.
    ASSERT_TRUE(WriteSlotFile(SlotFile(803), 0x4000));
    m_pSelector->Update();
    EXPECT_TRUE(m_pSelector->HasAnyTexture());
    EXPECT_TRUE(db->GetSaveButton()->isEnabled());
    EXPECT_TRUE(db->GetResetButton()->isEnabled());
}

TEST_F(SePaSelector, EmptySlotsDimInFourTicksExceptCornersAndTextures)
{
    ASSERT_TRUE(WriteSlotFile(SlotFile(810), 0x8000));
    m_pWindow->ReloadUserTextures();
    m_pSelector->Update();
    ASSERT_EQ(m_pSelector->GetThumbnailCount(), 64);
    EXPECT_TRUE(m_pSelector->IsDimming());
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.3f};
    for (float e : expected) {
        m_pSelector->OnDimTimeot();
        EXPECT_FLOAT_EQ(m_pSelector->GetDimOpacity(), e);
        EXPECT_FLOAT_EQ(m_pSelector->GetThumbnail(20)->GetOpacity(), e);
    }
    // At the target a tick changes nothing.
    m_pSelector->OnDimTimeot();
    EXPECT_FLOAT_EQ(m_pSelector->GetDimOpacity(), 0.3f);
    for (int i : {0, 7, 56, 63, 10}) EXPECT_FLOAT_EQ(m_pSelector->GetThumbnail(i)->GetOpacity(), 1.0f) << i;
    // The texture's slot has a frame colour, the empty ones none.
    EXPECT_TRUE(m_pSelector->GetThumbnail(10)->styleSheet().startsWith("QWidget { border-color: rgb("));
    EXPECT_TRUE(m_pSelector->GetThumbnail(11)->styleSheet().isEmpty());
    // A refresh brings every thumbnail back to full opacity.
    m_pSelector->Update();
    EXPECT_FLOAT_EQ(m_pSelector->GetThumbnail(20)->GetOpacity(), 1.0f);
}

TEST_F(SePaSelector, ImportThroughTheMenuSelectAndDelete)
{
    m_pSelector->SetSelectedSlot(805);
    m_pSelector->Update();
    CSePa_TextureThumbnail* t = m_pSelector->GetThumbnail(5);
    EXPECT_FALSE(t->Exists());
    ASSERT_TRUE(t->GetButton(CSePa_TextureThumbnail::eOPEN)->IsShown());
    ClickButton(t, CSePa_TextureThumbnail::eOPEN);
    EXPECT_FALSE(t->GetButton(CSePa_TextureThumbnail::eOPEN)->IsShown());
    for (int b = CSePa_TextureThumbnail::eCLOSE; b <= CSePa_TextureThumbnail::eDELETE; ++b)
        EXPECT_TRUE(t->GetButton(b)->IsShown()) << b;

    QSignalSpy select(m_pSelector.get(), &CSePa_Selector::SigTextureSelect);
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, kPhoto));
    GUI::PushModalAnswer(Click(QStringLiteral("Kein Kantenangleich")));
    GUI::PushModalAnswer(Click(QStringLiteral("nicht angleichen")));
    ClickButton(t, CSePa_TextureThumbnail::eLOAD);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(select.isEmpty()) << "a menu button is no selection";
    const QString file = SlotFile(805);
    EXPECT_TRUE(file.endsWith(QStringLiteral("textures/sp_005.dat")));
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_TRUE(t->Exists());
    EXPECT_TRUE(t->IsSelected());
    EXPECT_FALSE(t->styleSheet().isEmpty());
    EXPECT_EQ(t->GetShownIcon(), CSePa_Thumbnail::eICON_TEXTURE);
    EXPECT_TRUE(m_pSelector->HasAnyTexture());

    m_pSelector->GetThumbnail(1)->CloseAllButtons();
    m_pSelector->GetThumbnail(1)->OnOpenPresssed();
    testutil::SaveScreen(m_pSelector.get(), "selpaint_texture_selector");

    // A click on the picture itself selects the slot and closes the page.
    QSignalSpy close(m_pSelector.get(), &CSePa_Selector::SigClose);
    QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 3, t->height() * 2 / 3));
    ASSERT_EQ(select.size(), 1);
    EXPECT_EQ(select.at(0).at(0).toInt(), 805);
    EXPECT_EQ(close.size(), 1);

    ClickButton(t, CSePa_TextureThumbnail::eDELETE);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(t->Exists());
    EXPECT_TRUE(t->styleSheet().isEmpty());
}

TEST_F(SePaSelector, ATruncatedDatabaseChangesNothing)
{
    ASSERT_TRUE(WriteSlotFile(SlotFile(803), 0x4000));
    m_pWindow->ReloadUserTextures();
    m_pSelector->Update();
    const QString db = QDir(QString::fromLocal8Bit(qgetenv("HOME"))).filePath("set.tdb");
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eSAVE_FILE_NAME, QDir(QString::fromLocal8Bit(qgetenv("HOME"))).filePath("set")));
    m_pSelector->OnSaveSet();
    ASSERT_TRUE(QFile::exists(db));
    QByteArray bytes = ReadAll(db);
    ASSERT_GT(bytes.size(), 1000);
    {
        QFile f(db);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.left(bytes.size() / 2));
    }
    // Another slot file that a replaced set would remove.
    ASSERT_TRUE(WriteSlotFile(SlotFile(820), 0x1000));
    m_pWindow->ReloadUserTextures();
    m_pSelector->Update();
    const QByteArray before803 = ReadAll(SlotFile(803));
    GUI::PushModalAnswer(Click(QStringLiteral("Ja")));
    GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, db));
    m_pSelector->GetThumbnail(4)->OnOpenPresssed();
    {
        // The progress window shows the error and waits for "continue".
        sepatest::ContinueAfterError user;
        m_pSelector->OnLoadSet();
        EXPECT_EQ(user.Clicks(), 1);
        EXPECT_TRUE(user.Log().contains(QStringLiteral("set.tdb"))) << user.Log().toStdString();
    }
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(ReadAll(SlotFile(803)), before803);
    EXPECT_TRUE(QFile::exists(SlotFile(820)));
    EXPECT_TRUE(m_pSelector->GetThumbnail(3)->Exists());
    EXPECT_TRUE(m_pSelector->GetThumbnail(20)->Exists());
    // The failed load leaves the open menu as it was.
    EXPECT_TRUE(m_pSelector->GetThumbnail(4)->GetButton(CSePa_TextureThumbnail::eLOAD)->IsShown());

    // Resetting the set removes every slot file after "Ja".
    GUI::PushModalAnswer(Click(QStringLiteral("Ja")));
    m_pSelector->OnResetSet();
    EXPECT_FALSE(QFile::exists(SlotFile(803)));
    EXPECT_FALSE(QFile::exists(SlotFile(820)));
    EXPECT_FALSE(m_pSelector->HasAnyTexture());
    EXPECT_FALSE(m_pSelector->GetThumbnail(4)->GetButton(CSePa_TextureThumbnail::eLOAD)->IsShown());
}

TEST(SePaThumbnail, IconKindsAndTooSmallIcons)
{
    std::vector<quint16> picture(size_t(64) * 48 * 3, 0x9000);
    CSePa_Thumbnail t(nullptr);
    t.resize(60, 60);
    t.show();
    EXPECT_EQ(t.GetShownIcon(), CSePa_Thumbnail::eICON_NONE);
    t.SetCheckerboardWhenEmpty(true);
    t.SetNone();
    EXPECT_EQ(t.GetShownIcon(), CSePa_Thumbnail::eICON_CHECKERBOARD);
    t.SetPicture(SImageView(picture.data(), QSize(64, 48)));
    EXPECT_EQ(t.GetShownIcon(), CSePa_Thumbnail::eICON_PICTURE);
    const QImage shown = t.icon().pixmap(t.iconSize()).toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)).red(), 0x90);
    // An invalid view counts as none.
    t.SetPicture(SImageView(nullptr, QSize(64, 48)));
    EXPECT_EQ(t.GetShownIcon(), CSePa_Thumbnail::eICON_CHECKERBOARD);
    EXPECT_EQ(t.GetWantedIcon(), CSePa_Thumbnail::eICON_CHECKERBOARD);

    // Below 10 x 10 the old look stays, whatever is asked for.
    t.SetPicture(SImageView(picture.data(), QSize(64, 48)));
    const qint64 key = t.icon().cacheKey();
    t.setFixedSize(12, 12);
    t.SetPicture(SImageView(picture.data(), QSize(64, 48)));
    t.SetTexture(805, true, false);
    EXPECT_EQ(t.GetShownIcon(), CSePa_Thumbnail::eICON_PICTURE);
    EXPECT_EQ(t.GetWantedIcon(), CSePa_Thumbnail::eICON_TEXTURE);
    EXPECT_EQ(t.icon().cacheKey(), key);
    // A picture too flat to fit a pixel is refused and the old icon kept.
    t.setFixedSize(60, 60);
    std::vector<quint16> strip(size_t(4000) * 1 * 3, 0x1000);
    t.SetPicture(SImageView(picture.data(), QSize(64, 48)));
    const qint64 key2 = t.icon().cacheKey();
    t.SetPicture(SImageView(strip.data(), QSize(4000, 1)));
    EXPECT_EQ(t.icon().cacheKey(), key2);
}

}  // namespace

}  // namespace sepa_selector_test
