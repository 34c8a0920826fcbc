// The texture row of an add-on operator in the post-processing dock: the
// texture selector's choice and the real-time sweep of the row's slider,
// with what reaches the stack, the engine and the main window's side.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/tools/toolwindows.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"

namespace ppsweep_test {

namespace {

using Dock = HDRPostProcessingDockWidget;

// An add-on operator whose first row is a texture slider; a second
// operator's wide texture range lets a sweep show its path finely.
const char* const kAddon = R"(<?xml version="1.0" encoding="UTF-8"?>
<operators>
  <operator visible="1" version="2" name="Papierstruktur" kernel="MP_calcPixelKirlian" type="artistic" pano="1">
    <slider visible="1" version="1" hastexture="1" name="Papier" unit=" Nr" min="1100" max="1107" default="0.0"/>
    <slider visible="1" version="1" name="Staerke" min="0" max="100" default="0.5"/>
  </operator>
  <operator visible="1" version="2" name="Leinwand" kernel="MP_calcPixelStars" type="artistic" pano="1">
    <slider visible="1" version="1" hastexture="1" name="Gewebe" unit=" %" min="0" max="1000" default="0.25"/>
  </operator>
</operators>
)";

class ModalAnswers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest& r) {
            ADD_FAILURE() << "unanswered modal request" << (r.m_pDialog ? " " + r.m_pDialog->windowTitle().toStdString() : "");
        });
    }
    void TearDown() override
    {
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << "a queued answer was never used";
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
    }
    GUI::UnansweredHandler m_previous;
};
class PPTexture : public ModalAnswers
{
};
class PPSweep : public ModalAnswers
{
};

// The dock built with the add-on lying where the importer puts it: the
// operator file in the settings folder's Addons/xml and the add-on's slot
// marked loaded, as the start-up check leaves it.
struct AddonDock
{
    std::unique_ptr<HDRMainWindowBase> window;
    std::unique_ptr<Dock> dock;
    CPostProcessing stack;
    std::unique_ptr<QSignalSpy> recalcs;
    bool bPreviewSize = true;
    int toggles = 0, used = 0, newResults = 0;

    AddonDock()
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        window = std::make_unique<HDRMainWindowBase>();
        const QString folder = window->GetSettingsFolder() + "Addons/xml/";
        QDir().mkpath(folder);
        QFile f(folder + "papier.xml");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kAddon);
        f.close();
        window->m_aAddonInfo[0].m_strPPXml = QStringLiteral("papier.xml");
        window->m_aAddonInfo[0].m_bLoaded = true;
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), window.get());
        recalcs = std::make_unique<QSignalSpy>(dock.get(), &Dock::updateCurrentPostProcessing);
        dock->m_PPHost.previewSize = [this] { return bPreviewSize; };
        dock->m_PPHost.togglePreviewMode = [this] { bPreviewSize = !bPreviewSize, ++toggles; };
        dock->m_PPHost.sweepUsed = [this] { ++used; };
        dock->m_PPHost.newResult = [this] { ++newResults; };
    }
    ~AddonDock()
    {
        dock.reset();
        QDir(window->GetSettingsFolder() + "Addons").removeRecursively();
        window.reset();
        MP_ClearTextureSlots();
        MP_UI_SetCancelRequest(0);
        MP_UI_Exit();
    }
    int Op(const QString& name) const
    {
        for (int i = 0; i < dock->m_vecOperatorItems.size(); ++i)
            if (dock->m_vecOperatorItems[i]->text() == name) return i;
        return -1;
    }
    // The operator as a preset carries it: one slider value per slider.
    void Use(const QString& name)
    {
        const int i = Op(name);
        ASSERT_GE(i, 0) << name.toStdString();
        SPPOperator op = dock->m_vecOperators[size_t(i)];
        op.bActive = true;
        for (HDRSlider* s : dock->m_vecPages[size_t(i)]->sliders) {
            SPPParameter p;
            p.eType = eSLIDER;
            p.pfValues[0] = s->GetDefaultValueRelative();
            op.Parameters.push_back(p);
        }
        stack.Operators().push_back(op);
        dock->SetPostProcessing(&stack);
        window->show();
        dock->resize(420, 1000);
        dock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), testutil::kPatienceMs));
        QTest::mouseClick(dock->m_pExpertButton, Qt::LeftButton);
    }
    const SPPOperatorPage& Page() const { return *dock->m_vecPages[size_t(dock->PageOfRow(0))]; }
    QPushButton* TextureButton() const { return Page().textureButtons.value(0); }
    HDRSlider* Slider() const { return Page().sliders.value(0); }
    float Stored() const { return stack.Operators()[0].Parameters[0].pfValues[0]; }
};

