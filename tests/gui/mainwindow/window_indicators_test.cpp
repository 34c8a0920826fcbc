// Check boxes, radio buttons and the check indicators of lists and menus in
// each of the program's looks, in the style the main window gives its windows: the
// frame of each box stands out by 3:1 from the fill it sits on, empty or
// checked, and the tick or dot of a checked one by 3:1 from the box's fill.
// Measured on the pixels of a window of the program's main window.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSettings>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>

#include <iostream>
#include <memory>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/quiet_stdout.h"
#include "tests/common/test_util.h"

namespace window_indicators_test {

namespace {

struct SLook
{
    const char* m_pName;
    int m_iCode;
    int m_iColor;
};

// The seven fixed styles, the free style of the first start, and the free
// style with a light and a dark colour.
const SLook kLooks[] = {{"style_1", 0, 0x635F67},   {"style_2", 1, 0x67675F},    {"style_3", 2, 0x676767},
                        {"style_4", 3, 0xBFBFBF},   {"style_5", 4, 0x5F5F67},    {"style_6", 5, 0x6F5F5F},
                        {"style_7", 6, 0x6F675F},   {"style_8", 99, 0x63635B},   {"free_light", 99, 0xD8D2C4},
                        {"free_dark", 99, 0x4E4048}};

constexpr double kPart = 3.0;

// The frame of a box drawn in `box` (its outer edge): on each side, the
// middle third of the two outer pixel lines, at its strongest against the
// ground; the weakest side counts.
double Frame(const QImage& image, const QRect& box, QRgb ground)
{
    const int w3 = std::max(1, box.width() / 3), h3 = std::max(1, box.height() / 3);
    const QRect sides[] = {
        QRect(box.left(), box.top() + h3, 2, h3),       QRect(box.right() - 1, box.top() + h3, 2, h3),
        QRect(box.left() + w3, box.top(), w3, 2),       QRect(box.left() + w3, box.bottom() - 1, w3, 2),
    };
    double weakest = 21.0;
    for (const QRect& s : sides) weakest = std::min(weakest, testutil::MostContrast(image, s, ground));
    return weakest;
}

struct SReading
{
    double m_dFrame = 1.0;
    double m_dMark = 0.0;  // 0: not checked
    QRgb m_Ground = 0;
};

// A box at `box` of the picture: the fill around it, its frame against that,
// and for a checked one its tick or dot against its own fill.
SReading Read(const QImage& image, const QRect& box, bool bChecked)
{
    SReading r;
    const QRegion around = QRegion(box.adjusted(-4, -4, 4, 4)) - QRegion(box.adjusted(-1, -1, 1, 1));
    r.m_Ground = testutil::MostFrequentColour(image, around);
    r.m_dFrame = Frame(image, box, r.m_Ground);
    if (bChecked) {
        const QRect inside = box.adjusted(3, 3, -3, -3);
        r.m_dMark = testutil::MostContrast(image, inside, testutil::MostFrequentColour(image, QRegion(inside)));
    }
    return r;
}

// The bounds of what differs from the ground in a part of the picture.
QRect Drawn(const QImage& image, const QRect& part, QRgb ground)
{
    QRect bounds;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (testutil::ContrastRatio(image.pixel(x, y), ground) >= 1.1) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

class Indicators : public ::testing::TestWithParam<SLook>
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
        testutil::QuietStdout quiet;
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    void TearDown() override
    {
        {
            testutil::QuietStdout quiet;
            m_pWindow.reset();
        }
        m_pLook.reset();
        QDir::setCurrent(m_strOldCurrent);
        MP_UI_Exit();
    }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    QString m_strOldCurrent;
    std::unique_ptr<testutil::CLookFile> m_pLook;
};

TEST_P(Indicators, FramesStandOutFromTheirGroundAndMarksFromTheirFill)
{
    const QString look = QString::fromLatin1(GetParam().m_pName);
    ASSERT_EQ(m_pWindow->m_iStyleCode, GetParam().m_iCode);
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));

