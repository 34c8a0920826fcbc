// Pixmaps requested from worker threads are built in the GUI thread.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFuture>
#include <QImage>
#include <QThread>
#include <QtCore/qtestsupport_core.h>
#include <QtConcurrent/QtConcurrentRun>

#include "imageio/threadsafepixmap.h"
#include "tests/common/test_util.h"

namespace threadsafepixmap_test {

namespace {

QImage TestImage()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    image.setPixelColor(3, 2, QColor(250, 5, 128));
    return image;
}

TEST(ThreadSafePixmap, BuiltAtOnceInTheGuiThread)
{
    const QImage image = TestImage();
    const CThreadSafePixmap p(&image);
    EXPECT_EQ(p.m_pImage, &image);
    EXPECT_EQ(p.m_Pixmap.toImage().convertToFormat(QImage::Format_ARGB32), image);

    CThreadSafePixmap empty;
    EXPECT_TRUE(empty.m_Pixmap.isNull());
    empty.Create(nullptr);
    EXPECT_TRUE(empty.m_Pixmap.isNull());
}

TEST(ThreadSafePixmap, WorkerThreadsWaitForTheGuiThread)
{
    const QImage image = TestImage();
    QThread* gui = QThread::currentThread();
    // Several workers at once; the GUI thread keeps handling events.
    QList<QFuture<QImage>> futures;
    for (int i = 0; i < 4; ++i)
        futures << QtConcurrent::run([&image, gui]() {
            EXPECT_NE(QThread::currentThread(), gui);
            const CThreadSafePixmap p(&image);
            return p.m_Pixmap.toImage();
        });
    for (QFuture<QImage>& f : futures) {
        ASSERT_TRUE(QTest::qWaitFor([&f] { return f.isFinished(); }, testutil::kPatienceMs));
        EXPECT_EQ(f.result().convertToFormat(QImage::Format_ARGB32), image);
    }
}

}  // namespace

}  // namespace threadsafepixmap_test
