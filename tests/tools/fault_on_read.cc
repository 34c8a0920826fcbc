// Preloaded into a tool: opening the file named by BRIVEX_FAULT_ON_READ
// through stdio faults, as a decoder that trips over the file's bytes does.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

volatile uintptr_t g_unmapped = 16;

void FaultOn(const char* path)
{
    const char* target = std::getenv("BRIVEX_FAULT_ON_READ");
    if (target && path && std::strcmp(target, path) == 0) *reinterpret_cast<volatile int*>(g_unmapped) = 1;
}

template <typename F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

FILE* fopen(const char* path, const char* mode)
{
    FaultOn(path);
    static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen");
    return next(path, mode);
}

FILE* fopen64(const char* path, const char* mode)
{
    FaultOn(path);
    static const auto next = Next<FILE* (*)(const char*, const char*)>("fopen64");
    return next(path, mode);
}
}
