#pragma once
// Memory hints to the operating system.
#include <cstddef>

namespace platform {

// Asks the system to back a freshly allocated picture-sized block with huge
// pages. The first touch of fresh memory then costs one page fault per 2 MiB
// instead of one per 4 KiB; small-page faults are slow and queue on a
// process-wide lock, so band tasks that fill a new block run one after the
// other. A hint only: blocks under 4 MiB and null are left as they are, and
// so is everything on a system without such pages. Only for blocks that are
// filled whole: a sparsely touched block would take a huge page for each
// touch.
void AdviseHugePages(void* block, size_t bytes);

}  // namespace platform
