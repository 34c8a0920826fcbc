// Crop records as pixel rectangles, the minimum size for cropping the series
// and its warning.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QMessageBox>

#include <memory>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/batch/info/infodocks.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/views/croplabel.h"
#include "gui/views/viewwindows.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"
#include "tests/common/modal_test_util.h"

namespace window_crop_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

SCropData Crop(float x0, float y0, float x1, float y1, float aspect)
{
    SCropData d;
    d.cropRect.SetValues(x0, y0, x1, y1);
    d.fAspect = aspect;
    return d;
}

TEST(CropRect, RelativeRectangleAndAspectBecomePixels)
{
    struct SRow
    {
        const char* m_pszName;
        int W, H;
        SCropData m_Data;
        int x0, x1, y0, y1;
    };
    const SRow rows[] = {
        {"whole picture", 4000, 3000, Crop(0, 0, 1, 1, -1), 0, 4000, 0, 3000},
        {"square around the centre", 4000, 3000, Crop(0, 0, 1, 1, 1), 500, 3500, 0, 3000},
        {"16:9 cuts rows", 4000, 3000, Crop(0, 0, 1, 1, 16.0f / 9.0f), 0, 4000, 375, 2625},
        {"over the right edge is clamped, then squared", 1000, 1000, Crop(0.8f, 0.0f, 1.2f, 0.4f, 1), 800, 1000, 100,
         300},
        {"inverted without aspect stays inverted", 100, 100, Crop(0.6f, 0.0f, 0.4f, 1.0f, -1), 60, 40, 0, 100},
    };
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.m_pszName);
        int x0 = -1, x1 = -1, y0 = -1, y1 = -1, w = -1, h = -1;
        const int result = HDRMainWindow::CalcCropRect(&r.m_Data, r.W, r.H, &x0, &x1, &y0, &y1, &w, &h);
        EXPECT_EQ(x0, r.x0);
        EXPECT_EQ(x1, r.x1);
        EXPECT_EQ(y0, r.y0);
        EXPECT_EQ(y1, r.y1);
        EXPECT_EQ(w, r.x1 - r.x0);
        EXPECT_EQ(h, r.y1 - r.y0);
        EXPECT_EQ(result, h);
    }
    // Every out-pointer may be null.
    const SCropData d = Crop(0, 0, 1, 1, 1);
    EXPECT_EQ(HDRMainWindow::CalcCropRect(&d, 4000, 3000, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 3000);
}

class CropSeriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    void TearDown() override
    {
        delete m_pWindow->m_pExposureSeries;
        m_pWindow->m_pExposureSeries = nullptr;
        m_pWindow.reset();
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    void Series(int W, int H)
    {
        delete m_pWindow->m_pExposureSeries;
        m_pWindow->m_pExposureSeries = new CExposureSeries();
        m_pWindow->m_pExposureSeries->m_iWidth = W;
        m_pWindow->m_pExposureSeries->m_iHeight = H;
    }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
};

TEST_F(CropSeriesTest, SmallRectanglesGrowToTheMinimumSize)
{
    struct SRow
    {
        const char* m_pszName;
        int W, H;
        SCropData m_Data;
        int m_iResult, x0, x1, y0, y1;
    };
    const SRow rows[] = {
        {"large enough", 1000, 1000, Crop(0.1f, 0.1f, 0.5f, 0.5f, -1), 0, 100, 500, 100, 500},
        {"20 x 100 in the middle grows on both sides", 1000, 1000, Crop(0.49f, 0.45f, 0.51f, 0.55f, -1), -9, 484,
         516, 450, 550},
        {"20 wide at the left edge grows to the right", 1000, 1000, Crop(0.0f, 0.45f, 0.02f, 0.55f, -1), -9, 0, 32,
         450, 550},
        {"a 20 x 20 picture ends at its edges", 20, 20, Crop(0, 0, 1, 1, -1), -9, 0, 20, 0, 20},
    };
    for (const SRow& r : rows) {
        SCOPED_TRACE(r.m_pszName);
        Series(r.W, r.H);
        SCropData d = r.m_Data;
        qint32 x0 = -1, x1 = -1, y0 = -1, y1 = -1;
        EXPECT_EQ(m_pWindow->CalcCropRectCoordsFromCropData(&d, &x0, &x1, &y0, &y1), r.m_iResult);
        EXPECT_EQ(x0, r.x0);
        EXPECT_EQ(x1, r.x1);
        EXPECT_EQ(y0, r.y0);
        EXPECT_EQ(y1, r.y1);
    }
    // Without a series: the minimum square and -2.
    delete m_pWindow->m_pExposureSeries;
    m_pWindow->m_pExposureSeries = nullptr;
    SCropData d;
    qint32 x0 = -1, x1 = -1, y0 = -1, y1 = -1;
    EXPECT_EQ(m_pWindow->CalcCropRectCoordsFromCropData(&d, &x0, &x1, &y0, &y1), -2);
    EXPECT_EQ(QList<qint32>({x0, x1, y0, y1}), QList<qint32>({0, 32, 0, 32}));
}

