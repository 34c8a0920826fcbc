// The assistant areas of the post-processing dock with a real stack and a real
// presets dock: film types and the engine's film pass, colour tones, grey
// conversion, optimizer, structure, light effect, web animation, manual
// corrections and the dock's project keys. The areas are hidden in both
// editing modes, so their buttons are clicked programmatically.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/chain/pp_host.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "tests/common/test_util.h"
#include "tests/gui/postprocessing/browser_test_util.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/lineedit.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/tools/stencilpainter.h"
#include "tests/common/gui_test_util.h"
#include "tests/gui/postprocessing/presets_test_util.h"

namespace ppassistants_test {

using namespace presettest;

namespace {

using Dock = HDRPostProcessingDockWidget;

const char* const kFilmAttributes[PP_FILMTYPE_VALUES] = {
    "gradation", "brightness", "contrast", "denoisesharp", "saturation", "temperature", "grainstrength",
    "grainsize", "pal_red",    "pal_ora",  "pal_yel",      "pal_grn",    "pal_cya",     "pal_blu",
    "pal_pur",   "pal_mag",    "infrared", "colorize_i",   "colorize_r", "colorize_g",  "colorize_b",
    "aura",      "vignette",   "blackpoint", "whitepoint"};

// One <operator> line; values[k] fills attribute k (NaN: attribute left out).
QString FilmLine(const QString& strAttrs, const std::vector<float>& values = {})
{
    QString s = QStringLiteral("  <operator ") + strAttrs;
    for (size_t k = 0; k < values.size() && k < size_t(PP_FILMTYPE_VALUES); ++k)
        if (!std::isnan(values[k])) s += QStringLiteral(" %1=\"%2\"").arg(kFilmAttributes[k]).arg(double(values[k]));
    return s + QStringLiteral("/>\n");
}

void WriteFile(const QString& strPath, const QString& strText)
{
    QFile f(strPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(strText.toUtf8());
}

// Kernel calls of the engine's film pass: name and the first value of rows 0 and 1.
struct SKernelCall
{
    std::string name;
    float p0, p1;
};
std::vector<SKernelCall> g_Calls;
int32_t RecordKernel(const char* name, uint32_t, uint32_t, uint16_t*, uint16_t*, uint32_t, uint32_t, Params* params,
                     int32_t, float, float, bool, bool)
{
    g_Calls.push_back({name, params->p[0][0], params->p[1][0]});
    return 0;
}

// Answers the variant browser as a user does: a click on a tile, a close
// without choice (-1) or the reset of a new project (-2).
GUI::ModalAnswer AnswerBrowser(int iChoice, int* pTiles, QStringList* pNames = nullptr)
{
    return [=](GUI::SModalRequest& r) {
        auto* b = qobject_cast<HDRAlgorithmBrowser*>(r.m_pDialog);
        ASSERT_NE(b, nullptr);
        if (pTiles) *pTiles = b->m_iNumVariants;
        if (pNames) *pNames = b->m_Names;
        if (iChoice >= 0)
            testutil::PickBrowserTile(*b, iChoice);
        else if (iChoice == -1)
            b->reject();
        else
            b->CancelSelection();
    };
}

// A dock with a real stack and a presets dock of four presets.
class PPAreas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, 1920, 1080);
        m_pFolders = std::make_unique<CPresetFolders>();
        const char* categories[] = {"natural", "landscape", "monochrome", "artistic"};
        for (int i = 0; i < 4; ++i)
            WritePreset(m_pFolders->System(QString::asprintf("brivexpp_v3_%02d.ini", i)),
                        {{}, 1000 + i, QStringLiteral("Preset %1").arg(i), categories[i]});
        g_bPresetsFirstVisibilityPass = true;
        m_pHost = std::make_unique<CApplyHost>();
        m_pPresets = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), m_pHost.get());
        m_pDock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr);
        m_pDock->SetSettingsFolder(m_dir.path() + "/");
        m_pDock->SetPostProcessing(&m_stack);
        m_pRecalcs = std::make_unique<QSignalSpy>(m_pDock.get(), &Dock::updateCurrentPostProcessing);
        m_pPreviews = std::make_unique<QSignalSpy>(m_pPresets, &HDRPresetsDockWidget::previewsRecalculated);
    }
    void TearDown() override
    {
        m_pRecalcs.reset();
        m_pPreviews.reset();
        m_pDock.reset();
        m_pHost.reset();
        EXPECT_TRUE(m_pFolders->m_Unanswered.isEmpty()) << m_pFolders->m_Unanswered.join(", ").toStdString();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        m_pFolders.reset();
        CPostProcessing::SetKernelExecutor(nullptr);
        MP_UI_Exit();
    }
    QVector<HDRPresetGroupBox*>& Tiles() { return m_pPresets->m_PresetGroupBoxes; }
    void ClearSpies()
    {
        m_pRecalcs->clear();
        m_pPreviews->clear();
        m_stack.m_bModified = false;
        m_stack.m_bSkipTileButtons = false;
    }
    // Loads a film-type file written from the lines; returns the log.
    QString LoadFilms(const QString& strLines)
    {
        const QString strPath = m_dir.filePath("filmtypes_brivex.xml");
        WriteFile(strPath, "<?xml version=\"1.0\"?>\n<films>\n" + strLines + "</films>\n");
        testing::internal::CaptureStdout();
        m_pDock->LoadFilmTypes(strPath);
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }
    // Moves a slider as a user does: the inner slider to the value.
    static void Move(HDRSlider* p, int iValue) { p->GetSlider()->setValue(iValue); }

    QTemporaryDir m_dir;
    std::unique_ptr<CPresetFolders> m_pFolders;
    std::unique_ptr<CApplyHost> m_pHost;
    HDRPresetsDockWidget* m_pPresets = nullptr;
    CPostProcessing m_stack;
    std::unique_ptr<Dock> m_pDock;
    std::unique_ptr<QSignalSpy> m_pRecalcs;
    std::unique_ptr<QSignalSpy> m_pPreviews;
};

// ---------------------------------------------------------------- film types

