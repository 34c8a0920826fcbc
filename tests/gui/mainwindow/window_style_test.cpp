// Checked boxes in the interface styles of the real window: in each of the
// eight styles of the style menu (and a colour picked for the free style) a
// checked box shows a tick that stands out from the box, an unchecked one
// shows none; the options window in the default and the light style. In the
// light styles every text of the window with a photo open, of its menus and
// of the update box reads as text (4.5:1), and the menu icons stand out (3:1).
// In every style the red and green buttons' texts read on their gradients,
// and so do the texts of the options and about windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/iconfit.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/tools/styleselectwindow.h"
#include "tests/common/test_util.h"
#include "tests/gui/mainwindow/window_flow_test_util.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/quiet_stdout.h"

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

// The most frequent colour of a part of the picture; of colours as frequent,
// the first in the picture's order, so that a reading never depends on a
// hash's order.
QRgb MostFrequent(const QImage& image, const QRect& part)
{
    const QRect r = part.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) & 0xffffff];
    int best = 0;
    for (int n : std::as_const(counts)) best = std::max(best, n);
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (counts.value(image.pixel(x, y) & 0xffffff) == best) return image.pixel(x, y) & 0xffffff;
    return 0;
}

// How a part of the picture stands out from the given fill.
SBoxLook LookAgainst(const QImage& image, const QRect& part, QRgb fill)
{
    const QRect r = part.intersected(image.rect());
    SBoxLook look;
    look.m_Fill = fill;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const double c = testutil::ContrastRatio(image.pixel(x, y), fill);
            look.m_dBestContrast = std::max(look.m_dBestContrast, c);
            if (c >= 3.0) ++look.m_iMarkPixels;
        }
    return look;
}

// The most frequent colour of a button's shot two pixels in from its edges
// but for the icon's place: the fill the icon shows on.
QRgb FillAround(const QImage& shot, const QRect& icon)
{
    QHash<QRgb, int> counts;
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = 2; x < shot.width() - 2; ++x)
            if (!icon.contains(x, y)) ++counts[shot.pixel(x, y) | 0xff000000u];
    QRgb fill = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(fill)) fill = it.key();
    return fill;
}

SBoxLook LookInside(const QImage& image, const QRect& box)
{
    // Two pixels in: the border stays out.
    const QRect inner = box.adjusted(2, 2, -2, -2).intersected(image.rect());
    return LookAgainst(image, inner, MostFrequent(image, inner));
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

// A text as the user reads it: its colour (what the sheet in effect gives
// the palette) on what it is drawn on (the most frequent colour of its place
// on screen).
struct SReading
{
    QString m_strWhat;
    QRgb m_Ink = 0;
    QRgb m_Fill = 0;
    double Contrast() const { return testutil::ContrastRatio(m_Ink, m_Fill); }
};

// Texts are read at 4.5:1; icons stand out by 3:1 with a shape, not a speck.
constexpr double kTextContrast = 4.5;
constexpr int kIconShapePixels = 8;

// The enabled labels, buttons, lists and fields of the window and its
// children that show a text the user sees.
void ReadWidgetTexts(QWidget* root, std::vector<SReading>& readings)
{
    QHash<QWidget*, QImage> shots;  // one grab per window
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || !w->isEnabled() || w->visibleRegion().isEmpty()) continue;
        QString text;
        QPalette::ColorRole ink = w->foregroundRole();
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            auto* tool = qobject_cast<QToolButton*>(w);
            if (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly) text = b->text();
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (!c->isEditable()) text = c->currentText();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            text = e->text();
            ink = QPalette::Text;
        }
        QRect own = w->visibleRegion().boundingRect();
        if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The title, on the box's ground above its frame.
            text = g->title();
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = text;
            option.subControls = QStyle::SC_GroupBoxLabel;
            own = g->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                             QStyle::SC_GroupBoxLabel, g);
        }
        // A page's plain text on its page (its links take a colour of their own).
        if (auto* e = qobject_cast<QTextEdit*>(w)) {
            if (e->toPlainText().trimmed().isEmpty()) continue;
            QWidget* top = w->window();
            if (!shots.contains(top)) shots.insert(top, top->grab().toImage());
            QWidget* page = e->viewport();
            readings.push_back({QStringLiteral("page \"%1\"").arg(e->toPlainText().left(60)),
                                page->palette().color(QPalette::Text).rgb(),
                                MostFrequent(shots[top], page->visibleRegion().boundingRect().translated(
                                                             page->mapTo(top, QPoint(0, 0))))});
            continue;
        }
        // A text that names its own colours is judged by its pixels.
        if (text.trimmed().isEmpty() || text.contains(QStringLiteral("color"), Qt::CaseInsensitive)) continue;
        QWidget* top = w->window();
        if (!shots.contains(top)) shots.insert(top, top->grab().toImage());
        // Inside its frame: a button's border rows can be as many pixels as
        // the two rows of each colour of its gradient.
        QRect place = own.translated(w->mapTo(top, QPoint(0, 0)));
        if (place.width() > 8 && place.height() > 8) place.adjust(2, 2, -2, -2);
        readings.push_back({QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()),
                                                            text.left(60)),
                            w->palette().color(ink).rgb(), MostFrequent(shots[top], place)});
    }
}

