// The post-processing dock built offscreen: the operators read from the
// resource and from add-on files, the lists and pages they become, the
// construction order, the two modes, the title-bar buttons, the styles and
// the menus of the operator lists opened by real right clicks.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "engine/chain/mp_postprocessing.h"
#include "engine/chain/pp_host.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/operatorlists.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/widgets/positionpicker.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace ppdock_test {

namespace {

using Dock = HDRPostProcessingDockWidget;

// Standard output of the process while it lives (the dock logs with printf
// and std::cout).
class StdoutCapture
{
public:
    StdoutCapture() : m_path(m_dir.filePath(QStringLiteral("out.txt")))
    {
        std::fflush(stdout);
        m_saved = dup(1);
        FILE* f = std::fopen(m_path.toLocal8Bit().constData(), "w");
        dup2(fileno(f), 1);
        std::fclose(f);
    }
    ~StdoutCapture() { Finish(); }
    QString Finish()
    {
        if (m_saved >= 0) {
            std::fflush(stdout);
            dup2(m_saved, 1);
            close(m_saved);
            m_saved = -1;
            QFile f(m_path);
            f.open(QIODevice::ReadOnly);
            m_text = QString::fromUtf8(f.readAll());
        }
        return m_text;
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_text;
    int m_saved = -1;
};

struct Built
{
    std::unique_ptr<HDRMainWindowBase> window;  // settings folder and add-on slots
    std::unique_ptr<Dock> dock;
    QString log;
    explicit Built(int screenWidth = 1920, bool withWindow = false, std::function<void(HDRMainWindowBase&)> addons = {})
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, screenWidth, 1080);
        if (withWindow) {
            window = std::make_unique<HDRMainWindowBase>();
            if (addons) addons(*window);
        }
        StdoutCapture cap;
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), window.get());
        log = cap.Finish();
    }
    ~Built()
    {
        dock.reset();
        window.reset();
        MP_UI_Exit();
    }
    QStringList Texts(QListWidget* list) const
    {
        QStringList t;
        for (int i = 0; i < list->count(); ++i) t << list->item(i)->text();
        return t;
    }
    int Index(const char* kernel) const { return dock->FindOperatorIndex(OperatorHash(QString::fromLatin1(kernel))); }
    QWidget* Page(const char* kernel) const { return dock->m_pParameterPages->widget(Index(kernel)); }
};

int CategoryOfItem(const Dock& d, const QListWidgetItem* item)
{
    const int i = d.FindOperatorIndex(item->data(Qt::UserRole).toUInt());
    return i < 0 ? -1 : d.m_vecOperators[size_t(i)].eType;
}

TEST(PPDockOperators, ResourceAloneGivesTheListsByCategoryAndName)
{
    Built b;
    Dock& d = *b.dock;
    EXPECT_EQ(d.m_vecOperators.size(), 51u);
    EXPECT_EQ(d.m_pParameterPages->count(), 51);
    EXPECT_EQ(b.Texts(d.m_pTonemappingList),
              (QStringList{"Iter Tonemapping Brillanz", "Iter Tonemapping Kontrast", "Tonemapping Color Constancy",
                           "Tonemapping Retinex"}));
    ASSERT_EQ(d.m_pPostProcessList->count(), 47);

    // Categories in the order the document first uses them, each once.
    QList<int> order;
    QStringList exposure, mask;
    for (int r = 0; r < d.m_pPostProcessList->count(); ++r) {
        const QListWidgetItem* it = d.m_pPostProcessList->item(r);
        const int c = CategoryOfItem(d, it);
        if (order.isEmpty() || order.last() != c) order << c;
        if (c == 3) exposure << it->text();
        if (c == 7) mask << it->text();
        EXPECT_EQ(it->background().color(), OperatorCategoryColor(c)) << it->text().toStdString();
    }
    EXPECT_EQ(order, (QList<int>{7, 1, 2, 3, 4}));
    EXPECT_EQ(exposure.mid(0, 4), (QStringList{"Belichtung einstellen", "Dynamische Helligkeit",
                                               "gewogener Schwarz/Weißpunkt", "Gradationskurve"}));
    EXPECT_EQ(mask.mid(mask.size() - 3),
              (QStringList{"Maske - Schatten", "Maske - Sättigung", "Maske entfernen"}));

    // Index, item, template and page agree.
    for (int i = 0; i < int(d.m_vecOperators.size()); ++i) {
        EXPECT_EQ(d.FindOperatorIndex(d.m_vecOperators[size_t(i)].uiHash), i);
        EXPECT_EQ(static_cast<QGroupBox*>(d.m_pParameterPages->widget(i))->title(), d.m_vecOperators[size_t(i)].Label);
    }
    const SPPOperator& cc = d.m_vecOperators[size_t(b.Index("MP_calcPixelLumRetinex"))];
    EXPECT_TRUE(cc.bCalcGradation);
    EXPECT_FALSE(cc.bPano);
    EXPECT_TRUE(d.m_vecOperators[size_t(b.Index("MP_calcPixelBasicTools"))].bPano);
    EXPECT_EQ(cc.uiHash, PP_KernelHash(QStringLiteral("MP_calcPixelLumRetinex")));
}

