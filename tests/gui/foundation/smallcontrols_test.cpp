// Check box, opacity label, base labels and push-button family, driven by
// real clicks and checked by what a user sees (sheets, pixels, signals).
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

#include "gui/foundation/gui_basecontrols.h"
#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/gui_pushbutton.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/foundation/widgets_test_util.h"

namespace smallcontrols_test {

using widgettest::EngineFixture;

namespace {

class SmallControls : public EngineFixture
{
};

QIcon SolidIcon(const QColor& c)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(c);
    return QIcon(pixmap);
}

// Counts style changes (each setStyleSheet that changes the sheet).
class StyleChangeCounter : public QObject
{
public:
    int m_iCount = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::StyleChange) ++m_iCount;
        return false;
    }
};

}  // namespace

TEST_F(SmallControls, CheckBoxMarksDeviationFromDefaultUntilTheUserRestoresIt)
{
    GUI::CCheckBox box(nullptr);
    box.setText("Schärfen");
    const QString strOwn = "QCheckBox { spacing: 6px; }";
    box.SetStyle(strOwn);
    box.SetDefaultEnabled(true);
    box.SetDefaultValue(true);
    box.SetChecked(true, true);
    ASSERT_TRUE(widgettest::ShowActive(&box));
    EXPECT_EQ(box.styleSheet(), strOwn);
    QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);

    testutil::ClickAsUser(&box);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_FALSE(box.IsDefault());
    EXPECT_TRUE(box.styleSheet().startsWith(strOwn));
    EXPECT_TRUE(box.styleSheet().contains("QCheckBox::indicator:unchecked { background: #ff0000; }"));
    EXPECT_EQ(spy.count(), 1);

    testutil::ClickAsUser(&box);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_TRUE(box.IsDefault());
    EXPECT_EQ(box.styleSheet(), strOwn);
    EXPECT_EQ(spy.count(), 2);

    // Another marker colour shows at once.
    box.SetMarkerColor(QColor(0, 128, 255));
    box.SetDefaultValue(false);
    EXPECT_TRUE(box.styleSheet().contains("#0080ff"));
}

// A marked box (deviating from its default) is filled with the marker
// colour; while checked it still shows a tick that stands out from that fill.
TEST_F(SmallControls, MarkedCheckBoxKeepsAPlainTickOnItsMarkerColour)
{
    // Pixels inside the indicator that stand out 3:1 from the marker fill.
    const auto markPixels = [&](GUI::CCheckBox& box, QColor fill) {
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect inner =
            box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box).adjusted(2, 2, -2, -2);
        const QImage shot = box.grab().toImage();
        int n = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (testutil::ContrastRatio(shot.pixel(x, y), fill.rgb()) >= 3.0) ++n;
        return n;
    };
    // Red, the accent of the RAW window on a dark style, a pale and a dark marker.
    for (const QColor marker : {QColor(255, 0, 0), QColor(0x5d, 0x8c, 0x4a), QColor(240, 224, 96), QColor(32, 48, 128)}) {
        SCOPED_TRACE(marker.name().toStdString());
        GUI::CCheckBox box(nullptr);
        box.setText("Automatische Drehung");
        box.SetDefaultEnabled(true);
        box.SetMarkerColor(marker);
        box.SetDefaultValue(false);
        box.SetChecked(true, true);
        ASSERT_FALSE(box.IsDefault());
        box.resize(box.sizeHint());
        EXPECT_GE(markPixels(box, marker), 8);
        testutil::SaveScreen(&box, "marked_checkbox_" + marker.name().mid(1));
        // Marked while unchecked: the fill alone.
        box.SetDefaultValue(true);
        box.SetChecked(false, true);
        ASSERT_FALSE(box.IsDefault());
        EXPECT_EQ(markPixels(box, marker), 0);
    }
}

