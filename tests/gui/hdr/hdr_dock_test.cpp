// The HDR operator dock: layout by screen class, operator definitions read
// into rows, pages and slots, presets and smoothing driven by real input.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "tests/common/gui_test_util.h"

namespace hdr_dock_test {

namespace {

using Dock = HDROperatorDockWidget;
struct Block
{
    float v[11][256];
};

const QString kShipped = QStringLiteral(":/operators/HDROperators.xml");

struct Fixture
{
    std::unique_ptr<Dock> dock;
    explicit Fixture(int screenWidth = 1920, const QString& strDefs = kShipped)
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, screenWidth, 1080);
        Dock::s_strDefinitionsPath = strDefs;
        dock = std::make_unique<Dock>(QStringLiteral("HDR Algorithmen"), nullptr);
    }
    ~Fixture()
    {
        dock.reset();
        Dock::s_strDefinitionsPath = kShipped;
        MP_UI_Exit();
    }
};

// Writes a definitions file; each operator is (attributes, parameter elements).
QString WriteDefs(const QTemporaryDir& dir, const QString& name, const QString& body)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<operators>\n" + body + "</operators>\n").toUtf8());
    return path;
}

QString Param(int order, const QString& name, const char* visible = "1", const char* grating = "0.0",
              int min = 0, int max = 100, const char* def = "0.5")
{
    return QStringLiteral("<parameter visible=\"%1\" order=\"%2\" type=\"slider\" style=\" \" tooltip=\"t\" "
                          "name=\"%3\" low=\"a\" high=\"b\" unit=\"%%\" min=\"%4\" max=\"%5\" default=\"%6\" "
                          "grating=\"%7\"/>\n")
        .arg(QString::fromLatin1(visible))
        .arg(order)
        .arg(name)
        .arg(min)
        .arg(max)
        .arg(QString::fromLatin1(def))
        .arg(QString::fromLatin1(grating));
}

QString Operator(const QString& name, const QString& params, const char* visible = "1", int version = 0)
{
    return QStringLiteral("<operator visible=\"%1\" version=\"%2\" name=\"%3\" kernel=\"MP_calcPixel%3\" "
                          "whiteopacity=\"0\">\n%4</operator>\n")
        .arg(QString::fromLatin1(visible))
        .arg(version)
        .arg(name, params);
}

// 25 operators, each with five 0..1000 sliders in slots 0..4.
QString TwentyFiveOperators()
{
    QString body;
    for (int i = 0; i < 25; ++i) {
        QString params;
        for (int k = 0; k < 5; ++k) params += Param(k, QStringLiteral("P%1").arg(k), "1", "0", 0, 1000, "0.5");
        body += Operator(QStringLiteral("Op%1").arg(i), params);
    }
    return body;
}

bool BlockIsZeroExcept(const Block& b, int row)
{
    for (int k = 0; k < 11; ++k)
        for (int i = 0; i < 256; ++i)
            if ((k != row || i != 0) && b.v[k][i] != 0.0f) return false;
    return true;
}

// Captures what the engine log writes to standard output.
class StdoutCapture
{
public:
    explicit StdoutCapture(const QString& path) : m_path(path)
    {
        std::fflush(stdout);
        m_saved = dup(1);
        FILE* f = std::fopen(path.toLocal8Bit().constData(), "w");
        dup2(fileno(f), 1);
        std::fclose(f);
    }
    QString Finish()
    {
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
        QFile f(m_path);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }

private:
    QString m_path;
    int m_saved = -1;
};

}  // namespace

TEST(HDROperatorDock, WidthFollowsTheScreenClass)
{
    const struct
    {
        int screen, width;
    } cases[] = {{2559, 337}, {2560, 387}, {3839, 387}, {3840, 442}};
    for (const auto& c : cases) {
        Fixture fx(c.screen);
        EXPECT_EQ(fx.dock->width(), c.width) << c.screen;
        EXPECT_EQ(fx.dock->m_pPresetComboBox->width(), c.width - 40) << c.screen;
    }
}