TEST(PPDockOperators, UnknownHashFindsNoOperatorAndNoPage)
{
    Built b;
    Dock& d = *b.dock;
    EXPECT_EQ(d.FindOperatorIndex(OperatorHash(QStringLiteral("MP_calcPixelKirlian"))), -1);  // skipped operator
    const int retinex = b.Index("MP_calcPixelRetinex");
    ASSERT_GE(retinex, 0);
    auto* known = new QListWidgetItem(*d.m_vecOperatorItems[retinex]);
    d.m_pStackList->addItem(known);
    auto* foreign = new QListWidgetItem(QStringLiteral("fremd"));
    foreign->setData(Qt::UserRole, OperatorHash(QStringLiteral("MP_calcPixelNothing")));
    d.m_pStackList->addItem(foreign);
    EXPECT_EQ(d.GetPageIndexOfRow(0), retinex);
    EXPECT_EQ(d.GetPageIndexOfRow(1), -1);
    EXPECT_EQ(d.GetPageIndexOfRow(2), -1);
}

// What a page shows: its visible sliders by title, its pickers, its label.
struct SPageCase
{
    const char* kernel;
    QStringList visibleSliders;
    int hiddenSliders;
    int splines, positions, colours;
    bool layerRow;
    bool noParameterLabel;
};

