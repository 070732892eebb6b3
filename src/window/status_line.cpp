#include "window/status_line.h"

#include "model/joined_text.h"

namespace torvik {

std::string ImportedStatus(std::size_t processors, std::size_t coolers) {
    if (processors == 0 && coolers == 0) return "Berkas itu tidak berisi prosesor atau Heatsink Fan";
    // std::to_string writes an integer without any locale's grouping.
    if (coolers == 0) return Joined(Digits(processors), " prosesor diimpor");
    if (processors == 0) return Joined(Digits(coolers), " Heatsink Fan diimpor");
    return Joined(Digits(processors), " prosesor dan ", Digits(coolers), " Heatsink Fan diimpor");
}

void SayStatus(Label& line, std::string_view word, std::string_view detail) {
    if (line.caption() == word) line.setCaption(std::string_view());
    line.setCaption(word, detail);
}

}  // namespace torvik