TEST_F(PPAreas, FilmTypeFileTakesVisibleEntriesOfVersionUpTo300)
{
    const QString strLog = LoadFilms(
        FilmLine("visible=\"1\" version=\"300\" name=\"Alpha\"", {0.1f, 0.6f, 0.7f}) +
        FilmLine("visible=\"0\" version=\"1\" name=\"Beta\"", {0.9f}) +
        FilmLine("visible=\"1\" name=\"Separator One\"") +
        FilmLine("visible=\"1\" version=\"301\" name=\"Gamma\"", {0.8f}) +
        // Unreadable and non-finite numbers read as 0; a missing one too.
        QStringLiteral("  <operator visible=\"1\" name=\"Delta\" gradation=\"abc\" brightness=\"inf\" "
                       "contrast=\"nan\" blackpoint=\"0.07\" whitepoint=\"0.9\"/>\n"));
    EXPECT_EQ(strLog, QStringLiteral("filmtypes: Alpha, Separator One, Delta, \n"));
    GUI::CComboBox* c = m_pDock->m_pFilmTypComboBox;
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->itemText(0), QStringLiteral("Alpha"));
    EXPECT_EQ(c->itemData(0).toInt(), 0);
    EXPECT_TRUE(c->itemText(1).isEmpty());
    EXPECT_FALSE(c->itemData(1).isValid());
    EXPECT_EQ(c->itemText(2), QStringLiteral("Delta"));
    EXPECT_EQ(c->itemData(2).toInt(), 1);
    float alpha[PP_FILMTYPE_VALUES], delta[PP_FILMTYPE_VALUES];
    ASSERT_TRUE(m_pDock->GetFilmTypeRecord(0, alpha));
    ASSERT_TRUE(m_pDock->GetFilmTypeRecord(1, delta));
    EXPECT_FLOAT_EQ(alpha[0], 0.1f);
    EXPECT_FLOAT_EQ(alpha[2], 0.7f);
    EXPECT_FLOAT_EQ(alpha[24], 0.0f);
    for (int k : {0, 1, 2}) EXPECT_EQ(delta[k], 0.0f) << k;
    EXPECT_FLOAT_EQ(delta[23], 0.07f);
    EXPECT_FLOAT_EQ(delta[24], 0.9f);
    // Records beyond the file are zero; numbers outside the table are refused.
    float rest[PP_FILMTYPE_VALUES];
    ASSERT_TRUE(m_pDock->GetFilmTypeRecord(511, rest));
    for (float v : rest) EXPECT_EQ(v, 0.0f);
    EXPECT_FALSE(m_pDock->GetFilmTypeRecord(512, rest));
    EXPECT_FALSE(m_pDock->GetFilmTypeRecord(-1, rest));
}

TEST_F(PPAreas, FilmTypeTableHoldsAtMost512)
{
    QString strLines;
    for (int i = 0; i < 600; ++i)
        strLines += FilmLine(QStringLiteral("visible=\"1\" name=\"Film %1\"").arg(i), {float(i) / 1000.0f});
    strLines += FilmLine("visible=\"1\" name=\"Separator Late\"");
    const QString strLog = LoadFilms(strLines);
    GUI::CComboBox* c = m_pDock->m_pFilmTypComboBox;
    ASSERT_EQ(c->count(), 512);
    EXPECT_EQ(c->itemData(511).toInt(), 511);
    EXPECT_EQ(c->itemText(511), QStringLiteral("Film 511"));
    float v[PP_FILMTYPE_VALUES];
    ASSERT_TRUE(m_pDock->GetFilmTypeRecord(511, v));
    EXPECT_FLOAT_EQ(v[0], 0.511f);
    EXPECT_TRUE(strLog.endsWith(QStringLiteral("Film 511, \n")));
    EXPECT_FALSE(strLog.contains(QStringLiteral("Separator Late")));
}

TEST_F(PPAreas, BrokenOrMissingFilmTypeFileGivesNoEntries)
{
    // A first good load, so the bad ones must clear it.
    LoadFilms(FilmLine("visible=\"1\" name=\"Alpha\"", {0.5f}));
    const QString strBroken = LoadFilms(FilmLine("visible=\"1\" name=\"Alpha\"") + "<unclosed>");
    EXPECT_TRUE(strBroken.startsWith(QStringLiteral("ERROR in filmtypes.xml: "))) << strBroken.toStdString();
    EXPECT_TRUE(strBroken.contains(QStringLiteral(" at line "))) << strBroken.toStdString();
    EXPECT_TRUE(strBroken.endsWith(QStringLiteral("filmtypes: \n"))) << strBroken.toStdString();
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->count(), 0);
    float v[PP_FILMTYPE_VALUES];
    ASSERT_TRUE(m_pDock->GetFilmTypeRecord(0, v));
    EXPECT_EQ(v[0], 0.0f);
    testing::internal::CaptureStdout();
    m_pDock->LoadFilmTypes(m_dir.filePath("none.xml"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "filmtypes: \n");
    EXPECT_EQ(m_pDock->GetFilmTypeNumber(), 0);
}

