// The painter's colour wheel (smooth and in steps) and the gradient dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/modalseam.h"
#include "gui/selectivepainting/sepawheel.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/selectivepainting/sepa_test_util.h"

namespace sepa_wheel_test {

namespace {

// The wheel's label drawn at s x s.
void DrawAt(CSePa_ColorWheel& wheel, int s)
{
    wheel.GetLabel()->resize(s, s);
    wheel.GetLabel()->CreateImage();
}

TEST(SePaColorWheel, RadiusCentreAndTransparentOutside)
{
    CSePa_ColorWheel wheel(nullptr);
    DrawAt(wheel, 100);
    CSePa_ColorWheelLabel* label = wheel.GetLabel();
    EXPECT_EQ(label->GetRadius(), 34);
    EXPECT_EQ(label->GetCenter(), QPoint(50, 50));
    for (int i = 0; i < 2; ++i) {
        const QImage& img = label->GetImage(i);
        ASSERT_EQ(img.size(), QSize(100, 100));
        EXPECT_EQ(QColor::fromRgba(img.pixel(50, 50)), QColor(255, 255, 255)) << i;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const double d = std::hypot(x - 50.0, y - 50.0);
                if (d > 34.0) {
                    ASSERT_EQ(qAlpha(img.pixel(x, y)), 0) << i << " " << x << "," << y;
                }
                if (d < 33.0) {
                    ASSERT_EQ(qAlpha(img.pixel(x, y)), 255) << i << " " << x << "," << y;
                }
            }
    }
    // The rim is pure hue: one channel 255 and one 0.
    const QColor rim = QColor::fromRgba(label->GetImage(0).pixel(50, 17));
    EXPECT_EQ(std::max({rim.red(), rim.green(), rim.blue()}), 255);
    EXPECT_LE(std::min({rim.red(), rim.green(), rim.blue()}), 10);
    // No area: the invalid-parameter exception, caught by the update entry.
    label->setMinimumSize(0, 0);
    label->resize(0, 0);
    EXPECT_THROW(label->CreateImage(), Helper::CExceptionInvalidParameter);
    EXPECT_NO_THROW(label->UpdateImage());
    EXPECT_EQ(label->GetImage(0).size(), QSize(100, 100));
}

TEST(SePaColorWheel, GratingHasThirtySectorsAndSixRings)
{
    CSePa_ColorWheel wheel(nullptr);
    DrawAt(wheel, 200);
    const QImage& img = wheel.GetLabel()->GetImage(1);
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0) colours.insert(img.pixel(x, y));
    // Five rings of 30 hues each, and the white centre ring.
    EXPECT_EQ(colours.size(), 30 * 5 + 1);

    // A colour is marked at the mean of all pixels of the best distance.
    QCheckBox* grating = wheel.GetGratingBox();
    grating->setChecked(true);
    ASSERT_EQ(wheel.GetGrating(), 1);
    const QColor c(200, 40, 40);
    wheel.SetColor(c);
    const QColor sat(255, 51, 51);
    uint best = UINT_MAX;
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 0) continue;
            const uint d = uint(std::abs(qRed(p) - sat.red()) + std::abs(qGreen(p) - sat.green()) +
                                std::abs(qBlue(p) - sat.blue()));
            if (d < best) {
                best = d;
                sx = sy = n = 0;
            }
            if (d == best) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    ASSERT_GT(n, 1);
    EXPECT_EQ(wheel.GetLabel()->GetCurrentColorPos(), QPoint(int(std::lround(sx / n)), int(std::lround(sy / n))));
}

TEST(SePaColorWheel, WhiteAtTheCentreBlackNotSearchedAndAClickPicks)
{
    CSePa_ColorWheel wheel(nullptr);
    wheel.resize(420, 460);
    wheel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wheel, testutil::kPatienceMs));
    CSePa_ColorWheelLabel* label = wheel.GetLabel();
    ASSERT_EQ(label->width(), label->height());
    wheel.SetColor(Qt::white);
    EXPECT_EQ(label->GetCurrentColorPos(), label->GetCenter());
    wheel.SetColor(QColor(0, 0, 0));
    EXPECT_EQ(label->GetCurrentColorPos(), QPoint(0, 0));
    wheel.SetColor(QColor(0, 0, 255));
    const QPoint blue = label->GetCurrentColorPos();
    EXPECT_NE(blue, QPoint(0, 0));
    EXPECT_GT(std::hypot(blue.x() - label->GetCenter().x(), blue.y() - label->GetCenter().y()),
              label->GetRadius() * 0.9);
    testutil::SaveScreen(&wheel, "selpaint_colour_wheel");

    // A click reports the colour under the cursor with the caller's index.
    wheel.SetIndex(3);
    QSignalSpy select(&wheel, &CSePa_ColorWheel::SigColorSelect);
    QSignalSpy close(&wheel, &CSePa_ColorWheel::SigClose);
    QTest::mouseClick(label, Qt::LeftButton, {}, blue);
    ASSERT_EQ(select.size(), 1);
    EXPECT_EQ(select.at(0).at(0).toInt(), 3);
    const QColor picked = select.at(0).at(1).value<QColor>();
    EXPECT_GT(picked.blue(), 200);
    EXPECT_LT(picked.red(), 60);
    EXPECT_EQ(close.size(), 1);
    // Outside the wheel nothing is picked.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(select.size(), 1);
}

TEST(SePaGradientDialog, AnItemAcceptsWithItsNumberAndTheContainerRefusesOthers)
{
    auto previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unanswered"; });
    CGradientDialog dialog(nullptr);
    for (int n : {1, 7, 56}) {
        GUI::PushModalAnswer([n](GUI::SModalRequest& r) {
            auto* d = static_cast<CGradientDialog*>(r.m_pDialog);
            if (n == 7) {
                d->show();
                testutil::SaveScreen(d, "selpaint_gradient_dialog");
            }
            QTest::mouseClick(d->GetItemButton(n), Qt::LeftButton);
        });
        EXPECT_EQ(dialog.Show(), GUI::CDialog::eACCEPTED);
        EXPECT_EQ(dialog.GetGradient(), n);
    }
    EXPECT_EQ(dialog.GetItemButton(57), nullptr);
    // Cancel keeps the last choice.
    GUI::PushModalAnswer([](GUI::SModalRequest& r) {
        QTest::mouseClick(testutil::FindButton(r.m_pDialog, QStringLiteral("Abbrechen")), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.Show(), GUI::CDialog::eREJECTED);
    EXPECT_EQ(dialog.GetGradient(), 56);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    GUI::SetModalAnswerMode(std::move(previous));

    // 0 and 57 pass the dialog but not the container.
    MP_UI_Init("", 2, 1920, 1080);
    {
        sepatest::Owner owner;
        owner.SetPhoto(sepatest::PhotoPath(2), 120, 90);
        ASSERT_TRUE(owner.m_Painter.Start());
        owner.m_Container.OnSelectMask(CSePa_MaskDescription(0, 2));
        for (int n : {0, 57}) {
            dialog.OnItem(n);
            EXPECT_EQ(dialog.GetGradient(), n);
            EXPECT_FALSE(owner.m_Container.AddGradientToSelectedMask(dialog.GetGradient())) << n;
        }
        EXPECT_EQ(owner.m_iGradientCalls, 0);
        EXPECT_TRUE(owner.m_Container.AddGradientToSelectedMask(5));
    }
    MP_UI_Exit();
}

}  // namespace

}  // namespace sepa_wheel_test
