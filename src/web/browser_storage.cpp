#include "web/browser_storage.h"

#include <algorithm>
#include <cstdint>

#include "parts/part_limits.h"

extern "C" {
// The stored text's UTF-8 bytes into `out`, at most `capacity` of them; their whole length, or -1 for none.
__attribute__((import_module("torvik"), import_name("storage_read"))) std::int32_t storage_read(char* out,
                                                                                                std::uint32_t capacity);
__attribute__((import_module("torvik"), import_name("storage_write"))) std::int32_t storage_write(const char* text,
                                                                                                  std::uint32_t length);
__attribute__((import_module("torvik"), import_name("storage_keep_aside"))) std::int32_t storage_keep_aside(
    const char* key, std::uint32_t length);
}

namespace torvik::web {

parts::StoredText BrowserStorage::read() {
    // Room for the largest list the module reads and one byte more: a longer text comes
    // cut there, which the module refuses as too large, as the desktop does its file.
    bytes_.resize(parts::kMaxFileBytes + 1);
    const std::int32_t length = storage_read(bytes_.data(), static_cast<std::uint32_t>(bytes_.size()));
    if (length < 0) return parts::StoredText::missing();
    bytes_.resize(std::min(bytes_.size(), static_cast<std::size_t>(length)));
    return parts::StoredText::present(bytes_);
}

bool BrowserStorage::write(std::string_view text) {
    return storage_write(text.data(), static_cast<std::uint32_t>(text.size())) == 1;
}

bool BrowserStorage::keepAside(std::string_view aside) {
    return storage_keep_aside(aside.data(), static_cast<std::uint32_t>(aside.size())) == 1;
}

}  // namespace torvik::web
