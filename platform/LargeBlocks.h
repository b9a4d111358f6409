#pragma once
// Blocks of a picture's size kept for reuse. A turn frees and takes blocks of the same few sizes
// many times (window surfaces, screen backgrounds, picture files read whole). The C library's
// allocator keeps such blocks in its heap and hands them out again; AddressSanitizer's maps each one
// afresh and unmaps it when freed, so every block started with page faults there (a third of the
// sanitizer build's test time). Under it, UnsetAllocator's large blocks and the picture blocks of
// malloc go through pools; a kept block is poisoned, so a read or write through a pointer kept past
// its owner's free is reported.
#include <cstddef>

// Blocks of at least this many bytes are kept.
inline constexpr std::size_t kLargeBlockMinBytes = std::size_t{1} << 17;

// A block for UnsetAllocator and its return: through the process's pool (64 MB) in the sanitizer
// build, straight from and back to operator new elsewhere.
void* TakeLargeBlock(std::size_t bytes);
void GiveBackLargeBlock(void* block, std::size_t bytes);

// A block of malloc for a picture (model/AppHelpers.h), and its free: through the process's pool
// for such blocks (64 MB) in the sanitizer build, malloc and free elsewhere. Any block of malloc may
// be freed here; TakeMallocBlock gives null when memory runs out.
void* TakeMallocBlock(std::size_t bytes);
void FreeMallocBlock(void* block);