TEST(HDROperatorDock, AsShippedOnlyThePresetGroupShowsAndNothingIsApplied)
{
    Fixture fx;
    Dock& d = *fx.dock;
    d.show();
    EXPECT_EQ(d.height(), 90);
    EXPECT_TRUE(d.m_pPresetGroupBox->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(d.m_pOperatorListWidget), static_cast<QWidget*>(d.m_pSmoothingGroupBox),
                       static_cast<QWidget*>(d.m_pParameterGroupBox), static_cast<QWidget*>(d.m_pHDRMethodGroupBox),
                       static_cast<QWidget*>(d.m_pFusionSumGroupBox), static_cast<QWidget*>(d.m_pDeGhostGroupBox),
                       static_cast<QWidget*>(d.m_pDepthMapGroupBox), static_cast<QWidget*>(d.m_pDynamicGroupBox),
                       static_cast<QWidget*>(d.m_pExportLRButton), static_cast<QWidget*>(d.m_pExportPSButton),
                       static_cast<QWidget*>(d.m_pExportPSEButton), static_cast<QWidget*>(d.m_pExportCancelButton)})
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    ASSERT_EQ(d.m_pPresetComboBox->count(), 1);
    EXPECT_EQ(d.m_pPresetComboBox->itemText(0), QStringLiteral("HDR Preset Durchschintt"));
    EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), -1);
    EXPECT_EQ(d.GetCurrentKernel(), QStringLiteral("MP_calcPixelHDRaverage"));
    EXPECT_EQ(d.m_pOperatorListWidget->count(), 1);
    EXPECT_EQ(d.m_pOperatorListWidget->item(0)->text(), QStringLiteral("Durchschnitt"));
    // One slider only: "Entrauschung" in slot 2.
    for (int k = 0; k < 11; ++k) EXPECT_EQ(d.m_ppOperatorSliders[0][k] != nullptr, k == 2) << k;
    EXPECT_EQ(d.m_ppOperatorSliders[0][2]->GetTitle(), QStringLiteral("Entrauschung"));
    auto block = std::make_unique<Block>();
    std::memset(block.get(), 0x7f, sizeof(Block));
    d.GetOperatorParameters(&block->v);
    EXPECT_TRUE(BlockIsZeroExcept(*block, 2));
    EXPECT_EQ(block->v[2][0], 0.0f);
    EXPECT_EQ(g_pHDROperatorDock, &d);

    // Choosing the preset with the keyboard applies it once.
    QSignalSpy spy(&d, &Dock::operatorUpdated);
    d.m_pPresetComboBox->setFocus();
    QTest::keyClick(d.m_pPresetComboBox, Qt::Key_Down);
    ASSERT_EQ(d.m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(d.m_pOperatorListWidget->currentRow(), 0);
    d.GetOperatorParameters(&block->v);
    EXPECT_FLOAT_EQ(block->v[2][0], 0.2f);
    EXPECT_TRUE(BlockIsZeroExcept(*block, 2));
    EXPECT_FALSE(d.IsPresetModified());
}

