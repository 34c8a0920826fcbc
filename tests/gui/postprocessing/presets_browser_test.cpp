// The preset browser, the HTML gallery and the combine window on a real
// photo: what is applied afterwards, the pictures and the page written, and
// the combined preset file.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextStream>
#include <memory>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "tests/common/test_util.h"
#include "tests/gui/postprocessing/browser_test_util.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/postprocessing/presetcombinewindow.h"
#include "gui/postprocessing/presetsdock.h"
#include "tests/common/gui_test_util.h"
#include "tests/gui/postprocessing/presets_test_util.h"

namespace presets_browser_test {

using namespace presettest;

namespace {

const char* const kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

class PresetRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_pFolders = std::make_unique<CPresetFolders>();
    }
    void TearDown() override
    {
        m_pHost.reset();
        g_pCurrentExposureSeries = nullptr;
        m_pSeries.reset();
        m_pFolders.reset();
        MP_UI_Exit();
    }
    void WriteSystemPresets(int n, const QString& strCategory = QStringLiteral("natural"))
    {
        for (int i = 0; i < n; ++i)
            WritePreset(m_pFolders->System(QString::asprintf("brivexpp_v3_%03d.ini", i)),
                        {{}, 1000 + i, QStringLiteral("System %1").arg(i), strCategory,
                         "MP_calcPixelColorVibrance", 0.1f + 0.05f * float(i % 10)});
    }
    void MakeDock(bool bOpenPhoto = true)
    {
        if (bOpenPhoto) {
            m_pSeries = std::make_unique<CExposureSeries>();
            VecSExp files;
            SExp e;
            e.m_strFilePath = QString::fromLatin1(kPhoto);
            files.append(e);
            m_pSeries->LoadImages(files);
            ASSERT_NE(m_pSeries->m_pPreviewBuffer, nullptr);
            g_pCurrentExposureSeries = m_pSeries.get();
        }
        g_bPresetsFirstVisibilityPass = true;
        m_pHost = std::make_unique<CApplyHost>();
        m_pHost->resize(900, 700);
        m_pDock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), m_pHost.get());
        m_pHost->addDockWidget(Qt::RightDockWidgetArea, m_pDock);
        m_pHost->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pHost.get(), testutil::kPatienceMs));
        m_pDock->ArrangePresetGroupBoxes();
        // The finished picture: the last applied preset over the photo's preview.
        SPresetRunHost host;
        host.m_CurrentImage = [this](int* w, int* h) -> const quint16* {
            if (m_pHost->m_Calls.isEmpty() || !m_pSeries) return nullptr;
            CPostProcessing* p = m_pHost->m_Calls.last().m_pStack;
            const int pw = m_pSeries->m_iPreviewWidth, ph = m_pSeries->m_iPreviewHeight;
            p->SetExposureSeries(m_pSeries.get());
            CPostProcessing::SetImage(m_pSeries->m_pPreviewBuffer, pw, ph, pw, ph, false);
            p->Process(m_pSeries->m_iWidth, m_pSeries->m_iHeight, false);
            int32_t iw = 0, ih = 0;
            CPostProcessing::GetImageSize(&iw, &ih, false);
            *w = iw;
            *h = ih;
            return CPostProcessing::GetImage(false);
        };
        host.m_MasterImage = [this](int* w, int* h) -> const quint16* {
            *w = m_pSeries->m_iPreviewWidth;
            *h = m_pSeries->m_iPreviewHeight;
            return m_pSeries->m_pPreviewBuffer;
        };
        host.m_SaveImage = [](const QString& path, const quint16* p, int w, int h) {
            QImage image(w, h, QImage::Format_RGB888);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w * 3; ++x) image.scanLine(y)[x] = uchar(p[size_t(y) * w * 3 + x] >> 8);
            return image.save(path, "JPG", 100);
        };
        m_pDock->SetRunHost(host);
    }
    QVector<HDRPresetGroupBox*>& Tiles() { return m_pDock->m_PresetGroupBoxes; }
    int Selected()
    {
        int n = -1;
        for (int i = 0; i < Tiles().size(); ++i)
            if (Tiles()[i]->m_pImageLabel->m_bHighlighted) n = i;
        return n;
    }
    // Answers the variant browser: a double click on tile k (-1: closed without a choice).
    void AnswerBrowser(int k, int* pVariants, QString* pScreen = nullptr)
    {
        GUI::PushModalAnswer([k, pVariants, pScreen](GUI::SModalRequest& r) {
            auto* pBrowser = qobject_cast<HDRAlgorithmBrowser*>(r.m_pDialog);
            ASSERT_NE(pBrowser, nullptr);
            *pVariants = pBrowser->m_iNumVariants;
            pBrowser->resize(900, 700);
            pBrowser->show();
            QCoreApplication::processEvents();
            if (pScreen) *pScreen = testutil::SaveScreen(pBrowser, "preset_browser");
            if (k >= 0) {
                testutil::PickBrowserTile(*pBrowser, k);
            } else
                pBrowser->reject();
        });
    }

    std::unique_ptr<CPresetFolders> m_pFolders;
    std::unique_ptr<CApplyHost> m_pHost;
    std::unique_ptr<CExposureSeries> m_pSeries;
    HDRPresetsDockWidget* m_pDock = nullptr;
};

