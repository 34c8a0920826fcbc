// The supported camera list: the decoder's models, the maker filter, the
// page's text and the HTML file opened in the browser.
#include <gtest/gtest.h>

#include <libraw/libraw.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItemModel>
#include <QTest>
#include <QTextEdit>

#include "gui/raw/importoptions/hdrrawformatwindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/raw/importoptions/import_options_util.h"

namespace rawformat_test {

namespace {

using importtest::ImportOptions;
using CameraList = ImportOptions;

int Count(const QString& text, const QString& what) { return text.count(what); }

TEST_F(CameraList, ListsTheDecodersModelsByMaker)
{
    HDRRawformatWindow w(nullptr);
    ASSERT_GT(libraw_cameraCount(), 100);
    EXPECT_EQ(w.m_lstModels.size(), libraw_cameraCount());
    EXPECT_EQ(w.m_lstModels.first(), QString::fromUtf8(libraw_cameraList()[0]));
    EXPECT_TRUE(w.m_strHtml.startsWith("<center><p><font size=6><b>Rawformat Title (" +
                                       QString::number(libraw_cameraCount()) + ")</b></font></p></center>"));
    EXPECT_TRUE(w.m_strHtml.contains(QLatin1String("V1.16.03734")));
    // Every maker has one heading; every model is listed at least once.
    EXPECT_EQ(Count(w.m_strHtml, QStringLiteral("<u>")), w.m_lstProducers.size());
    EXPECT_GE(Count(w.m_strHtml, QStringLiteral("<p>")) - 2, w.m_lstModels.size());
    EXPECT_TRUE(w.m_lstProducers.contains(QStringLiteral("Canon")));
    EXPECT_EQ(w.m_pProducerComboBox->count(), w.m_lstProducers.size() + 2);
    EXPECT_EQ(w.m_pTextEdit->toPlainText().isEmpty(), false);

    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    const int canon = w.m_lstProducers.indexOf(QStringLiteral("Canon"));
    w.m_pProducerComboBox->setCurrentIndex(canon + 2);
    testutil::SaveScreen(&w, QStringLiteral("raw-camera-list"));
}

TEST_F(CameraList, FilterShowsOneMakerAndItsModelsAlone)
{
    HDRRawformatWindow w(nullptr);
    w.SetModels({QStringLiteral("Foo Foo 100"), QStringLiteral("Foo X1"), QStringLiteral("Bar One"),
                 QStringLiteral("Foobar Z"), QStringLiteral("A&B <Pro>")});
    EXPECT_EQ(w.m_lstProducers, (QStringList{"Foo", "Bar", "Foobar", "A&B"}));

    w.m_pProducerComboBox->setCurrentIndex(2);  // maker 0
    const QString expected =
        "<center><p><font size=6><b>Rawformat Title (5)</b></font></p></center>"
        "<center><p><font size=5>VERSION_NAME_NEUTRAL BRIVEX BRIVEX VERSION_KAVO - V1.16.03734</font></p></center>"
        "<br><center><p><font size=6><i>Suchfilter: Foo</i></font></p></center>"
        "<br><center><p><font size=6><u>Foo (3)</u></font></p></center>"
        "<center><font size=5><p>100</p><p>X1</p><p>Z</p></font></center>";
    EXPECT_EQ(w.m_strHtml, expected);

    // Texts are escaped; the maker "A&B" keeps its model.
    w.m_pProducerComboBox->setCurrentIndex(5);
    EXPECT_TRUE(w.m_strHtml.contains(QLatin1String("<u>A&amp;B (1)</u>")));
    EXPECT_TRUE(w.m_strHtml.contains(QLatin1String("<p>&lt;Pro&gt;</p>")));
    EXPECT_FALSE(w.m_strHtml.contains(QLatin1String("<Pro>")));

    // The separator at index 1 cannot be chosen; set anyway, it lists all makers.
    auto* model = qobject_cast<QStandardItemModel*>(w.m_pProducerComboBox->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(1)->flags() & Qt::ItemIsSelectable);
    w.m_pProducerComboBox->setCurrentIndex(1);
    EXPECT_EQ(Count(w.m_strHtml, QStringLiteral("<u>")), 4);
    EXPECT_FALSE(w.m_strHtml.contains(QLatin1String("Suchfilter")));
}

TEST_F(CameraList, EmptyListCountsZero)
{
    HDRRawformatWindow w(nullptr);
    w.SetModels({});
    EXPECT_TRUE(w.m_strHtml.contains(QLatin1String("Rawformat Title (0)")));
    EXPECT_FALSE(w.m_strHtml.contains(QLatin1String("<u>")));
    EXPECT_EQ(w.m_pProducerComboBox->count(), 2);
}

TEST_F(CameraList, PageIsWrittenAndOpenedAsAFileUrl)
{
    HDRRawformatWindow w(nullptr);
    w.SetModels({QStringLiteral("Foo X1")});
    QList<QUrl> opened;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
        opened << r.m_Url;
        r.m_bOpened = true;
    });
    w.browserClicked();
    const QString path = HDRRawformatWindow::HtmlPath();
    ASSERT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(path)}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), "<font face=Arial,Verdana>" + w.m_strHtml + "\n");
    f.close();

    // Nothing can be written there: nothing opens.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    w.browserClicked();  // an unexpected request would fail the fixture
    EXPECT_TRUE(QFileInfo(path).isDir());
    QDir(path).removeRecursively();
}

}  // namespace

}  // namespace rawformat_test
