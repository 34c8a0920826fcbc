// The super-resolution area of the post-processing dock: its layout by
// screen class, the engine arguments it stands for, and its presets chosen
// with real input.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <memory>

#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/clicklabel.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tools/sr_defaults.h"

namespace sr_panel_test {

namespace {

using Dock = HDRPostProcessingDockWidget;

struct Panel
{
    std::unique_ptr<Dock> dock;
    explicit Panel(int screenWidth = 1920)
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, screenWidth, 1080);
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr);
    }
    ~Panel()
    {
        dock.reset();
        MP_UI_Exit();
    }
    void Show()
    {
        dock->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dock.get(), testutil::kPatienceMs));
    }
    SRParams Picture(int width = 1000) const { return dock->GetSRParams(Dock::ESRRun::Picture, nullptr, width, 500); }
    SRParams Batch() const { return dock->GetSRParams(Dock::ESRRun::BatchItem, nullptr, 1000, 500); }
};

// Every field of the argument block, by name; floats compared within tol.
struct SField
{
    const char* name;
    std::function<double(const SRParams&)> get;
    bool isFloat;
};
#define INT_FIELD(f) SField{#f, [](const SRParams& a) { return double(a.f); }, false}
#define FLOAT_FIELD(f) SField{#f, [](const SRParams& a) { return double(a.f); }, true}
const std::vector<SField>& Fields()
{
    static const std::vector<SField> fields = {
        FLOAT_FIELD(contrast),     FLOAT_FIELD(tone),         FLOAT_FIELD(saturation),  FLOAT_FIELD(artifacts),
        FLOAT_FIELD(sharpen),      INT_FIELD(sharpenlocal),   INT_FIELD(sharpenodrv),   FLOAT_FIELD(grain),
        INT_FIELD(grainspace),     INT_FIELD(mode),           INT_FIELD(SRpclen),       INT_FIELD(SRpcbit),
        INT_FIELD(SRpcmp),         INT_FIELD(SRpds),          INT_FIELD(patchtype),     INT_FIELD(SRpfcd),
        FLOAT_FIELD(SRpfcf),       INT_FIELD(denoisealias),   FLOAT_FIELD(SRpdnv),      INT_FIELD(qualityalias),
        INT_FIELD(gammaalias),     INT_FIELD(gammaadaptive),  INT_FIELD(gammaaliasps),  INT_FIELD(symalias),
        INT_FIELD(multiexp),       INT_FIELD(subpixel),       INT_FIELD(SRmse),         INT_FIELD(SReq),
        INT_FIELD(SRbc),           INT_FIELD(SRpr),           INT_FIELD(SRpmthd),       INT_FIELD(SRpmal),
        INT_FIELD(searchtype),     INT_FIELD(colornorm),      INT_FIELD(SRavg),         INT_FIELD(SRrefl),
        INT_FIELD(SRrskp),         INT_FIELD(SRpapr),         INT_FIELD(SRpgpd),        INT_FIELD(SRpm),
        INT_FIELD(metricrange),    FLOAT_FIELD(SRpstp),       INT_FIELD(materialmask),  INT_FIELD(SRbps),
        INT_FIELD(bpglobalstep),   INT_FIELD(SRbpvh),         INT_FIELD(bpvlselect),    INT_FIELD(SRbppw),
        INT_FIELD(SRbpbw),         INT_FIELD(SRbpbm),         INT_FIELD(SRbpty),        INT_FIELD(progressid),
        INT_FIELD(sequenceMem),    INT_FIELD(recalcTable),    INT_FIELD(splitmask),
    };
    return fields;
}

// Field names whose values differ (exactly, or beyond tol for floats).
QStringList Differences(const SRParams& a, const SRParams& b, double tol)
{
    QStringList out;
    for (const SField& f : Fields()) {
        const double x = f.get(a), y = f.get(b);
        if (f.isFloat ? std::abs(x - y) > tol : x != y)
            out << QStringLiteral("%1: %2 vs %3").arg(f.name).arg(x).arg(y);
    }
    return out;
}