    // A window of the main window with each kind, empty and checked, on the
    // window's fill and in a group.
    QDialog dialog(m_pWindow.get());
    auto* layout = new QVBoxLayout(&dialog);
    std::vector<QAbstractButton*> boxes;
    const auto add = [&](QLayout* into, QWidget* parent, const QString& where) {
        for (bool bChecked : {false, true}) {
            auto* c = new QCheckBox(where + (bChecked ? " check box, checked" : " check box"), parent);
            auto* r = new QRadioButton(where + (bChecked ? " radio button, chosen" : " radio button"), parent);
            r->setAutoExclusive(false);
            c->setChecked(bChecked);
            r->setChecked(bChecked);
            into->addWidget(c);
            into->addWidget(r);
            boxes.push_back(c);
            boxes.push_back(r);
        }
    };
    add(layout, &dialog, "window");
    auto* group = new QGroupBox("Gruppe", &dialog);
    auto* inGroup = new QVBoxLayout(group);
    add(inGroup, group, "group");
    layout->addWidget(group);
    // A list of entries to switch on and off, as the operator stack shows them.
    auto* list = new QListWidget(&dialog);
    list->setSpacing(4);
    for (bool bChecked : {false, true}) {
        auto* item = new QListWidgetItem(bChecked ? "list entry, on" : "list entry", list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    }
    list->setFixedHeight(80);
    layout->addWidget(list);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testutil::kPatienceMs));
    QCoreApplication::processEvents();
    const QImage shot = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    testutil::SaveScreen(shot, "indicators_" + look);

    for (QAbstractButton* b : boxes) {
        QStyleOptionButton option;
        option.initFrom(b);
        const bool bRadio = qobject_cast<QRadioButton*>(b) != nullptr;
        const QRect local = b->style()->subElementRect(
            bRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, b);
        const QRect box(b->mapTo(&dialog, local.topLeft()), local.size());
        const SReading r = Read(shot, box, b->isChecked());
        std::cout << "[ reading  ] " << look.toStdString() << " | " << b->text().toStdString() << " | frame "
                  << r.m_dFrame << " on " << QColor(r.m_Ground).name().toStdString();
        if (b->isChecked()) std::cout << " | mark " << r.m_dMark;
        std::cout << std::endl;
        EXPECT_GE(r.m_dFrame, kPart) << b->text().toStdString() << " on " << QColor(r.m_Ground).name().toStdString();
        if (b->isChecked()) {
            EXPECT_GE(r.m_dMark, kPart) << b->text().toStdString();
        }
    }
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        const QRect entry(list->viewport()->mapTo(&dialog, list->visualItemRect(item).topLeft()),
                          list->visualItemRect(item).size());
        // The indicator lies before the entry's text, as high as the entry;
        // the spacing around the entries is the list's fill.
        const QRect margin(entry.left(), entry.top() - 2, 22, entry.height() + 4);
        const QRgb ground = testutil::MostFrequentColour(shot, QRegion(margin));
        const QRect box = Drawn(shot, margin, ground);
        const bool bChecked = item->checkState() == Qt::Checked;
        if (box.width() < 9) {
            ADD_FAILURE() << item->text().toStdString() << ": no box to be seen on " << QColor(ground).name().toStdString();
            continue;
        }
        const SReading r = Read(shot, box, bChecked);
        std::cout << "[ reading  ] " << look.toStdString() << " | " << item->text().toStdString() << " | frame "
                  << r.m_dFrame << " on " << QColor(r.m_Ground).name().toStdString();
        if (bChecked) std::cout << " | mark " << r.m_dMark;
        std::cout << std::endl;
        EXPECT_GE(r.m_dFrame, kPart) << item->text().toStdString() << " on " << QColor(r.m_Ground).name().toStdString();
        if (bChecked) {
            EXPECT_GE(r.m_dMark, kPart) << item->text().toStdString();
        }
    }
    dialog.hide();

    // A menu of the window with entries to tick and to choose, at rest and hovered.
    QMenu menu(m_pWindow.get());
    QAction* ticked = menu.addAction("Angehakt");
    QAction* unticked = menu.addAction("Nicht angehakt");
    ticked->setCheckable(true);
    ticked->setChecked(true);
    unticked->setCheckable(true);
    QActionGroup choice(&menu);
    QAction* chosen = menu.addAction("Gewählt");
    QAction* other = menu.addAction("Nicht gewählt");
    for (QAction* a : {chosen, other}) {
        a->setCheckable(true);
        choice.addAction(a);
    }
    chosen->setChecked(true);
    menu.popup(m_pWindow->mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu, testutil::kPatienceMs));
    for (QAction* a : {ticked, unticked, chosen, other}) {
        for (bool bHovered : {false, true}) {
            menu.setActiveAction(bHovered ? a : nullptr);
            QCoreApplication::processEvents();
            const QImage picture = menu.grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (a == ticked) testutil::SaveScreen(picture, "indicators_" + look + (bHovered ? "_menu_hovered" : "_menu"));
            const QRect entry = menu.actionGeometry(a);
            // The indicator lies in the entry's left margin, before its text
            // (the rows of the hovered fill's rounded corners left out).
            const QRect margin(entry.left(), entry.top() + 2, 26, entry.height() - 4);
            const QRgb ground = testutil::MostFrequentColour(picture, QRegion(margin));
            const QRect box = Drawn(picture, margin, ground);
            const std::string name = a->text().toStdString() + (bHovered ? ", hovered" : "");
            if (box.width() < 9) {
                ADD_FAILURE() << name << ": no box to be seen on " << QColor(ground).name().toStdString();
                continue;
            }
            const SReading r = Read(picture, box, a->isChecked());
            std::cout << "[ reading  ] " << look.toStdString() << " | menu " << name << " | frame " << r.m_dFrame
                      << " on " << QColor(r.m_Ground).name().toStdString();
            if (a->isChecked()) std::cout << " | mark " << r.m_dMark;
            std::cout << std::endl;
            EXPECT_GE(r.m_dFrame, kPart) << name << " on " << QColor(r.m_Ground).name().toStdString();
            if (a->isChecked()) {
                EXPECT_GE(r.m_dMark, kPart) << name;
            }
        }
    }
    menu.hide();
}

INSTANTIATE_TEST_SUITE_P(Looks, Indicators, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<SLook>& info) { return std::string(info.param.m_pName); });

}  // namespace

}  // namespace window_indicators_test