// The titles of the menu bar and of the docks the window shows.
void ReadBarAndDockTitles(QMainWindow* window, std::vector<SReading>& readings)
{
    const QImage shot = window->grab().toImage();
    QMenuBar* bar = window->menuBar();
    for (QAction* a : bar->actions())
        if (a->isVisible() && a->isEnabled() && !a->text().isEmpty())
            readings.push_back({QStringLiteral("menu bar \"%1\"").arg(a->text()),
                                bar->palette().color(bar->foregroundRole()).rgb(),
                                MostFrequent(shot, bar->actionGeometry(a).translated(bar->mapTo(window, QPoint())))});
    for (QDockWidget* dock : window->findChildren<QDockWidget*>()) {
        if (!dock->isVisible() || dock->titleBarWidget() || !dock->widget() || dock->windowTitle().isEmpty()) continue;
        const QImage dockShot = dock->window() == window ? shot : dock->window()->grab().toImage();
        const QRect title(dock->mapTo(dock->window(), QPoint(0, 0)), QSize(dock->width(), dock->widget()->y()));
        readings.push_back({QStringLiteral("dock title \"%1\"").arg(dock->windowTitle()),
                            dock->palette().color(QPalette::WindowText).rgb(), MostFrequent(dockShot, title)});
    }
}

// The entries of a menu and of its submenus as the menu shows them: each
// enabled entry's text, and the icon in the strip left of it.
void ReadMenu(QMenu* menu, const QPoint& at, std::vector<SReading>& texts, QStringList& weakIcons, int* pIcons)
{
    menu->popup(at);
    if (!QTest::qWaitForWindowExposed(menu, testutil::kPatienceMs)) {
        ADD_FAILURE() << "menu " << menu->title().toStdString() << " not shown";
        return;
    }
    const QImage shot = menu->grab().toImage();
    const QRgb ink = menu->palette().color(QPalette::WindowText).rgb();
    const QList<QAction*> actions = menu->actions();
    QList<QAction*> submenus;
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled()) continue;
        const QRect row = menu->actionGeometry(a);
        if (row.isEmpty()) continue;
        const QRgb fill = MostFrequent(shot, row);
        const QString what = menu->title() + QStringLiteral(" > ") + a->text();
        if (!a->text().isEmpty()) texts.push_back({QStringLiteral("menu ") + what, ink, fill});
        if (!a->icon().isNull()) {
            ++*pIcons;
            const SBoxLook look = LookAgainst(shot, QRect(row.left(), row.top(), 26, row.height()), fill);
            if (look.m_iMarkPixels < kIconShapePixels)
                weakIcons << QStringLiteral("icon of %1 on #%2")
                                 .arg(what)
                                 .arg(fill & 0xffffff, 6, 16, QLatin1Char('0'));
        }
        if (a->menu()) submenus.push_back(a);
    }
    const QPoint next = menu->pos() + QPoint(menu->width(), 0);
    menu->hide();
    for (QAction* a : submenus) ReadMenu(a->menu(), next, texts, weakIcons, pIcons);
}

// The readings below the text contrast, one line each.
QString Unreadable(const std::vector<SReading>& readings)
{
    QString lines;
    for (const SReading& r : readings)
        if (r.Contrast() < kTextContrast)
            lines += QStringLiteral("%1: #%2 on #%3 = %4\n")
                         .arg(r.m_strWhat)
                         .arg(r.m_Ink & 0xffffff, 6, 16, QLatin1Char('0'))
                         .arg(r.m_Fill & 0xffffff, 6, 16, QLatin1Char('0'))
                         .arg(r.Contrast(), 0, 'f', 2);
    return lines;
}

QString StyleFile() { return Helper::GetUserFolder() + QStringLiteral("stylecode.ini"); }

// A colour of the window's sheet in the style in effect.
QRgb SheetColour(const HDRMainWindow& window, const char* pToken)
{
    return QColor(QLatin1Char('#') + window.PrepareStyleSheet(QString::fromLatin1(pToken))).rgb();
}