TEST_F(PPAreas, ChoosingAFilmTypeReachesStackTilesAndControls)
{
    LoadFilms(FilmLine("visible=\"1\" name=\"Neutral\"") + FilmLine("visible=\"1\" name=\"Separator A\"") +
              FilmLine("visible=\"1\" name=\"Grainy\"", {0, 0.5f, 0.5f, 0, 0.5f, 0.36f, 0.6f}));
    {
        const QSignalBlocker block(m_pDock->m_pFilmTypComboBox);
        m_pDock->m_pFilmTypComboBox->setCurrentIndex(0);
    }
    ClearSpies();
    m_pDock->m_pFilmTypIntensitySlider->SetValueRelative(0.3f);
    m_pDock->m_pFilmTypComboBox->setCurrentIndex(2);
    EXPECT_EQ(m_pDock->GetFilmTypeNumber(), 1);
    EXPECT_TRUE(m_pDock->m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(m_stack.getFilmType(), 1);
    for (HDRPresetGroupBox* t : Tiles()) EXPECT_EQ(t->m_pPostProcessing->getFilmType(), 1);
    EXPECT_FLOAT_EQ(m_pDock->GetFilmTypeIntensity(), 1.0f);
    EXPECT_EQ(m_pDock->m_pFilmTypGrainingSlider->GetValue(), 60);
    EXPECT_EQ(m_pRecalcs->size(), 1);
    EXPECT_EQ(m_pPreviews->size(), 1);
    EXPECT_TRUE(m_stack.m_bModified && m_stack.m_bSkipTileButtons);

    m_pDock->m_pFilmTypResetButton->click();
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(m_pDock->GetFilmTypeNumber(), 0);
    EXPECT_FALSE(m_pDock->m_pFilmTypResetButton->isEnabled());
    for (HDRPresetGroupBox* t : Tiles()) EXPECT_EQ(t->m_pPostProcessing->getFilmType(), 0);
    EXPECT_EQ(m_pRecalcs->size(), 2);
}

TEST_F(PPAreas, FilmOrderButtonsRecalculateOnlyWithAFilmType)
{
    LoadFilms(FilmLine("visible=\"1\" name=\"Neutral\"") + FilmLine("visible=\"1\" name=\"Warm\"", {0.1f}));
    struct
    {
        int index;
        bool pre;
        int order, recalcs;
    } const cases[] = {{0, true, 0, 0}, {0, false, 1, 0}, {1, true, 0, 1}, {1, false, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " " << c.pre);
        m_pDock->m_pFilmTypComboBox->SetCurrentIndex(c.index, true);
        MP_UI_SetFilmTypPrePost(c.pre ? 1 : 0);
        m_pDock->m_pFilmTypPreButton->setChecked(!c.pre);
        m_pDock->m_pFilmTypPostButton->setChecked(c.pre);
        ClearSpies();
        (c.pre ? m_pDock->m_pFilmTypPreButton : m_pDock->m_pFilmTypPostButton)->click();
        EXPECT_EQ(MP_UI_GetFilmTypPrePost(), c.order);
        EXPECT_EQ(m_pDock->m_pFilmTypPreButton->isChecked(), c.pre);
        EXPECT_EQ(m_pDock->m_pFilmTypPostButton->isChecked(), !c.pre);
        EXPECT_EQ(m_pRecalcs->size(), c.recalcs);
    }
}

TEST_F(PPAreas, EngineFilmPassReadsTheChosenRecord)
{
    std::vector<float> grainy(PP_FILMTYPE_VALUES, 0.0f);
    grainy[1] = grainy[2] = grainy[4] = 0.5f;
    grainy[5] = 0.36f;
    for (int k = 8; k < 16; ++k) grainy[size_t(k)] = 0.5f;
    grainy[23] = 0.07f;
    grainy[24] = 0.9f;
    std::vector<float> other = grainy;
    other[23] = 0.2f;
    LoadFilms(FilmLine("visible=\"1\" name=\"Neutral\"") + FilmLine("visible=\"1\" name=\"Other\"", other) +
              FilmLine("visible=\"1\" name=\"Points\"", grainy));
    m_pDock->m_pFilmTypComboBox->SetCurrentIndex(2, true);
    m_pDock->handleFilmTypIndexChanged();
    m_pDock->m_pFilmTypGrainingSlider->SetValueRelative(0.0f);
    CPostProcessing::SetKernelExecutor(&RecordKernel);
    std::vector<uint16_t> px(size_t(64) * 48 * 3, 30000);
    g_Calls.clear();
    m_stack.ReadFilmtypeSettings();
    EXPECT_EQ(m_stack.ProcessFilmtype(64, 48, true, px.data(), 64, 48), MP_SUCCESS);
    ASSERT_EQ(g_Calls.size(), 1u);
    EXPECT_EQ(g_Calls[0].name, "MP_calcPixelmanualbwpoint");
    EXPECT_FLOAT_EQ(g_Calls[0].p0, 0.07f);
    EXPECT_FLOAT_EQ(g_Calls[0].p1, 0.9f);
    // Number 0 runs nothing.
    m_pDock->m_pFilmTypComboBox->SetCurrentIndex(0, true);
    g_Calls.clear();
    m_stack.ReadFilmtypeSettings();
    EXPECT_EQ(m_stack.ProcessFilmtype(64, 48, true, px.data(), 64, 48), MP_SUCCESS);
    EXPECT_TRUE(g_Calls.empty());
}

TEST_F(PPAreas, FilmBrowserRestoresTheEntryWhenClosedWithoutChoiceOrByReset)
{
    LoadFilms(FilmLine("visible=\"1\" name=\"Neutral\"") + FilmLine("visible=\"1\" name=\"Separator\"") +
              FilmLine("visible=\"1\" name=\"Warm\"", {0.1f}) + FilmLine("visible=\"1\" name=\"Cold\"", {0.2f}));
    bool bPreviewSize = false;
    int iToggles = 0, iRestores = 0;
    std::vector<uint16_t> image(size_t(8) * 6 * 3, 0x8000);
    m_pDock->m_PPHost.previewSize = [&] { return bPreviewSize; };
    m_pDock->m_PPHost.togglePreviewMode = [&] {
        bPreviewSize = !bPreviewSize;
        ++iToggles;
    };
    m_pDock->m_PPHost.restoreView = [&] { ++iRestores; };
    m_pDock->m_PPHost.currentImage = [&](int* w, int* h) {
        *w = 8;
        *h = 6;
        return image.data();
    };
    struct
    {
        int selected;  // tile the browser reports
        int entry;     // combo entry afterwards
    } const cases[] = {{2, 3}, {-1, 2}, {-2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        m_pDock->m_pFilmTypComboBox->SetCurrentIndex(2, true);
        int iTiles = -1;
        QStringList captions;
        GUI::PushModalAnswer(AnswerBrowser(c.selected, &iTiles, &captions));
        iToggles = iRestores = 0;
        m_pDock->m_pFilmTypBrowserButton->click();
        EXPECT_EQ(iTiles, 3);
        EXPECT_EQ(captions, QStringList({"Neutral", "Warm", "Cold"}));
        EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), c.entry);
        EXPECT_EQ(m_stack.getFilmType(), c.entry == 3 ? 2 : 1);
        EXPECT_FALSE(bPreviewSize);
        EXPECT_EQ(iToggles, 2);
        EXPECT_EQ(iRestores, 1);
    }
}

// ---------------------------------------------------------------- colour tones

TEST_F(PPAreas, ColourToneButtonsSetPresetsAndResetHidesTheSliders)
{
    m_pDock->m_pColorTonesButtons[1]->click();
    for (int k = 0; k < 8; ++k) EXPECT_EQ(m_pDock->m_pColorTonesButtons[k]->isChecked(), k == 1) << k;
    EXPECT_EQ(m_pDock->m_pColorTonesOpacitySlider->GetValue(), 75);
    EXPECT_EQ(m_pDock->m_pColorTonesSaturationSlider->GetValue(), 75);
    EXPECT_EQ(m_pDock->m_pColorTonesHueSlider->GetValue(), 222);
    EXPECT_EQ(m_pDock->m_pColorTonesHueSlider->GetDefaultValue(), 222);
    EXPECT_EQ(m_pDock->m_pColorTonesOpacitySlider->GetDefaultValue(), 75);
    EXPECT_FALSE(m_pDock->m_pColorTonesHueSlider->isHidden());
    EXPECT_TRUE(m_pDock->m_pColorTonesResetButton->isEnabled());
    EXPECT_EQ(m_pRecalcs->size(), 1);
    // Clicked again it stays checked; a slider keeps the tone checked.
    m_pDock->m_pColorTonesButtons[1]->click();
    EXPECT_TRUE(m_pDock->m_pColorTonesButtons[1]->isChecked());
    Move(m_pDock->m_pColorTonesOpacitySlider, 40);
    EXPECT_TRUE(m_pDock->m_pColorTonesButtons[1]->isChecked());
    EXPECT_EQ(m_pRecalcs->size(), 3);

    m_pDock->m_pColorTonesResetButton->click();
    for (QPushButton* p : m_pDock->m_pColorTonesButtons) EXPECT_FALSE(p->isChecked());
    for (HDRSlider* p : {m_pDock->m_pColorTonesOpacitySlider, m_pDock->m_pColorTonesSaturationSlider,
                         m_pDock->m_pColorTonesHueSlider}) {
        EXPECT_EQ(p->GetValue(), 0);
        EXPECT_TRUE(p->isHidden());
    }
    EXPECT_FALSE(m_pDock->m_pColorTonesResetButton->isEnabled());
}