TEST_F(PresetRunTest, BrowserAppliesTheChoiceOrTheSelectionBefore)
{
    WriteSystemPresets(6);
    MakeDock();
    QTest::mouseClick(Tiles()[4]->m_pImageLabel, Qt::LeftButton);
    CRuntimeState::instance()->m_bPreviewMode = false;
    int variants = 0;
    QString screen;
    AnswerBrowser(2, &variants, &screen);
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(variants, 6);
    EXPECT_FALSE(screen.isEmpty());
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(m_pHost->m_Calls.last().m_pTile, Tiles()[2]);
    EXPECT_FALSE(CRuntimeState::instance()->m_bPreviewMode.load());  // restored
    EXPECT_EQ(MP_UI_GetPreviewCreationMode(), 0);

    AnswerBrowser(-1, &variants);
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(m_pHost->m_Calls.last().m_pTile, Tiles()[2]);

    // Two highlighted, as the previews' recalculation leaves them: the run
    // marks and gives back the last, the one applied.
    QTest::mouseClick(Tiles()[1]->m_pImageLabel, Qt::LeftButton);
    Tiles()[4]->SetHighlighted(true);
    int current = -1;
    GUI::PushModalAnswer([&current](GUI::SModalRequest& r) {
        auto* pBrowser = qobject_cast<HDRAlgorithmBrowser*>(r.m_pDialog);
        ASSERT_NE(pBrowser, nullptr);
        current = pBrowser->m_iCurrent;
        pBrowser->reject();
    });
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(current, 4);
    EXPECT_EQ(Selected(), 4);
    EXPECT_EQ(m_pHost->m_Calls.last().m_pTile, Tiles()[4]);

    // Closed without a choice and nothing selected before: nothing is applied
    // after the run's own pictures.
    for (HDRPresetGroupBox* p : Tiles()) p->SetHighlighted(false);
    m_pHost->m_Calls.clear();
    AnswerBrowser(-1, &variants);
    m_pDock->presetBrowserButtonClicked();
    EXPECT_EQ(m_pHost->m_Calls.size(), 6);
    CRuntimeState::instance()->m_bPreviewMode = true;
}

TEST_F(PresetRunTest, BrowserAsksAbove100AndTakesAtMost512)
{
    struct SCase
    {
        int m_iTiles;
        bool m_bAsked;
        int m_iVariants;
    };
    for (const SCase& c : {SCase{100, false, 100}, SCase{101, true, 101}, SCase{515, true, 512}}) {
        m_pHost.reset();
        QDir settings(m_pFolders->System(QString()));
        for (const QString& name : settings.entryList(QDir::Files)) settings.remove(name);
        WriteSystemPresets(c.m_iTiles);
        MakeDock(!m_pSeries);
        // Only the count matters here: no pictures.
        SPresetRunHost host = m_pDock->m_RunHost;
        host.m_CurrentImage = [](int*, int*) -> const quint16* { return nullptr; };
        m_pDock->SetRunHost(host);
        ASSERT_EQ(Tiles().size(), c.m_iTiles);
        QString question;
        if (c.m_bAsked) AnswerQuestion(true, &question);
        int variants = 0;
        AnswerBrowser(-1, &variants);
        m_pDock->presetBrowserButtonClicked();
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << c.m_iTiles;
        EXPECT_EQ(question.startsWith("Aktuell sind sehr viele"), c.m_bAsked) << c.m_iTiles;
        EXPECT_EQ(variants, c.m_iVariants) << c.m_iTiles;
        GUI::ClearModalAnswers();
    }
}

// ---- gallery ----------------------------------------------------------------------------

