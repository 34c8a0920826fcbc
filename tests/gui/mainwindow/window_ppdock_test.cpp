// The post-processing dock inside the main window with a real photo: copying
// the result into the source exposures, and what the window does for the
// dock's real-time sweep (info text on the preview, usage count, new-result
// bookkeeping). The sweep's operator comes from an add-on the test imports.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/previewlabel.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"

namespace window_ppdock_test {

namespace {

using Dock = HDRPostProcessingDockWidget;

int32_t SkipKernel(const char*, uint32_t, uint32_t, uint16_t*, uint16_t*, uint32_t, uint32_t, Params*, int32_t, float,
                   float, bool, bool)
{
    return 0;
}

const char* const kAddonXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<operators>
  <operator visible="1" version="2" name="Leinwand" kernel="MP_calcPixelStars" type="artistic" pano="1">
    <slider visible="1" version="1" hastexture="1" name="Gewebe" unit=" %" min="0" max="1000" default="0.25"/>
  </operator>
</operators>
)";

std::vector<quint16> Copy(const quint16* p, size_t n) { return std::vector<quint16>(p, p + n); }

class WindowPPDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        QDir(Helper::GetUserFolder() + "Addons").removeRecursively();
        CRuntimeState::instance()->m_bPreviewMode = true;
        CRuntimeState::instance()->m_bRealTimeMode = true;
        CPostProcessing::SetKernelExecutor(SkipKernel);