// The best contrast of a part's pixels to the given fill.
double BestContrast(const QImage& image, const QRect& part, QRgb fill)
{
    return LookAgainst(image, part, fill).m_dBestContrast;
}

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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    }
    void TearDown() override
    {
        {
            testutil::QuietStdout quiet;
            m_pWindow.reset();
        }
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

    // The free style with the colour of its light or dark colour field that
    // scores highest, picked as the user picks it.
    void ChooseFreeStyle(bool bLight, const std::function<int(QRgb)>& score)
    {
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* w = qobject_cast<HDRStyleSelectWindow*>(r.m_pDialog);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
            if (w->m_pBrightCheckBox->isChecked() != bLight) w->m_pBrightCheckBox->click();
            const QImage field = w->m_pColorField->grab().toImage();
            QPoint chosen;
            int best = std::numeric_limits<int>::min();
            for (int y = 2; y < field.height() - 2; y += 2)
                for (int x = 2; x < field.width() - 2; x += 2) {
                    const int v = score(field.pixel(x, y));
                    if (v > best) {
                        best = v;
                        chosen = QPoint(x, y);
                    }
                }
            QTest::mouseClick(w->m_pColorField, Qt::LeftButton, {}, chosen);
            QTest::mouseClick(w->m_pConfirmButton, Qt::LeftButton);
        });
        ChooseStyle(7);
        ASSERT_EQ(m_pWindow->m_iStyleCode, 99);
        ASSERT_EQ(HDRStyleSelectWindow::IsLightColor(m_pWindow->m_iStyleColor), bLight)
            << std::hex << m_pWindow->m_iStyleColor;
    }
    // The brightest of the light field.
    void ChooseLightFreeStyle() { ChooseFreeStyle(true, [](QRgb c) { return qGray(c); }); }
    // The reddest of the dark field (the red buttons' own hue).
    void ChooseDarkFreeStyle()
    {
        ChooseFreeStyle(false, [](QRgb c) { return qRed(c) - (qGreen(c) + qBlue(c)) / 2; });
    }
    // A real photo opened as the user opens one.
    void OpenPhoto()
    {
        // Loading notes the photo in the user's files: given back after the test.
        m_keeper.emplace();
        QApplication::setActiveWindow(m_pWindow.get());
        {
            testutil::QuietStdout quiet;
            m_pWindow->loadImage(QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"), true);
        }
        ASSERT_NE(m_pWindow->m_pExposureSeries, nullptr);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_oldCurrent;
    std::optional<flowtest::CUserFolderKeeper> m_keeper;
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, testutil::kPatienceMs));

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
                ASSERT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, testutil::kPatienceMs));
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
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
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
            if (!box->isChecked()) testutil::ClickAsUser(box);
            ASSERT_TRUE(box->isChecked());
            const SBoxLook checked = look();
            testutil::SaveScreen(w, QString::fromLatin1(s.m_pName));
            testutil::ClickAsUser(box);
            ASSERT_FALSE(box->isChecked());
            ExpectPlainTick(checked, look(), "options check box");
            // Escape drops the edit.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        m_pWindow->propertiesAct->trigger();
        EXPECT_TRUE(seen);
    }
}