TEST_F(SmallControls, CheckBoxSilentSetterThenClickReportsOnce)
{
    GUI::CCheckBox box(nullptr);
    box.setText("Aktiv");
    ASSERT_TRUE(widgettest::ShowActive(&box));
    QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);
    QSignalSpy toggled(&box, &QCheckBox::toggled);

    box.SetChecked(true, true);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(toggled.count(), 0);
    box.SetChecked(true, false);  // unchanged state: nothing to report
    EXPECT_EQ(spy.count(), 0);

    testutil::ClickAsUser(&box);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(spy.count(), 1);

    box.SetChecked(true, false);
    EXPECT_EQ(spy.count(), 2);
    // Without a default nothing is ever marked.
    EXPECT_TRUE(box.styleSheet().isEmpty());
}

TEST_F(SmallControls, OpacityLabelPaintsItsTextWithTheOpacity)
{
    auto darkest = [](float fOpacity) {
        GUI::COpacityLabel label("MMMM", nullptr);
        QFont font = label.font();
        font.setPixelSize(40);
        font.setBold(true);
        label.setFont(font);
        label.setAutoFillBackground(true);
        QPalette palette = label.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        label.setPalette(palette);
        label.resize(200, 60);
        label.SetOpacity(fOpacity);
        const QImage image = label.grab().toImage();
        int iMin = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) iMin = std::min(iMin, qGray(image.pixel(x, y)));
        return iMin;
    };
    EXPECT_LT(darkest(1.0f), 30);
    const int iHalf = darkest(0.5f);
    EXPECT_GT(iHalf, 105);
    EXPECT_LT(iHalf, 150);
    EXPECT_EQ(darkest(0.0f), 255);
}

// A label of small type in full ink: its text, unhinted and thin (a
// hyphen and a digit at 9 px), shows the pen's colour in its strokes where a
// plain label's does not, lies where a plain label puts it, and with full
// ink off or rich text the label draws as a plain one does.
TEST_F(SmallControls, FullInkLabelShowsThePensColourInSmallThinText)
{
    const QRgb ground = qRgb(0x66, 0x66, 0x66), pen = qRgb(255, 255, 255);
    const auto shot = [&](QLabel* label) {
        QFont font = label->font();
        font.setPixelSize(9);
        font.setHintingPreference(QFont::PreferNoHinting);
        label->setFont(font);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, QColor(ground));
        palette.setColor(QPalette::WindowText, QColor(pen));
        label->setPalette(palette);
        label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        label->resize(60, 24);
        return label->grab().toImage();
    };
    // The most contrasting pixel's ratio and where pixels differ clearly.
    const auto read = [&](const QImage& img, QRect* pExtent) {
        double best = 1.0;
        *pExtent = QRect();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y) | 0xff000000u;
                best = std::max(best, testutil::ContrastRatio(c, ground));
                if (std::abs(qRed(c) - qRed(ground)) > 24) *pExtent |= QRect(x, y, 1, 1);
            }
        return best;
    };
    const double full = testutil::ContrastRatio(pen, ground);
    for (const char* text : {"-", "1"}) {
        SCOPED_TRACE(text);
        QLabel plain(QString::fromLatin1(text));
        GUI::CFullInkLabel inked(QString::fromLatin1(text));
        inked.SetFullInk(true);
        QRect plainExtent, inkedExtent;
        const double plainRatio = read(shot(&plain), &plainExtent);
        EXPECT_LT(plainRatio, full - 0.5) << "the plain label shows the fault";
        EXPECT_NEAR(read(shot(&inked), &inkedExtent), full, 1e-6);
        EXPECT_LE(std::abs(inkedExtent.center().x() - plainExtent.center().x()), 1);
        EXPECT_LE(std::abs(inkedExtent.center().y() - plainExtent.center().y()), 1);
        inked.SetFullInk(false);
        EXPECT_EQ(shot(&inked), shot(&plain));
    }
    QLabel plainRich(QStringLiteral("<b>-</b>"));
    GUI::CFullInkLabel inkedRich(QStringLiteral("<b>-</b>"));
    inkedRich.SetFullInk(true);
    EXPECT_EQ(shot(&inkedRich), shot(&plainRich));
}

TEST_F(SmallControls, OpacityLabelKeepsAForeignSheetWhenItHasNoneOfItsOwn)
{
    GUI::COpacityLabel plain("a", nullptr);
    plain.setStyleSheet("font: 20px;");
    plain.show();
    EXPECT_EQ(plain.styleSheet(), "font: 20px;");

    GUI::COpacityLabel styled("b", nullptr);
    styled.SetStyle("font: 9px;");
    EXPECT_TRUE(styled.styleSheet().isEmpty());
    styled.show();
    EXPECT_EQ(styled.styleSheet(), "font: 9px;");
}