TEST(HDROperatorDock, DefinitionsBecomeRowsPagesAndSlots)
{
    QTemporaryDir dir;
    const QString body =
        Operator(QStringLiteral("Hidden"), Param(0, QStringLiteral("H0")), "0") +
        Operator(QStringLiteral("TooNew"), Param(0, QStringLiteral("N0")), "1", 301) +
        Operator(QStringLiteral("First"), Param(1, QStringLiteral("F0"), "1", "5") + Param(0, QStringLiteral("F1")) +
                                              Param(2, QStringLiteral("F2"), "0")) +
        Operator(QStringLiteral("Second"),
                 Param(0, QStringLiteral("S0"), "1", "0") + Param(5, QStringLiteral("S1")) +
                     Param(1, QStringLiteral("S2"), "1", "abc") + Param(2, QStringLiteral("S3")) +
                     Param(3, QStringLiteral("S4"), "1", "0.0", 0, 100, "0.25"),
                 "1", 300);
    Fixture fx(1920, WriteDefs(dir, QStringLiteral("ops.xml"), body));
    Dock& d = *fx.dock;
    ASSERT_EQ(d.m_iOperatorCount, 2u);
    ASSERT_EQ(d.m_pOperatorListWidget->count(), 2);
    EXPECT_EQ(d.m_pParameterStack->count(), 2);
    EXPECT_EQ(d.m_pOperatorListWidget->item(0)->text(), QStringLiteral("First"));
    EXPECT_EQ(d.m_pOperatorListWidget->item(1)->data(Qt::UserRole).toString(), QStringLiteral("MP_calcPixelSecond"));
    // Two rows: the reset makes row 1 current.
    EXPECT_EQ(d.GetCurrentKernel(), QStringLiteral("MP_calcPixelSecond"));

    // Slots are positions in the file; pages are ordered by "order".
    HDRSlider** first = d.m_ppOperatorSliders[0];
    HDRSlider** second = d.m_ppOperatorSliders[1];
    EXPECT_EQ(first[0]->GetTitle(), QStringLiteral("F0"));
    EXPECT_EQ(first[1]->GetTitle(), QStringLiteral("F1"));
    EXPECT_EQ(first[2], nullptr);
    EXPECT_EQ(second[1], nullptr) << "order 5 among five parameters";
    EXPECT_EQ(second[4]->GetTitle(), QStringLiteral("S4"));
    EXPECT_EQ(first[0]->parentWidget(), d.m_pParameterStack->widget(0));
    EXPECT_EQ(second[0]->parentWidget(), d.m_pParameterStack->widget(1));
    const QList<HDRSlider*> pageOrder = d.m_pParameterStack->widget(0)->findChildren<HDRSlider*>();
    ASSERT_EQ(pageOrder.size(), 2);

    // Default as a fraction of the range.
    EXPECT_EQ(second[4]->GetDefaultValue(), 25);
    EXPECT_EQ(second[4]->GetValue(), 25);

    // Quantum: "5" snaps to fives; "0", "abc" and "0.0" leave single steps.
    const struct
    {
        HDRSlider* slider;
        int expected;
    } quanta[] = {{first[0], 5}, {first[1], 7}, {second[0], 7}, {second[2], 7}, {second[4], 7}};
    for (const auto& q : quanta) {
        q.slider->SetValueSilent(7);
        EXPECT_TRUE(q.slider->GetValue() == q.expected || (q.expected == 5 && q.slider->GetValue() == 10))
            << q.slider->GetTitle().toStdString() << " " << q.slider->GetValue();
    }

    // The block carries the current row's sliders in their slots.
    auto block = std::make_unique<Block>();
    d.GetOperatorParameters(&block->v);
    EXPECT_FLOAT_EQ(block->v[4][0], second[4]->GetValueRelative());
    EXPECT_EQ(block->v[1][0], 0.0f);
}