TEST_F(PPAreas, ColourToneOfHueAndItsComplement)
{
    struct
    {
        int hue;
        float tone[3], complement[3];
    } const cases[] = {{180, {0.1f, 1.0f, 1.0f}, {1.0f, 0.1f, 0.1f}},
                       {0, {1.0f, 0.1f, 0.1f}, {0.1f, 1.0f, 1.0f}},
                       {90, {0.55f, 1.0f, 0.1f}, {0.55f, 0.1f, 1.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hue);
        m_pDock->m_pColorTonesHueSlider->SetValueSilent(c.hue);
        float t[3], k[3];
        m_pDock->GetColorTonesColours(&t[0], &t[1], &t[2], &k[0], &k[1], &k[2]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(t[i], c.tone[i], 1e-5f) << i;
            EXPECT_NEAR(k[i], c.complement[i], 1e-5f) << i;
        }
    }
    // The saturation groove runs from the pale to the strong tone.
    m_pDock->m_pColorTonesHueSlider->SetValueSilent(180);
    m_pDock->UpdateColorTonesControls();
    const QString strSheet = m_pDock->m_pColorTonesSaturationSlider->GetSlider()->styleSheet();
    EXPECT_TRUE(strSheet.contains(QStringLiteral("stop:0.0 #909494, stop:1.0 #11b3b3"))) << strSheet.toStdString();
}

// ---------------------------------------------------------------- grey conversion

TEST_F(PPAreas, ColourFiltersSetHueAndIntensityEverywhere)
{
    struct
    {
        int button;  // -1: reset
        int hue, intensity;
        bool resetEnabled;
    } const cases[] = {{2, 30, 100, true},  {-1, 180, 0, false}, {5, 180, 100, true}, {0, 180, 0, false},
                       {1, 0, 100, true},   {3, 60, 100, true},  {4, 120, 100, true}, {6, 240, 100, true},
                       {7, 300, 100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ClearSpies();
        (c.button < 0 ? m_pDock->m_pFarbfilterResetButton : m_pDock->m_pFarbfilterButtons[c.button])->click();
        EXPECT_EQ(m_pDock->m_pGreyScaleColorSlider->GetValue(), c.hue);
        EXPECT_EQ(m_pDock->m_pGreyScaleIntensitySlider->GetValue(), c.intensity);
        EXPECT_EQ(m_pDock->m_pFarbfilterResetButton->isEnabled(), c.resetEnabled);
        const float fHue = float(c.hue) / 360.0f, fIntensity = float(c.intensity) / 300.0f;
        EXPECT_FLOAT_EQ(m_stack.getGreyScaleColor(), fHue);
        EXPECT_FLOAT_EQ(m_stack.getGreyScaleIntensity(), fIntensity);
        for (HDRPresetGroupBox* t : Tiles()) {
            EXPECT_FLOAT_EQ(t->m_pPostProcessing->getGreyScaleColor(), fHue);
            EXPECT_FLOAT_EQ(t->m_pPostProcessing->getGreyScaleIntensity(), fIntensity);
        }
        // One change per click although two sliders moved.
        EXPECT_EQ(m_pRecalcs->size(), 1);
        EXPECT_EQ(m_pPreviews->size(), 1);
    }
    // A slider step off the neutral hue enables the reset; back disables it.
    m_pDock->m_pFarbfilterResetButton->click();
    Move(m_pDock->m_pGreyScaleColorSlider, 181);
    EXPECT_TRUE(m_pDock->m_pFarbfilterResetButton->isEnabled());
    Move(m_pDock->m_pGreyScaleColorSlider, 180);
    EXPECT_FALSE(m_pDock->m_pFarbfilterResetButton->isEnabled());
}

TEST_F(PPAreas, GreyValuesReachANewStackWithoutARecord)
{
    m_pDock->m_pFarbfilterButtons[6]->click();
    CPostProcessing other;
    m_pDock->SetPostProcessing(&other);
    EXPECT_FLOAT_EQ(other.getGreyScaleColor(), 240.0f / 360.0f);
    EXPECT_FLOAT_EQ(other.getGreyScaleIntensity(), 100.0f / 300.0f);
    // Without a stack the tiles still follow and nothing is recalculated.
    m_pDock->SetPostProcessing(nullptr);
    ClearSpies();
    m_pDock->m_pFarbfilterButtons[2]->click();
    EXPECT_EQ(m_pRecalcs->size(), 0);
    for (HDRPresetGroupBox* t : Tiles()) EXPECT_FLOAT_EQ(t->m_pPostProcessing->getGreyScaleColor(), 30.0f / 360.0f);
}

TEST_F(PPAreas, AreasWorkWithoutThePresetsDock)
{
    LoadFilms(FilmLine("visible=\"1\" name=\"Neutral\"") + FilmLine("visible=\"1\" name=\"Warm\"", {0.1f}));
    m_pPreviews.reset();
    m_pHost.reset();
    ASSERT_EQ(g_PresetsDockWidget, nullptr);
    m_pDock->m_pFarbfilterButtons[3]->click();
    m_pDock->m_pFilmTypComboBox->setCurrentIndex(1);
    m_pDock->m_pColorTonesButtons[4]->click();
    m_pDock->m_pStructureTypButtons[6]->click();
    m_pDock->m_pLightButtons[1]->click();
    EXPECT_FLOAT_EQ(m_stack.getGreyScaleColor(), 60.0f / 360.0f);
    EXPECT_EQ(m_stack.getFilmType(), 1);
    EXPECT_EQ(m_pDock->GetStructureType(), 6);
    EXPECT_EQ(m_pRecalcs->size(), 5);
    QSettings s(m_dir.filePath("p.ini"), QSettings::IniFormat);
    EXPECT_TRUE(m_pDock->LoadProject(s, m_dir.path()));
    EXPECT_EQ(m_pDock->GetFilmTypeNumber(), 0);
}

// ---------------------------------------------------------------- optimizer

TEST_F(PPAreas, OptimizerTrendsAndOffsets)
{
    Dock::SOptimizerTrend& denoise = m_pDock->m_aOptimizerTrends[0];
    EXPECT_FALSE(m_pDock->m_pOptimizeResetButton->isEnabled());
    EXPECT_FLOAT_EQ(denoise.fTrend, 0.5f);
    Move(denoise.pSlider, 70);
    EXPECT_NEAR(denoise.fOffset, 0.2f, 1e-6f);
    EXPECT_EQ(m_pRecalcs->size(), 1);
    // Checking starts from the stored offset; unchecking keeps the offset.
    denoise.pButton->click();
    EXPECT_EQ(denoise.fOffset, 0.0f);
    denoise.fOffset = 0.1f;
    denoise.pButton->click();
    EXPECT_FLOAT_EQ(denoise.fOffset, 0.1f);
    EXPECT_EQ(m_pRecalcs->size(), 3);
    EXPECT_FALSE(m_pDock->m_pOptimizeResetButton->isEnabled());
    // "all" buttons are independent check buttons.
    m_pDock->m_pOptimizeAllActiveButton->click();
    m_pDock->m_pOptimizeAllInActiveButton->click();
    EXPECT_TRUE(m_pDock->m_pOptimizeAllActiveButton->isChecked() && m_pDock->m_pOptimizeAllInActiveButton->isChecked());

    struct
    {
        float offset;
        int value;
        const char* stops;
    } const cases[] = {
        {-0.2f, 30, "stop:0 #5f5f5f, stop:0.299000 #5f5f5f, stop:0.300000 #9f9f9f, stop:0.500000 #9f9f9f, "
                     "stop:0.501000 #5f5f5f, stop:1 #5f5f5f"},
        {0.2f, 70, "stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.700000 #bfbfbf, "
                   "stop:0.701000 #5f5f5f, stop:1 #5f5f5f"},
        {0.8f, 100, "stop:0.990000 #bfbfbf, stop:0.991000 #5f5f5f"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        denoise.fOffset = c.offset;
        m_pDock->SetDenoiseTrend(0.5f);
        EXPECT_EQ(denoise.pSlider->GetValue(), c.value);
        EXPECT_EQ(denoise.pSlider->GetDefaultValue(), 50);
        const QString strSheet = denoise.pSlider->GetSlider()->styleSheet();
        EXPECT_TRUE(strSheet.contains(QLatin1String(c.stops))) << strSheet.toStdString();
    }
    EXPECT_EQ(Dock::BuildTrendGradient(0.5f, 0.5f),
              QStringLiteral("stop:0 #5f5f5f, stop:0.499000 #5f5f5f, stop:0.500000 #bfbfbf, stop:0.501000 #5f5f5f, "
                             "stop:1 #5f5f5f"));
}

TEST_F(PPAreas, OptimizerResetClearsOffsetsAndTheTrendFile)
{
    const QString strFile = m_dir.filePath("optimizer.ini");
    WriteFile(strFile, "x");
    for (Dock::SOptimizerTrend& t : m_pDock->m_aOptimizerTrends) t.fOffset = t.fStoredOffset = 0.3f;
    bool bActive = true;
    m_pDock->m_AreaHost.postProcessingActive = [&] { return bActive; };
    AnswerQuestion(false);
    m_pDock->optimizeResetButtonClicked();
    EXPECT_TRUE(QFile::exists(strFile));
    EXPECT_FLOAT_EQ(m_pDock->m_aOptimizerTrends[3].fOffset, 0.3f);
    AnswerQuestion(true);
    m_pDock->optimizeResetButtonClicked();
    EXPECT_FALSE(QFile::exists(strFile));
    for (const Dock::SOptimizerTrend& t : m_pDock->m_aOptimizerTrends) {
        EXPECT_EQ(t.fOffset, 0.0f);
        EXPECT_EQ(t.fStoredOffset, 0.0f);
        EXPECT_EQ(t.pSlider->GetValue(), 50);
    }
    EXPECT_EQ(m_pRecalcs->size(), 1);
    EXPECT_EQ(m_pPreviews->size(), 1);
}

TEST_F(PPAreas, OptimizerBrowserKeepsTheTypeWithoutAChoice)
{
    std::vector<uint16_t> image(size_t(4) * 4 * 3, 0x4000);
    m_pDock->m_PPHost.currentImage = [&](int* w, int* h) {
        *w = 4;
        *h = 4;
        return image.data();
    };
    m_pDock->m_pOptimizeTypComboBox->SetCurrentIndex(3, true);
    // "Nein" to switching the optimizations on: nothing runs.
    AnswerQuestion(false);
    m_pDock->m_pOptimizeTypBrowserButton->click();
    EXPECT_FALSE(m_pDock->m_aOptimizerTrends[1].pButton->isChecked());
    struct
    {
        int selected, index;
    } const cases[] = {{-1, 3}, {6, 6}, {-2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        if (c.selected == -1) AnswerQuestion(true);
        int iTiles = 0;
        GUI::PushModalAnswer(AnswerBrowser(c.selected, &iTiles));
        m_pDock->m_pOptimizeTypBrowserButton->click();
        EXPECT_EQ(iTiles, 8);
        EXPECT_EQ(m_pDock->m_pOptimizeTypComboBox->currentIndex(), c.index);
        EXPECT_TRUE(m_pDock->m_aOptimizerTrends[1].pButton->isChecked());
        EXPECT_TRUE(m_pDock->m_aOptimizerTrends[2].pButton->isChecked());
    }
}

// ---------------------------------------------------------------- structure

TEST_F(PPAreas, StructureTypesKeepTheirOwnClassValues)
{
    HDRSlider** s = m_pDock->m_pStructureValueSliders;
    m_pDock->m_pStructureTypButtons[1]->click();
    EXPECT_EQ(m_pDock->GetStructureType(), 1);
    const int v1[4] = {30, 40, 50, 60};
    for (int k = 0; k < 4; ++k) Move(s[k], v1[k]);
    m_pDock->m_pStructureTypButtons[2]->click();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s[k]->GetValue(), 100) << k;
    EXPECT_EQ(s[0]->GetTitle(), QStringLiteral("Himmel"));
    m_pDock->m_pStructureTypButtons[1]->click();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s[k]->GetValue(), v1[k]) << k;
    EXPECT_EQ(s[0]->GetTitle(), QStringLiteral("organisch"));
    // Every tile got the type, the values and the colours.
    for (HDRPresetGroupBox* t : Tiles()) {
        EXPECT_EQ(t->m_pPostProcessing->getStructureType(), 1);
        EXPECT_FLOAT_EQ(t->m_pPostProcessing->getStructureValue(0), 0.25f);
        EXPECT_FLOAT_EQ(t->m_pPostProcessing->getStructureValue(2), 0.4f);
    }

    // To zero keeps the record until the type is left.
    m_pDock->m_pStructureToZeroButton->click();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s[k]->GetValue(), 0);
    EXPECT_FLOAT_EQ(m_pDock->m_afStructureWeights[1][0], 0.3f);
    ClearSpies();
    m_pDock->m_pStructureToZeroButton->click();
    EXPECT_EQ(m_pRecalcs->size(), 0);
    m_pDock->m_pStructureTypButtons[3]->click();
    EXPECT_EQ(m_pDock->m_afStructureWeights[1][0], 0.0f);
    Move(s[0], 50);
    m_pDock->m_pStructureToFullButton->click();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s[k]->GetValue(), 100);
    ClearSpies();
    m_pDock->m_pStructureToFullButton->click();
    EXPECT_EQ(m_pRecalcs->size(), 0);
}