// The red and green buttons (cancel and confirm in every dialog) in each
// style of the style menu and a light and a dark free colour: their text
// reads as text on every row of their gradient.
TEST_F(WindowStyleTest, RedAndGreenButtonTextsReadInEveryStyle)
{
    QWidget panel(m_pWindow.get(), Qt::Window);
    auto* layout = new QVBoxLayout(&panel);
    auto* red = new QPushButton(QStringLiteral("Abbrechen"), &panel);
    auto* green = new QPushButton(QStringLiteral("Übernehmen"), &panel);
    layout->addWidget(red);
    layout->addWidget(green);
    panel.resize(160, 90);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel, testutil::kPatienceMs));
    const struct
    {
        const char* m_pName;
        std::function<void()> m_Choose;
    } styles[] = {{"free (first start)", [] {}},
                  {"1", [this] { ChooseStyle(0); }},
                  {"2", [this] { ChooseStyle(1); }},
                  {"3", [this] { ChooseStyle(2); }},
                  {"4 (light)", [this] { ChooseStyle(3); }},
                  {"5", [this] { ChooseStyle(4); }},
                  {"6", [this] { ChooseStyle(5); }},
                  {"7", [this] { ChooseStyle(6); }},
                  {"free, light colour", [this] { ChooseLightFreeStyle(); }},
                  {"free, dark colour", [this] { ChooseDarkFreeStyle(); }}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.m_pName);
        style.m_Choose();
        if (HasFatalFailure()) return;
        m_pWindow->SetRedButtonStyle(red);
        m_pWindow->SetGreenButtonStyle(green);
        QCoreApplication::processEvents();
        for (QPushButton* b : {red, green}) {
            const QImage shot = b->grab().toImage();
            const QRgb ink = b->palette().color(b->foregroundRole()).rgb();
            // Each row of the fill, left of the text and inside the border.
            double dWorst = 100.0;
            QRgb worstFill = 0;
            for (int y = 2; y < shot.height() - 2; ++y) {
                const QRgb fill = shot.pixel(3, y);
                if (testutil::ContrastRatio(ink, fill) < dWorst) {
                    dWorst = testutil::ContrastRatio(ink, fill);
                    worstFill = fill;
                }
            }
            std::cout << "[ ratio    ] " << style.m_pName << " " << b->text().toStdString() << ": "
                      << QStringLiteral("#%1 on #%2 = %3")
                             .arg(ink & 0xffffff, 6, 16, QLatin1Char('0'))
                             .arg(worstFill & 0xffffff, 6, 16, QLatin1Char('0'))
                             .arg(dWorst, 0, 'f', 2)
                             .toStdString()
                      << std::endl;
            EXPECT_GE(dWorst, kTextContrast) << b->text().toStdString() << ": #" << std::hex << (ink & 0xffffff)
                                             << " on #" << (worstFill & 0xffffff);
            // Still red or green: the hue says what the button does.
            const QColor middle(shot.pixel(3, shot.height() / 2));
            if (b == red) {
                EXPECT_GT(middle.red(), middle.green() + 16) << "red";
            } else {
                EXPECT_GT(middle.green(), middle.red() + 16) << "green";
            }
        }
    }
}

// The options window (with an edit, so its green button is active) and the
// about window, as the user opens them after choosing a style: every text
// reads as text, also on the red and green buttons of the options window,
// which was built in the style of the start.
TEST_F(WindowStyleTest, TextsOfTheOptionsAndAboutWindowsReadInEveryStyle)
{
    const struct
    {
        const char* m_pName;
        const char* m_pScreen;  // a picture of the options window
        std::function<void()> m_Choose;
    } styles[] = {{"dark (first start)", "options_window_buttons_dark", [] {}},
                  {"1", nullptr, [this] { ChooseStyle(0); }},
                  {"4 (light)", "options_window_buttons_light", [this] { ChooseStyle(3); }},
                  {"free, light colour", nullptr, [this] { ChooseLightFreeStyle(); }},
                  {"free, dark colour", nullptr, [this] { ChooseDarkFreeStyle(); }}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.m_pName);
        style.m_Choose();
        if (HasFatalFailure()) return;
        QCoreApplication::processEvents();

        std::vector<SReading> options, about;
        bool bOptionsSeen = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* w = qobject_cast<HDROptionsWindow*>(r.m_pDialog);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
            bOptionsSeen = true;
            QCheckBox* box = nullptr;
            for (QCheckBox* b : w->m_pTabWidget->currentWidget()->findChildren<QCheckBox*>())
                if (b->isVisible() && b->isEnabled()) {
                    box = b;
                    break;
                }
            ASSERT_NE(box, nullptr);
            box->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(w->m_pApplyButton->isEnabled());
            // Its red and green buttons look as those of a dialog built now.
            QPushButton red, green;
            m_pWindow->SetRedButtonStyle(&red);
            m_pWindow->SetGreenButtonStyle(&green);
            EXPECT_EQ(w->m_pCancelButton->styleSheet(), red.styleSheet()) << "the red button of the style in effect";
            EXPECT_EQ(w->m_pApplyButton->styleSheet(), green.styleSheet()) << "the green button of the style in effect";
            ReadWidgetTexts(w, options);
            if (style.m_pScreen) testutil::SaveScreen(w, QString::fromLatin1(style.m_pScreen));
            // Escape drops the edit.
            QTest::keyClick(w, Qt::Key_Escape);
        });
        m_pWindow->propertiesAct->trigger();
        EXPECT_TRUE(bOptionsSeen);

        bool bAboutSeen = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            ASSERT_NE(r.m_pDialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(r.m_pDialog, testutil::kPatienceMs));
            bAboutSeen = true;
            ReadWidgetTexts(r.m_pDialog, about);
            r.m_pDialog->reject();
        });
        m_pWindow->aboutAct->trigger();
        EXPECT_TRUE(bAboutSeen);

        // Enough was read to mean something: the buttons at least.
        const auto read = [&](const char* text) {
            return std::count_if(options.begin(), options.end(), [&](const SReading& r) {
                return r.m_strWhat.contains(QString::fromUtf8(text));
            });
        };
        EXPECT_EQ(read("\"Abbrechen\""), 1);
        EXPECT_EQ(read("\"Übernehmen\""), 1);
        EXPECT_GE(options.size(), 10u);
        EXPECT_GE(about.size(), 2u);
        EXPECT_TRUE(Unreadable(options).isEmpty()) << "in the options window:\n" << Unreadable(options).toStdString();
        EXPECT_TRUE(Unreadable(about).isEmpty()) << "in the about window:\n" << Unreadable(about).toStdString();
    }
}