TEST(PPDockOperators, PagesHoldTheControlsInDocumentOrder)
{
    Built b;
    const SPageCase cases[] = {
        {"MP_calcPixelLumRetinex", {"Intensität", "Lichtkompression"}, 3, 1, 0, 0, true, false},
        {"MP_calcPixelMaskRemove", {}, 0, 0, 0, 0, false, true},
        {"MP_calcPixelMaskColor", {"Toleranz", "Maske glätten", "Luminanz addieren", "Maske invertieren", "Maske anzeigen"}, 0, 0, 0, 1, false, false},
        {"MP_calcPixelRotate", {"Winkel", "Twist", "Zoom"}, 0, 0, 1, 0, true, false},
        {"MP_calcPixelDynamicLuminance", {"Intensität"}, 1, 0, 0, 0, true, false},
        {"MP_calcPixelColorGradation", {}, 0, 3, 0, 0, true, false},
        {"MP_calcPixelRGBTransform", {"Schwarzpunkt", "Gamma", "Weißpunkt", "Schwarzpunkt", "Gamma", "Weißpunkt", "Schwarzpunkt", "Gamma", "Weißpunkt"}, 0, 0, 0, 0, true, false},
    };
    for (const SPageCase& c : cases) {
        SCOPED_TRACE(c.kernel);
        const int i = b.Index(c.kernel);
        ASSERT_GE(i, 0);
        QWidget* page = b.dock->m_pParameterPages->widget(i);
        const SPPOperatorPage& rec = *b.dock->m_vecPages[size_t(i)];
        QStringList shown;
        int hidden = 0;
        for (HDRSlider* s : rec.sliders) {
            if (s->isVisibleTo(page)) shown << s->GetTitle();
            else ++hidden;
            EXPECT_EQ(s->isEnabled(), s->isVisibleTo(page));
        }
        EXPECT_EQ(shown, c.visibleSliders);
        EXPECT_EQ(hidden, c.hiddenSliders);
        EXPECT_EQ(rec.splinePickers.size(), c.splines);
        EXPECT_EQ(rec.positionPickers.size(), c.positions);
        EXPECT_EQ(rec.colorPickers.size(), c.colours);
        ASSERT_EQ(rec.layerModeComboBoxes.size(), 1);
        EXPECT_EQ(rec.layerModeComboBoxes[0]->isVisibleTo(page), c.layerRow);
        EXPECT_EQ(rec.geometryEditButtons[0] != nullptr, c.layerRow);
        EXPECT_FALSE(rec.geometryPickers[0]->isVisibleTo(page));
        bool label = false;
        for (QLabel* l : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            label = label || l->text() == QStringLiteral("keine Parameter verfügbar");
        EXPECT_EQ(label, c.noParameterLabel);
    }
}

TEST(PPDockOperators, SliderDefaultsAreFractionsOfTheRange)
{
    Built b;
    struct
    {
        const char* kernel;
        int slider;
        int value;
    } const cases[] = {
        {"MP_calcPixelLumRetinex", 1, 35},           // 0..100 at 0.35
        {"MP_calcPixelColorTemperature", 0, 5777},   // 1000..14500 at 0.353851852
        {"MP_calcPixelmanualbwpoint", 1, 100},       // 50..100 at 1.0
        {"MP_calcPixelExposureValue", 0, 0},         // -10..10 at 0.5
        {"MP_calcPixelLensCorrection", 0, 0},        // -1000..1000 at 0.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kernel);
        const SPPOperatorPage& rec = *b.dock->m_vecPages[size_t(b.Index(c.kernel))];
        EXPECT_EQ(rec.sliders[c.slider]->GetValue(), c.value);
        EXPECT_EQ(rec.sliders[c.slider]->GetDefaultValue(), c.value);
    }
    EXPECT_TRUE(b.dock->m_vecPages[size_t(b.Index("MP_calcPixelColorClouds"))]->sliders[0]->IsRadius());
}

TEST(PPDockOperators, BlendComboOffersEveryMethodOnce)
{
    Built b;
    GUI::CComboBox* combo = b.dock->m_vecPages[size_t(b.Index("MP_calcPixelBasicTools"))]->layerModeComboBoxes[0];
    ASSERT_EQ(combo->count(), 59);
    QList<int> methods;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).isValid()) methods << combo->itemData(i).toInt();
    EXPECT_EQ(methods.size(), 48);
    std::sort(methods.begin(), methods.end());
    for (int m = 0; m < 48; ++m) EXPECT_EQ(methods[m], m);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Blendmode Normal"));
    EXPECT_EQ(combo->itemData(0).toInt(), 0);
    b.dock->FillLayerModeComboBox(nullptr);  // nothing to fill, no crash
}

// ---- add-ons -----------------------------------------------------------------

const char* const kAddonOperators = R"(<?xml version="1.0" encoding="UTF-8"?>
<operators>
  <operator visible="1" version="2" name="Retinex anders" kernel="mp_calcpixelretinex" type="color" pano="1">
    <slider visible="1" version="1" name="Anders" min="0" max="10" default="0.5"/>
  </operator>
  <operator visible="1" version="2" name="Zeitreise" kernel="MP_calcPixelKirlian" type="vintage" pano="1">
    <combo visible="1" version="1" tooltip="Mischung"/>
    <slider visible="1" version="1" hastexture="1" name="Papier" min="1100" max="1105" default="0.0"/>
    <slider visible="0" version="1" name="Alter" min="0" max="100" default="0.5"/>
  </operator>
  <operator visible="1" version="2" name="Nur versteckt" kernel="MP_calcPixelStars" type="vintage" pano="1">
    <slider visible="0" version="1" name="Versteckt" min="0" max="100" default="0.5"/>
  </operator>
  <operator visible="1" version="2" name="Falsche Spanne" kernel="MP_calcPixelWaveDistort" type="vintage" pano="1">
    <slider visible="1" version="1" hastexture="1" name="Rueckwaerts" min="1210" max="1200" default="0.0"/>
    <slider visible="1" version="1" hastexture="1" name="Zu weit" min="1278" max="5000" default="0.0"/>
  </operator>