// Sees the timeout of the toolkit's timer that keeps an opened combo box
// list from taking a release: a one-shot timer of one double-click
// interval, without a parent, that the press which opens the list starts.
// Until its timeout is delivered the list ignores a release, however long
// ago the press was; on a loaded machine that delivery comes late.
class CReleaseBlockWatch : public QObject
{
public:
    CReleaseBlockWatch() { qApp->installEventFilter(this); }
    ~CReleaseBlockWatch() override { qApp->removeEventFilter(this); }
    bool Fired() const { return m_bFired; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Timer) return false;
        const auto* t = qobject_cast<QTimer*>(o);
        if (t && !t->parent() && t->isSingleShot() && t->interval() == QApplication::doubleClickInterval() &&
            static_cast<QTimerEvent*>(e)->timerId() == t->timerId())
            m_bFired = true;
        return false;
    }

private:
    bool m_bFired = false;
};

// Picks an entry of a shown combo box by clicking it in the opened list.
void ChooseByClick(QComboBox* combo, int index)
{
    CReleaseBlockWatch block;
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window(), testutil::kPatienceMs));
    ASSERT_TRUE(QTest::qWaitFor([&block] { return block.Fired(); }, testutil::kPatienceMs))
        << "the list never came to take a release";
    const QRect r = view->visualRect(view->model()->index(index, 0));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_TRUE(QTest::qWaitFor([view] { return !view->window()->isVisible(); }, testutil::kPatienceMs));
    ASSERT_EQ(combo->currentIndex(), index);
}

QList<QPushButton*> IconButtons(Dock& d)
{
    QList<QPushButton*> out = {d.m_pSRZoomDefaultButton,  d.m_pSRZoomSizeHDButton,  d.m_pSRZoomSizeUHDButton,
                               d.m_pSRZoomSizeUHD2Button, d.m_pSRZoomSizeUHD3Button, d.m_pSRModeColorButton,
                               d.m_pSRModeMonoButton,     d.m_pSRPatchCacheResetButton, d.m_pSRDefaultButton,
                               d.m_pSRMaterialDefaultButton};
    for (auto* p : d.m_pSRPatchCacheMemorySizeButtons) out << p;
    for (auto* p : d.m_pSRPatchCachePrecisionButtons) out << p;
    for (auto* p : d.m_pSRSharpenLocalKernelButtons) out << p;
    for (auto* p : d.m_pSRGrainSpaceButtons) out << p;
    for (auto* p : d.m_pSRMaterialButtons) out << p;
    return out;
}

}  // namespace

