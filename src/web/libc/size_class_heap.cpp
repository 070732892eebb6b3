// The web module's heap, in place of wasi-libc's dlmalloc (8 KB of code): blocks of
// power-of-two sizes from 16 B up, each size with a list of its freed blocks, carved
// from the end of the linear memory, which grows as needed. The module allocates short
// strings, small vectors and its JSON answers; a freed block serves the next request of
// its size, and blocks are never split or merged: the heap is at most twice, size by
// size, the most that the module ever held of that size at once.
//
// Every symbol that libc's dlmalloc.o defines is defined here, so that the linker never
// takes that object in besides.

#include <errno.h>
#include <malloc.h>
#include <stdlib.h>
#include <string.h>

#include <cstddef>
#include <cstdint>

extern "C" unsigned char __heap_base;  // where the linker leaves the memory free

namespace {

// A block starts with its header; the blocks lie at 8 modulo 16, so that the caller's
// part after the 8 bytes of header is aligned to 16 as malloc's must be (max_align_t).
struct Header {
    std::uint32_t sizeClass;  // the block has 16 << sizeClass bytes, header included
    std::uint32_t offset;     // from the block's start to the caller's part: 8, or more when aligned further
};
constexpr std::size_t kHeaderSize = sizeof(Header);
constexpr std::size_t kAlignment = 16;
constexpr int kClasses = 27;  // 16 B .. 1 GiB
constexpr std::uint64_t kPageSize = 65536;

struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* freeBlocks[kClasses];
std::uint64_t heapTop = 0;  // where the next new block starts; 0 before the first
std::uint64_t heapEnd = 0;  // the end of the linear memory

std::uint64_t blockSize(int sizeClass) { return std::uint64_t{kAlignment} << sizeClass; }

// The smallest class whose blocks hold `bytes`, or kClasses when none does.
int classFor(std::uint64_t bytes) {
    int sizeClass = 0;
    while (sizeClass < kClasses && blockSize(sizeClass) < bytes) ++sizeClass;
    return sizeClass;
}

// A block of the class that nobody holds, or nullptr when the memory cannot grow.
unsigned char* takeBlock(int sizeClass) {
    if (FreeBlock* block = freeBlocks[sizeClass]) {
        freeBlocks[sizeClass] = block->next;
        return reinterpret_cast<unsigned char*>(block);
    }
    if (heapTop == 0) {
        heapTop =
            (reinterpret_cast<std::uintptr_t>(&__heap_base) + kAlignment - 1) / kAlignment * kAlignment + kHeaderSize;
        heapEnd = __builtin_wasm_memory_size(0) * kPageSize;
    }
    const std::uint64_t end = heapTop + blockSize(sizeClass);
    if (end > heapEnd) {
        const std::uint64_t pages = (end - heapEnd + kPageSize - 1) / kPageSize;
        if (__builtin_wasm_memory_grow(0, static_cast<std::size_t>(pages)) == SIZE_MAX) return nullptr;
        heapEnd += pages * kPageSize;
    }
    auto* const block = reinterpret_cast<unsigned char*>(static_cast<std::uintptr_t>(heapTop));
    heapTop = end;
    return block;
}

// `size` bytes aligned to `alignment` (a power of two, at least 16), or nullptr and
// errno ENOMEM.
void* allocate(std::size_t size, std::size_t alignment) {
    // Room for the header and, past 16, for moving the caller's part up to its alignment.
    const std::uint64_t bytes = std::uint64_t{size} + kHeaderSize + (alignment > kAlignment ? alignment : 0);
    const int sizeClass = classFor(bytes);
    unsigned char* const block = sizeClass < kClasses ? takeBlock(sizeClass) : nullptr;
    if (block == nullptr) {
        errno = ENOMEM;
        return nullptr;
    }
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t part = (start + kHeaderSize + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
    auto* const header = reinterpret_cast<Header*>(part - kHeaderSize);
    header->sizeClass = static_cast<std::uint32_t>(sizeClass);
    header->offset = static_cast<std::uint32_t>(part - start);
    return reinterpret_cast<void*>(part);
}

const Header& headerOf(const void* part) { return reinterpret_cast<const Header*>(part)[-1]; }

std::size_t usableSize(const void* part) {
    const Header& header = headerOf(part);
    return static_cast<std::size_t>(blockSize(static_cast<int>(header.sizeClass)) - header.offset);
}

bool isPowerOfTwo(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }

}  // namespace

extern "C" {

void* malloc(std::size_t size) { return allocate(size, kAlignment); }

void free(void* part) {
    if (part == nullptr) return;
    const Header& header = headerOf(part);
    auto* const block = reinterpret_cast<FreeBlock*>(static_cast<unsigned char*>(part) - header.offset);
    const std::uint32_t sizeClass = header.sizeClass;
    block->next = freeBlocks[sizeClass];
    freeBlocks[sizeClass] = block;
}

void* calloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > SIZE_MAX / size) {
        errno = ENOMEM;
        return nullptr;
    }
    void* const part = malloc(count * size);
    if (part != nullptr) memset(part, 0, count * size);  // a freed block keeps what it held
    return part;
}

void* realloc(void* part, std::size_t size) {
    if (part == nullptr) return malloc(size);
    if (size == 0) {  // as dlmalloc does
        free(part);
        return nullptr;
    }
    const std::size_t usable = usableSize(part);
    if (size <= usable) return part;
    void* const moved = malloc(size);
    if (moved == nullptr) return nullptr;  // the old block stays the caller's
    memcpy(moved, part, usable);
    free(part);
    return moved;
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    if (!isPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
    void* const part = allocate(size, alignment > kAlignment ? alignment : kAlignment);
    if (part == nullptr) return ENOMEM;
    *out = part;
    return 0;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    if (!isPowerOfTwo(alignment)) {
        errno = EINVAL;
        return nullptr;
    }
    return allocate(size, alignment > kAlignment ? alignment : kAlignment);
}

std::size_t malloc_usable_size(void* part) { return part == nullptr ? 0 : usableSize(part); }

// The names by which the rest of wasi-libc calls the allocator.
void* __libc_malloc(std::size_t size) { return malloc(size); }
void __libc_free(void* part) { free(part); }
void* __libc_calloc(std::size_t count, std::size_t size) { return calloc(count, size); }

}  // extern "C"