</operators>
)";

void WriteFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

void AddAddon(HDRMainWindowBase& w, int slot, const QString& name, const QByteArray& data)
{
    if (!data.isNull()) WriteFile(w.GetSettingsFolder() + "Addons/xml/" + QFileInfo(name).fileName(), data);
    w.m_aAddonInfo[slot].m_strPPXml = name;
    w.m_aAddonInfo[slot].m_bLoaded = true;
}

TEST(PPDockAddons, AddonsAddOperatorsCategoriesAndTextureSlots)
{
    for (int s : {1099, 1100, 1105, 1106, 1200, 1210, 1278, 1279}) ASSERT_EQ(MP_GetTextureSlotRequired(s), 0);
    QByteArray big(5 * 1024 * 1024, ' ');
    big.prepend(QByteArray(kAddonOperators).replace("Zeitreise", "Riesig").replace("MP_calcPixelKirlian", "MP_calcPixelDaytime"));
    Built b(1920, true, [&](HDRMainWindowBase& w) {
        AddAddon(w, 0, QStringLiteral("vintage.xml"), kAddonOperators);
        AddAddon(w, 1, QStringLiteral("../vintage.xml"), {});
        AddAddon(w, 2, QStringLiteral("broken.xml"), "<operators><operator visible=\"1\"");
        AddAddon(w, 3, QStringLiteral("big.xml"), big);
        AddAddon(w, 4, QStringLiteral("missing.xml"), {});
        w.m_aAddonInfo[5].m_strPPXml = QStringLiteral("vintage.xml");  // not loaded
    });
    Dock& d = *b.dock;
    // The known kernel in other case changed nothing; the rest come after the resource.
    EXPECT_EQ(d.m_vecOperators.size(), 54u);
    EXPECT_EQ(d.m_vecOperators[51].Kernel, QStringLiteral("MP_calcPixelKirlian"));
    EXPECT_EQ(d.m_lstTypes.last(), QStringLiteral("vintage"));
    EXPECT_EQ(d.m_pPostProcessList->count(), 50);
    EXPECT_EQ(d.m_pPostProcessList->item(47)->text(), QStringLiteral("Falsche Spanne"));
    EXPECT_EQ(d.m_pPostProcessList->item(49)->text(), QStringLiteral("Zeitreise"));
    EXPECT_EQ(b.Texts(d.m_pTonemappingList).size(), 4);
    // An unknown category word of a first operator goes to the enhance colour.
    EXPECT_EQ(d.m_vecOperators[51].eType, 1);

    const QList<std::pair<int, int>> slotCases = {{1099, 0}, {1100, 1}, {1103, 1}, {1105, 1}, {1106, 0},
                                              {1200, 0}, {1210, 0}, {1277, 0}, {1278, 1}, {1279, 1}};
    for (auto [slot, want] : slotCases) EXPECT_EQ(MP_GetTextureSlotRequired(slot), want) << slot;

    // The texture button stands for its slider; a page with only a hidden
    // slider shows no "no parameters" label.
    const SPPOperatorPage& rec = *d.m_vecPages[51];
    ASSERT_EQ(rec.textureButtons.size(), 1);
    EXPECT_TRUE(rec.textureButtons[0]->isVisibleTo(d.m_pParameterPages->widget(51)));
    EXPECT_FALSE(rec.sliders[0]->isVisibleTo(d.m_pParameterPages->widget(51)));
    for (QLabel* l : d.m_pParameterPages->widget(52)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        EXPECT_NE(l->text(), QStringLiteral("keine Parameter verfügbar"));

    const QString folder = b.window->GetSettingsFolder() + "Addons/xml/";
    EXPECT_TRUE(b.log.contains("Addon XML " + folder + "vintage.xml successful")) << b.log.toStdString();
    EXPECT_TRUE(b.log.contains("ERROR in " + folder + "../vintage.xml: ")) << b.log.toStdString();
    EXPECT_TRUE(b.log.contains("ERROR in " + folder + "broken.xml: ")) << b.log.toStdString();
    EXPECT_TRUE(b.log.contains("ERROR in " + folder + "big.xml: ")) << b.log.toStdString();
    EXPECT_FALSE(d.IsOperatorAvailable(QStringLiteral("MP_calcPixelDaytime")));  // only in the refused big file
    MP_ClearTextureSlots();
}

TEST(PPDockAddons, PresetsLoadOnlyWithOperatorsTheDockOffers)
{
    QTemporaryDir dir;
    auto save = [&](const char* kernel) {
        CPostProcessing stack;
        SPPOperator op;
        op.Kernel = QString::fromLatin1(kernel);
        op.uiHash = PP_KernelHash(op.Kernel);
        op.bActive = true;
        stack.Operators().push_back(op);
        const QString path = dir.filePath(QString::fromLatin1(kernel) + ".ppf");
        EXPECT_TRUE(stack.SaveTo(path, true));
        return path;
    };
    const QString offered = save("MP_calcPixelBasicTools");
    const QString skipped = save("MP_calcPixelKirlian");
    {
        Built b;
        EXPECT_TRUE(b.dock->IsOperatorAvailable(QStringLiteral("mp_CALCpixelbasictools")));
        EXPECT_FALSE(b.dock->IsOperatorAvailable(QStringLiteral("MP_calcPixelKirlian")));
        EXPECT_TRUE(PP_Host().HasPostProcessingDock());
        CPostProcessing a, c;
        a.setFileName(offered);
        c.setFileName(skipped);
        EXPECT_TRUE(a.Load());
        StdoutCapture cap;
        EXPECT_FALSE(c.Load());
        (void)cap;
    }
    // Without the dock nobody is asked.
    EXPECT_FALSE(PP_Host().HasPostProcessingDock());
    CPostProcessing c;
    c.setFileName(skipped);
    EXPECT_TRUE(c.Load());
}

// ---- frame -------------------------------------------------------------------

TEST(PPDockFrame, ConstructionLogsItsStepsInOrder)
{
    Built b;
    QStringList steps;
    for (const QString& line : b.log.split('\n')) {
        const int at = line.indexOf(QStringLiteral(" ms - "));
        if (at > 0) steps << line.mid(at + 6).trimmed();
    }
    EXPECT_EQ(steps, (QStringList{"Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeExportArea",
                                  "InitializeVideoSplitArea", "InitializeExpertInfoArea",
                                  "InitializeTonemappingPostprocessList", "InitializeGreyConversion",
                                  "InitializeFilmtypes", "InitializeMultipleTonemapping", "InitializeStructureDetection",
                                  "InitializeOptimizerArea", "InitializeColorTones", "InitializeStencilPainter",
                                  "InitializeWebAnimArea", "InitializeFilterStack", "AddEffectsToStackedWidget",
                                  "Addons AddEffectsToStackedWidget", "AddEffectsToListWidgets",
                                  "RecalcExpertInfoArea", "updateListHeader", "SetDynamicStyleSheets",
                                  "ResetAllFilterButtons", "SetupDockWidgetByMode"}));
    // The reader's counts: every operator element seen, the accepted ones
    // and their parameter elements.
    for (const char* line : {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ", " eSPLINE ", " eLINE   ",
                             " ePOS    ", " eCOLOR  "})
        EXPECT_TRUE(b.log.contains(QString::fromLatin1(line))) << line;
    auto count = [&](const char* label) {
        const QRegularExpression re(QRegularExpression::escape(QString::fromLatin1(label)) + "\\d+ ms \\((\\d+)\\)");
        return re.match(b.log).captured(1).toInt();
    };
    EXPECT_EQ(count(" init    "), 71);
    EXPECT_EQ(count(" base    "), 51);
    EXPECT_EQ(count(" eCOMBO  "), 51);
    EXPECT_EQ(count(" eSLIDER "), 171);
    EXPECT_EQ(count(" eSPLINE "), 22);
    EXPECT_EQ(count(" eLINE   "), 0);
    EXPECT_EQ(count(" ePOS    "), 2);
    EXPECT_EQ(count(" eCOLOR  "), 1);
    EXPECT_TRUE(b.log.contains(QRegularExpression(" total   \\d+ ms")));
}

// Which of the dock's areas a user sees.
QStringList ShownAreas(const Dock& d)
{
    QStringList out;
    const std::pair<const char*, QWidget*> areas[] = {
        {"sr", d.m_pSRGroupBox},           {"chosen", d.m_pChosenFilterGroupBox},
        {"pages", d.m_pParameterPages},    {"tonemapping", d.m_pTonemappingGroupBox},
        {"postprocess", d.m_pPostProcessGroupBox}};
    for (auto [name, w] : areas)
        if (w->isVisibleTo(&d)) out << name;
    return out;
}

TEST(PPDockFrame, ModesShowTheirAreas)
{
    Built b;
    Dock& d = *b.dock;
    d.resize(400, 780);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d, testutil::kPatienceMs));
    EXPECT_EQ(ShownAreas(d), QStringList{"sr"});
    EXPECT_TRUE(d.m_pFinishButton->isVisible());
    EXPECT_FALSE(d.m_pExpertButton->isVisible());

    d.m_pExpertButton->click();  // hidden: a loaded project switches it on
    EXPECT_EQ(ShownAreas(d), QStringList{"chosen"});
    d.m_pExpertButton->click();  // stays in expert mode
    EXPECT_TRUE(d.m_pExpertButton->isChecked());
    EXPECT_FALSE(d.m_pFinishButton->isChecked());

    d.m_pStackList->addItem(new QListWidgetItem(*d.m_vecOperatorItems[0]));
    d.SetupDockWidgetByMode();
    EXPECT_EQ(ShownAreas(d), (QStringList{"chosen", "pages"}));
    testutil::SaveScreen(&d, QStringLiteral("pp_dock_expert"));

    QTest::mouseClick(d.m_pFinishButton, Qt::LeftButton);
    EXPECT_EQ(ShownAreas(d), QStringList{"sr"});
    QTest::mouseClick(d.m_pFinishButton, Qt::LeftButton);  // a second click keeps finish mode
    EXPECT_TRUE(d.m_pFinishButton->isChecked());
    EXPECT_EQ(ShownAreas(d), QStringList{"sr"});
}