// The reset buttons beside the enlargement panel's headings are inactive
// while the values are the defaults: their icon still shows (2:1, or as far
// as a fainter active one leaves), told from the icon of an active one
// (GUI::IconStrength at most 1/1.5 of it), in the default and the light
// style, and the materials' one looks as the others do.
TEST_F(WindowStyleTest, InactiveResetIconsOfTheEnlargementPanelReadInEveryStyle)
{
    HDRPostProcessingDockWidget* dock = m_pWindow->m_pPostProcessingDockWidget;
    // Pulled out and tall enough to show both headings.
    dock->setFloating(true);
    dock->resize(360, 1000);
    dock->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock, testutil::kPatienceMs));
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
            // The icon against the button's own fill (the most frequent
            // colour around it), inactive and, for one grab, active.
            const auto strength = [&](QIcon::Mode mode) {
                const QImage shot = b.m_pButton->grab().toImage();
                QRect inner = QRect(QPoint(0, 0), b.m_pButton->iconSize());
                inner.moveCenter(shot.rect().center());
                return GUI::IconStrength(b.m_pButton->icon().pixmap(b.m_pButton->iconSize(), mode).toImage(),
                                         FillAround(shot, inner));
            };
            const double inactive = strength(QIcon::Disabled);
            b.m_pButton->setEnabled(true);
            const double active = strength(QIcon::Normal);
            b.m_pButton->setEnabled(false);
            EXPECT_LE(inactive * 1.5, active) << "inactive " << inactive << ", active " << active;
            EXPECT_GE(inactive, std::min(2.0, active / 1.6) - 0.05) << "inactive " << inactive << ", active " << active;
        }
        // No frame of its own: the materials' button is drawn as the quality's.
        EXPECT_EQ(dock->m_pSRMaterialDefaultButton->grab().toImage(), dock->m_pSRDefaultButton->grab().toImage());
    }
}

// The light styles (the fourth and the free style with a light colour): the
// window with a photo open, its menu bar, docks and every menu with its
// submenus, and the update box: each text reads as text, each menu icon
// stands out from its entry.
TEST_F(WindowStyleTest, TextsAndMenuIconsReadInTheLightStyles)
{
    OpenPhoto();
    const struct
    {
        const char* m_pName;
        std::function<void()> m_Choose;
    } styles[] = {{"light", [this] { ChooseStyle(3); }}, {"free, light colour", [this] { ChooseLightFreeStyle(); }}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.m_pName);
        style.m_Choose();
        if (HasFatalFailure()) return;
        QCoreApplication::processEvents();

        std::vector<SReading> window, menus, box;
        QStringList weakIcons;
        ReadWidgetTexts(m_pWindow.get(), window);
        ReadBarAndDockTitles(m_pWindow.get(), window);
        int iIcons = 0;
        for (QAction* a : m_pWindow->menuBar()->actions())
            if (a->menu() && a->isVisible())
                ReadMenu(a->menu(), m_pWindow->mapToGlobal(QPoint(20, 40)), menus, weakIcons, &iIcons);
        // Enough was read to mean something.
        EXPECT_GE(window.size(), 10u);
        EXPECT_GE(menus.size(), 30u);
        EXPECT_GE(iIcons, 20);
        EXPECT_TRUE(Unreadable(window).isEmpty()) << "in the window:\n" << Unreadable(window).toStdString();
        EXPECT_TRUE(Unreadable(menus).isEmpty()) << "in the menus:\n" << Unreadable(menus).toStdString();
        EXPECT_TRUE(weakIcons.isEmpty()) << "hardly standing out:\n" << weakIcons.join('\n').toStdString();

        bool bSeen = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* pBox = qobject_cast<QMessageBox*>(r.m_pDialog);
            ASSERT_NE(pBox, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(pBox, testutil::kPatienceMs));
            bSeen = true;
            ReadWidgetTexts(pBox, box);
            pBox->accept();
        });
        m_pWindow->updateCheckAct->trigger();
        EXPECT_TRUE(bSeen);
        EXPECT_GE(box.size(), 2u) << "the sentence and the button";
        EXPECT_TRUE(Unreadable(box).isEmpty()) << "in the update box:\n" << Unreadable(box).toStdString();
    }
    testutil::SaveScreen(m_pWindow.get(), QStringLiteral("light_style_window_with_photo"));
}

