/*
 * Adapts the imported show_message to a ShowMessageFn: each string crosses as an address and a
 * byte length.
 */
#include "web/message_import.h"

#include <cstdint>

extern "C" {
__attribute__((import_module("torvik"), import_name("show_message"))) void show_message(const char* text,
                                                                                         std::uint32_t textLength,
                                                                                         const char* title,
                                                                                         std::uint32_t titleLength);
}

namespace torvik::web {

ShowMessageFn pageMessageBox() {
    return [](const std::string& text, const std::string& title) {
        // The addresses point into the caller's strings, so the page has to copy both texts before
        // this call returns.
        show_message(text.data(), static_cast<std::uint32_t>(text.size()), title.data(),
                     static_cast<std::uint32_t>(title.size()));
    };
}

}  // namespace torvik::web
