#include "video/moviehost.h"

#include <atomic>

namespace {
std::atomic<IMovieHost*> g_pHost{nullptr};
}

namespace Video {
void SetMovieHost(IMovieHost* pHost) { g_pHost.store(pHost); }
IMovieHost* MovieHost() { return g_pHost.load(); }
}  // namespace Video