TEST_F(PPAreas, StructureTypeShowsItsSliders)
{
    struct
    {
        int type, shown;
        uint32_t colour0;
    } const cases[] = {{0, 0, 0xFFFFFF}, {1, 4, 0x1FDF1F}, {7, 4, 0xDFDFDF},
                       {8, 3, 0xDF1F1F}, {9, 3, 0xDFDF7F}, {10, 3, 0xDF1F1F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        m_pDock->SetStructureType(c.type);
        int iShown = 0;
        for (HDRSlider* p : m_pDock->m_pStructureValueSliders) iShown += p->isHidden() ? 0 : 1;
        EXPECT_EQ(iShown, c.shown);
        EXPECT_EQ(m_pDock->m_pStructureSmoothingSlider->isHidden(), c.type == 0);
        EXPECT_EQ(m_pDock->m_pStructureToZeroButton->isEnabled(), c.type != 0);
        EXPECT_EQ(m_pDock->m_aStructureColors[0], c.colour0);
        EXPECT_EQ(m_pDock->GetStructureType(), c.type);
    }
    EXPECT_EQ(m_pDock->m_pStructureValueSliders[2]->GetTitle(), QStringLiteral("gringe Farbe"));
    m_pDock->SetStructureType(11);
    for (QPushButton* p : m_pDock->m_pStructureTypButtons) EXPECT_FALSE(p->isChecked());
    EXPECT_EQ(m_pDock->GetStructureType(), 0);
    EXPECT_FALSE(m_pDock->m_pStructureSmoothingSlider->isHidden());
    EXPECT_EQ(m_pRecalcs->size(), 0);
}

TEST_F(PPAreas, ShowDetectionRecalculatesWithoutTouchingPreviewsWhileOn)
{
    m_pDock->m_pStructureTypButtons[4]->click();
    ClearSpies();
    m_pDock->m_pStructureShowDetectionButton->click();
    EXPECT_EQ(m_pDock->GetStructureType(), 4);
    EXPECT_EQ(m_pRecalcs->size(), 1);
    EXPECT_EQ(m_pPreviews->size(), 0);
    m_pDock->m_pStructureShowDetectionButton->click();
    EXPECT_EQ(m_pRecalcs->size(), 2);
    EXPECT_EQ(m_pPreviews->size(), 1);
}

// ---------------------------------------------------------------- light effect

TEST_F(PPAreas, LightModesAndEdgeProtection)
{
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(m_pDock->m_pLightButtons[0]->isChecked());
    m_pDock->m_pLightButtons[2]->click();
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
    EXPECT_FALSE(m_pDock->m_pLightButtons[0]->isChecked());
    EXPECT_TRUE(m_pDock->m_pLightButtons[2]->isChecked());
    EXPECT_EQ(m_pRecalcs->size(), 1);
    EXPECT_EQ(m_pPreviews->size(), 1);
    m_pDock->m_pLightButtons[2]->click();
    EXPECT_TRUE(m_pDock->m_pLightButtons[2]->isChecked());
    EXPECT_EQ(m_pRecalcs->size(), 1);
    EXPECT_EQ(m_pPreviews->size(), 1);

    Move(m_pDock->m_pEdgeProtectSlider, 100);
    EXPECT_NEAR(MP_UI_GetTMEdgeProtectExp(), 0.3f, 1e-5f);
    EXPECT_EQ(m_pRecalcs->size(), 2);
    EXPECT_EQ(m_pPreviews->size(), 1);

    struct
    {
        int mode, checked;
    } const sync[] = {{1, 1}, {2, 2}, {0, 0}, {7, 0}};
    for (const auto& c : sync) {
        MP_UI_SetTonemappingMultipleMode(c.mode);
        m_pDock->SyncTonemappingMultipleButtons();
        for (int m = 0; m < 3; ++m) EXPECT_EQ(m_pDock->m_pLightButtons[m]->isChecked(), m == c.checked) << c.mode;
    }
}

// ---------------------------------------------------------------- web animation

TEST_F(PPAreas, WebAnimationExportGetsQualityAndTexts)
{
    struct SCall
    {
        int quality;
        QString author, title;
    };
    std::vector<SCall> calls;
    m_pDock->m_AreaHost.webAnimation = [&](int q, const QString& a, const QString& t) { calls.push_back({q, a, t}); };
    EXPECT_EQ(m_pDock->m_pWebAnimQualitySlider->GetValue(), 80);
    m_pDock->m_pWebAnimSaveButton->click();
    Move(m_pDock->m_pWebAnimQualitySlider, 10);
    m_pDock->m_pWebAnimTitleEdit->setText(QStringLiteral("Harbour <at> night"));
    m_pDock->m_pWebAnimAuthorEdit->setText(QStringLiteral("A & B"));
    m_pDock->m_pWebAnimSaveButton->click();
    Move(m_pDock->m_pWebAnimQualitySlider, 100);
    m_pDock->m_pWebAnimSaveButton->click();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].quality, 80);
    EXPECT_TRUE(calls[0].author.isEmpty() && calls[0].title.isEmpty());
    EXPECT_EQ(calls[1].quality, 10);
    EXPECT_EQ(calls[1].author, QStringLiteral("A & B"));
    EXPECT_EQ(calls[1].title, QStringLiteral("Harbour <at> night"));
    EXPECT_EQ(calls[2].quality, 100);
    int iVideo = 0;
    m_pDock->m_AreaHost.video3D = [&](int q, const QString&, const QString&) { iVideo = q; };
    m_pDock->webAnimVideoSaveButtonClicked();
    EXPECT_EQ(iVideo, 100);
}