// Fills the slots with small pictures the selector can show.
void FillTextures(int first, int last)
{
    for (int s = first; s <= last; ++s) {
        ASSERT_EQ(MP_AllocTextureSlot(s, 16, 16, 6, 0), MP_SUCCESS);
        auto* d = static_cast<uint16_t*>(MP_GetTextureSlotData(s));
        for (int i = 0; i < 16 * 16 * 3; ++i) d[i] = uint16_t((i * 97 + s * 4001) & 0xFFFF);
    }
}

TEST_F(PPTexture, ChosenTextureReachesTheSliderAndTheStack)
{
    AddonDock a;
    a.Use("Papierstruktur");
    ASSERT_NE(a.TextureButton(), nullptr);
    ASSERT_TRUE(a.TextureButton()->isVisible());
    FillTextures(1100, 1107);

    struct
    {
        const char* name;
        int click;  // slot clicked in the selector; -1 closes it
        int value;  // the slider's value afterwards
    } const cases[] = {{"choose 1103", 1103, 1103}, {"choose 1107", 1107, 1107}, {"close keeps", -1, 1107}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = a.recalcs->size();
        int shownValue = -1;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* sel = qobject_cast<CTextureSelector*>(r.m_pDialog);
            ASSERT_NE(sel, nullptr);
            shownValue = sel->m_iValue;
            if (c.click < 0) {
                r.m_pDialog->reject();
                return;
            }
            auto* b = sel->m_pButtonGroup->button(c.click);
            ASSERT_NE(b, nullptr);
            ASSERT_TRUE(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        });
        const int old = a.Slider()->GetValue();
        QTest::mouseClick(a.TextureButton(), Qt::LeftButton);
        EXPECT_EQ(shownValue, old);  // the selector opens on the slider's texture
        EXPECT_EQ(a.Slider()->GetValue(), c.value);
        EXPECT_NEAR(a.Stored(), float(c.value - 1100) / 7.0f, 1e-6f);
        // The row is checked: every choice recalculates, a new texture also
        // marks the stack changed.
        EXPECT_EQ(a.recalcs->size(), before + 1);
        EXPECT_EQ(a.stack.m_bModified, c.value != old);
        a.stack.m_bModified = false;
    }
}

// Triangle path of the sweep: up to the end of the range, down to its
// start and back to where it began.
float Triangle(float t) { return t <= 1.0f ? t : t <= 2.0f ? 2.0f - t : t - 2.0f; }

// What the window's side sees at each recalculation of a sweep.
struct SweepLog
{
    std::vector<float> stored, factor, exponent;
    std::vector<int> anim, step;
    QStringList infos;
};

SweepLog RunSweep(AddonDock& a, std::function<void(int)> onRecalc = {})
{
    SweepLog log;
    a.dock->m_PPHost.infoText = [&](const QString& s) { log.infos << s; };
    const QMetaObject::Connection c = QObject::connect(a.dock.get(), &Dock::updateCurrentPostProcessing, [&] {
        log.stored.push_back(a.Stored());
        log.factor.push_back(MP_UI_GetGlobalLoopstepFactor());
        log.exponent.push_back(MP_UI_GetKernelExponent());
        log.anim.push_back(MP_UI_GetAnimMode());
        log.step.push_back(a.dock->m_iSweepSteps);
        if (onRecalc) onRecalc(int(log.stored.size()));
    });
    // No button is connected to the sweep: the texture button starts it here.
    const QMetaObject::Connection b =
        QObject::connect(a.TextureButton(), &QPushButton::clicked, a.dock.get(), &Dock::sliderButtonPressed);
    QObject::disconnect(a.TextureButton(), &QPushButton::clicked, a.dock.get(), &Dock::textureButtonPressed);
    QTest::mouseClick(a.TextureButton(), Qt::LeftButton);
    QObject::disconnect(b);
    QObject::disconnect(c);
    QObject::connect(a.TextureButton(), &QPushButton::clicked, a.dock.get(), &Dock::textureButtonPressed);
    return log;
}