// Sizes by screen class, the widgets a user sees, and the screenshots.
TEST(SRPanel, LayoutFollowsScreenClassAndShowsOnlyTheVisibleRows)
{
    const struct {
        int screen;
        int groupWidth;
        int fontPx;
        int sizeButtonHeight;
        int rowHeight;
        const char* shot;
    } cases[] = {{2559, 304, 14, 57, 24, "sr_panel"},
                 {2560, 354, 18, 57, 24, nullptr},
                 {3840, 404, 18, 65, 32, "sr_panel_3840"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Panel p(c.screen);
        Dock& d = *p.dock;
        p.Show();
        EXPECT_EQ(d.m_pSRGroupBox->minimumWidth(), c.groupWidth);
        EXPECT_EQ(d.m_pSRGroupBox->maximumWidth(), c.groupWidth);
        EXPECT_EQ(d.m_pSRGroupBox->width(), c.groupWidth);
        for (GUI::CSpinBox* s : {d.m_pSRSourceWidthSpinBox, d.m_pSRSourceHeightSpinBox, d.m_pSRDestWidthSpinBox,
                                 d.m_pSRDestHeightSpinBox}) {
            EXPECT_EQ(s->font().pixelSize(), c.fontPx);
            EXPECT_EQ(s->height(), c.rowHeight);
        }
        for (QPushButton* b : {d.m_pSRZoomSizeHDButton, d.m_pSRZoomSizeUHDButton, d.m_pSRZoomSizeUHD2Button})
            EXPECT_EQ(b->height(), c.sizeButtonHeight);

        // What a user sees: the visible direct children of the area.
        QStringList shown;
        for (QWidget* w : d.m_pSRGroupBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisible()) continue;
            if (auto* l = qobject_cast<_QLabel*>(w))
                shown << "label " + l->text();
            else if (auto* b = qobject_cast<QPushButton*>(w))
                shown << "button " + (b->text().isEmpty() ? b->toolTip().section("<br/>", 0, 0) : b->text());
            else
                shown << QString::fromLatin1(w->metaObject()->className());
        }
        const QStringList expected = {
            "button <H4><p>Tooltip SR ZoomDefault Button</p></H4><p></p>",
            "label SR Zoom Voreinstellung Video",
            "button <H4><p>Tooltip SR ZoomSizeHD Button</p></H4><p></p>",
            "button <H4><p>Tooltip SR ZoomSizeUHD Button</p></H4><p></p>",
            "button <H4><p>Tooltip SR ZoomSizeUHD2 Button</p></H4><p></p>",
            "GUI::CComboBox",
            "HDRSlider",
            "label SR Breite::",
            "GUI::CSpinBox",
            QString("label ") + QChar(0x2192),
            "GUI::CSpinBox",
            "label SR Höhe::",
            "GUI::CSpinBox",
            QString("label ") + QChar(0x2192),
            "GUI::CSpinBox",
            "button SR Super Resolution Vorschau berechnen",
            "QWidget",
            "label SR Moduseinstellungen",
            "button  SR ModeColor",
            "button  SR ModeMono",
            "QWidget",
            "button <H4><p>Tooltip SR Default Button</p></H4><p></p>",
            "label SR Qualität",
            "GUI::CComboBox",
            "QWidget",
            "button +",
            "label SR Photographic settings",
            "GUI::CComboBox",
            "label Sharpen Overdrive Mode",
            "button Inaktiv",
            "button Fein",
            "button Hoch",
            "QWidget",
            "button <H4><p>Tooltip SR MaterialDefault Button</p></H4><p></p>",
            "label SR Materialien",
            // Two rows of four, in layout order.
            "button <H4><p>SR Mat_Landscape",
            "button <H4><p>SR Mat_Flower",
            "button <H4><p>SR Mat_Mountain",
            "button <H4><p>SR Mat_Tiere",
            "button <H4><p>SR Mat_Architektur",
            "button <H4><p>SR Mat_Technik",
            "button <H4><p>SR Mat_Portrait",
            "button <H4><p>SR Mat_Dokument",
        };
        EXPECT_EQ(shown, expected);
        // The visible combos are the zoom, quality and photo presets.
        EXPECT_TRUE(d.m_pSRZoomPresetComboBox->isVisible());
        EXPECT_TRUE(d.m_pSRPresetComboBox->isVisible());
        EXPECT_TRUE(d.m_pSRFotoSettingsComboBox->isVisible());
        EXPECT_FALSE(d.m_pSRDefaultButton->isEnabled());
        EXPECT_FALSE(d.m_pSRZoomDefaultButton->isEnabled());
        EXPECT_FALSE(d.m_pSRMaterialDefaultButton->isEnabled());
        EXPECT_EQ(d.m_pSRPresetComboBox->currentText(), " 4 - SR Qualitylevel 3");
        EXPECT_EQ(d.m_pSRFotoSettingsComboBox->currentText(), "SR fotopreset Naturlich");
        EXPECT_EQ(d.m_pSRZoomSlider->GetSpinBox()->value(), 100);

        for (QPushButton* b : IconButtons(d)) EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();

        if (c.shot) {
            EXPECT_FALSE(testutil::SaveScreen(d.m_pSRGroupBox, c.shot).isEmpty());
        }
    }
}

