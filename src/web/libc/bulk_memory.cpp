// memcpy, memmove and memset as single instructions of WebAssembly's bulk memory
// (memory.copy, memory.fill), in place of wasi-libc's loops (2.6 KB of code). Built with
// -mbulk-memory and without builtins, so that the calls below become those instructions
// and not calls to these very functions.

#include <string.h>

extern "C" {

void* memcpy(void* __restrict to, const void* __restrict from, size_t count) {
    __builtin_memmove(to, from, count);
    return to;
}

void* memmove(void* to, const void* from, size_t count) {
    __builtin_memmove(to, from, count);
    return to;
}

void* memset(void* to, int byte, size_t count) {
    __builtin_memset(to, byte, count);
    return to;
}

}  // extern "C"
