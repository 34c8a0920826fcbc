#include "tests/common/test_util.h"
#include "tests/gui/batch/window/batch_test_util.h"

#include <QDir>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QContextMenuEvent>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

#include "document/exposure.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/window/batchrow.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"

namespace batchtest {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

QImage Scaled(const QImage& image, float f)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            auto c = [f](int v) { return std::min(255, int(float(v) * f)); };
            line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
        }
    }
    return out;
}

}  // namespace

void WritePhoto(const QString& strSource, const QString& strPath, int w, int h, float f, const QString& strDateTime)
{
    const QImage image = Scaled(QImage(strSource).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), f);
    ASSERT_TRUE(image.save(strPath, "JPG", 92)) << strPath.toStdString();
    if (strDateTime.isEmpty()) return;
    QProcess exiv2;
    exiv2.start(QStringLiteral("exiv2"),
                {QStringLiteral("-M"), QStringLiteral("set Exif.Image.DateTime Ascii %1").arg(strDateTime), strPath});
    ASSERT_TRUE(exiv2.waitForFinished(testutil::kPatienceMs));
    ASSERT_EQ(exiv2.exitCode(), 0) << exiv2.readAllStandardError().toStdString();
}

bool ClickRowAction(HDRBatchExposureWidget* pRow, QPoint pos, const QString& strText)
{
    bool bClicked = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!pMenu) return;
        for (QAction* a : pMenu->actions()) {
            if (a->text() != strText || !a->isEnabled()) continue;
            QTest::mouseClick(pMenu, Qt::LeftButton, {}, pMenu->actionGeometry(a).center());
            bClicked = true;
            return;
        }
        pMenu->close();
    });
    timer.start(0);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, pRow->mapToGlobal(pos));
    QApplication::sendEvent(pRow, &event);
    timer.stop();
    QApplication::processEvents();
    return bClicked;
}

const SPhotos& Photos()
{
    static QTemporaryDir dir;
    static SPhotos photos;
    if (photos.bracket.isEmpty()) {
        const QImage a = QImage(QStringLiteral("/usr/share/backgrounds/mate/nature/Aqua.jpg"))
                             .scaled(480, 320, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage b = QImage(QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg"))
                             .scaled(300, 360, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const char* names[] = {"IMG_1.JPG", "IMG_2.JPG", "IMG_3.JPG"};
        const float factors[] = {0.45f, 1.0f, 1.6f};
        for (int i = 0; i < 3; ++i) {
            const QString path = dir.filePath(QLatin1String(names[i]));
            Scaled(a, factors[i]).save(path, "JPG", 95);
            photos.bracket << path;
        }
        photos.other = dir.filePath(QStringLiteral("Hopper.jpg"));
        b.save(photos.other, "JPG", 95);
    }
    return photos;
}

CExposure* LoadBatchExposure(const QString& strPath)
{
    FIBITMAP* pBitmap = HDRMainWindowBase::FiLoadU(FIF_JPEG, strPath, 0);
    if (!pBitmap) return nullptr;
    auto* pExposure = new CExposureBatch();
    const bool ok = pExposure->LoadFromFile(strPath, pBitmap) && pExposure->Prepare(pBitmap, -1.0f);
    FreeImage_Unload(pBitmap);
    if (!ok) {
        delete pExposure;
        return nullptr;
    }
    return pExposure;
}

void WindowTest::SetUp()
{
    MP_UI_Init("", EngineThreads(), 1920, 1080);
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(kBin);
    QDir().mkpath(Helper::GetUserFolder());
    m_oldAnswerMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest& r) {
        m_unanswered << (r.m_pDialog ? r.m_pDialog->windowTitle() : r.m_strCaption);
    });
    m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    m_pWindow->resize(1600, 900);
    m_pWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    CRuntimeState::instance()->m_bPreviewMode = true;
    g_BatchMatchMode = 0;
    g_BatchPresetIndex = 0;
}

void WindowTest::TearDown()
{
    if (Batch() && Batch()->isVisible()) Batch()->reject();
    GUI::ClearModalAnswers();
    m_pWindow.reset();
    GUI::SetModalAnswerMode(m_oldAnswerMode);
    QDir::setCurrent(m_oldCurrent);
    CRuntimeState::instance()->m_bPreviewMode = false;
    MP_UI_Exit();
    EXPECT_TRUE(m_unanswered.isEmpty()) << m_unanswered.join(", ").toStdString();
}

HDRBatchWindow* WindowTest::Batch() const { return m_pWindow ? m_pWindow->m_pBatchWindow : nullptr; }

HDRBatchExposureWidget* WindowTest::AddRow(const QStringList& files, bool bBrowser)
{
    auto* pRow = new HDRBatchExposureWidget(bBrowser ? 1 : 0);
    for (const QString& f : files) {
        CExposure* pExposure = LoadBatchExposure(f);
        EXPECT_NE(pExposure, nullptr) << f.toStdString();
        if (pExposure && !pRow->AddExposure(pExposure)) delete pExposure;
    }
    Batch()->m_pListLayout->addWidget(pRow);
    Batch()->m_Rows.append(pRow);
    // The layout shows the new row on the next pass of the event loop.
    QApplication::processEvents();
    return pRow;
}

}  // namespace batchtest