TEST_F(SmallControls, LineAndScrollAreaResolveTheirStyleTokens)
{
    GUI::CLine line(nullptr);
    line.show();
    EXPECT_EQ(line.objectName(), "CLine");
    EXPECT_FALSE(line.styleSheet().isEmpty());
    EXPECT_FALSE(line.styleSheet().contains("STYLE_"));

    GUI::CScrollArea bordered(nullptr, true);
    bordered.show();
    EXPECT_TRUE(bordered.styleSheet().contains("border: 1px solid"));
    EXPECT_FALSE(bordered.styleSheet().contains("STYLE_"));
    GUI::CScrollArea plain(nullptr, false);
    plain.show();
    EXPECT_TRUE(plain.styleSheet().isEmpty());

    GUI::CGlobalSectionFrame frame(nullptr);
    EXPECT_EQ(frame.objectName(), "GlobalFrame");
}

// ------------------------------------------------------------ base labels

TEST_F(SmallControls, BaseLabelImageAreaInsideTheFrame)
{
    struct Case
    {
        int w, h;
        float frame;
        QRectF expected;
    };
    const Case cases[] = {
        {10, 40, 5.0f, QRectF(0, 0, 0, 0)},  // 10 is not greater than 2 x 5
        {12, 40, 5.0f, QRectF(5, 5, 2, 30)},
        {40, 10, 5.0f, QRectF(0, 0, 0, 0)},
        {40, 30, 0.0f, QRectF(0, 0, 40, 30)},
        {40, 30, -3.0f, QRectF(0, 0, 40, 30)},  // negative frame counts as none
        {40, 30, std::numeric_limits<float>::quiet_NaN(), QRectF(0, 0, 40, 30)},
        {40, 30, 2.5f, QRectF(2.5, 2.5, 35, 25)},
    };
    for (const Case& c : cases) {
        GUI::CBaseLabel label(nullptr);
        label.resize(c.w, c.h);
        label.SetFrameWidth(c.frame);
        EXPECT_GE(label.GetFrameWidth(), 0.0f);
        EXPECT_EQ(label.GetImageAreaF(), c.expected) << c.w << "x" << c.h << " frame " << c.frame;
    }

    GUI::iCBaseLabel ilabel(nullptr);
    ilabel.resize(10, 40);
    ilabel.SetFrameWidth(5);
    EXPECT_TRUE(ilabel.GetImageArea().isNull());
    ilabel.resize(12, 40);
    EXPECT_EQ(ilabel.GetImageArea(), QRect(5, 5, 2, 30));
}