TEST(PPDockFrame, SendToButtonsFollowTheHost)
{
    Built b;
    Dock& d = *b.dock;
    struct
    {
        const char* host;
        const char* mode;
        bool lr, ps, pse, cancel;
    } const cases[] = {
        {"Photoshop", "FILTER", false, true, false, true},
        {"photoshop", "FILTER", false, false, false, true},
        {"Photoshop ", "", false, false, false, false},
        {"Lightroom", "EXPORT", true, false, false, false},
        {"Photoshop Elements", "filter", false, false, true, false},
        {"", "", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + "/" + c.mode);
        d.SetPluginExportMode(QString::fromLatin1(c.host), QString::fromLatin1(c.mode));
        EXPECT_EQ(d.m_pExportLRButton->isVisibleTo(&d), c.lr);
        EXPECT_EQ(d.m_pExportPSButton->isVisibleTo(&d), c.ps);
        EXPECT_EQ(d.m_pExportPSEButton->isVisibleTo(&d), c.pse);
        EXPECT_EQ(d.m_pExportCancelButton->isVisibleTo(&d), c.cancel);
    }
}

TEST(PPDockFrame, ChoiceButtonColoursFollowTheBackground)
{
    struct
    {
        uint32_t bg;
        QColor base, hover;
    } const cases[] = {
        {0x000000u, QColor(38, 50, 38), QColor(88, 114, 88)},
        {0xFFFFFFu, QColor(204, 215, 204), QColor(139, 165, 139)},
    };
    for (const auto& c : cases) {
        const SFilterButtonColors colors = FilterButtonColors(c.bg);
        EXPECT_EQ(colors.base, c.base);
        EXPECT_EQ(colors.hover, c.hover);
        EXPECT_EQ(colors.hoverChecked, QColor(122, 157, 122));
        EXPECT_EQ(colors.green, QColor(111, 143, 111));
    }
    // Built with a main window, the enlargement area's buttons carry the
    // colours of the engine's interface background (which the window's style
    // preparation sets).
    MP_UI_Exit();
    MP_UI_Init("", 2, 1920, 1080);
    HDRMainWindowBase window;
    {
        Dock d(QStringLiteral("Expertenmodus"), &window);
        const SFilterButtonColors c = FilterButtonColors(MP_UI_GetBackgroundColor());
        ASSERT_NE(c.base, FilterButtonColors(0x2E2E2Eu).base);  // the window's style, not the engine's start value
        auto rgb = [](const QColor& q) { return QString::asprintf("rgb(%d, %d, %d)", q.red(), q.green(), q.blue()); };
        const QString save = d.m_pSRSaveButton->styleSheet();
        EXPECT_TRUE(save.contains("QPushButton:checked{background-color: " + rgb(c.base))) << save.toStdString();
        EXPECT_TRUE(save.contains("QPushButton{background-color: " + rgb(c.green)));
        const QString size = d.m_pSRZoomSizeHDButton->styleSheet();
        EXPECT_TRUE(size.contains("QPushButton{background-color: " + rgb(c.base))) << size.toStdString();
        EXPECT_TRUE(size.contains("QPushButton:checked{background-color: " + rgb(c.green)));
        // The hover fill, moved where it lies among the colours no text reads on.
        EXPECT_TRUE(size.contains("QPushButton:hover{background-color: " + rgb(GUI::FillTextReadsOn(c.hover))))
            << size.toStdString();
    }
    MP_UI_Exit();
}