TEST(HDROperatorDock, ExtraParametersAreIgnoredAndLogged)
{
    QTemporaryDir dir;
    QString params;
    for (int k = 0; k < 13; ++k) params += Param(0, QStringLiteral("X%1").arg(k));
    const QString path = WriteDefs(dir, QStringLiteral("many.xml"), Operator(QStringLiteral("Many"), params));
    MP_UI_SetLogOutput(1);
    StdoutCapture cap(dir.filePath(QStringLiteral("log.txt")));
    {
        Fixture fx(1920, path);
        MP_UI_SetLogOutput(1);
        ASSERT_EQ(fx.dock->m_iOperatorCount, 1u);
        for (int k = 0; k < 11; ++k) ASSERT_NE(fx.dock->m_ppOperatorSliders[0][k], nullptr) << k;
        EXPECT_EQ(fx.dock->m_pParameterStack->widget(0)->findChildren<HDRSlider*>().size(), 11);
    }
    const QString log = cap.Finish();
    EXPECT_TRUE(log.contains(QStringLiteral("X11"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("X12"))) << log.toStdString();
}

TEST(HDROperatorDock, UnparsableDefinitionsGiveNoOperator)
{
    QTemporaryDir dir;
    const QString path = WriteDefs(dir, QStringLiteral("bad.xml"),
                                   Operator(QStringLiteral("Broken"), Param(0, QStringLiteral("B0"))) + "<operator>");
    StdoutCapture cap(dir.filePath(QStringLiteral("log.txt")));
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        MP_UI_SetLogOutput(1);
        Dock::s_strDefinitionsPath = path;
        Dock d(QStringLiteral("HDR Algorithmen"), nullptr);
        Dock::s_strDefinitionsPath = kShipped;
        EXPECT_EQ(d.m_iOperatorCount, 0u);
        EXPECT_EQ(d.m_pOperatorListWidget->count(), 0);
        EXPECT_EQ(d.m_pParameterStack->count(), 0);
        EXPECT_TRUE(d.GetCurrentKernel().isEmpty());
        EXPECT_EQ(d.m_pPresetComboBox->count(), 0);
        auto block = std::make_unique<Block>();
        std::memset(block.get(), 0x7f, sizeof(Block));
        d.GetOperatorParameters(&block->v);
        EXPECT_TRUE(BlockIsZeroExcept(*block, -1));
        MP_UI_Exit();
    }
    const QString log = cap.Finish();
    EXPECT_TRUE(log.contains(QRegularExpression(
        QStringLiteral("ERROR in HDROperators\\.xml: .+ at line \\d+ column \\d+"))))
        << log.toStdString();
}

TEST(HDROperatorDock, PresetsAndSmoothingWithTwentyFiveOperators)
{
    QTemporaryDir dir;
    Fixture fx(1920, WriteDefs(dir, QStringLiteral("ops25.xml"), TwentyFiveOperators()));
    Dock& d = *fx.dock;
    ASSERT_EQ(d.m_iOperatorCount, 25u);
    ASSERT_EQ(d.m_pPresetComboBox->count(), 78);
    // Construction applied no preset: the reset made row 1 current, which
    // no longer matches entry 3, so the combo only shows entry 0.
    EXPECT_EQ(d.m_pOperatorListWidget->currentRow(), 1);
    EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), 0);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(d.m_ppOperatorSliders[0][k]->GetValue(), 500) << k;

    // Choosing an entry applies its table row to its operator.
    QSignalSpy spy(&d, &Dock::operatorUpdated);
    d.m_pPresetComboBox->setCurrentIndex(5);
    const int op = int(HDROperatorPresetTable[6][0]);
    EXPECT_EQ(d.m_pOperatorListWidget->currentRow(), op);
    EXPECT_GE(spy.count(), 1);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(d.m_ppOperatorSliders[op][k]->GetValueRelative(), HDROperatorPresetTable[6][k + 1], 0.0015f);
    // Sliders on the table's grid: exactly the preset.
    d.m_pPresetComboBox->setCurrentIndex(0);
    EXPECT_FALSE(d.IsPresetModified());
    HDRSlider* s2 = d.m_ppOperatorSliders[0][2];
    s2->SetValueSilent(s2->GetValue() + 1);
    EXPECT_TRUE(d.IsPresetModified());

    // Smoothing: disabled on row 0; on another row it follows slot 4.
    d.m_pOperatorListWidget->setCurrentRow(0);
    EXPECT_FALSE(d.m_pSmoothingComboBox->isEnabled());
    EXPECT_EQ(d.m_pSmoothingComboBox->currentText(), QStringLiteral("individuell"));
    const struct
    {
        float value;
        const char* text;
    } smooth[] = {{0.255f, "normal"}, {0.265f, "individuell"}, {0.0f, "scharf"}, {0.75f, "sehr weich"}};
    for (const auto& c : smooth) {
        d.m_ppOperatorSliders[3][4]->SetValueRelative(c.value);
        d.m_pOperatorListWidget->setCurrentRow(3);
        d.UpdateSmoothingGroup();
        EXPECT_TRUE(d.m_pSmoothingComboBox->isEnabled());
        EXPECT_EQ(d.m_pSmoothingComboBox->currentText(), QString::fromLatin1(c.text)) << c.value;
    }
}