TEST_F(SmallControls, BaseLabelRelativePositionsAreClampedToTheUnitSquare)
{
    GUI::CBaseLabel label(nullptr);
    label.resize(200, 100);
    GUI::iCBaseLabel ilabel(nullptr);
    ilabel.resize(200, 100);
    struct Case
    {
        QPoint pos;
        QPointF expected;
    };
    const Case cases[] = {
        {QPoint(100, 25), QPointF(0.5, 0.25)},
        {QPoint(500, 50), QPointF(1.0, 0.5)},
        {QPoint(-10, 150), QPointF(0.0, 1.0)},
        {QPoint(0, -1), QPointF(0.0, 0.0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(label.GetRelativePosition(c.pos), c.expected) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(ilabel.GetRelativePosition(c.pos), c.expected) << c.pos.x() << "," << c.pos.y();
    }
    GUI::CBaseLabel empty(nullptr);
    empty.resize(0, 0);
    EXPECT_EQ(empty.GetRelativePosition(QPoint(5, 5)), QPointF(0, 0));
}

TEST_F(SmallControls, BaseLabelDrawsItsFrameInTheStyleBorderColour)
{
    GUI::CBaseLabel label(nullptr);
    label.resize(30, 20);
    QColor border;
    ASSERT_TRUE(GUI::StyleTokenColor("STYLE_BORDERCOLOR", border));
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        label.DrawFrame(&painter);
    }
    EXPECT_EQ(QColor(image.pixel(0, 0)), border);
    EXPECT_EQ(QColor(image.pixel(29, 19)), border);
    EXPECT_EQ(QColor(image.pixel(15, 0)), border);
    EXPECT_EQ(QColor(image.pixel(0, 10)), border);
    EXPECT_EQ(QColor(image.pixel(15, 10)), QColor(Qt::white));

    // The background colours are those of the interface style, not black.
    QColor background;
    ASSERT_TRUE(GUI::StyleTokenColor("STYLE_BACKGROUND", background));
    EXPECT_EQ(label.GetBackgroundColor(), background);
    EXPECT_NE(label.GetBackgroundColor2(), QColor(Qt::black));
    QColor unresolved = Qt::green;
    EXPECT_FALSE(GUI::StyleTokenColor("STYLE_NOSUCHTOKEN", unresolved));
    EXPECT_EQ(unresolved, QColor(Qt::green));

    EXPECT_EQ(label.GetPixmapRectF(), QRectF(0, 0, 0, 0));
    QPixmap pixmap(16, 9);
    pixmap.fill(Qt::red);
    label.setPixmap(pixmap);
    EXPECT_EQ(label.GetPixmapRectF(), QRectF(0, 0, 16, 9));
}

// ----------------------------------------------------------- push buttons

TEST_F(SmallControls, PushButtonIndentsItsTextOnceWhileAnIconIsShown)
{
    struct Case
    {
        QString text;
        bool icon;
        QString expected;
    };
    const Case cases[] = {
        {"Speichern", true, "  Speichern"},
        {" Laden ", true, "  Laden"},  // own spaces trimmed first
        {"  Fertig", true, "  Fertig"},
        {"Speichern", false, "Speichern"},
        {"", true, ""},
    };
    for (const Case& c : cases) {
        GUI::CPushButton button(c.text, nullptr, false);
        if (c.icon) button.setIcon(SolidIcon(Qt::blue));
        button.show();
        EXPECT_EQ(button.text(), c.expected) << c.text.toStdString();
        button.hide();
        button.show();
        EXPECT_EQ(button.text(), c.expected) << c.text.toStdString();
    }

    GUI::CPushButton button("Start", nullptr, false);
    button.setIcon(SolidIcon(Qt::blue));
    testing::internal::CaptureStdout();
    button.show();
    button.hide();
    button.show();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "GUI::CPushButton::AdjustText -> Leading spaces added.\n");
}

TEST_F(SmallControls, PushButtonSwitchesToTheDisabledIcon)
{
    const QIcon enabledIcon = SolidIcon(Qt::green);
    const QIcon disabledIcon = SolidIcon(Qt::gray);
    GUI::CPushButton button("Los", nullptr, false);
    button.SetState(7);
    button.SetIcons(enabledIcon, disabledIcon);
    EXPECT_EQ(button.GetState(), INT_MIN);
    button.show();
    EXPECT_EQ(button.icon().cacheKey(), enabledIcon.cacheKey());
    button.setEnabled(false);
    EXPECT_EQ(button.icon().cacheKey(), disabledIcon.cacheKey());
    button.setEnabled(true);
    EXPECT_EQ(button.icon().cacheKey(), enabledIcon.cacheKey());

    // Without a disabled icon the enabled one stays.
    GUI::CPushButton single("Los", nullptr, false);
    single.SetIcons(enabledIcon, QIcon());
    single.show();
    single.setEnabled(false);
    EXPECT_EQ(single.icon().cacheKey(), enabledIcon.cacheKey());
}

TEST_F(SmallControls, PushButtonMarkingSetsTheSheetOnceAndClearsAnySheet)
{
    GUI::CPushButton button("Gruppe", nullptr, false);
    button.setStyleSheet("QPushButton { color: blue; }");
    button.show();
    StyleChangeCounter counter;
    button.installEventFilter(&counter);
    button.SetColor(QColor(0x12, 0x34, 0x56));
    button.SetMarked(true);
    button.SetMarked(true);
    EXPECT_EQ(button.styleSheet(), "QPushButton { border: 2px solid #123456; }");
    EXPECT_EQ(counter.m_iCount, 1);
    button.SetMarked(false);
    EXPECT_TRUE(button.styleSheet().isEmpty());
    EXPECT_EQ(counter.m_iCount, 2);
    button.SetMarked(false);
    EXPECT_EQ(counter.m_iCount, 2);
}

