// The web module's heap (src/web/libc) as a WASI program run by heap_test.mjs: alignment,
// the refusals, the reuse of freed blocks, and a random session of malloc, calloc,
// realloc, aligned_alloc and free in which every live block keeps its own contents.
// Prints each fault and exits with 1 if there was one.

#include <errno.h>
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

namespace {

int faults = 0;

void check(bool ok, const char* what, unsigned long detail = 0) {
    if (ok) return;
    ++faults;
    printf("fault: %s (%lu)\n", what, detail);
}

bool aligned(const void* p, size_t alignment) { return reinterpret_cast<uintptr_t>(p) % alignment == 0; }

// xorshift32: the same session on every run.
uint32_t state = 2463534242u;
uint32_t next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Sizes from 0 up to 256 KB, most of them small, as the module's are.
size_t randomSize() {
    const uint32_t bits = next() % 19;
    return next() % ((size_t{1} << bits) + 1);
}

struct Block {
    unsigned char* data = nullptr;
    size_t size = 0;
    unsigned char fill = 0;
};

void fill(Block& b) { memset(b.data, b.fill, b.size); }

bool intact(const Block& b, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (b.data[i] != b.fill) return false;
    return true;
}

void testAlignment() {
    std::vector<void*> parts;
    for (size_t size = 0; size < 300; ++size) {
        void* p = malloc(size);
        check(p != nullptr && aligned(p, 16), "malloc is aligned to 16", size);
        check(malloc_usable_size(p) >= size, "malloc gives at least the size asked", size);
        parts.push_back(p);
    }
    for (size_t alignment = 1; alignment <= 65536; alignment *= 2) {
        void* p = aligned_alloc(alignment, 100);
        check(p != nullptr && aligned(p, alignment), "aligned_alloc keeps its alignment", alignment);
        parts.push_back(p);
        void* q = nullptr;
        if (alignment >= sizeof(void*)) {
            check(posix_memalign(&q, alignment, 3000) == 0 && aligned(q, alignment), "posix_memalign aligns",
                  alignment);
            parts.push_back(q);
        }
    }
    for (void* p : parts) free(p);
}

void testRefusals() {
    errno = 0;
    check(malloc(SIZE_MAX) == nullptr && errno == ENOMEM, "malloc(SIZE_MAX) is refused");
    errno = 0;
    check(malloc(size_t{3} << 30) == nullptr && errno == ENOMEM, "3 GB are refused");
    errno = 0;
    check(calloc(SIZE_MAX / 2, 4) == nullptr && errno == ENOMEM, "calloc's overflowing product is refused");
    errno = 0;
    const size_t notAPowerOfTwo = 24;
    check(aligned_alloc(notAPowerOfTwo, 8) == nullptr && errno == EINVAL, "aligned_alloc refuses an alignment of 24");
    void* p = nullptr;
    check(posix_memalign(&p, 2, 8) == EINVAL && p == nullptr, "posix_memalign refuses an alignment below a pointer");
    free(nullptr);
    check(malloc_usable_size(nullptr) == 0, "a null pointer has no usable size");
}

// A freed block serves the next request of its size: the memory does not grow.
void testReuse() {
    free(malloc(5000));
    const size_t pages = __builtin_wasm_memory_size(0);
    for (int i = 0; i < 100000; ++i) {
        void* p = malloc(4000 + i % 1000);
        free(p);
    }
    check(__builtin_wasm_memory_size(0) == pages, "freed blocks are used again", __builtin_wasm_memory_size(0));
}

void testRandomSession() {
    std::vector<Block> live(400);
    for (int step = 0; step < 40000; ++step) {
        Block& b = live[next() % live.size()];
        const size_t size = randomSize();
        if (b.data != nullptr) {
            check(intact(b, b.size), "a live block keeps its contents", b.size);
            if (next() % 2) {
                unsigned char* moved = static_cast<unsigned char*>(realloc(b.data, size == 0 ? 1 : size));
                check(moved != nullptr && aligned(moved, 16), "realloc gives an aligned block", size);
                b.data = moved;
                check(intact(b, b.size < size ? b.size : size), "realloc keeps the contents", size);
                b.size = size == 0 ? 1 : size;
                fill(b);
                continue;
            }
            free(b.data);
            b.data = nullptr;
            continue;
        }
        b.fill = static_cast<unsigned char>(next() | 1);
        b.size = size;
        switch (next() % 3) {
            case 0: b.data = static_cast<unsigned char*>(malloc(size)); break;
            case 1: {
                b.data = static_cast<unsigned char*>(calloc(size, 1));
                bool zero = b.data != nullptr;
                for (size_t i = 0; zero && i < size; ++i) zero = b.data[i] == 0;
                check(zero, "calloc clears a block used before", size);
                break;
            }
            default: {
                const size_t alignment = size_t{32} << (next() % 8);
                b.data = static_cast<unsigned char*>(aligned_alloc(alignment, size));
                check(aligned(b.data, alignment), "aligned_alloc keeps its alignment", alignment);
            }
        }
        check(b.data != nullptr && malloc_usable_size(b.data) >= size, "a block has its size", size);
        fill(b);
    }
    for (Block& b : live) {
        if (b.data != nullptr) check(intact(b, b.size), "a live block keeps its contents", b.size);
        free(b.data);
    }
}

}  // namespace

int main() {
    testAlignment();
    testRefusals();
    testReuse();
    testRandomSession();
    printf("%d faults, %lu pages of memory\n", faults, static_cast<unsigned long>(__builtin_wasm_memory_size(0)));
    return faults == 0 ? 0 : 1;
}
