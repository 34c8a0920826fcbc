#include "tests/common/test_util.h"
#include "tests/gui/selectivepainting/sepa_window_util.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QPushButton>

#include <FreeImage.h>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/progresswindow.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/sepamainhost.h"
#include "gui/options/hdroptionswindow.h"

namespace sepatest {

QString PhotoFile(int width, int height)
{
    static QTemporaryDir dir;
    static QMap<QString, QString> made;
    const QString key = QStringLiteral("%1x%2").arg(width).arg(height);
    if (made.contains(key)) return made[key];
    const QString src = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
    FIBITMAP* photo = FreeImage_Load(FIF_JPEG, QFile::encodeName(src).constData(), 0);
    if (!photo) return QString();
    FIBITMAP* small = FreeImage_Rescale(photo, width, height, FILTER_BILINEAR);
    FreeImage_Unload(photo);
    const QString path = dir.path() + QStringLiteral("/photo_%1.jpg").arg(key);
    FreeImage_Save(FIF_JPEG, small, QFile::encodeName(path).constData(), JPEG_QUALITYSUPERB);
    FreeImage_Unload(small);
    made[key] = path;
    return path;
}

ContinueAfterError::ContinueAfterError() : m_pTimer(std::make_unique<QTimer>())
{
    QObject::connect(m_pTimer.get(), &QTimer::timeout, [this] {
        HDRProgressThread* t = g_pCurrentProgressThread;
        if (!t || !t->m_pWindow || t->m_pWindow->m_pContinueButton->isHidden()) return;
        // Once per window: it stays up until its guard has ended.
        if (t->m_pWindow == m_pAnswered) return;
        m_pAnswered = t->m_pWindow;
        m_strLog = t->m_pWindow->m_pLog->toPlainText();
        ++m_iClicks;
        QTest::mouseClick(t->m_pWindow->m_pContinueButton, Qt::LeftButton);
    });
    m_pTimer->start(20);
}

ContinueAfterError::~ContinueAfterError() = default;

void MainWindowTest::SetUp()
{
    MP_UI_Init("", 2, 1920, 1080);
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
    QDir().mkpath(Helper::GetUserFolder());
    m_previousModalMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
        m_unanswered << (r.m_pDialog ? r.m_pDialog->windowTitle() : r.m_strCaption);
    });
    m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    m_pHost = m_pWindow->m_pSePaHost;
    ASSERT_NE(m_pHost, nullptr);
    // The user asked for the safety questions.
    m_pWindow->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    // The painter's texture set starts empty in every test.
    m_pWindow->RemoveAllPaintTextures();
}

void MainWindowTest::TearDown()
{
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    GUI::ClearModalAnswers();
    m_pHost = nullptr;
    delete m_pWindow->m_pExposureSeries;
    m_pWindow->m_pExposureSeries = nullptr;
    m_pWindow.reset();
    GUI::SetModalAnswerMode(std::move(m_previousModalMode));
    QDir::setCurrent(m_oldCurrent);
    MP_UI_Exit();
}

void MainWindowTest::OpenSeries(const QString& path)
{
    auto* series = new CExposureSeries();
    VecSExp files;
    SExp e;
    e.m_strFilePath = path;
    files.append(e);
    series->LoadImages(files);
    ASSERT_EQ(series->m_vecExposures.size(), 1);
    delete m_pWindow->m_pExposureSeries;
    m_pWindow->m_pExposureSeries = series;
    // The window shows the merged photo in the first step, as after opening a
    // file; hidden, its series dock counts as the post-processing step, whose
    // picture does not exist yet.
    if (!m_pWindow->isVisible()) {
        m_pWindow->resize(1600, 1000);
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    }
    m_pWindow->updateExposureDisplay(false, true, false);
    m_pWindow->SetWorkflowStep(1);
}

QString MainWindowTest::SlotFile(int iSlot) const { return m_pWindow->PaintTexturePath(iSlot); }

}  // namespace sepatest