TEST_F(SmallControls, PushButtonReportsEnterAndLeaveOnlyWhileEnabled)
{
    GUI::CPushButton button("Hover", nullptr, false);
    QSignalSpy enter(&button, &GUI::CPushButton::SigEnter);
    QSignalSpy leave(&button, &GUI::CPushButton::SigLeave);
    QHoverEvent in(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
    QHoverEvent out(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(5, 5));
    QApplication::sendEvent(&button, &in);
    QApplication::sendEvent(&button, &out);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
    button.setEnabled(false);
    QApplication::sendEvent(&button, &in);
    QApplication::sendEvent(&button, &out);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(leave.count(), 1);
}

TEST_F(SmallControls, ContextMenuButtonReportsItsIdUnderItsConditions)
{
    struct Case
    {
        int id;
        bool onlyWhenChecked;
        bool checked;
        bool enabled;
        int expected;
    };
    const Case cases[] = {
        {3, false, false, true, 1},
        {-1, false, false, true, 0},
        {3, true, false, true, 0},
        {3, true, true, true, 1},
        {3, false, false, false, 0},
    };
    for (const Case& c : cases) {
        GUI::CContextMenuPushButton button(nullptr);
        button.setCheckable(true);
        button.setChecked(c.checked);
        button.SetId(c.id);
        button.SetOnlyWhenChecked(c.onlyWhenChecked);
        button.setEnabled(c.enabled);
        QSignalSpy spy(&button, &GUI::CContextMenuPushButton::SigContextMenu);
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(4, 4), QPoint(104, 204));
        QApplication::sendEvent(&button, &e);
        ASSERT_EQ(spy.count(), c.expected) << "id " << c.id;
        if (c.expected == 1) {
            EXPECT_EQ(spy.at(0).at(0).toInt(), c.id);
            EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(104, 204));
        }
    }
}

TEST_F(SmallControls, HideCapsuleShowsOneEnabledAlternativeOrThePlaceholder)
{
    GUI::CPushButtonHideCapsule capsule(nullptr);
    auto* pFirst = new GUI::CPushButton("Eins", nullptr, false);
    pFirst->setMinimumSize(60, 24);
    auto* pSecond = new GUI::CPushButton("Zwei", nullptr, false);
    EXPECT_EQ(capsule.AddObject(nullptr), -1);
    EXPECT_EQ(capsule.count(), 0);
    EXPECT_EQ(capsule.AddObject(pFirst), 0);
    EXPECT_EQ(capsule.count(), 2);  // placeholder + first
    EXPECT_EQ(capsule.minimumSize(), QSize(60, 24));
    EXPECT_EQ(capsule.AddObject(pSecond), 1);
    EXPECT_EQ(capsule.AddObject(pFirst), 0);  // already there
    EXPECT_EQ(capsule.count(), 3);
    capsule.show();

    capsule.SetCurrentItem(1);
    EXPECT_EQ(capsule.currentWidget(), pSecond);
    EXPECT_FALSE(pFirst->isEnabled());
    EXPECT_TRUE(pSecond->isEnabled());

    capsule.SetCurrentItem(-1);
    EXPECT_EQ(capsule.currentIndex(), 0);
    EXPECT_FALSE(pFirst->isEnabled());
    EXPECT_FALSE(pSecond->isEnabled());

    capsule.SetCurrentItem(0);
    EXPECT_EQ(capsule.currentWidget(), pFirst);
    EXPECT_TRUE(pFirst->isEnabled());

    capsule.SetCurrentItem(5);
    EXPECT_EQ(capsule.currentIndex(), 0);

    EXPECT_EQ(capsule.GetObject(1), pSecond);
    testing::internal::CaptureStdout();
    EXPECT_EQ(capsule.GetObject(-1), nullptr);
    EXPECT_EQ(capsule.GetObject(2), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n"
              "GUI::CHideCapsuleBase::GetObject() -> Index out of range!\n");
}