// The menu icons with a light sign on a coloured body (the about entry's
// "i", the quit entry's power sign, the start page's "+" on its disc): on
// the light styles' menus the icon stands out from the menu (3:1), by its
// body or by its dark rim (a red disc whose rim stands out keeps its red),
// and the sign still stands out from the body (3:1), as it does in the dark
// styles (which show the icons as drawn). Read on the menus as they are
// shown.
TEST_F(WindowStyleTest, MenuIconSignsStandOutFromTheirBodyInTheLightStyles)
{
    const struct
    {
        const char* m_pName;
        std::function<void()> m_Choose;
    } styles[] = {{"light", [this] { ChooseStyle(3); }}, {"free_light", [this] { ChooseLightFreeStyle(); }}};
    // Points of the drawn 16 x 16 icons: one on the body, the others on the
    // sign where it stands out from the body by 3:1 as drawn.
    const struct
    {
        QAction* m_pAction;
        const char* m_pIcon;
        QPoint m_Body;
        std::vector<QPoint> m_Sign;
    } icons[] = {
        {m_pWindow->aboutAct, "About", {3, 8}, {{7, 8}, {8, 10}}},
        {m_pWindow->exitAct, "ProgramQuit", {7, 9}, {{4, 6}, {7, 12}, {11, 10}}},
        {m_pWindow->welcomeAct, "newProject", {8, 11}, {{11, 11}, {11, 13}}},
    };
    const auto menuOf = [this](QAction* a) -> QMenu* {
        for (QAction* top : m_pWindow->menuBar()->actions())
            if (top->menu() && top->menu()->actions().contains(a)) return top->menu();
        return nullptr;
    };
    for (const auto& style : styles) {
        SCOPED_TRACE(style.m_pName);
        style.m_Choose();
        if (HasFatalFailure()) return;
        for (const auto& icon : icons) {
            SCOPED_TRACE(icon.m_pIcon);
            QMenu* menu = menuOf(icon.m_pAction);
            ASSERT_NE(menu, nullptr);
            menu->popup(m_pWindow->mapToGlobal(QPoint(20, 40)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testutil::kPatienceMs));
            const QImage shot = menu->grab().toImage();
            menu->hide();
            // Where the icon lies: what differs from the row's fill, against
            // the opaque part of the drawn icon.
            const QRect row = menu->actionGeometry(icon.m_pAction);
            const QRgb fill = MostFrequent(shot, row);
            const QImage drawn = GUI::ThemeIcon(QString::fromLatin1(icon.m_pIcon)).pixmap(16, 16).toImage();
            QRect opaque;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (qAlpha(drawn.pixel(x, y)) > 0) opaque |= QRect(x, y, 1, 1);
            const QRect found = MenuIndicator(shot, *menu, icon.m_pAction);
            ASSERT_EQ(found.size(), opaque.size()) << "the icon unscaled";
            const QPoint origin = found.topLeft() - opaque.topLeft();
            testutil::SaveScreen(shot.copy(row), QStringLiteral("menu_icon_%1_%2").arg(style.m_pName, icon.m_pIcon));
            const QRgb body = shot.pixel(origin + icon.m_Body);
            // The rim: the solid pixels of the drawn icon beside see-through ones.
            const auto solid = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < 16 && y < 16 && qAlpha(drawn.pixel(x, y)) >= 200;
            };
            int rim = 0, rimStanding = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    if (!solid(x, y) || (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)))
                        continue;
                    ++rim;
                    rimStanding += testutil::ContrastRatio(shot.pixel(origin + QPoint(x, y)), fill) >= 3.0;
                }
            EXPECT_TRUE(testutil::ContrastRatio(body, fill) >= 3.0 || 4 * rimStanding >= 3 * rim)
                << "body #" << std::hex << (body & 0xffffff) << " on the menu's #" << (fill & 0xffffff) << std::dec
                << ", " << rimStanding << " of " << rim << " rim pixels stand out";
            for (const QPoint& p : icon.m_Sign) {
                const QRgb sign = shot.pixel(origin + p);
                EXPECT_GE(testutil::ContrastRatio(sign, body), 3.0)
                    << "sign at " << p.x() << "," << p.y() << ": #" << std::hex << (sign & 0xffffff) << " on #"
                    << (body & 0xffffff);
            }
        }
    }
}