QStringList ReadLines(const QString& strPath)
{
    QFile f(strPath);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

bool FreeImageReads(const QString& strPath)
{
    FIBITMAP* p = FreeImage_Load(FIF_JPEG, strPath.toUtf8().constData(), 0);
    const bool bOk = p && FreeImage_GetWidth(p) > 0;
    if (p) FreeImage_Unload(p);
    return bOk;
}

TEST_F(PresetRunTest, GalleryWritesPicturesAndThePageLineByLine)
{
    WriteSystemPresets(3);
    WritePreset(m_pFolders->System("brivexpp_v3_900.ini"), {{}, 5000, "../x<b>", "natural"});
    MakeDock();
    QTest::mouseClick(Tiles()[1]->m_pImageLabel, Qt::LeftButton);
    for (_QPushButton* p : m_pDock->m_FilterButtons) p->setChecked(false);
    QTemporaryDir out;
    GUI::PushModalAnswer([&out](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eEXISTING_DIRECTORY);
        r.m_strResult = out.path();
    });
    QUrl opened;
    GUI::PushModalAnswer([&opened](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL);
        opened = r.m_Url;
    });
    m_pDock->galleryButtonClicked();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(Selected(), 1);

    const QStringList galleries = QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(galleries.size(), 1);
    EXPECT_TRUE(galleries[0].contains(" Gallery ")) << galleries[0].toStdString();
    const QString root = out.path() + "/" + galleries[0];
    const QString category = "gallery";  // no filter checked
    const QString images = root + "/images/" + category + "/";
    const QString name = Tiles()[3]->m_pPostProcessing->getFullName();
    QString safe = name;
    safe.replace('/', '_');
    const QStringList expectedFiles = {"000_Originalbild.jpg", "001_" + Tiles()[0]->m_pPostProcessing->getFullName() + ".jpg",
                                       "002_" + Tiles()[1]->m_pPostProcessing->getFullName() + ".jpg",
                                       "003_" + Tiles()[2]->m_pPostProcessing->getFullName() + ".jpg",
                                       "004_" + safe + ".jpg"};
    for (const QString& f : expectedFiles) EXPECT_TRUE(FreeImageReads(images + f)) << f.toStdString();
    // Nothing written beside the gallery.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);

    const QString page = root + "/" + category + ".html";
    EXPECT_EQ(opened, QUrl::fromLocalFile(page));
    const QStringList lines = ReadLines(page);
    ASSERT_GT(lines.size(), 20);
    EXPECT_EQ(lines[0], "<!DOCTYPE html>");
    EXPECT_EQ(lines[2], "    <font face=\"Arial\">");
    EXPECT_TRUE(lines[7].startsWith("    <h1 align=\"center\">"));
    EXPECT_TRUE(lines[7].endsWith(" 'gallery'</h1>"));
    EXPECT_EQ(lines.last(), "</html>");
    EXPECT_EQ(lines.count("        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">"), 2);
    const QString R = "images/" + category + "/";
    const QString F4 = ("004_" + safe + ".jpg").toHtmlEscaped();
    EXPECT_TRUE(lines.contains("                <td align=\"center\"><a href=\"" + R + F4 + "\"><img border=\"0\" src=\"" +
                               R + F4 + "\" alt=\"" + F4 + "\" width=\"400\"></a>"));
    EXPECT_TRUE(lines.contains("                    <br/> <a href=\"" + R + F4 + "\">" + name.toHtmlEscaped() + "</a>"));
    EXPECT_FALSE(QString(lines.join('\n')).contains("<b>"));
}

TEST_F(PresetRunTest, GalleryGivesBackTheLastHighlightedTile)
{
    WriteSystemPresets(3);
    MakeDock();
    QTest::mouseClick(Tiles()[0]->m_pImageLabel, Qt::LeftButton);
    Tiles()[2]->SetHighlighted(true);
    QTemporaryDir out;
    GUI::PushModalAnswer([&out](GUI::SModalRequest& r) {
        ASSERT_EQ(r.m_eKind, GUI::SModalRequest::eEXISTING_DIRECTORY);
        r.m_strResult = out.path();
    });
    GUI::PushModalAnswer([](GUI::SModalRequest& r) { EXPECT_EQ(r.m_eKind, GUI::SModalRequest::eOPEN_URL); });
    m_pDock->galleryButtonClicked();
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(m_pHost->m_Calls.last().m_pTile, Tiles()[2]);
}

TEST_F(PresetRunTest, GalleryPageTables)
{
    // 4 files: one table; 5: two, apart by an empty line; plain names unchanged.
    const QString table = "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">";
    for (int n : {4, 5}) {
        QStringList files, captions;
        for (int i = 0; i < n; ++i) {
            captions << (i == 0 ? QString("Originalbild") : QString("Natur Preset %1").arg(i));
            files << QString::asprintf("%03d_", i) + captions.last() + ".jpg";
        }
        const QStringList lines = PresetGalleryPage("gallery", files, captions, QString(), "Tue Dec 15 2026");
        EXPECT_EQ(lines.count(table), n == 4 ? 1 : 2);
        EXPECT_EQ(lines.count("            </tr>"), n == 4 ? 1 : 2);
        const int second = lines.lastIndexOf(table);
        if (n == 5) {
            EXPECT_EQ(lines[second - 1], "");
        }
        EXPECT_EQ(lines[second + 2],
                  "                <td align=\"center\"><a href=\"images/gallery/" + files[n == 4 ? 0 : 4] +
                      "\"><img border=\"0\" src=\"images/gallery/" + files[n == 4 ? 0 : 4] + "\" alt=\"" +
                      files[n == 4 ? 0 : 4] + "\" width=\"400\"></a>");
        EXPECT_EQ(lines[10], "    <body bgcolor=\"#bebebe\">");
    }
    const QStringList withCamera = PresetGalleryPage("gallery", {"000_Originalbild.jpg"}, {"Originalbild"},
                                                     "Kamera \"X\" - ISO 200", "d");
    EXPECT_EQ(withCamera[10], "    <p align=\"center\">Kamera: Kamera &quot;X&quot; - ISO 200</p>");
    EXPECT_EQ(withCamera[11], "");
    EXPECT_EQ(PresetGalleryFileName(7, "a/b\tc"), "007_a_b_c.jpg");
}

// ---- combine window ---------------------------------------------------------------------

TEST_F(PresetRunTest, CombineJoinsTwoPresetsAndKeepsOnlyAConfirmedResult)
{
    WriteSystemPresets(2);
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 1900000000, "Mein", "user"});
    MakeDock();
    QTest::mouseClick(Tiles()[1]->m_pImageLabel, Qt::LeftButton);
    HDRPresetCombineWindow window(m_pHost.get(), m_pDock);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.m_pComboPresetA->count(), 3);
    EXPECT_EQ(window.m_pComboPresetA->currentData().toInt(), 1);
    // A = B: the operators twice.
    window.m_pComboPresetB->setCurrentIndex(1);
    CPostProcessing* pResult = window.m_pPresetGroupBoxResult->m_pPostProcessing;
    const QString a = Tiles()[1]->m_pPostProcessing->getName();
    EXPECT_EQ(pResult->getName(), a + " + " + a);
    EXPECT_EQ(ReadKey(window.m_strResultFilePath, "Category"), "user");
    EXPECT_GT(ReadKey(window.m_strResultFilePath, "TimeStamp").toLongLong(), 1900000000LL);
    EXPECT_TRUE(QSettings(window.m_strResultFilePath, QSettings::IniFormat).contains("Operator_000001/Kernel"));
    EXPECT_FALSE(window.m_pPresetGroupBoxResult->m_pImageLabel->pixmap().isNull());
    EXPECT_FALSE(testutil::SaveScreen(&window, "preset_combine").isEmpty());

    // Closed without confirming: no new file.
    const QString result = window.m_strResultFilePath;
    window.m_pCancelButton->click();
    EXPECT_FALSE(QFile::exists(result));
    EXPECT_FALSE(QFile::exists(HDRPresetCombineWindow::TempFilePath(false)));
    EXPECT_EQ(HDRPresetsDockWidget::PresetFilesOfFolder(CPresetFolders::User(QString()), "brivexpp_vu_*.ini").size(), 1);

    // Confirmed: a new user preset, applied.
    window.show();
    QCoreApplication::processEvents();
    window.m_pComboPresetB->setCurrentIndex(2);
    AnswerInput("Zusammen");
    QTest::mouseClick(window.m_pCombineButton, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(Tiles().size(), 4);
    EXPECT_EQ(Tiles().last()->m_pPostProcessing->getName(), "Zusammen");
    EXPECT_EQ(m_pHost->m_Calls.last().m_pTile, Tiles().last());
    EXPECT_TRUE(QFile::exists(window.m_strResultFilePath));
}

}  // namespace

}  // namespace presets_browser_test
