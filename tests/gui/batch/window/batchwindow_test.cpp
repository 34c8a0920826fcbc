// The batch window as the main window builds it: its modes, list heights,
// what opening and closing do to the engine and the docks, folder dialogs,
// presets, the resort warning and the output formats.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/raw/importoptions/hdrrawdevelopmentwindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/batch/window/batch_test_util.h"

namespace batchwindow_test {

namespace {

class BatchWindowTest : public batchtest::WindowTest
{
protected:
    void Open(bool bBrowser, bool bHDR32)
    {
        Batch()->SetBrowserMode(bBrowser);
        Batch()->SetHDR32Mode(bHDR32);
        Batch()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Batch(), testutil::kPatienceMs));
    }
    QStringList FormatTexts() const
    {
        QStringList texts;
        for (int i = 0; i < Batch()->m_pFormatComboBox->count(); ++i) texts << Batch()->m_pFormatComboBox->itemText(i);
        return texts;
    }
    QString CurrentExtension() const { return Batch()->m_pFormatComboBox->currentData().toString(); }
};

TEST_F(BatchWindowTest, BrowserAndBatchModesShowTheirControls)
{
    Open(true, false);
    HDRBatchWindow* w = Batch();
    EXPECT_EQ(w->windowTitle(), HDRBatchWindow::tr("Bilddaten-Browser"));
    EXPECT_EQ(w->m_pSourceLineEdit->width(), 627);
    EXPECT_TRUE(w->m_pExitButton->isVisible());
    for (QWidget* p : {static_cast<QWidget*>(w->m_pProcessingGroupBox), static_cast<QWidget*>(w->m_pOutputGroupBox),
                       static_cast<QWidget*>(w->m_pStartButton), static_cast<QWidget*>(w->m_pCancelButton),
                       static_cast<QWidget*>(w->m_pDefaultButton), static_cast<QWidget*>(w->m_pAllActiveButton)})
        EXPECT_FALSE(p->isVisible()) << p->metaObject()->className();
    EXPECT_TRUE(w->m_pStatusLabel->isVisible());
    AddRow({batchtest::Photos().bracket[1]}, true);
    QApplication::processEvents();
    testutil::SaveScreen(w, QStringLiteral("batch_window_browser"));
    w->reject();

    Open(false, false);
    EXPECT_EQ(w->windowTitle(), HDRBatchWindow::tr("Stapelverarbeitung"));
    EXPECT_EQ(w->m_pSourceLineEdit->width(), 200);
    EXPECT_FALSE(w->m_pExitButton->isVisible());
    for (QWidget* p : {static_cast<QWidget*>(w->m_pProcessingGroupBox), static_cast<QWidget*>(w->m_pOutputGroupBox),
                       static_cast<QWidget*>(w->m_pStartButton), static_cast<QWidget*>(w->m_pCancelButton),
                       static_cast<QWidget*>(w->m_pDefaultButton), static_cast<QWidget*>(w->m_pPPPresetComboBox)})
        EXPECT_TRUE(p->isVisible()) << p->metaObject()->className();
    EXPECT_EQ(w->m_pStartButton->text(), HDRBatchWindow::tr("Starten"));
    EXPECT_EQ(w->m_pFormatComboBox->count(), 5);
    w->reject();

    Open(false, true);
    EXPECT_FALSE(w->m_pPPPresetComboBox->isVisible());
    EXPECT_FALSE(w->m_pPPPresetLabel->isVisible());
    EXPECT_TRUE(w->m_pProcessingGroupBox->isVisible());
    EXPECT_EQ(FormatTexts(), QStringList({"Radiance RGBE (*.hdr)", "Open EXR (*.exr)", "TIFF 32-Bit (*.tif32)",
                                          "Portable Floatmap 32-Bit (*.pfm)"}));
}