// The file name the save dialog offers is selected: in every style the
// selected text reads on the selection's fill (4.5:1), in the light ones too.
TEST_F(WindowStyleTest, SelectedFileNameReadsOnTheSelectionInEveryStyle)
{
    const struct
    {
        const char* m_pName;
        std::function<void()> m_Choose;
    } styles[] = {{"start", [] {}},
                  {"style_1", [this] { ChooseStyle(0); }},
                  {"light", [this] { ChooseStyle(3); }},
                  {"free_light", [this] { ChooseLightFreeStyle(); }},
                  {"free_dark", [this] { ChooseDarkFreeStyle(); }}};
    for (const auto& style : styles) {
        SCOPED_TRACE(style.m_pName);
        style.m_Choose();
        if (HasFatalFailure()) return;
        QFileDialog dialog(m_pWindow.get(), QStringLiteral("Bild speichern"), QDir::tempPath() + "/Bild_0001.jpg");
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(QStringLiteral("Bild_0001.jpg"));
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testutil::kPatienceMs));
        QLineEdit* name = nullptr;
        for (QLineEdit* e : dialog.findChildren<QLineEdit*>())
            if (e->isVisible() && e->text() == QStringLiteral("Bild_0001.jpg")) name = e;
        ASSERT_NE(name, nullptr);
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, testutil::kPatienceMs));
        name->setFocus();
        name->selectAll();
        ASSERT_TRUE(name->hasSelectedText());
        const QImage shot = name->grab().toImage();
        // The selection: the pixels of its fill and what lies between them.
        const QRgb selection = SheetColour(*m_pWindow, "STYLE_MAINCOLOR");
        QRect selected;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if ((shot.pixel(x, y) & 0xffffff) == (selection & 0xffffff)) selected |= QRect(x, y, 1, 1);
        ASSERT_GT(selected.width(), 20) << "the name shows selected on #" << std::hex << (selection & 0xffffff);
        if (QString::fromLatin1(style.m_pName) == "light")
            testutil::SaveScreen(&dialog, QStringLiteral("save_dialog_selected_name_light"));
        EXPECT_GE(BestContrast(shot, selected, selection), kTextContrast)
            << "selected text on #" << std::hex << (selection & 0xffffff);
        dialog.reject();
    }
}

// The compare window's zoom-mode buttons right of the zoom strength: their
// icons stand out from the buttons (3:1) active, and inactive they still
// show (2:1, or as far as a fainter active one leaves), told from the active
// ones (GUI::IconStrength at most 1/1.5 of it), in the default and the light
// style.
TEST_F(WindowStyleTest, CompareWindowZoomModeIconsStandOutInEveryStyle)
{
    const int w = 200, h = 150;
    std::vector<uint16_t> picture(size_t(w) * h * 3, 20000);
    SCompareData data;
    data.m_strTitle = QStringLiteral("Vergleich");
    data.m_pOriginal = picture.data();
    data.m_iOriginalWidth = w;
    data.m_iOriginalHeight = h;
    data.m_pProcessed = picture.data();
    data.m_iProcessedWidth = w;
    data.m_iProcessedHeight = h;
    for (const int action : {-1, 3}) {
        SCOPED_TRACE(action < 0 ? "start" : "light");
        if (action >= 0) ChooseStyle(action);
        CSRCompareWindow* compare = m_pWindow->m_pSRCompareWindow;
        ASSERT_NE(compare, nullptr);
        bool bSeen = false;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            auto* pWindow = static_cast<CSRCompareWindow*>(r.m_pDialog);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(pWindow, testutil::kPatienceMs));
            bSeen = true;
            CSuRe_TopControls* top = pWindow->m_pTopControls;
            std::map<const QAbstractButton*, double> inactive;
            for (const bool bZoom : {false, true}) {
                SCOPED_TRACE(bZoom ? "active" : "inactive");
                if (top->m_pZoomButton->isChecked() != bZoom) QTest::mouseClick(top->m_pZoomButton, Qt::LeftButton);
                top->UpdateControls(0);
                QCoreApplication::processEvents();
                if (action >= 0 && !bZoom) testutil::SaveScreen(top, QStringLiteral("compare_zoom_modes_light"));
                for (QAbstractButton* b : top->m_pZoomModeGroup->buttons()) {
                    ASSERT_EQ(b->isEnabled(), bZoom);
                    const QImage shot = b->grab().toImage();
                    QRect inner(QPoint(0, 0), b->iconSize());
                    inner.moveCenter(shot.rect().center());
                    // The button's fill: its most frequent colour inside the
                    // border, the icon left out.
                    QHash<QRgb, int> counts;
                    for (int y = 2; y < shot.height() - 2; ++y)
                        for (int x = 2; x < shot.width() - 2; ++x)
                            if (!inner.contains(x, y)) ++counts[shot.pixel(x, y) & 0xffffff];
                    QRgb fill = 0;
                    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                        if (it.value() > counts.value(fill)) fill = it.key();
                    const double strength = GUI::IconStrength(
                        b->icon().pixmap(b->iconSize(), bZoom ? QIcon::Normal : QIcon::Disabled).toImage(), fill);
                    if (!bZoom) {
                        inactive[b] = strength;
                        continue;
                    }
                    const SBoxLook look = LookAgainst(shot, inner, fill);
                    EXPECT_GE(look.m_iMarkPixels, 20) << "icon on #" << std::hex << fill;
                    EXPECT_LE(inactive[b] * 1.5, strength) << "inactive " << inactive[b] << ", active " << strength;
                    EXPECT_GE(inactive[b], std::min(2.0, strength / 1.6) - 0.05)
                        << "inactive " << inactive[b] << ", active " << strength;
                }
            }
            pWindow->reject();
        });
        compare->Show(data);
        EXPECT_TRUE(bSeen);
    }
}