// The photo group opens with its "+" button: sliders and spacers, never the
// local-kernel or grain-space rows.
TEST(SRPanel, PhotoGroupOpensWithItsPlusButton)
{
    Panel p;
    Dock& d = *p.dock;
    p.Show();
    const QList<QWidget*> sliders = {d.m_pSRArtifactsSlider, d.m_pSRSharpenSlider, d.m_pSRContrastSlider,
                                     d.m_pSRBrightnessSlider, d.m_pSRColorSlider, d.m_pSRGrainSlider,
                                     d.m_pSRFotoSettingsSpacer1, d.m_pSRFotoSettingsSpacer2};
    for (QWidget* w : sliders) EXPECT_FALSE(w->isVisible());
    QTest::mouseClick(d.m_pSRFotoSettingsPlusButton, Qt::LeftButton);
    EXPECT_EQ(d.m_pSRFotoSettingsPlusButton->text(), "-");
    for (QWidget* w : sliders) EXPECT_TRUE(w->isVisible());
    for (QPushButton* b : d.m_pSRSharpenLocalKernelButtons) EXPECT_FALSE(b->isVisible());
    for (QPushButton* b : d.m_pSRGrainSpaceButtons) EXPECT_FALSE(b->isVisible());
    QTest::mouseClick(d.m_pSRFotoSettingsPlusButton, Qt::LeftButton);
    EXPECT_EQ(d.m_pSRFotoSettingsPlusButton->text(), "+");
    for (QWidget* w : sliders) EXPECT_FALSE(w->isVisible());
}

