#pragma once
// Blocks of a picture's size kept for reuse. A turn frees and takes blocks of the same few sizes
// many times (window surfaces, screen backgrounds, picture files read whole); an allocator that
// maps each large block afresh and unmaps it when freed, as the sanitizers' does, would start every
// one of them with page faults. Under AddressSanitizer a kept block is poisoned, so a read or write
// through a pointer kept past its owner's free is still reported.
#include <cstddef>

// Blocks of at least this many bytes are kept.
inline constexpr std::size_t kLargeBlockMinBytes = std::size_t{1} << 17;
// The most bytes kept at once; the oldest blocks are freed first to stay within it.
inline constexpr std::size_t kLargeBlockMostKept = std::size_t{64} << 20;

// A kept block of exactly this size, else a new one. Throws std::bad_alloc as operator new does.
void* TakeLargeBlock(std::size_t bytes);
// Keeps a block that TakeLargeBlock gave for the next caller of the same size, or frees it.
void KeepLargeBlock(void* block, std::size_t bytes);
// The bytes kept now.
std::size_t KeptLargeBlockBytes();