TEST(HDROperatorDock, UserEditKeepsItsValueAndOnlyMarksThePreset)
{
    QTemporaryDir dir;
    Fixture fx(1920, WriteDefs(dir, QStringLiteral("ops25.xml"), TwentyFiveOperators()));
    Dock& d = *fx.dock;
    d.m_pOperatorListWidget->show();
    d.m_pParameterGroupBox->show();
    d.setFixedHeight(900);
    d.show();
    d.m_pPresetComboBox->setCurrentIndex(5);
    const int op = d.m_pOperatorListWidget->currentRow();
    ASSERT_GT(op, 0);
    HDRSlider* s = d.m_ppOperatorSliders[op][1];
    const int before = s->GetValue();
    s->setValue(before + 37);
    emit s->valueUpdated();
    EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(d.m_pOperatorListWidget->currentRow(), op) << "preset 0 must not be applied";
    EXPECT_EQ(s->GetValue(), before + 37);

    // Smoothing marks the preset entry 0 without applying it.
    d.m_pPresetComboBox->setCurrentIndex(7);
    const int op7 = d.m_pOperatorListWidget->currentRow();
    ASSERT_GT(op7, 0);
    d.m_pSmoothingComboBox->setCurrentIndex(4);
    EXPECT_EQ(d.m_pPresetComboBox->currentIndex(), 0);
    EXPECT_EQ(d.m_pOperatorListWidget->currentRow(), op7);
    EXPECT_FLOAT_EQ(d.m_ppOperatorSliders[op7][4]->GetValueRelative(), 0.75f);

    // A double click on another row resets that row's sliders only.
    const int target = 20;
    ASSERT_NE(target, op7);
    d.m_ppOperatorSliders[target][0]->SetValueSilent(900);
    d.m_ppOperatorSliders[op7][0]->SetValueSilent(900);
    QListWidget* list = d.m_pOperatorListWidget;
    list->scrollToItem(list->item(target));
    const QRect r = list->visualItemRect(list->item(target));
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(list->viewport()->rect().contains(r.center())) << r.y() << " " << list->viewport()->height();
    QSignalSpy dbl(list, &QListWidget::itemDoubleClicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(dbl.count(), 1) << list->currentRow();
    EXPECT_EQ(d.m_ppOperatorSliders[target][0]->GetValue(), 500);
    EXPECT_EQ(d.m_ppOperatorSliders[op7][0]->GetValue(), 900);
}

TEST(HDROperatorDock, Screenshots)
{
    for (int screen : {2559, 3840}) {
        Fixture fx(screen);
        Dock& d = *fx.dock;
        // Laid out as it shows: the grab below paints it as it stands.
        d.show();
        EXPECT_FALSE(testutil::SaveScreen(&d, QStringLiteral("hdr-dock-%1").arg(screen)).isEmpty());
        for (QWidget* w : {static_cast<QWidget*>(d.m_pOperatorListWidget),
                           static_cast<QWidget*>(d.m_pSmoothingGroupBox),
                           static_cast<QWidget*>(d.m_pParameterGroupBox), static_cast<QWidget*>(d.m_pHDRMethodGroupBox),
                           static_cast<QWidget*>(d.m_pFusionSumGroupBox), static_cast<QWidget*>(d.m_pDeGhostGroupBox),
                           static_cast<QWidget*>(d.m_pDepthMapGroupBox), static_cast<QWidget*>(d.m_pDynamicGroupBox)})
            w->show();
        for (QWidget* w : d.m_pDeGhostGroupBox->findChildren<QWidget*>()) w->show();
        d.setMinimumHeight(0);
        d.setMaximumHeight(QWIDGETSIZE_MAX);
        d.m_pContent->adjustSize();
        d.resize(d.width(), d.m_pContent->height() + 40);
        QCoreApplication::processEvents();
        EXPECT_FALSE(testutil::SaveScreen(&d, QStringLiteral("hdr-dock-all-groups-%1").arg(screen)).isEmpty());
    }
}

}  // namespace hdr_dock_test