// The arguments after construction are the panel's defaults, and the
// command-line tool uses the same ones.
TEST(SRPanel, DefaultArgumentsMatchTheToolDefaults)
{
    Panel p;
    const SRParams a = p.Picture();
    const struct {
        const char* name;
        double value;
        double expected;
    } cases[] = {
        {"p11", double(a.SRpclen), -1},        {"p12", double(a.SRpcbit), 6},        {"p13", double(a.SRpcmp), 130},
        {"p15", double(a.patchtype), 21},      {"p21", double(a.gammaalias), 8},     {"p22", double(a.gammaadaptive), 256},
        {"p23", double(a.gammaaliasps), 99},   {"p27", double(a.SRmse), 17152},      {"p28", double(a.SReq), 1126},
        {"p29", double(a.SRbc), 20},           {"p30", double(a.SRpr), 63488},       {"p34", double(a.colornorm), 1},
        {"p35", double(a.SRavg), 20},          {"p41", double(a.metricrange), 1},    {"p42", double(a.SRpstp), 0.25f},
        {"p45", double(a.bpglobalstep), 3},    {"p46", double(a.SRbpvh), 255},       {"p50", double(a.SRbpbm), 5},
        {"p51", double(a.SRbpty), 1},          {"p58", double(a.splitmask), 0},      {"p19", double(a.SRpdnv), 0.22f},
        {"p5", double(a.sharpen), 0.35f},      {"p7", double(a.sharpenodrv), 1},     {"p2", double(a.tone), 0.5f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-6) << c.name;
    EXPECT_NEAR(p.Batch().zoom, 1.0, 1e-6);
    EXPECT_EQ(Differences(a, srtools::DefaultParams(1.0f), 0.01), QStringList());
}

// Presets chosen as a user does; the default button brings every argument
// back and disables itself.
TEST(SRPanel, PresetsSetTheirRowsAndTheDefaultButtonRestoresAll)
{
    Panel p;
    Dock& d = *p.dock;
    p.Show();
    const SRParams defaults = p.Picture();

    ChooseByClick(d.m_pSRPresetComboBox, 7);  // " 6 - "
    EXPECT_TRUE(d.m_pSRPresetComboBox->currentText().startsWith(" 6 - "));
    SRParams a = p.Picture();
    EXPECT_EQ(a.patchtype, 22);
    EXPECT_EQ(d.m_pSRPatchTypeComboBox->currentText(), " 6-3 | rgb5");
    EXPECT_FLOAT_EQ(a.SRpstp, 0.35f);
    EXPECT_EQ(a.gammaalias, 32);
    EXPECT_EQ(a.gammaadaptive, 256);
    EXPECT_TRUE(d.m_pSRDefaultButton->isEnabled());

    // The user entry applies nothing.
    ChooseByClick(d.m_pSRPresetComboBox, 0);
    EXPECT_EQ(Differences(p.Picture(), a, 0.0), QStringList());

    // The advanced combo is hidden: it is driven from the keyboard.
    d.m_pSRAdvancedComboBox->setFocus();
    QTest::keyClick(d.m_pSRAdvancedComboBox, Qt::Key_Down);
    ASSERT_EQ(d.m_pSRAdvancedComboBox->currentText(), "SR advancedpreset high defintion");
    a = p.Picture();
    EXPECT_EQ(a.SRmse, 1024);
    EXPECT_EQ(a.SReq, 819);
    EXPECT_EQ(a.SRbc, 40);

    // Item data, not the index: the entry at index 8 carries 11.
    ChooseByClick(d.m_pSRFotoSettingsComboBox, 8);
    EXPECT_EQ(d.m_pSRFotoSettingsComboBox->currentText(), "SR fotopreset geringe Jpg-Artefakte");
    a = p.Picture();
    EXPECT_NEAR(a.artifacts, 0.12f, 1e-6);
    EXPECT_NEAR(a.sharpen, 0.10f, 1e-6);
    EXPECT_EQ(a.sharpenodrv, 1);

    // Presets never run a control's own slot: the combos stay where chosen.
    EXPECT_EQ(d.m_pSRFotoSettingsComboBox->currentIndex(), 8);
    EXPECT_EQ(d.m_pSRAdvancedComboBox->currentIndex(), 3);

    ASSERT_TRUE(d.m_pSRDefaultButton->isEnabled());
    QTest::mouseClick(d.m_pSRDefaultButton, Qt::LeftButton);
    EXPECT_EQ(Differences(p.Picture(), defaults, 0.0), QStringList());
    EXPECT_FALSE(d.m_pSRDefaultButton->isEnabled());
    EXPECT_EQ(d.m_pSRPresetComboBox->currentIndex(), 5);
    EXPECT_EQ(d.m_pSRAdvancedComboBox->currentIndex(), 2);
    EXPECT_EQ(d.m_pSRFotoSettingsComboBox->currentIndex(), 3);
}

// Every preset of the quality and photo tables against the tool's table and
// the fixed values; the default button's state follows the three combos.
TEST(SRPanel, EveryPresetSetsItsTableRow)
{
    Panel p;
    Dock& d = *p.dock;
    const struct {
        int index;
        int toolPreset;
    } quality[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}};
    for (const auto& q : quality) {
        SCOPED_TRACE(q.index);
        d.m_pSRPresetComboBox->setCurrentIndex(0);
        d.m_pSRPresetComboBox->setCurrentIndex(q.index);
        SRParams expected = p.Picture();
        srtools::ApplyQualityPreset(expected, q.toolPreset);
        EXPECT_EQ(Differences(p.Picture(), expected, 0.0), QStringList());
        EXPECT_EQ(d.m_pSRDefaultButton->isEnabled(), q.index != 5);
    }
    const struct {
        int index;
        float artifacts, sharpen;
        int overdrive;
    } photo[] = {{2, 0.0f, 0.0f, 0},   {6, 0.0f, 0.8f, 2},    {10, 0.5f, 0.35f, 2},
                 {12, 0.12f, 0.3f, 1}, {14, 0.5f, 0.6f, 2}};
    for (const auto& f : photo) {
        SCOPED_TRACE(f.index);
        // Leave the neutral sliders off their preset places first.
        d.m_pSRBrightnessSlider->SetValueRelative(0.9f);
        d.m_pSRGrainSlider->SetValueRelative(0.7f);
        d.m_pSRFotoSettingsComboBox->setCurrentIndex(f.index);
        const SRParams a = p.Picture();
        EXPECT_NEAR(a.artifacts, f.artifacts, 1e-6);
        EXPECT_NEAR(a.sharpen, f.sharpen, 1e-6);
        EXPECT_EQ(a.sharpenodrv, f.overdrive);
        EXPECT_NEAR(a.tone, 0.5, 1e-6);
        EXPECT_NEAR(a.saturation, 0.5, 1e-6);
        EXPECT_NEAR(a.grain, 0.0, 1e-6);
        EXPECT_NEAR(a.contrast, 0.0, 1e-6);
    }
    // "Benutzer" keeps what the last preset set.
    const SRParams before = p.Picture();
    d.m_pSRFotoSettingsComboBox->setCurrentIndex(0);
    EXPECT_EQ(Differences(p.Picture(), before, 0.0), QStringList());
}