TEST_F(SmallControls, SetButtonCheckedBlocksAsAskedAndAlwaysUnblocks)
{
    QPushButton button("x");
    button.setCheckable(true);
    QSignalSpy toggled(&button, &QPushButton::toggled);

    EXPECT_TRUE(GUI::SetButtonChecked(&button, true, true));
    EXPECT_TRUE(button.isChecked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_FALSE(button.signalsBlocked());

    button.blockSignals(true);
    EXPECT_FALSE(GUI::SetButtonChecked(&button, false, false));
    EXPECT_FALSE(button.isChecked());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_FALSE(button.signalsBlocked());

    GUI::SetWidgetEnabled(&button, false);
    EXPECT_FALSE(button.isEnabled());
}

TEST_F(SmallControls, UpdateButtonStyleUsesTheMainWindowStylesWhenRegistered)
{
    QPushButton checkable("c");
    checkable.setCheckable(true);
    QPushButton plain("p");
    plain.setStyleSheet("QPushButton { color: red; }");

    // Nothing registered: the sheets stay.
    GUI::UpdateButtonStyle(&checkable);
    GUI::UpdateButtonStyle(&plain);
    GUI::UpdateButtonStyle(nullptr);
    EXPECT_TRUE(checkable.styleSheet().isEmpty());
    EXPECT_EQ(plain.styleSheet(), "QPushButton { color: red; }");

    GUI::Hooks::SetButtonStyleHooks([](QWidget* w) { w->setStyleSheet("checkable"); },
                             [](QWidget* w) { w->setStyleSheet("green"); });
    GUI::UpdateButtonStyle(&checkable);
    GUI::UpdateButtonStyle(&plain);
    GUI::Hooks::SetButtonStyleHooks(nullptr, nullptr);
    EXPECT_EQ(checkable.styleSheet(), "checkable");
    EXPECT_EQ(plain.styleSheet(), "green");
}

TEST_F(SmallControls, DisabledPushButtonTakesTheWheelOnlyWhenAsked)
{
    struct WheelButton : GUI::CPushButton
    {
        using GUI::CPushButton::CPushButton;
        int m_iWheels = 0;
        void wheelEvent(QWheelEvent* e) override
        {
            ++m_iWheels;
            e->accept();
        }
    };
    for (bool bWhenDisabled : {true, false}) {
        WheelButton button("w", nullptr, bWhenDisabled);
        button.setEnabled(false);
        QWheelEvent e(QPointF(3, 3), QPointF(3, 3), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&button, &e);
        EXPECT_EQ(button.m_iWheels, bWhenDisabled ? 1 : 0);
    }
}

TEST_F(SmallControls, PushButtonToolTipsCanBeSwitchedOff)
{
    GUI::CPushButton button("Hilfe", nullptr, false);
    button.setToolTip("<H4><p>Speichert das Bild</p></H4><p></p>");
    ASSERT_TRUE(widgettest::ShowActive(&button));
    const QPoint pos = button.rect().center();
    QHelpEvent shown(QEvent::ToolTip, pos, button.mapToGlobal(pos));
    QApplication::sendEvent(&button, &shown);
    EXPECT_TRUE(QToolTip::isVisible());

    QWidget* tip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    ASSERT_NE(tip, nullptr);

    button.SetToolTipsEnabled(false);
    QHelpEvent hidden(QEvent::ToolTip, pos, button.mapToGlobal(pos));
    QApplication::sendEvent(&button, &hidden);
    EXPECT_TRUE(hidden.isAccepted());
    // The shown tip goes away (Qt hides it on a short timer of its own)
    // instead of staying for its display time of ten seconds and more: a
    // timer of the tip is due well before that time, and the tip goes.
    const QList<QAbstractEventDispatcher::TimerInfo> timers =
        QAbstractEventDispatcher::instance()->registeredTimers(tip);
    EXPECT_TRUE(std::any_of(timers.begin(), timers.end(),
                            [](const QAbstractEventDispatcher::TimerInfo& t) { return t.interval < 5000; }))
        << "the tip stays for its display time";
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, testutil::kPatienceMs));
}

