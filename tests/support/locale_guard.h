#pragma once
// Restores the C and C++ global locales when a test ends, however it ends, and switches
// to a locale that writes numbers with a decimal comma, if the system has one.

#include <clocale>
#include <initializer_list>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>

namespace torvik::support {

class LocaleGuard {
public:
    LocaleGuard() : cLocale_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() {
        std::locale::global(cppLocale_);
        std::setlocale(LC_ALL, cLocale_.c_str());
    }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

    // Switches to the first of the names that the system has; the name, or nothing.
    std::optional<std::string> switchToFirstOf(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (!std::setlocale(LC_ALL, name)) continue;
            try {
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                // The C locale alone is switched; that is the one printf and strtod follow.
            }
            std::setlocale(LC_ALL, name);
            return name;
        }
        return std::nullopt;
    }

    // Switches to a locale whose decimal point is a comma; its name, or nothing.
    std::optional<std::string> switchToDecimalComma() {
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "id_ID.UTF-8", "id_ID.utf8", "de_DE", "id_ID", "fr_FR.UTF-8"}) {
            const std::optional<std::string> chosen = switchToFirstOf({name});
            if (chosen && std::string(std::localeconv()->decimal_point) == ",") return chosen;
        }
        std::setlocale(LC_ALL, cLocale_.c_str());
        std::locale::global(cppLocale_);
        return std::nullopt;
    }

private:
    std::string cLocale_;
    std::locale cppLocale_;
};

}  // namespace torvik::support