// The getters' edge cases, each on a fresh panel.
TEST(SRPanel, GettersEncodeTheirControls)
{
    using Setup = std::function<void(Dock&)>;
    using Get = std::function<double(const Panel&)>;
    auto uncheck = [](auto& row) {
        for (QPushButton* b : row) b->setChecked(false);
    };
    const struct {
        const char* name;
        Setup setup;
        Get get;
        double expected;
    } cases[] = {
        {"no gamma button", [&](Dock& d) { uncheck(d.m_pSRGammaAliasButtons); },
         [](const Panel& p) { return p.Picture().gammaalias; }, 1},
        {"no cache precision", [&](Dock& d) { uncheck(d.m_pSRPatchCachePrecisionButtons); },
         [](const Panel& p) { return p.Picture().SRpcmp; }, 200},
        {"no stepping", [&](Dock& d) { uncheck(d.m_pSRPatchSteppingButtons); },
         [](const Panel& p) { return p.Picture().SRpstp; }, 1.0},
        {"stepping 95 and 10: the 10 line decides",
         [&](Dock& d) {
             uncheck(d.m_pSRPatchSteppingButtons);
             d.m_pSRPatchSteppingButtons[18]->setChecked(true);
             d.m_pSRPatchSteppingButtons[1]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().SRpstp; }, 0.1f},
        {"a<|>b with a|b", [](Dock& d) {
             d.m_pSRSplitButtons[0]->setChecked(true);
             d.m_pSRSplitButtons[1]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().splitmask; }, 17},
        {"a|a with bilinear", [](Dock& d) {
             d.m_pSRSplitButtons[2]->setChecked(true);
             d.m_pSRSplitButtons[4]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().splitmask; }, 10},
        {"deep search 4 and Max", [](Dock& d) {
             d.m_pSRPatchDeepSearchButtons[2]->setChecked(true);
             d.m_pSRPatchDeepSearchButtons[4]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().SRpds; }, 99},
        {"gamma stepping Once", [](Dock&) {}, [](const Panel& p) { return p.Picture().gammaaliasps; }, 99},
        {"Landscape with Tiere", [](Dock& d) {
             d.m_pSRMaterialButtons[1]->setChecked(true);
             d.m_pSRMaterialButtons[3]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().materialmask; }, 10},
        {"a missing material button", [](Dock& d) {
             d.m_pSRMaterialButtons[0]->setChecked(true);
             delete d.m_pSRMaterialButtons[7];
             d.m_pSRMaterialButtons[7] = nullptr;
         },
         [](const Panel& p) { return p.Picture().materialmask; }, 0},
        {"block sizes 3 and 11", [](Dock& d) {
             d.m_pSRBigPatternSizeButtons[0]->setChecked(false);
             d.m_pSRBigPatternSizeButtons[3]->setChecked(true);
             d.m_pSRBigPatternSizeButtons[11]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().SRbps; }, 1028},
        {"block sizes 13 and 15", [](Dock& d) {
             d.m_pSRBigPatternSizeButtons[12]->setChecked(true);
             d.m_pSRBigPatternSizeButtons[13]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().SRbps; }, 4096 + 16384},
        {"no blend mode", [&](Dock& d) { uncheck(d.m_pSRBigPatternBlendModeButtons); },
         [](const Panel& p) { return p.Picture().SRbpbm; }, 0},
        {"24-bit precision", [](Dock& d) {
             d.m_pSRPatchMaskButtons[0]->setChecked(false);
             d.m_pSRPatchMaskButtons[1]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().SRpr; }, 64512},
        {"no patch-mask button", [&](Dock& d) { uncheck(d.m_pSRPatchMaskButtons); },
         [](const Panel& p) { return p.Picture().SRpr; }, 63488},
        {"mono mode", [](Dock& d) {
             d.m_pSRModeColorButton->setChecked(false);
             d.m_pSRModeMonoButton->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().mode; }, 1},
        {"big cache", [](Dock& d) {
             d.m_pSRPatchCacheMemorySizeButtons[0]->setChecked(false);
             d.m_pSRPatchCacheMemorySizeButtons[1]->setChecked(true);
         },
         [](const Panel& p) { return p.Picture().SRpcbit; }, 7},
        {"zoom slider left end", [](Dock& d) { d.m_pSRZoomSlider->SetValueRelative(0.0f); },
         [](const Panel& p) { return p.Batch().zoom; }, 0.01f},
        {"zoom slider right end", [](Dock& d) { d.m_pSRZoomSlider->SetValueRelative(1.0f); },
         [](const Panel& p) { return p.Batch().zoom; }, 30.0f},
        {"destination width over source width", [](Dock& d) {
             // Without a picture the size rule would pull a typed width to 32.
             const QSignalBlocker block(d.m_pSRDestWidthSpinBox);
             d.m_pSRDestWidthSpinBox->setValue(3000);
         },
         [](const Panel& p) { return p.Picture(1200).zoom; }, 2.5},
        {"cache 1 day at 25 fps",
         [](Dock& d) { d.m_pSRPatchCacheLengthComboBox->setCurrentIndex(d.m_pSRPatchCacheLengthComboBox->count() - 1); },
         [](const Panel& p) { return p.dock->GetSRParams(Dock::ESRRun::VideoFrame, nullptr, 640, 360, 25.0).SRpclen; },
         2160000},
        {"cache 1 day for a picture",
         [](Dock& d) { d.m_pSRPatchCacheLengthComboBox->setCurrentIndex(d.m_pSRPatchCacheLengthComboBox->count() - 1); },
         [](const Panel& p) { return p.Picture().SRpclen; }, 86400},
        {"cache actual frame at 25 fps", [](Dock& d) { d.m_pSRPatchCacheLengthComboBox->setCurrentIndex(2); },
         [](const Panel& p) { return p.dock->GetSRParams(Dock::ESRRun::VideoFrame, nullptr, 640, 360, 25.0).SRpclen; },
         0},
        {"cache off for a video", [](Dock&) {},
         [](const Panel& p) { return p.dock->GetSRParams(Dock::ESRRun::VideoFrame, nullptr, 640, 360, 25.0).SRpclen; },
         -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Panel p;
        c.setup(*p.dock);
        EXPECT_NEAR(c.get(p), c.expected, 1e-5);
    }
}

// What the three callers fill themselves.
TEST(SRPanel, CallersFillImageAndSequenceArguments)
{
    Panel p;
    const uint16_t pixels[6] = {};
    const struct {
        Dock::ESRRun run;
        bool first;
        int sequenceMem, recalc;
    } cases[] = {{Dock::ESRRun::Picture, false, 0, 1},
                 {Dock::ESRRun::BatchItem, false, 0, 1},
                 {Dock::ESRRun::VideoFrame, true, 1, 1},
                 {Dock::ESRRun::VideoFrame, false, 1, 0}};
    for (const auto& c : cases) {
        const SRParams a = p.dock->GetSRParams(c.run, pixels, 2, 1, 30.0, c.first);
        EXPECT_EQ(a.image, pixels);
        EXPECT_EQ(a.width, 2);
        EXPECT_EQ(a.height, 1);
        EXPECT_EQ(a.progressid, 28);
        EXPECT_EQ(a.sequenceMem, c.sequenceMem);
        EXPECT_EQ(a.recalcTable, c.recalc);
    }
    // Pictures and frames take the zoom from the destination width, batch
    // items from the zoom slider; an empty source yields no zoom.
    {
        const QSignalBlocker block(p.dock->m_pSRDestWidthSpinBox);
        p.dock->m_pSRDestWidthSpinBox->setValue(640);
    }
    EXPECT_FLOAT_EQ(p.dock->GetSRParams(Dock::ESRRun::VideoFrame, nullptr, 320, 180, 25.0).zoom, 2.0f);
    EXPECT_FLOAT_EQ(p.dock->GetSRParams(Dock::ESRRun::BatchItem, nullptr, 320, 180).zoom, p.dock->GetSRZoomFactor());
    EXPECT_EQ(p.dock->GetSRZoomFromDestWidth(0), 0.0f);
}

TEST(SRPanel, LabelReportsAPress)
{
    _QLabel label(nullptr);
    label.setText(QStringLiteral("SR Qualität"));
    label.show();
    QSignalSpy spy(&label, &_QLabel::clicked);
    QTest::mousePress(&label, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

}  // namespace sr_panel_test