TEST(PPDockFrame, ListSizesFollowTheScreenClass)
{
    struct
    {
        int screen;
        int stackHeight, postHeight, width;  // the empty stack list has room for one row
    } const cases[] = {{2559, 19, 207, 280}, {2560, 24, 262, 330}, {3840, 29, 317, 380}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Built b(c.screen);
        EXPECT_EQ(b.dock->m_pStackList->height(), c.stackHeight);
        EXPECT_EQ(b.dock->m_pPostProcessList->height(), c.postHeight);
        EXPECT_EQ(b.dock->m_pStackList->width(), c.width);
        EXPECT_EQ(b.dock->m_pTonemappingList->width(), c.width);
        EXPECT_EQ(b.dock->m_pChosenFilterGroupBox->maximumWidth(), c.width + 24);
        EXPECT_EQ(b.dock->m_vecOperators.size(), 51u);
    }
}

TEST(PPDockFrame, FinishScreenshotWithARealPhoto)
{
    Built b(1920, true);
    Dock& d = *b.dock;
    QImageReader reader(QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"));
    const QSize size = reader.size();
    ASSERT_TRUE(size.isValid());
    d.m_SRHost.sourceSize = [size](int& w, int& h) {
        w = size.width();
        h = size.height();
    };
    d.SRZoomSliderChanged();
    d.UpdateSRSizeButtons();
    EXPECT_EQ(d.m_pSRSourceWidthSpinBox->value(), size.width());
    b.window->addDockWidget(Qt::RightDockWidgetArea, &d);
    b.window->resize(460, 780);
    b.window->show();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(b.window.get(), testutil::kPatienceMs));
    EXPECT_EQ(ShownAreas(d), QStringList{"sr"});
    EXPECT_FALSE(testutil::SaveScreen(&d, QStringLiteral("pp_dock_finish")).isEmpty());
}