// A bar's percentage lies on the box below half and on the chunk from half
// on: under the program's sheet in looks whose box and chunk need opposite
// inks (the mid grey, a mid rose and a saturated green of a settings file),
// the ink the bar takes reads on the fill under its middle as its value
// moves up and back down.
TEST_F(SmallControls, ProgressBarPercentageReadsOnWhatLiesUnderIt)
{
    QFile file(QT_TESTCASE_SOURCEDIR "/../../../resources/styles/style_flat_qz.css");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString css = QString::fromUtf8(file.readAll());
    for (const int colour : {0x808080, 0xBD6B67, 0x22C322}) {
        SCOPED_TRACE(QString::asprintf("free colour %06x", colour).toStdString());
        SStyleSettings style;
        style.m_iStyleCode = 99;
        style.m_iStyleColor = colour;
        const auto token = [&](const char* t) {
            return QRgb(0xff000000u | HDRMainWindowBase::PrepareStyleSheetWith(style, QLatin1String(t)).toUInt(nullptr, 16));
        };
        const QRgb box = token("STYLE_BOXCOLOR"), chunk = token("STYLE_MAINCOLOR+5");
        QWidget top;
        top.setStyleSheet(HDRMainWindowBase::PrepareStyleSheetWith(style, css));
        auto* bar = new QProgressBar(&top);
        bar->setRange(0, 100);
        bar->setValue(0);
        GUI::FollowChunkInk(bar);
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs));
        for (const int value : {0, 30, 49, 50, 100, 70, 20}) {
            bar->setValue(value);
            const QRgb ink = bar->palette().color(QPalette::Text).rgb();
            const QRgb under = value >= 50 ? chunk : box;
            EXPECT_GE(testutil::ContrastRatio(ink, under), 4.5)
                << value << "%: #" << std::hex << (ink & 0xffffff) << " on #" << (under & 0xffffff);
        }
    }
}

// A file dialog under a window with the program's sheet sizes its tool
// buttons (20 px) too small for an icon with the sheet's padding: a picture
// squeezed into them is drawn scaled, its outline blurred into the fill.
// Each shows its picture pixel for pixel.
TEST_F(SmallControls, FileDialogToolButtonsDrawTheirIconsUnscaled)
{
    QFile file(QT_TESTCASE_SOURCEDIR "/../../../resources/styles/style_flat_qz.css");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    SStyleSettings style;
    style.m_iStyleCode = 99;
    style.m_iStyleColor = 0xBD6B67;
    // The sheet is the window's, as the dialog's parent has it.
    QWidget window;
    window.setStyleSheet(HDRMainWindowBase::PrepareStyleSheetWith(style, QString::fromUtf8(file.readAll())));
    QFileDialog dialog(&window);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testutil::kPatienceMs));
    int iButtons = 0;
    for (QToolButton* b : dialog.findChildren<QToolButton*>()) {
        if (!b->isVisible() || b->icon().isNull()) continue;
        ++iButtons;
        const QImage shot = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage picture = b->icon()
                                   .pixmap(b->iconSize(), b->isEnabled() ? QIcon::Normal : QIcon::Disabled)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        // Where the grab holds every solid pixel of the picture as it is.
        bool bFound = false;
        for (int oy = 0; oy + picture.height() <= shot.height() && !bFound; ++oy)
            for (int ox = 0; ox + picture.width() <= shot.width() && !bFound; ++ox) {
                bool bAll = true;
                for (int y = 0; y < picture.height() && bAll; ++y)
                    for (int x = 0; x < picture.width() && bAll; ++x) {
                        const QRgb p = picture.pixel(x, y);
                        bAll = qAlpha(p) != 255 || (shot.pixel(ox + x, oy + y) | 0xff000000u) == p;
                    }
                bFound = bAll;
            }
        EXPECT_TRUE(bFound) << b->objectName().toStdString() << " " << b->width() << "x" << b->height() << ", icon "
                            << b->iconSize().width();
    }
    EXPECT_GE(iButtons, 4);
}

}  // namespace smallcontrols_test
