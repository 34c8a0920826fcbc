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

// Whether a block of this size could be allocated now: maps it without
// touching a page and gives it back at once. Large allocations are such
// mappings anyway, so the answer is the allocator's, without going through
// an allocator that may touch or poison the whole block.
bool CanAllocate(size_t bytes);

}  // namespace platform