TEST_F(BatchWindowTest, ListHeightFollowsTheMainWindowAndTheScreen)
{
    const struct
    {
        int H, W, batch, browser;
    } cases[] = {
        {900, 1920, 410, 530}, {900, 3840, 210, 330}, {500, 1920, 120, 265},
        {900, 1919, 460, 580}, {900, 2560, 360, 480}, {300, 3840, 20, 165},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HDRBatchWindow::ListHeight(c.H, c.W, false), c.batch) << c.H << " " << c.W;
        EXPECT_EQ(HDRBatchWindow::ListHeight(c.H, c.W, true), c.browser) << c.H << " " << c.W;
    }
    // The real window: its main window is 900 high on a 1920 screen.
    ASSERT_EQ(m_pWindow->height(), 900);
    Open(false, false);
    EXPECT_EQ(Batch()->m_pListArea->height(), 410);
    Batch()->reject();
    Open(true, false);
    EXPECT_EQ(Batch()->m_pListArea->height(), 530);
}

TEST_F(BatchWindowTest, ClosingRestoresTheEngineAndTheDocks)
{
    HDRPostProcessingDockWidget* pp = m_pWindow->m_pPostProcessingDockWidget;
    HDRInfoDockWidget* info = m_pWindow->m_pInfoDockWidget;

    const struct
    {
        const char* name;
        std::function<void(HDRBatchWindow*)> close;
    } closings[] = {
        {"close box", [](HDRBatchWindow* w) { w->close(); }},
        {"Abbrechen", [](HDRBatchWindow* w) { QTest::mouseClick(w->m_pCancelButton, Qt::LeftButton); }},
        {"Escape", [](HDRBatchWindow* w) { QTest::keyClick(w, Qt::Key_Escape); }},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.name);
        MP_UI_SetPanoramaMode(1);
        MP_UI_SetLogOutput(1);
        MP_UI_SetTonemappingMultipleMode(2);
        pp->SetStructureType(7);
        ASSERT_EQ(pp->GetStructureType(), 7);
        info->SetInfoText(QStringLiteral("earlier text"));
        CRuntimeState::instance()->m_bPreviewMode = false;

        Open(false, false);
        EXPECT_EQ(MP_UI_GetBatchMode(), 1);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_EQ(MP_UI_GetLogOutput(), 0);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
        EXPECT_EQ(pp->GetStructureType(), 0);
        EXPECT_TRUE(CRuntimeState::instance()->m_bPreviewMode);
        EXPECT_EQ(info->GetHtml(), HDRBatchWindow::tr("HDRBatchWindow Infotext brivex"));

        c.close(Batch());
        EXPECT_FALSE(Batch()->isVisible());
        EXPECT_EQ(MP_UI_GetBatchMode(), 0);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
        EXPECT_EQ(MP_UI_GetLogOutput(), 1);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
        EXPECT_EQ(pp->GetStructureType(), 7);
        EXPECT_FALSE(CRuntimeState::instance()->m_bPreviewMode);
        EXPECT_EQ(info->GetHtml(), QStringLiteral("earlier text"));
    }
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetTonemappingMultipleMode(0);
}

