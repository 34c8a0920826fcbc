#include "imageio/threadsafepixmap.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {
std::atomic<PixmapRequestHandler> g_pfnHandler{nullptr};
}

void SetPixmapRequestHandler(PixmapRequestHandler pfnHandler) { g_pfnHandler = pfnHandler; }

CThreadSafePixmap::CThreadSafePixmap(const QImage* pImage) { Create(pImage); }

void CThreadSafePixmap::Create(const QImage* pImage)
{
    m_pImage = pImage;
    m_Pixmap = QPixmap();
    if (!m_pImage) return;
    if (PixmapRequestHandler pfn = g_pfnHandler.load()) {
        pfn(this);
        return;
    }
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp) return;
    if (QThread::currentThread() == pApp->thread()) {
        m_Pixmap = QPixmap::fromImage(*m_pImage);
        return;
    }
    // The GUI thread builds it when its event loop handles the call; this
    // thread waits for the result.
    std::mutex mutex;
    std::condition_variable done;
    bool bDone = false;
    QMetaObject::invokeMethod(
        pApp,
        [this, &mutex, &done, &bDone]() {
            QPixmap pixmap = QPixmap::fromImage(*m_pImage);
            std::lock_guard<std::mutex> lock(mutex);
            m_Pixmap = std::move(pixmap);
            bDone = true;
            done.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(mutex);
    done.wait(lock, [&bDone]() { return bDone; });
}
