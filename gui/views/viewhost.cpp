#include "gui/views/viewhost.h"

namespace {
SViewHost& Host()
{
    static SViewHost s_host;
    return s_host;
}
}  // namespace

void SetViewHost(const SViewHost& host) { Host() = host; }
const SViewHost& ViewHost() { return Host(); }

const quint16* HostImage(const SViewHost::ImageFn& fn, int* pWidth, int* pHeight)
{
    int w = 0, h = 0;
    const quint16* p = fn ? fn(&w, &h) : nullptr;
    if (!p || w < 1 || h < 1) {
        p = nullptr;
        w = h = 0;
    }
    if (pWidth) *pWidth = w;
    if (pHeight) *pHeight = h;
    return p;
}