TEST_F(BatchWindowTest, PresetCombosMirrorTheDocks)
{
    HDRPresetsDockWidget* presets = m_pWindow->m_pPresetsDockWidget;
    auto& tiles = presets->m_PresetGroupBoxes;
    ASSERT_GE(tiles.size(), 4);
    // A tile whose file did not load is not offered; the calculated one is chosen.
    tiles[1]->m_bInvalid = true;
    for (HDRPresetGroupBox* t : tiles) t->m_bCalculated = false;
    tiles[3]->m_bCalculated = true;
    Open(false, false);
    GUI::CComboBox* pp = Batch()->m_pPPPresetComboBox;
    ASSERT_EQ(pp->count(), tiles.size() - 1);
    QVector<int> data;
    for (int i = 0; i < pp->count(); ++i) {
        data << pp->itemData(i).toInt();
        EXPECT_EQ(pp->itemText(i), tiles[data.last()]->title());
    }
    EXPECT_FALSE(data.contains(1));
    EXPECT_EQ(data.mid(0, 3), QVector<int>({0, 2, 3}));
    EXPECT_EQ(pp->currentData().toInt(), 3);
    EXPECT_EQ(g_BatchPresetIndex, 3);
    // Choosing another preset by hand changes the rows' preset.
    pp->setFocus();
    QTest::keyClick(pp, Qt::Key_Up);
    EXPECT_EQ(g_BatchPresetIndex, 2);

    // An HDR preset chosen in the window reaches the operator dock silently.
    HDROperatorDockWidget* op = m_pWindow->m_pHDROperatorDock;
    GUI::CComboBox* hdr = Batch()->m_pHDRPresetComboBox;
    ASSERT_EQ(hdr->count(), op->m_pPresetComboBox->count());
    ASSERT_GE(hdr->count(), 1);
    for (int i = 0; i < hdr->count(); ++i) EXPECT_EQ(hdr->itemText(i), op->m_pPresetComboBox->itemText(i));
    // The shipped operator has one preset; a second one to choose between.
    if (hdr->count() == 1) {
        op->m_pPresetComboBox->addItem(QStringLiteral("Zweite Voreinstellung"));
        hdr->addItem(QStringLiteral("Zweite Voreinstellung"));
    }
    EXPECT_EQ(hdr->currentText(), op->m_pPresetComboBox->currentText());
    QSignalSpy dockChanged(op->m_pPresetComboBox, &QComboBox::currentIndexChanged);
    const int target = hdr->currentIndex() == 0 ? 1 : 0;
    hdr->setFocus();
    QTest::keyClick(hdr, target == 1 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(hdr->currentIndex(), target);
    EXPECT_EQ(op->m_pPresetComboBox->currentText(), hdr->currentText());
    EXPECT_EQ(dockChanged.count(), 0);
}

TEST_F(BatchWindowTest, FolderDialogsStartAtTheRememberedFolder)
{
    QTemporaryDir last, chosen, series;
    m_pWindow->SaveLastPath(last.path(), QStringLiteral("lastDialogPath"), false);
    Open(false, false);
    QString asked;
    auto answer = [&](const QString& path) {
        GUI::PushModalAnswer([&, path](GUI::SModalRequest& r) {
            EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eEXISTING_DIRECTORY);
            asked = r.m_strDirectory;
            r.m_strResult = path;
        });
    };
    answer(chosen.path());
    QTest::mouseClick(Batch()->m_pSourceButton, Qt::LeftButton);
    EXPECT_EQ(asked, last.path());
    EXPECT_EQ(Batch()->m_pSourceLineEdit->text(), chosen.path());
    EXPECT_EQ(m_pWindow->LoadLastPath(QStringLiteral("lastDialogPath")), chosen.path());

    // A filled field starts there; a cancelled dialog changes nothing.
    answer(QString());
    QTest::mouseClick(Batch()->m_pSourceButton, Qt::LeftButton);
    EXPECT_EQ(asked, chosen.path());
    EXPECT_EQ(Batch()->m_pSourceLineEdit->text(), chosen.path());

    // With the options' series folder set, an empty field starts there and
    // nothing is remembered.
    m_pWindow->m_pOptionsWindow->m_pPathLineEdit[1]->setText(series.path());
    m_pWindow->m_pOptionsWindow->m_pPathLineEdit[3]->setText(series.path());
    answer(last.path());
    QTest::mouseClick(Batch()->m_pTargetButton, Qt::LeftButton);
    EXPECT_EQ(asked, series.path());
    EXPECT_EQ(Batch()->m_pTargetLineEdit->text(), last.path());
    EXPECT_EQ(m_pWindow->LoadLastPath(QStringLiteral("lastDialogPath")), chosen.path());
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST_F(BatchWindowTest, ResortWarnsOncePerCheck)
{
    Open(false, false);
    HDRBatchWindow* w = Batch();
    w->m_pResortCheckBox->show();
    int boxes = 0;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        ++boxes;
        EXPECT_EQ(box->text(), HDRBatchWindow::tr("Batch Dateisortierung wurde aktiviert."));
        EXPECT_EQ(box->windowTitle(), HDRBatchWindow::tr("Warnung"));
        ASSERT_EQ(box->buttons().size(), 1);
        QTest::mouseClick(box->buttons()[0], Qt::LeftButton);
    });
    testutil::ClickAsUser(w->m_pResortCheckBox);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(w->m_pMaskLineEdit->isVisible());
    EXPECT_TRUE(w->m_pDeleteOriginalsCheckBox->isVisible());
    EXPECT_FALSE(w->m_pFormatComboBox->isVisible());
    EXPECT_FALSE(w->m_pProcessingGroupBox->isVisible());

    testutil::ClickAsUser(w->m_pResortCheckBox);
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(w->m_pMaskLineEdit->isVisible());
    EXPECT_TRUE(w->m_pFormatComboBox->isVisible());
    EXPECT_TRUE(w->m_pProcessingGroupBox->isVisible());
}