// ---------------------------------------------------------------- corrections

class PPCorrections : public PPAreas
{
protected:
    void SetUp() override
    {
        PPAreas::SetUp();
        QImage photo(QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"));
        ASSERT_FALSE(photo.isNull());
        photo = photo.scaled(160, 200).convertToFormat(QImage::Format_RGB888);
        m_iW = photo.width();
        m_iH = photo.height();
        for (int y = 0; y < m_iH; ++y)
            for (int x = 0; x < m_iW * 3; ++x) m_picture.push_back(uint16_t(photo.constScanLine(y)[x] * 257));
        m_pPainter = std::make_unique<CStencilPainter>(nullptr);
        m_pDock->m_AreaHost.stencilPainter = [this] { return m_pPainter.get(); };
        m_pDock->m_AreaHost.postProcessedImage = [this](int* w, int* h) {
            *w = m_iW;
            *h = m_iH;
            return m_picture.data();
        };
        m_pDock->m_PPHost.previewSize = [this] { return m_bPreviewSize; };
        m_pDock->m_PPHost.togglePreviewMode = [this] {
            m_bPreviewSize = !m_bPreviewSize;
            m_Log << "toggle";
        };
        m_pDock->m_AreaHost.saveUndo = [this] { m_Log << "undo"; };
        m_pDock->m_AreaHost.countUse = [this](const char* k) { m_Log << k; };
    }
    void TearDown() override
    {
        m_pPainter.reset();
        PPAreas::TearDown();
    }
    // The painter opens on the picture; it ends with "Beenden" or is closed by the program.
    void AnswerPainter(bool bControlled)
    {
        GUI::PushModalAnswer([this, bControlled](GUI::SModalRequest& r) {
            auto* p = qobject_cast<CStencilPainter*>(r.m_pDialog);
            ASSERT_NE(p, nullptr);
            m_Log << QStringLiteral("painter %1").arg(MP_UI_GetStencilActive());
            if (bControlled)
                p->CloseControlled();
            else
                QTest::mouseClick(p->m_pFinish, Qt::LeftButton);
        });
    }
    std::vector<uint16_t> m_picture;
    int m_iW = 0, m_iH = 0;
    bool m_bPreviewSize = false;
    QStringList m_Log;
    std::unique_ptr<CStencilPainter> m_pPainter;
};

TEST_F(PPCorrections, ActiveButtonSwitchesTheStoredCorrections)
{
    QPushButton* p = m_pDock->m_pStencilActiveButton;
    EXPECT_TRUE(p->isChecked());
    p->click();
    EXPECT_EQ(MP_UI_GetStencilActive(), 0);
    EXPECT_EQ(m_pRecalcs->size(), 1);
    p->click();
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    EXPECT_EQ(m_pRecalcs->size(), 2);
}

TEST_F(PPCorrections, CorrectionWindowRunsInPreviewSizeModeAndEndsWithCorrectionsOn)
{
    struct
    {
        bool controlled, autoUndo;
        bool previewAfter;
        const char* log;
        int recalcs;
    } const cases[] = {
        {false, false, false, "m_iStencilWindowOpened toggle painter 0 toggle", 0},
        {true, true, true, "undo m_iStencilWindowOpened toggle painter 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controlled);
        m_Log.clear();
        m_bPreviewSize = false;
        m_pDock->m_AreaHost.autoUndoStencil = [v = c.autoUndo] { return v; };
        m_pDock->m_pStencilActiveButton->setChecked(false);
        MP_UI_SetStencilActive(0);
        MP_UI_SetStencilEditMode(0);
        ClearSpies();
        AnswerPainter(c.controlled);
        m_pDock->m_pStencilOpenButton->click();
        EXPECT_EQ(m_Log.join(' '), QLatin1String(c.log));
        EXPECT_EQ(m_bPreviewSize, c.previewAfter);
        EXPECT_TRUE(m_pDock->m_pStencilActiveButton->isChecked());
        EXPECT_EQ(MP_UI_GetStencilActive(), 1);
        EXPECT_EQ(MP_UI_GetStencilEditMode(), 0);
        EXPECT_EQ(m_pRecalcs->size(), c.recalcs);
    }
    // Already in preview-size mode: recalculated before and after, no toggle.
    m_pDock->m_AreaHost.autoUndoStencil = [] { return true; };
    m_Log.clear();
    m_bPreviewSize = true;
    ClearSpies();
    AnswerPainter(false);
    m_pDock->m_pStencilOpenButton->click();
    EXPECT_EQ(m_Log.join(' '), QStringLiteral("undo m_iStencilWindowOpened painter 1"));
    EXPECT_EQ(m_pRecalcs->size(), 2);
}

// ---------------------------------------------------------------- project

class PPProject : public PPAreas
{
protected:
    QString Ini() const { return m_dir.filePath("project.ini"); }
};

TEST_F(PPProject, FileWithoutDockKeysResetsTheAreas)
{
    LoadFilms(FilmLine("visible=\"1\" name=\"Neutral\"") + FilmLine("visible=\"1\" name=\"Warm\"", {0.1f}) +
              FilmLine("visible=\"1\" name=\"Cold\"", {0.2f}) + FilmLine("visible=\"1\" name=\"Grain\"", {0.3f}));
    m_pDock->m_pFilmTypComboBox->setCurrentIndex(3);
    m_pDock->m_pFarbfilterButtons[2]->click();
    m_pDock->m_pLightButtons[1]->click();
    m_pDock->m_pStructureTypButtons[5]->click();
    m_pDock->m_pExpertButton->click();
    MP_UI_SetFilmTypPrePost(0);
    m_pDock->ShowAllFilters();
    {
        QSettings empty(Ini(), QSettings::IniFormat);
        empty.setValue("Other/Key", 1);
        empty.sync();
        EXPECT_TRUE(m_pDock->LoadProject(empty, m_dir.path()));
    }
    EXPECT_FALSE(m_pDock->m_pTonemappingGroupBox->IsExpanded());
    EXPECT_FALSE(m_pDock->m_pPostProcessGroupBox->IsExpanded());
    for (QPushButton* p : {m_pDock->m_pFilterEnhanceButton, m_pDock->m_pFilterGeometryButton,
                           m_pDock->m_pFilterExposureButton, m_pDock->m_pFilterColorButton,
                           m_pDock->m_pFilterSmoothButton, m_pDock->m_pFilterArtisticButton})
        EXPECT_FALSE(p->isChecked());
    EXPECT_TRUE(m_pDock->m_pFilterMaskButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pFilterPanoramaButton->isChecked());
    EXPECT_EQ(m_pDock->m_pGreyScaleColorSlider->GetValue(), 180);
    EXPECT_EQ(m_pDock->m_pGreyScaleIntensitySlider->GetValue(), 0);
    EXPECT_FALSE(m_pDock->m_pFarbfilterResetButton->isEnabled());
    for (HDRPresetGroupBox* t : Tiles()) {
        EXPECT_FLOAT_EQ(t->m_pPostProcessing->getGreyScaleColor(), 0.5f);
        EXPECT_EQ(t->m_pPostProcessing->getFilmType(), 0);
    }
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_TRUE(m_pDock->m_pFilmTypPostButton->isChecked());
    EXPECT_FALSE(m_pDock->m_pFilmTypPreButton->isChecked());
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(m_pDock->m_pLightButtons[0]->isChecked());
    EXPECT_EQ(m_pDock->GetStructureType(), 0);
    EXPECT_EQ(m_pDock->m_pStructureSmoothingSlider->GetValue(), 25);
    EXPECT_TRUE(m_pDock->m_pExpertButton->isChecked());
}

TEST_F(PPProject, SaveWritesTheTableAndLoadRestoresOnlyPart)
{
    LoadFilms(FilmLine("visible=\"1\" name=\"Neutral\"") + FilmLine("visible=\"1\" name=\"Warm\"", {0.1f}) +
              FilmLine("visible=\"1\" name=\"Cold\"", {0.2f}) + FilmLine("visible=\"1\" name=\"Grain\"", {0.3f}));
    m_pDock->m_pFilmTypComboBox->setCurrentIndex(3);
    m_pDock->m_pFarbfilterButtons[2]->click();
    m_pDock->m_pStructureTypButtons[2]->click();
    m_pDock->m_pStructureTypButtons[5]->setChecked(true);  // two checked: the last counts
    m_pDock->m_aOptimizerTrends[1].pButton->click();
    Move(m_pDock->m_aOptimizerTrends[4].pSlider, 70);
    m_pDock->m_pPanoramaCheckBox->setChecked(true);
    MP_UI_SetFilmTypPrePost(0);
    {
        QSettings s(Ini(), QSettings::IniFormat);
        EXPECT_TRUE(m_pDock->SaveProject(s, m_dir.path()));
        const QStringList keys = s.allKeys();
        // Switches, grey, film, light, structure, stored weights, optimizer.
        EXPECT_EQ(keys.size(), 12 + 2 + 4 + 2 + 6 + 44 + 1 + 10);
        EXPECT_EQ(s.value("PostProcessingDock/FilmTyp").toInt(), 3);
        EXPECT_EQ(s.value("PostProcessingDock/StructureDetectionTyp").toInt(), 5);
        EXPECT_TRUE(s.value("PostProcessingDock/ParnoramaMode").toBool());
        EXPECT_NEAR(s.value("PostProcessingDock/GreyScaleColor").toFloat(), 30.0f / 360.0f, 1e-6f);
        EXPECT_NEAR(s.value("PostProcessingDock/OptimizerSharpenTrend").toFloat(), 0.2f, 1e-6f);
        EXPECT_TRUE(s.value("PostProcessingDock/OptimizerGammaChecked").toBool());
        EXPECT_EQ(s.value("PostProcessingDock/FilmTypPrePost").toInt(), 0);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/StructureDetectionRecoverTyp10/Value4").toFloat(), 1.0f);
    }
    MP_UI_SetFilmTypPrePost(1);
    m_pDock->m_pFarbfilterResetButton->click();
    m_pDock->ShowAllFilters();
    QSettings s(Ini(), QSettings::IniFormat);
    EXPECT_TRUE(m_pDock->LoadProject(s, m_dir.path()));
    EXPECT_EQ(m_pDock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_EQ(m_pDock->m_pGreyScaleColorSlider->GetValue(), 30);
    EXPECT_TRUE(m_pDock->m_pFarbfilterResetButton->isEnabled());
    EXPECT_TRUE(m_pDock->m_pPanoramaCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 0);
    EXPECT_TRUE(m_pDock->m_pFilmTypPreButton->isChecked());
    EXPECT_EQ(m_pDock->GetStructureType(), 0);
    // The optimizer keeps its state; nothing is read back into it.
    EXPECT_NEAR(m_pDock->m_aOptimizerTrends[4].fOffset, 0.2f, 1e-6f);
}

TEST_F(PPProject, EditingModeFollowsTheTwoModeKeys)
{
    struct
    {
        const char* expert;
        const char* finish;
        bool expertMode;
    } const cases[] = {{"true", "false", true}, {"true", "true", false}, {nullptr, nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.expert ? c.expert : "-") << " " << (c.finish ? c.finish : "-"));
        m_pDock->finishModeButtonClicked();
        QFile::remove(Ini());
        QSettings s(Ini(), QSettings::IniFormat);
        if (c.expert) s.setValue("PostProcessingDock/SplittedModeExpertChecked", QString::fromLatin1(c.expert));
        if (c.finish) s.setValue("PostProcessingDock/SplittedModeFinishChecked", QString::fromLatin1(c.finish));
        m_pDock->LoadProject(s, m_dir.path());
        EXPECT_EQ(m_pDock->m_pChosenFilterGroupBox->isHidden(), !c.expertMode);
        EXPECT_EQ(m_pDock->m_pSRGroupBox->isHidden(), c.expertMode);
    }
}

// ---------------------------------------------------------------- screenshot

TEST_F(PPAreas, ScreenshotOfTheAssistantAreas)
{
    LoadFilms(FilmLine("visible=\"1\" name=\"Neutral\"") + FilmLine("visible=\"1\" name=\"Warm Daylight\"", {0.1f}));
    m_pDock->m_pColorTonesButtons[1]->click();
    m_pDock->m_pFarbfilterButtons[2]->click();
    m_pDock->m_pStructureTypButtons[1]->click();
    m_pDock->m_aOptimizerTrends[1].pButton->click();
    m_pDock->m_pWebAnimTitleEdit->setText(QStringLiteral("Harbour"));
    QWidget sheet;
    auto* pColumns = new QHBoxLayout(&sheet);
    auto* pLeft = new QVBoxLayout;
    auto* pRight = new QVBoxLayout;
    pColumns->addLayout(pLeft);
    pColumns->addLayout(pRight);
    const QList<QGroupBox*> left = {m_pDock->m_pGreyScaleGroupBox, m_pDock->m_pFilmTypGroupBox,
                                    m_pDock->m_pLightGroupBox, m_pDock->m_pColorTonesGroupBox,
                                    m_pDock->m_pWebAnimGroupBox};
    const QList<QGroupBox*> right = {m_pDock->m_pStructureGroupBox, m_pDock->m_pOptimizeGroupBox,
                                     m_pDock->m_pStencilGroupBox};
    for (QGroupBox* p : left) pLeft->addWidget(p);
    for (QGroupBox* p : right) pRight->addWidget(p);
    pLeft->addStretch(1);
    pRight->addStretch(1);
    for (QGroupBox* p : left + right) p->show();
    m_pDock->m_pFilmTypIntensitySlider->show();
    m_pDock->m_pFilmTypGrainingSlider->show();
    m_pDock->m_pFilmTypPostButton->show();
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet, testutil::kPatienceMs));
    const QString strPath = testutil::SaveScreen(&sheet, QStringLiteral("pp_assistants"));
    EXPECT_TRUE(QFile::exists(strPath));
    // Give the boxes back to the dock before it is destroyed.
    for (QGroupBox* p : left + right) p->setParent(m_pDock.get());
}

}  // namespace

}  // namespace ppassistants_test
