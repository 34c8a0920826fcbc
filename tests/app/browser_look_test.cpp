// The variant browser as a user opens it (a photo open, a preset tried, the
// presets dock's browser button) under the program's own application object,
// whose input lock holds while the browser is filled and swallows the events
// a widget gets then: the browser wears the window's style, its bar and the
// frame around its view in the style's fill, its hint readable there and the
// mark of the current tile standing out from the view's fill.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/widgets/exposurelabel.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/quiet_stdout.h"
#include "tests/common/test_util.h"

namespace browser_look_test {

namespace {

const char* const kPhoto = "/usr/share/backgrounds/mate/nature/Garden.jpg";

struct SLook
{
    const char* m_pName;
    int m_iCode;
    int m_iColor;
};

// The free style of the first start, the light fixed style, and the free
// style with a light colour, a mid grey and a saturated mid red.
const SLook kLooks[] = {{"style_8", 99, 0x63635B},
                        {"style_4", 3, 0xBFBFBF},
                        {"free_light", 99, 0xD8D2C4},
                        {"free_grey", 99, 0x808080},
                        {"free_red", 99, 0xB03030}};

// Qt's own fill of a window that the style never reached.
constexpr QRgb kSystemGrey = 0xffefefefu;

class BrowserLook : public ::testing::TestWithParam<SLook>
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        // The look as the style menu stores it; the window starts in it.
        m_pLook = std::make_unique<testutil::CLookFile>(Helper::GetUserFolder(), GetParam().m_iCode,
                                                        GetParam().m_iColor);
    }
    void TearDown() override
    {
        {
            testutil::QuietStdout quiet;
            m_pWindow.reset();
        }
        CPostProcessing::FreeImages();
        m_pLook.reset();
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_strOldCurrent;
    std::unique_ptr<testutil::CLookFile> m_pLook;
};

TEST_P(BrowserLook, BarAndFrameWearTheStyleAndTheHintReads)
{
    {
        testutil::QuietStdout quiet;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    // As the program shows it at its first start.
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    ASSERT_EQ(m_pWindow->m_iStyleCode, GetParam().m_iCode);
    {
        testutil::QuietStdout quiet;
        m_pWindow->loadImage(QString::fromLatin1(kPhoto), true);
    }
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    HDRPresetsDockWidget* dock = m_pWindow->m_pPresetsDockWidget;
    ASSERT_NE(dock, nullptr);
    dock->show();
    QCoreApplication::processEvents();
    // A preset picked first, as a user tries one before comparing them all.
    QVector<HDRPresetGroupBox*> shown;
    for (HDRPresetGroupBox* t : dock->m_PresetGroupBoxes)
        if (t->isVisible()) shown << t;
    ASSERT_GE(shown.size(), 2);
    HDRPresetGroupBox* picked = shown[1];
    QTest::mouseClick(picked->m_pImageLabel, Qt::LeftButton);
    ASSERT_EQ(m_pWindow->m_pCurrentPostProcessing, picked->m_pPostProcessing);

    const QRgb fill = QColor(QLatin1Char('#') + GUI::PrepareStyleSheet(QStringLiteral("STYLE_BACKGROUND"))).rgb();
    ASSERT_NE(fill, kSystemGrey);
    const std::string style = QColor(fill).name().toStdString();
    bool seen = false;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* b = qobject_cast<HDRAlgorithmBrowser*>(r.m_pDialog);
        ASSERT_NE(b, nullptr);
        seen = true;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(b, testutil::kPatienceMs));
        QCoreApplication::processEvents();
        const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        testutil::SaveScreen(shot, QStringLiteral("browser_look_%1").arg(QLatin1String(GetParam().m_pName)));

        QLabel* hint = nullptr;
        for (QLabel* l : b->findChildren<QLabel*>())
            if (!qobject_cast<algorithmviewQLabel*>(l) && l->isVisible() && !l->text().isEmpty()) hint = l;
        ASSERT_NE(hint, nullptr);
        const QRect bar(hint->mapTo(b, QPoint(0, 0)), hint->size());
        const QRgb ground = testutil::MostFrequentColour(shot, bar);
        EXPECT_EQ(QColor(ground).name().toStdString(), style) << "the bar under the hint";
        EXPECT_NE(ground, kSystemGrey);
        const double ratio = testutil::MostContrast(shot, bar, ground);
        EXPECT_GE(ratio, 4.5) << "the hint on its bar, " << QColor(ground).name().toStdString();

        // The frame around the view: the strip above it.
        const QRect view(b->m_pView->mapTo(b, QPoint(0, 0)), b->m_pView->size());
        ASSERT_GT(view.top(), 1);
        const auto fillOf = [&](const QRect& r) {
            return QColor(testutil::MostFrequentColour(shot, r)).name().toStdString();
        };
        EXPECT_EQ(fillOf(QRect(0, 0, shot.width(), view.top())), style) << "the frame above the view";
        EXPECT_EQ(fillOf(QRect(0, view.top(), view.left(), view.height())), style) << "the frame left of the view";

        // The dashed mark of the current tile on the view's fill, once the
        // tiles have grown in.
        for (int i = 0; i < 60; ++i) b->calcView();
        const QImage grown = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect tile = b->TileRect(b->m_iCurrent).translated(b->m_pViewLabel->mapTo(b, QPoint(0, 0)));
        ASSERT_TRUE(tile.isValid()) << "the current tile is not drawn";
        const QRgb viewFill = testutil::MostFrequentColour(grown, view);
        // Its most frequent colour in a band just outside the tile, the fill left out.
        QHash<QRgb, int> counts;
        for (const QRect& r : QRegion(tile.adjusted(-7, -7, 7, 7)) - QRegion(tile.adjusted(-2, -2, 2, 2)))
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if ((grown.pixel(x, y) | 0xff000000u) != (viewFill | 0xff000000u)) ++counts[grown.pixel(x, y)];
        QRgb mark = viewFill;
        int iMost = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > iMost) {
                iMost = it.value();
                mark = it.key();
            }
        ASSERT_GT(iMost, tile.width() + tile.height()) << "no mark around the current tile";
        EXPECT_GE(testutil::ContrastRatio(mark, viewFill), 3.0)
            << "the current tile's mark " << QColor(mark).name().toStdString() << " on "
            << QColor(viewFill).name().toStdString();
        QTest::mouseClick(b->m_pCloseButton, Qt::LeftButton);
    });
    // The histogram's icon in the tool bar follows each variant the browser
    // is filled with. When the screen next shows it, the icon is fitted to
    // its ground, and that renders the window behind the tool bar (the fitter
    // of gui/foundation/iconfit.cpp); when that comes is the window system's
    // choice and may fall while the program's input lock holds. Here it comes
    // at once, at each new icon.
    QToolButton* histogram = nullptr;
    for (QToolButton* t : m_pWindow->findChildren<QToolButton*>())
        if (t->defaultAction() == m_pWindow->showHistogramAct && t->isVisible()) histogram = t;
    ASSERT_NE(histogram, nullptr);
    int iLockedRenders = 0;
    const QMetaObject::Connection render =
        QObject::connect(m_pWindow->showHistogramAct, &QAction::changed, histogram, [&] {
            if (MP_UI_GetPreviewCreationMode() > 0) ++iLockedRenders;
            QImage behind(histogram->size(), QImage::Format_ARGB32_Premultiplied);
            behind.fill(Qt::transparent);
            const QRect source(histogram->mapTo(m_pWindow.get(), QPoint(0, 0)), histogram->size());
            m_pWindow->render(&behind, QPoint(0, 0), QRegion(source), QWidget::DrawWindowBackground);
        });
    QTest::mouseClick(dock->m_pPresetBrowserButton, Qt::LeftButton);
    QObject::disconnect(render);
    EXPECT_TRUE(seen) << "the browser button opened no browser";
    EXPECT_GT(iLockedRenders, 0) << "the window was never rendered while the browser was filled";
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    GUI::ClearModalAnswers();
}

INSTANTIATE_TEST_SUITE_P(Looks, BrowserLook, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<SLook>& info) { return std::string(info.param.m_pName); });

}  // namespace

}  // namespace browser_look_test