TEST_F(CropSeriesTest, ATooSmallCropWarnsOnceAndGoesOn)
{
    Series(1000, 1000);
    SCropData d = Crop(0.49f, 0.45f, 0.51f, 0.55f, -1);
    QString title;
    GUI::PushModalAnswer(testutil::ClickButton(QStringLiteral("Ok"), &title));
    m_pWindow->CropExposureSeriesFromCropData(&d);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(title, QStringLiteral("Warnung"));
    // The series now has the enlarged size.
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_iWidth, 32);
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_iHeight, 100);

    // A crop of sufficient size asks nothing.
    Series(1000, 1000);
    d = Crop(0.1f, 0.1f, 0.5f, 0.3f, -1);
    m_pWindow->CropExposureSeriesFromCropData(&d);
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_iWidth, 400);
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_iHeight, 200);
}

// An exposure narrower than the series cannot take the rectangle: the series
// stays whole and the progress window says so.
TEST_F(CropSeriesTest, ACropAnExposureCannotTakeIsReportedAndChangesNothing)
{
    Series(1000, 1000);
    auto* narrow = new CExposure();
    narrow->m_iWidth = 300;
    narrow->m_iHeight = 1000;
    m_pWindow->m_pExposureSeries->m_vecExposures.append(narrow);
    SCropData d = Crop(0.1f, 0.1f, 0.5f, 0.3f, -1);
    QVector<SMessage> messages;
    {
        flowtest::ProgressCapture progress({ePS_CROP});
        m_pWindow->CropExposureSeriesFromCropData(&d);
        messages = progress.Messages();
    }
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_iWidth, 1000);
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_iHeight, 1000);
    EXPECT_EQ(narrow->m_iWidth, 300);
    QStringList errors;
    for (const SMessage& m : messages)
        if (m.m_uiType == 2) errors << m.m_strText;
    EXPECT_EQ(errors, QStringList{QStringLiteral(
                          "Die Bilddaten konnten nicht zugeschnitten werden; sie bleiben unverändert.")});
}

TEST_F(CropSeriesTest, CropWindowAndCompareDockWorkOnTheWindowsPictures)
{
    m_pWindow->m_pExposureSeries = flowtest::OpenPhoto();
    ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
    const int W = m_pWindow->m_pExposureSeries->m_iWidth, H = m_pWindow->m_pExposureSeries->m_iHeight;
    ASSERT_GT(W, 100);

    // The compare dock shows the master exposure against the merged picture.
    CCompareDockWidget* pDock = m_pWindow->m_pCompareDock;
    pDock->show();
    EXPECT_TRUE(pDock->Refresh());
    EXPECT_FALSE(pDock->CompareLabel()->pixmap().isNull());
    EXPECT_FALSE(pDock->CompareLabel()->State()->area.IsEmpty());
    pDock->hide();

    // The crop action in the merging step: the right edge dragged in by a
    // quarter of the picture.
    m_pWindow->show();
    m_pWindow->m_pExposureSeriesDock->show();
    ASSERT_FALSE(m_pWindow->IsPostProcessingStepShown());
    QString status;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* pCrop = qobject_cast<CCropWindow*>(r.m_pDialog);
        ASSERT_NE(pCrop, nullptr);
        status = pCrop->StatusLabel()->text();
        CCropLabel* pLabel = pCrop->CropLabel();
        const SCropHandle* h = pLabel->State()->handles[7];
        const QPoint from = h->position;
        const int quarter = pLabel->State()->area.Width() / 4;
        QMouseEvent hover(QEvent::MouseMove, QPointF(from), QPointF(pLabel->mapToGlobal(from)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pLabel, &hover);
        QTest::mousePress(pLabel, Qt::LeftButton, Qt::NoModifier, from);
        const QPoint to = from - QPoint(quarter, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(pLabel->mapToGlobal(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pLabel, &move);
        QTest::mouseRelease(pLabel, Qt::LeftButton, Qt::NoModifier, to);
        QPushButton* pAccept = pCrop->BottomControls()->AcceptButton(1);
        ASSERT_TRUE(pAccept->isEnabled());
        QTest::mouseClick(pAccept, Qt::LeftButton);
    });
    const int32_t* pOpened = m_pWindow->m_pHDRStatistic
                                 ? m_pWindow->m_pHDRStatistic->Counter(QStringLiteral("m_iOriginalImageCropOpened"))
                                 : nullptr;
    const int32_t iOpenedBefore = pOpened ? *pOpened : 0;
    m_pWindow->OnImageCrop();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    ASSERT_NE(pOpened, nullptr);
    EXPECT_EQ(*pOpened, iOpenedBefore + 1);
    EXPECT_TRUE(status.startsWith(QStringLiteral("%1 x %2  Pixel").arg(W).arg(H))) << status.toStdString();
    EXPECT_NEAR(m_pWindow->m_pExposureSeries->m_iWidth, W * 3 / 4, W / 50 + 2);
    EXPECT_EQ(m_pWindow->m_pExposureSeries->m_iHeight, H);
}

}  // namespace

}  // namespace window_crop_test
