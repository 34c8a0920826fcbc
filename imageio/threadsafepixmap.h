#pragma once
// A QPixmap may only be made in the GUI thread: a request from any other
// thread is carried out there while the caller waits for the result.
#include <QImage>
#include <QPixmap>

struct CThreadSafePixmap
{
    CThreadSafePixmap() = default;
    // Builds the pixmap of the image at once; the image must stay valid until then.
    explicit CThreadSafePixmap(const QImage* pImage);
    void Create(const QImage* pImage);

    const QImage* m_pImage = nullptr;
    QPixmap m_Pixmap;
};

// The owner of the GUI thread (the main window) serves the requests once it
// exists; the handler fills the request's pixmap before it returns. Null:
// requests are served here. A request without an image gets a null pixmap.
using PixmapRequestHandler = void (*)(CThreadSafePixmap* pRequest);
void SetPixmapRequestHandler(PixmapRequestHandler pfnHandler);
