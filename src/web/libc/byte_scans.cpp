// strlen and memchr as plain loops, in place of wasi-libc's, which read a word at a time
// with several times the code; the module's texts are a few dozen bytes. Built without
// builtins, so that the loops do not become calls to these very functions.

#include <string.h>

extern "C" {

size_t strlen(const char* text) {
    const char* end = text;
    while (*end) ++end;
    return static_cast<size_t>(end - text);
}

void* memchr(const void* memory, int byte, size_t count) {
    const auto* at = static_cast<const unsigned char*>(memory);
    for (; count != 0; --count, ++at)
        if (*at == static_cast<unsigned char>(byte)) return const_cast<unsigned char*>(at);
    return nullptr;
}

}  // extern "C"