// ---- menus of the lists ---------------------------------------------------------

// Opens a list's context menu as a right click does; returns its entries
// ("-" for a separator, empty when no menu opened) and triggers one if asked.
QStringList OpenMenu(QListWidget* list, QPoint pos, const QString& choose = {})
{
    QStringList seen;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        opened = true;
        for (QAction* a : menu->actions()) seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions())
            if (!choose.isEmpty() && a->text() == choose) chosen = a;
        if (chosen) {
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &e);
    QApplication::processEvents();
    return opened ? seen : QStringList{};
}

QPoint RowPos(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

// The lists live in hidden boxes; the tests show them on their own.
void ShowAlone(QListWidget* list)
{
    list->setParent(nullptr);
    list->resize(list->width(), 500);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, testutil::kPatienceMs));
}

TEST(PPDockMenus, ToneMappingListOffersAddingOnItemsOnly)
{
    Built b;
    HDRTonemappingListWidget* list = b.dock->m_pTonemappingList;
    ShowAlone(list);
    QSignalSpy add(list, &HDRTonemappingListWidget::contextItemAdd);
    EXPECT_EQ(OpenMenu(list, QPoint(20, 480)), QStringList{});
    EXPECT_TRUE(add.isEmpty());
    EXPECT_EQ(OpenMenu(list, RowPos(list, 1), QStringLiteral("hinzufügen")), QStringList{"hinzufügen"});
    ASSERT_EQ(add.size(), 1);
    EXPECT_EQ(add[0][0].value<QListWidgetItem*>(), list->item(1));
    list->setParent(b.dock.get());
}