        // The add-on is imported as a user does it and is read at the next start.
        {
            auto first = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
            const QString pkg = m_dir.filePath("leinwand/");
            QDir().mkpath(pkg + "xml");
            QFile xml(pkg + "xml/leinwand.xml");
            ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
            xml.write(kAddonXml);
            xml.close();
            QSettings s(pkg + "leinwand.praddon", QSettings::IniFormat);
            s.beginGroup("Addon");
            const QList<std::pair<const char*, QVariant>> keys = {
                {"name", "Leinwand"}, {"family", 16},       {"hash", HDRMainWindow::kAddonIdentifier},
                {"majorversion", 1},  {"minorversion", 16}, {"buildversion", 3734},
                {"ppxml", "leinwand.xml"}, {"xml", "xml"}};
            for (const auto& [k, v] : keys) s.setValue(k, v);
            s.endGroup();
            s.sync();
            GUI::PushModalAnswer(testutil::ClickButton(QStringLiteral("Ok")));
            first->ImportAddon(pkg + "leinwand.praddon");
        }
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
        m_pWindow->m_pExposureSeries = flowtest::OpenPhoto();
        ASSERT_EQ(m_pWindow->m_pExposureSeries->m_vecExposures.size(), 1);
        m_pWindow->m_pImagePreview->show();
        m_pWindow->updateExposureDisplay(false, true, false);
        m_pWindow->SetWorkflowStep(1);
    }
    void TearDown() override
    {
        CPostProcessing::SetKernelExecutor(nullptr);
        if (m_pWindow) {
            m_pWindow->m_pPostProcessingDockWidget->SetPostProcessing(nullptr);
            m_pWindow->m_pCurrentPostProcessing = nullptr;
            delete m_pWindow->m_pExposureSeries;
            m_pWindow->m_pExposureSeries = nullptr;
            m_pWindow.reset();
        }
        QDir(Helper::GetUserFolder() + "Addons").removeRecursively();
        CRuntimeState::instance()->m_bPreviewMode = true;
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    Dock* D() { return m_pWindow->m_pPostProcessingDockWidget; }

    // The dock edits the stack in the window's post-processing step.
    void UseStack(CPostProcessing* pStack)
    {
        W()->m_pCurrentPostProcessing = pStack;
        D()->SetPostProcessing(pStack);
        W()->SetWorkflowStep(3);
    }
    // An exposure beside the photo, same size, every value v.
    CExposure* AddExposure(quint16 v)
    {
        CExposureSeries* s = W()->m_pExposureSeries;
        const CExposure* e0 = s->m_vecExposures[0];
        auto* e = new CExposure();
        e->m_iWidth = e0->m_iWidth, e->m_iHeight = e0->m_iHeight;
        e->m_iPreviewWidth = e0->m_iPreviewWidth, e->m_iPreviewHeight = e0->m_iPreviewHeight;
        EXPECT_TRUE(e->AllocateBuffers());
        std::fill(e->m_pBuffer, e->m_pBuffer + size_t(e->m_iWidth) * e->m_iHeight * 3, v);
        std::fill(e->m_pPreviewBuffer, e->m_pPreviewBuffer + size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3, v);
        s->m_vecExposures.push_back(e);
        return e;
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

double Mean(const quint16* p, size_t n)
{
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += p[i];
    return n ? sum / double(n) : 0.0;
}

TEST_F(WindowPPDock, CopyToOriginalWritesTheFullSizeResultIntoTheSourceOnly)
{
    for (const bool bPreviewSize : {false, true}) {
        SCOPED_TRACE(bPreviewSize);
        CExposureSeries* s = W()->m_pExposureSeries;
        CExposure* photo = s->m_vecExposures[0];
        if (!s->m_pMaster) s->m_pMaster = photo;
        CExposure* dark = AddExposure(3000);
        dark->m_bDark = true, dark->m_bActive = false;
        CExposure* flat = AddExposure(60000);
        flat->m_bFlat = true, flat->m_bActive = false;
        CExposure* synthetic = AddExposure(100);
        synthetic->m_bSynthetic = true;
        const size_t nFull = size_t(s->m_iWidth) * s->m_iHeight * 3;
        const size_t nPreview = size_t(s->m_iPreviewWidth) * s->m_iPreviewHeight * 3;
        const auto darkBefore = Copy(dark->m_pBuffer, nFull), flatBefore = Copy(flat->m_pBuffer, nFull);
        const auto darkPreviewBefore = Copy(dark->m_pPreviewBuffer, nPreview);

        // The dock edits the selected preset's stack, as after a click on its
        // tile: the copy ends by re-applying that preset to the new source.
        W()->m_pPresetsDockWidget->RecalculatePreviews(true);
        CPostProcessing* stack = W()->m_pCurrentPostProcessing;
        ASSERT_NE(stack, nullptr);
        stack->Operators().push_back(flowtest::MakeStack()->Operators()[0]);
        for (SPPOperator& op : stack->Operators()) op.bActive = true;
        UseStack(stack);
        QPushButton* pMode = W()->m_pImagePreview->m_pPreviewModeButton;
        if (pMode->isChecked() != bPreviewSize) QTest::mouseClick(pMode, Qt::LeftButton);
        ASSERT_EQ(CRuntimeState::instance()->m_bPreviewMode.load(), bPreviewSize);

        // The picture the copy takes, seen through the window's own hook.
        std::vector<quint16> taken;
        int takenW = 0, takenH = 0;
        bool bModeWhenTaken = true;
        auto image = D()->m_PPHost.currentImage;
        D()->m_PPHost.currentImage = [&](int* w, int* h) {
            quint16* p = image(w, h);
            takenW = *w, takenH = *h;
            bModeWhenTaken = CRuntimeState::instance()->m_bPreviewMode;
            if (p) taken = Copy(p, size_t(*w) * size_t(*h) * 3);
            return p;
        };
        // The photo's preview pixels go black first: the copy remakes them
        // from the full-size pixels it writes.
        std::fill(photo->m_pPreviewBuffer, photo->m_pPreviewBuffer + nPreview, 0);
        QSignalSpy modeToggles(pMode, &QPushButton::toggled);
        D()->copyToOriginalClicked();
        D()->m_PPHost.currentImage = image;

        EXPECT_FALSE(bModeWhenTaken);
        ASSERT_EQ(takenW, s->m_iWidth);
        ASSERT_EQ(takenH, s->m_iHeight);
        ASSERT_EQ(taken.size(), nFull);
        EXPECT_EQ(std::memcmp(photo->m_pBuffer, taken.data(), nFull * 2), 0);
        EXPECT_GT(Mean(taken.data(), nFull), 1000.0);
        EXPECT_NEAR(Mean(photo->m_pPreviewBuffer, nPreview), Mean(taken.data(), nFull), 0.03 * Mean(taken.data(), nFull));
        // Dark and flat frames keep their pixels, the synthetic one is off.
        EXPECT_EQ(Copy(dark->m_pBuffer, nFull), darkBefore);
        EXPECT_EQ(Copy(flat->m_pBuffer, nFull), flatBefore);
        EXPECT_EQ(Copy(dark->m_pPreviewBuffer, nPreview), darkPreviewBefore);
        EXPECT_TRUE(photo->m_bActive);
        EXPECT_FALSE(synthetic->m_bActive);
        // Every operator is off, on the stack and on the rows.
        for (const SPPOperator& op : stack->Operators()) EXPECT_FALSE(op.bActive);
        for (int i = 0; i < D()->m_pStackList->count(); ++i)
            EXPECT_EQ(D()->m_pStackList->item(i)->checkState(), Qt::Unchecked) << i;
        // Preview-size mode went off for the copy and came back.
        EXPECT_EQ(CRuntimeState::instance()->m_bPreviewMode.load(), bPreviewSize);
        EXPECT_EQ(pMode->isChecked(), bPreviewSize);
        EXPECT_EQ(modeToggles.size(), bPreviewSize ? 2 : 0);

        D()->SetPostProcessing(nullptr);
        W()->m_pCurrentPostProcessing = nullptr;
        for (CExposure* e : {dark, flat, synthetic}) {
            s->m_vecExposures.removeAll(e);
            delete e;
        }
    }
}

TEST_F(WindowPPDock, CopyToOriginalRefusesAResultOfAnotherSize)
{
    CExposureSeries* s = W()->m_pExposureSeries;
    CExposure* photo = s->m_vecExposures[0];
    const size_t nFull = size_t(s->m_iWidth) * s->m_iHeight * 3;
    const auto before = Copy(photo->m_pBuffer, nFull);
    const auto previewBefore = Copy(photo->m_pPreviewBuffer, size_t(s->m_iPreviewWidth) * s->m_iPreviewHeight * 3);
    auto stack = flowtest::MakeStack();
    UseStack(stack.get());
    ASSERT_TRUE(CRuntimeState::instance()->m_bPreviewMode.load());

    // An enlarged result: twice the series' width and height.
    std::vector<quint16> enlarged(nFull * 4, 40000);
    D()->m_PPHost.currentImage = [&](int* w, int* h) {
        *w = 2 * s->m_iWidth, *h = 2 * s->m_iHeight;
        return enlarged.data();
    };
    QSignalSpy recalcs(D(), &Dock::updateCurrentPostProcessing);
    QString log;
    {
        flowtest::StdoutCapture capture;
        D()->copyToOriginalClicked();
        log = capture.Text();
    }
    EXPECT_TRUE(log.contains(QStringLiteral("copyToOriginalClicked: result %1 x %2 differs from the series' full size %3 x %4, nothing copied")
                                 .arg(2 * s->m_iWidth)
                                 .arg(2 * s->m_iHeight)
                                 .arg(s->m_iWidth)
                                 .arg(s->m_iHeight)))
        << log.toStdString();
    EXPECT_EQ(Copy(photo->m_pBuffer, nFull), before);
    EXPECT_EQ(Copy(photo->m_pPreviewBuffer, previewBefore.size()), previewBefore);
    EXPECT_TRUE(stack->Operators()[0].bActive);
    EXPECT_EQ(D()->m_pStackList->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(recalcs.size(), 0);
    EXPECT_TRUE(CRuntimeState::instance()->m_bPreviewMode.load());
    EXPECT_TRUE(W()->m_pImagePreview->m_pPreviewModeButton->isChecked());
}

TEST_F(WindowPPDock, SweepValueIsPaintedOnThePreviewAndTheUseIsCounted)
{
    // The imported add-on's operator is on the dock after the restart.
    int iOp = -1;
    for (int i = 0; i < D()->m_vecOperatorItems.size(); ++i)
        if (D()->m_vecOperatorItems[i]->text() == QStringLiteral("Leinwand")) iOp = i;
    ASSERT_GE(iOp, 0);
    CPostProcessing stack;
    SPPOperator op = D()->m_vecOperators[size_t(iOp)];
    op.bActive = true;
    SPPParameter p;
    p.eType = eSLIDER;
    p.pfValues[0] = 0.25f;
    op.Parameters.push_back(p);
    stack.Operators().push_back(op);
    UseStack(&stack);
    const SPPOperatorPage& page = *D()->m_vecPages[size_t(iOp)];
    ASSERT_EQ(page.textureButtons.size(), 1);
    QPushButton* pButton = page.textureButtons[0];

    _QPreviewLabel* pLabel = W()->m_pImagePreview->GetLabel();
    const int32_t* pUsed = W()->m_pHDRStatistic->Counter(QStringLiteral("m_iAnimModeUsed"));
    const int32_t usedBefore = pUsed ? *pUsed : 0;

    // Midway the preview label carries the value and paints it.
    QString midText;
    QImage midPicture;
    int n = 0;
    const auto c = QObject::connect(D(), &Dock::updateCurrentPostProcessing, [&] {
        if (++n != 10) return;
        midText = pLabel->m_strInfoText;
        midPicture = pLabel->grab().toImage();
    });
    QObject::disconnect(pButton, &QPushButton::clicked, D(), &Dock::textureButtonPressed);
    QObject::connect(pButton, &QPushButton::clicked, D(), &Dock::sliderButtonPressed);
    D()->m_pExpertButton->click();
    pButton->click();
    QObject::disconnect(c);
    QObject::disconnect(pButton, &QPushButton::clicked, D(), &Dock::sliderButtonPressed);
    QObject::connect(pButton, &QPushButton::clicked, D(), &Dock::textureButtonPressed);

    ASSERT_GE(n, 10);
    EXPECT_TRUE(midText.startsWith(QStringLiteral("Gewebe "))) << midText.toStdString();
    EXPECT_TRUE(midText.endsWith(QStringLiteral(" %"))) << midText.toStdString();
    EXPECT_TRUE(pLabel->m_strInfoText.isEmpty());
    const QImage after = pLabel->grab().toImage();
    EXPECT_EQ(after.size(), midPicture.size());
    EXPECT_NE(after, midPicture);  // the kernels are skipped: only the text differs
    testutil::SaveScreen(midPicture, QStringLiteral("pp_sweep_preview"));

    ASSERT_NE(W()->m_pHDRStatistic->Counter(QStringLiteral("m_iAnimModeUsed")), nullptr);
    EXPECT_EQ(*W()->m_pHDRStatistic->Counter(QStringLiteral("m_iAnimModeUsed")), usedBefore + 1);

    // The new-result bookkeeping the sweep asks for at its start.
    W()->saveProjectAct->setEnabled(false);
    const int resultsBefore = W()->m_pImagePreview->ChangedResults();
    ASSERT_TRUE(D()->m_PPHost.newResult);
    D()->m_PPHost.newResult();
    EXPECT_EQ(W()->m_pImagePreview->ChangedResults(), resultsBefore + 1);
    EXPECT_TRUE(W()->saveProjectAct->isEnabled());
    W()->m_pCurrentPostProcessing = nullptr;
    D()->SetPostProcessing(nullptr);
}

}  // namespace

}  // namespace window_ppdock_test