TEST_F(BatchWindowTest, FormatChoiceIsRememberedPerMode)
{
    const QString path = HDRBatchWindow::BatchSaveFormatPath();
    QFile::remove(path);
    Open(false, false);
    EXPECT_EQ(Batch()->m_pFormatComboBox->currentText(), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    Batch()->reject();
    Open(false, true);
    EXPECT_EQ(Batch()->m_pFormatComboBox->currentText(), QStringLiteral("Radiance RGBE (*.hdr)"));
    Batch()->reject();

    Open(false, false);
    const QVariant fusionBefore = QSettings(path, QSettings::IniFormat).value("saveformat_fusion");
    GUI::CComboBox* combo = Batch()->m_pFormatComboBox;
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(CurrentExtension(), QStringLiteral(".png"));
    {
        QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(s.value("saveformat_pp").toInt(), 3);
        EXPECT_EQ(s.value("saveformat_fusion"), fusionBefore);
    }
    Batch()->reject();
    Open(false, false);
    EXPECT_EQ(CurrentExtension(), QStringLiteral(".png"));
    Batch()->reject();

    // A refill writes only when selecting the stored index moves the combo;
    // a rewrite would tidy the hand-written spacing.
    auto writeRaw = [&](const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    auto readRaw = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const struct
    {
        const char* key;
        const char* value;
        bool hdr32;
        QString extension;
        bool rewritten;
    } cases[] = {
        {"saveformat_pp", "0", false, ".tif", false},  {"saveformat_pp", "4", false, ".jp2", true},
        {"saveformat_pp", "7", false, ".jpg", true},   {"saveformat_pp", "-3", false, ".jpg", true},
        {"saveformat_pp", "x", false, ".jpg", true},   {"saveformat_fusion", "9", true, ".hdr", false},
        {"saveformat_fusion", "3", true, ".pfm", true},
    };
    int padding = 3;
    for (auto& c : cases) {
        // Each file differs in length: the settings cache rereads only a
        // file whose size or time changed.
        const QByteArray stored = QByteArray("[General]\n") + c.key + QByteArray(padding++, ' ') + "= " + c.value + "\n";
        SCOPED_TRACE(stored.toStdString());
        writeRaw(stored);
        Batch()->SetHDR32Mode(c.hdr32);
        Batch()->FillFormatComboBox();
        EXPECT_EQ(CurrentExtension(), c.extension);
        EXPECT_EQ(readRaw() != stored, c.rewritten);
    }
}

TEST_F(BatchWindowTest, RawOptionsClosedGiveTheInfoTextBack)
{
    Open(false, false);
    HDRInfoDockWidget* info = m_pWindow->m_pInfoDockWidget;
    info->SetSavedText(QStringLiteral("text before the batch"));
    Batch()->prepare();
    HDRRAWDevelopmentWindow* raw = m_pWindow->m_pRAWDevelopmentWindow;
    ASSERT_TRUE(raw->isVisible());
    info->SetSavedText(QStringLiteral("the options' own"));
    info->show();
    QTest::keyClick(raw, Qt::Key_Escape);
    EXPECT_FALSE(raw->isVisible());
    EXPECT_EQ(info->GetSavedText(), QStringLiteral("text before the batch"));
    EXPECT_FALSE(info->isVisible());
}

TEST_F(BatchWindowTest, ScreenshotWithRows)
{
    Open(false, false);
    const auto& photos = batchtest::Photos();
    AddRow(photos.bracket);
    AddRow({photos.bracket[1], photos.bracket[2]});
    AddRow({photos.other});
    QApplication::processEvents();
    EXPECT_FALSE(testutil::SaveScreen(Batch(), QStringLiteral("batch_window")).isEmpty());
}

}  // namespace

}  // namespace batchwindow_test