TEST(PPDockMenus, PostProcessingMenuDrivesTheCategoryButtons)
{
    Built b;
    Dock& d = *b.dock;
    HDRPostProcessListWidget* list = d.m_pPostProcessList;
    list->setFixedHeight(1200);
    ShowAlone(list);
    const QPoint empty(20, list->visualItemRect(list->item(list->count() - 1)).bottom() + 20);
    ASSERT_EQ(list->itemAt(empty), nullptr);
    const QStringList categories = {"m_pFilterMaskAct", "m_pFilterEnhanceAct", "m_pFilterGeometryAct",
                                    "m_pFilterExposureAct", "m_pFilterColorizeAct", "m_pFilterSmoothAct",
                                    "m_pFilterArtisticAct"};
    EXPECT_EQ(OpenMenu(list, empty), QStringList({"m_pFilterAllAct", "m_pFilterNoneAct", "-"}) + categories);
    EXPECT_EQ(OpenMenu(list, RowPos(list, 0)), QStringList({"hinzufügen", "-", "m_pFilterAllAct", "m_pFilterNoneAct", "-"}) + categories);

    // After construction every category is on; a menu choice toggles its
    // button as a click does, and the next menu shows the new state.
    ASSERT_TRUE(d.m_pFilterMaskButton->isChecked());
    QSignalSpy clicked(d.m_pFilterMaskButton, &QPushButton::clicked);
    OpenMenu(list, RowPos(list, 0), QStringLiteral("m_pFilterMaskAct"));
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_FALSE(d.m_pFilterMaskButton->isChecked());
    OpenMenu(list, RowPos(list, 0), QStringLiteral("m_pFilterMaskAct"));
    EXPECT_TRUE(d.m_pFilterMaskButton->isChecked());
    OpenMenu(list, RowPos(list, 0), QStringLiteral("m_pFilterNoneAct"));
    for (QPushButton* p : {d.m_pFilterMaskButton, d.m_pFilterEnhanceButton, d.m_pFilterColorButton})
        EXPECT_FALSE(p->isChecked());
    OpenMenu(list, RowPos(list, 0), QStringLiteral("m_pFilterAllAct"));
    EXPECT_TRUE(d.m_pFilterGeometryButton->isChecked());
    list->setParent(&d);
}

TEST(PPDockMenus, StackMenuSwitchesRowsAndClicksTheStackButtons)
{
    Built b;
    Dock& d = *b.dock;
    _QListWidget* stack = d.m_pStackList;
    for (int i = 0; i < 2; ++i) {
        auto* it = new QListWidgetItem(*d.m_vecOperatorItems[i]);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
        stack->addItem(it);
    }
    ShowAlone(stack);
    EXPECT_EQ(OpenMenu(stack, RowPos(stack, 0)).first(), QStringLiteral("deaktivieren"));
    EXPECT_EQ(OpenMenu(stack, RowPos(stack, 1)).first(), QStringLiteral("aktivieren"));
    OpenMenu(stack, RowPos(stack, 1), QStringLiteral("aktivieren"));
    EXPECT_EQ(stack->item(1)->checkState(), Qt::Checked);
    QSignalSpy allOff(d.m_pStackAllInactiveButton, &QPushButton::clicked);
    OpenMenu(stack, QPoint(20, 400), QStringLiteral("m_pFilterAllDeactivateAct"));
    EXPECT_EQ(allOff.size(), 1);
    stack->setParent(&d);
}

}  // namespace

}  // namespace ppdock_test