// The font menu's "A" in the view menu and the letters of its entries: drawn
// light for the dark menus, they stand out from the light styles' menus too;
// the dark styles show the icons as they are drawn.
TEST_F(WindowStyleTest, FontMenuLettersStandOutInEveryStyle)
{
    const struct
    {
        const char* m_pName;
        bool m_bLight;
        std::function<void()> m_Choose;
    } styles[] = {{"dark", false, [] {}},
                  {"light", true, [this] { ChooseStyle(3); }},
                  {"style_1", false, [this] { ChooseStyle(0); }},
                  {"free_light", true, [this] { ChooseLightFreeStyle(); }}};
    const QSize size(16, 16);
    const auto drawn = [&](const char* name) {
        return GUI::ThemeIcon(QString::fromLatin1(name)).pixmap(size).toImage();
    };
    for (const auto& style : styles) {
        SCOPED_TRACE(style.m_pName);
        style.m_Choose();
        if (HasFatalFailure()) return;
        QMenu* view = m_pWindow->viewMenu;
        QMenu* font = m_pWindow->m_pFontMenu;
        ASSERT_NE(font, nullptr);
        view->popup(m_pWindow->mapToGlobal(QPoint(20, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view, testutil::kPatienceMs));
        const QImage viewShot = view->grab().toImage();
        const QRect row = view->actionGeometry(font->menuAction());
        const QPoint next = view->pos() + QPoint(view->width(), row.top());
        view->hide();
        font->popup(next);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(font, testutil::kPatienceMs));
        const QImage fontShot = font->grab().toImage();
        font->hide();

        struct SEntry
        {
            const char* m_pIcon;
            QAction* m_pAction;
            const QImage* m_pShot;
            QRect m_Row;
        };
        std::vector<SEntry> entries = {{"FontFamilyMenu", font->menuAction(), &viewShot, row}};
        for (QAction* a : font->actions())
            if (!a->isSeparator())
                entries.push_back({a == font->actions().first() ? "FontFamilyMenu_Reset" : "FontFamilyMenu_Entry", a,
                                   &fontShot, font->actionGeometry(a)});
        ASSERT_GE(entries.size(), 2u) << "the menu and its reset entry";
        for (const SEntry& e : entries) {
            SCOPED_TRACE(e.m_pAction->text().toStdString());
            const QRgb fill = MostFrequent(*e.m_pShot, e.m_Row);
            const QRect strip(e.m_Row.left(), e.m_Row.top(), 26, e.m_Row.height());
            const SBoxLook look = LookAgainst(*e.m_pShot, strip, fill);
            // Every letter stands out; on the dark styles a letter that reads
            // there as drawn stays as drawn.
            EXPECT_GE(look.m_iMarkPixels, 20) << "the letter stands out from #" << std::hex << fill;
            if (!style.m_bLight && QString::fromLatin1(e.m_pIcon) == "FontFamilyMenu") {
                EXPECT_TRUE(e.m_pAction->icon().pixmap(size).toImage() == drawn(e.m_pIcon)) << "as drawn";
            }
        }
        if (QString::fromLatin1(style.m_pName) == "dark" || QString::fromLatin1(style.m_pName) == "light") {
            const int height = std::max(viewShot.height(), row.top() + fontShot.height());
            QImage sheet(viewShot.width() + fontShot.width(), height, QImage::Format_RGB32);
            sheet.fill(Qt::black);
            QPainter painter(&sheet);
            painter.drawImage(0, 0, viewShot);
            painter.drawImage(viewShot.width(), row.top(), fontShot);
            painter.end();
            testutil::SaveScreen(sheet, QStringLiteral("font_menu_style_") + QString::fromLatin1(style.m_pName));
        }
    }
}

}  // namespace

}  // namespace window_style_test
