// Checked boxes in the interface styles of the real window: in each of the
// eight styles of the style menu (and a colour picked for the free style) a
// checked box shows a tick that stands out from the box, an unchecked one
// shows none; the options window in the default and the light style.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/tools/styleselectwindow.h"
#include "tests/common/gui_test_util.h"

namespace window_style_test {

namespace {

// What the inside of a box shows: its fill (the most frequent colour), how
// many pixels stand out from the fill by 3:1 or more, and the best contrast.
struct SBoxLook
{
    QRgb m_Fill = 0;
    int m_iMarkPixels = 0;
    double m_dBestContrast = 1.0;
};

SBoxLook LookInside(const QImage& image, const QRect& box)
{
    // Two pixels in: the border stays out.
    const QRect inner = box.adjusted(2, 2, -2, -2).intersected(image.rect());
    SBoxLook look;
    QHash<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) ++counts[image.pixel(x, y) & 0xffffff];
    int best = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > best) {
            best = it.value();
            look.m_Fill = it.key();
        }
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const double c = testutil::ContrastRatio(image.pixel(x, y), look.m_Fill);
            look.m_dBestContrast = std::max(look.m_dBestContrast, c);
            if (c >= 3.0) ++look.m_iMarkPixels;
        }
    return look;
}

QRect CheckBoxIndicator(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

// The box of a menu entry: what differs from the entry's background in the
// strip left of its text.
QRect MenuIndicator(const QImage& image, const QMenu& menu, QAction* action)
{
    const QRect row = menu.actionGeometry(action);
    const QRect strip(row.left(), row.top(), 24, row.height());
    const QRgb background = image.pixel(strip.topLeft());
    QRect found;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (image.pixel(x, y) != background) found |= QRect(x, y, 1, 1);
    return found;
}

// A checked box shows a plain mark; an unchecked one shows nothing.
void ExpectPlainTick(const SBoxLook& checked, const SBoxLook& unchecked, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_GE(checked.m_dBestContrast, 3.0);
    EXPECT_GE(checked.m_iMarkPixels, 8) << "a tick, not a speck";
    EXPECT_EQ(unchecked.m_iMarkPixels, 0);
}

QString StyleFile() { return Helper::GetUserFolder() + QStringLiteral("stylecode.ini"); }

class WindowStyleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        // The first start: the free style with its default colour.
        QFile::remove(StyleFile());
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        m_pWindow->resize(1400, 900);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }
    void TearDown() override
    {
        m_pWindow.reset();
        QFile::remove(StyleFile());
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    // Chooses a style the way the style menu does.
    void ChooseStyle(int index)
    {
        QAction* action = m_pWindow->m_apStyleActions[index];
        ASSERT_NE(action, nullptr);
        action->trigger();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
};

// Boxes and menu entries of the window's sheet, each style: the tick is there
// and stands out.
TEST_F(WindowStyleTest, CheckedBoxesShowATickInEveryStyle)
{
    // A panel of the window: it takes the window's sheet as every child does.
    QWidget panel(m_pWindow.get(), Qt::Window);
    auto* layout = new QVBoxLayout(&panel);
    auto* off = new QCheckBox(QStringLiteral("Tooltips anzeigen"), &panel);
    auto* on = new QCheckBox(QStringLiteral("Tooltips anzeigen"), &panel);
    on->setChecked(true);
    layout->addWidget(off);
    layout->addWidget(on);
    panel.resize(200, 70);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    QMenu menu(m_pWindow.get());
    QAction* menuOn = menu.addAction(QStringLiteral("Histogramm"));
    menuOn->setCheckable(true);
    menuOn->setChecked(true);
    QAction* menuOff = menu.addAction(QStringLiteral("Timeline"));
    menuOff->setCheckable(true);

    QImage sheet(9 * 210, 160, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    struct Style {
        int m_iAction;  // in the style menu; -1: the first start
        const char* m_pName;
    } styles[] = {{-1, "free"}, {0, "1"}, {1, "2"}, {2, "3"}, {3, "4 (light)"}, {4, "5"}, {5, "6"}, {6, "7"}, {7, "free, picked"}};
    int column = 0;
    for (const Style& s : styles) {
        SCOPED_TRACE(s.m_pName);
        if (s.m_iAction == 7) {
            // The free style with a vivid colour picked in the colour field.
            GUI::PushModalAnswer([](GUI::SModalRequest& r) {
                auto* w = qobject_cast<HDRStyleSelectWindow*>(r.m_pDialog);
                ASSERT_NE(w, nullptr);
                ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
                const QImage field = w->m_pColorField->grab().toImage();
                QPoint vivid;
                int best = -1;
                for (int y = 0; y < field.height(); y += 2)
                    for (int x = 0; x < field.width(); x += 2) {
                        const QRgb c = field.pixel(x, y);
                        const int green = qGreen(c) - (qRed(c) + qBlue(c)) / 2;
                        if (green > best) {
                            best = green;
                            vivid = QPoint(x, y);
                        }
                    }
                QTest::mouseClick(w->m_pColorField, Qt::LeftButton, {}, vivid);
                QTest::mouseClick(w->m_pConfirmButton, Qt::LeftButton);
            });
        }
        if (s.m_iAction >= 0) ChooseStyle(s.m_iAction);
        const int code = s.m_iAction < 0 || s.m_iAction == 7 ? 99 : s.m_iAction;
        EXPECT_EQ(m_pWindow->m_iStyleCode, code);

        const QImage shot = panel.grab().toImage();
        ExpectPlainTick(LookInside(shot, CheckBoxIndicator(on).translated(on->pos())),
                        LookInside(shot, CheckBoxIndicator(off).translated(off->pos())), "check box");

        menu.popup(m_pWindow->mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QImage menuShot = menu.grab().toImage();
        menu.hide();
        ExpectPlainTick(LookInside(menuShot, MenuIndicator(menuShot, menu, menuOn)),
                        LookInside(menuShot, MenuIndicator(menuShot, menu, menuOff)), "menu entry");

        painter.drawImage(column * 210, 0, shot);
        painter.drawImage(column * 210, 80, menuShot);
        painter.setPen(Qt::white);
        painter.drawText(column * 210 + 4, 155, QString::fromLatin1(s.m_pName));
        ++column;
    }
    painter.end();
    testutil::SaveScreen(sheet.scaled(sheet.size() * 2), QStringLiteral("style_checkboxes_all_styles"));
}

// The options window as the user opens it from the menu, in the default and
// the light style: its check box shows whether it is on.
TEST_F(WindowStyleTest, OptionsWindowShowsItsCheckedBoxesInTheDefaultAndTheLightStyle)
{
    struct Style {
        int m_iAction;
        const char* m_pName;
    } styles[] = {{-1, "options_window_style_free"}, {3, "options_window_style_light"}};
    for (const Style& s : styles) {
        SCOPED_TRACE(s.m_pName);
        if (s.m_iAction >= 0) ChooseStyle(s.m_iAction);
        bool seen = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* w = qobject_cast<HDROptionsWindow*>(r.m_pDialog);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
            seen = true;
            QCheckBox* box = nullptr;
            for (QCheckBox* b : w->m_pTabWidget->currentWidget()->findChildren<QCheckBox*>())
                if (b->isVisible()) {
                    box = b;
                    break;
                }
            ASSERT_NE(box, nullptr);
            const QRect indicator = CheckBoxIndicator(box);
            const auto look = [&] {
                return LookInside(box->grab().toImage(), indicator);
            };
            if (!box->isChecked()) QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
            ASSERT_TRUE(box->isChecked());
            const SBoxLook checked = look();
            testutil::SaveScreen(w, QString::fromLatin1(s.m_pName));
            QTest::mouseClick(box, Qt::LeftButton, {}, indicator.center());
            ASSERT_FALSE(box->isChecked());
            ExpectPlainTick(checked, look(), "options check box");
            // Escape drops the edit.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        m_pWindow->propertiesAct->trigger();
        EXPECT_TRUE(seen);
    }
}

// The reset buttons beside the enlargement panel's headings are inactive
// while the values are the defaults: their icon still reads, in the default
// and the light style, and the materials' one looks as the others do.
TEST_F(WindowStyleTest, InactiveResetIconsOfTheEnlargementPanelReadInEveryStyle)
{
    HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget;
    // Pulled out and tall enough to show both headings.
    dock->setFloating(true);
    dock->resize(360, 1000);
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    struct Style {
        int m_iAction;
        const char* m_pName;
    } styles[] = {{-1, "sr_panel_style_free"}, {3, "sr_panel_style_light"}};
    for (const Style& s : styles) {
        SCOPED_TRACE(s.m_pName);
        if (s.m_iAction >= 0) ChooseStyle(s.m_iAction);
        dock->m_pScrollArea->ensureWidgetVisible(dock->m_pSRMaterialDefaultButton);
        QCoreApplication::processEvents();
        testutil::SaveScreen(dock, QString::fromLatin1(s.m_pName));
        const struct
        {
            QPushButton* m_pButton;
            const char* m_pHeading;
        } buttons[] = {{dock->m_pSRDefaultButton, "quality"}, {dock->m_pSRMaterialDefaultButton, "materials"}};
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.m_pHeading);
            ASSERT_FALSE(b.m_pButton->isEnabled());
            // The icon's pixels against the button's own fill (its most
            // frequent colour): the shape stands out by 3:1 (WCAG for graphics).
            const QImage shot = b.m_pButton->grab().toImage();
            QRect inner = QRect(QPoint(0, 0), b.m_pButton->iconSize());
            inner.moveCenter(shot.rect().center());
            const SBoxLook look = LookInside(shot, inner.adjusted(-2, -2, 2, 2));
            EXPECT_GE(look.m_dBestContrast, 3.0);
            EXPECT_GE(look.m_iMarkPixels, 20) << "a shape, not a speck";
        }
        // No frame of its own: the materials' button is drawn as the quality's.
        EXPECT_EQ(dock->m_pSRMaterialDefaultButton->grab().toImage(), dock->m_pSRDefaultButton->grab().toImage());
    }
}

}  // namespace

}  // namespace window_style_test