TEST_F(PPSweep, SweepsTheRangeOnceWithFastEngineSettingsAndRestoresThem)
{
    struct
    {
        float exponent, during;
    } const cases[] = {{2.0f, 3.5f}, {4.0f, 4.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exponent);
        AddonDock a;
        a.Use("Leinwand");
        MP_UI_SetGlobalLoopstepFactor(0.65f);
        MP_UI_SetKernelExponent(c.exponent);
        MP_UI_SetCancelRequest(1);  // left over from before: the sweep clears it
        const float s0 = a.Slider()->GetValueRelative();
        ASSERT_NEAR(s0, 0.25f, 0.002f);

        const SweepLog log = RunSweep(a);
        // A slow recalculation (a busy machine) lets the next steps go without
        // one, so each stored value is checked at the step that showed it.
        ASSERT_GE(log.stored.size(), 2u);
        EXPECT_EQ(log.step.front(), 1);
        EXPECT_EQ(log.step.back(), 1500);
        EXPECT_EQ(a.dock->m_iSweepRecalcs, int(log.stored.size()));
        for (size_t k = 0; k + 1 < log.stored.size(); ++k) {
            if (k > 0) {
                ASSERT_GT(log.step[k], log.step[k - 1]) << k;
            }
            const float want = Triangle(s0 + float(log.step[k]) / 750.0f);
            ASSERT_NEAR(log.stored[k], want, 0.0025f) << k;
            ASSERT_FLOAT_EQ(log.factor[k], 0.45f) << k;
            ASSERT_FLOAT_EQ(log.exponent[k], c.during) << k;
            ASSERT_EQ(log.anim[k], 1) << k;
        }
        // The last step shows the start value with the engine settings back.
        EXPECT_FLOAT_EQ(log.stored.back(), s0);
        EXPECT_FLOAT_EQ(log.factor.back(), 0.65f);
        EXPECT_FLOAT_EQ(log.exponent.back(), c.exponent);
        EXPECT_EQ(log.anim.back(), 0);
        EXPECT_FLOAT_EQ(a.Slider()->GetValueRelative(), s0);
        EXPECT_FLOAT_EQ(MP_UI_GetGlobalLoopstepFactor(), 0.65f);
        EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), c.exponent);
        EXPECT_EQ(MP_UI_GetAnimMode(), 0);
        // Each recalculation shows the slider's value; the text goes at the end.
        ASSERT_EQ(log.infos.size(), qsizetype(log.stored.size()) + 1);
        EXPECT_EQ(log.infos[0], QStringLiteral("Gewebe 251 %"));
        EXPECT_EQ(log.infos[log.infos.size() - 2], QStringLiteral("Gewebe 250 %"));
        EXPECT_EQ(log.infos.back(), QString());
        EXPECT_TRUE(a.stack.m_bModified);
        EXPECT_EQ(a.used, 1);
        EXPECT_EQ(a.newResults, 1);
    }
}

TEST_F(PPSweep, EngineCancelEndsTheSweepWhereItIs)
{
    AddonDock a;
    a.Use("Leinwand");
    MP_UI_SetGlobalLoopstepFactor(0.65f);
    MP_UI_SetKernelExponent(2.0f);
    const float s0 = a.Slider()->GetValueRelative();
    // The Escape key sets the engine's cancel request while the sweep runs.
    const SweepLog log = RunSweep(a, [](int n) {
        if (n == 100) MP_UI_SetCancelRequest(1);
    });
    ASSERT_EQ(log.stored.size(), 101u);
    const float where = Triangle(s0 + 101.0f / 750.0f);
    EXPECT_NEAR(log.stored.back(), where, 0.0025f);
    EXPECT_NEAR(a.Slider()->GetValueRelative(), where, 0.0025f);  // not put back
    EXPECT_FLOAT_EQ(log.factor.back(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalLoopstepFactor(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 2.0f);
    EXPECT_EQ(MP_UI_GetAnimMode(), 0);
}

TEST_F(PPSweep, SlowRecalculationsAreSkippedButTheLastStepRecalculates)
{
    AddonDock a;
    a.Use("Leinwand");
    const float s0 = a.Slider()->GetValueRelative();
    // Each recalculation takes at least 8 ms: the two steps after it pay
    // 3.5 ms each and only the third may recalculate again.
    const SweepLog log = RunSweep(a, [](int) { QThread::msleep(8); });
    EXPECT_LE(log.stored.size(), 501u);
    EXPECT_GE(log.stored.size(), 2u);
    EXPECT_FLOAT_EQ(log.stored.back(), s0);
    EXPECT_EQ(log.anim.back(), 0);
}

TEST_F(PPSweep, OutsidePreviewSizeModeItAsksFirst)
{
    for (const char* answer : {"Nein", "Ja"}) {
        SCOPED_TRACE(answer);
        AddonDock a;
        a.Use("Leinwand");
        a.bPreviewSize = false;
        QString title;
        GUI::PushModalAnswer(testutil::ClickButton(QString::fromUtf8(answer), &title));
        const SweepLog log = RunSweep(a);
        EXPECT_EQ(title, QStringLiteral("Titel Echtzeit-Wiedergabe"));
        const bool yes = QString::fromUtf8(answer) == QStringLiteral("Ja");
        // A busy machine may skip recalculations, never steps.
        EXPECT_EQ(log.stored.empty(), !yes);
        if (yes) {
            EXPECT_EQ(log.step.back(), 1500);
        }
        // "Ja" switches preview-size mode on for the sweep and leaves it on.
        EXPECT_EQ(a.bPreviewSize, yes);
        EXPECT_EQ(a.toggles, yes ? 1 : 0);
        EXPECT_EQ(a.used, yes ? 1 : 0);
        EXPECT_EQ(MP_UI_GetAnimMode(), 0);
    }
}

}  // namespace

}  // namespace ppsweep_test
