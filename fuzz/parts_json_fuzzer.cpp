// Fuzz target for the kept parts' JSON: whatever the bytes, the reader ends without a
// fault; a text it takes holds only parts the dialog would accept, and writing those
// parts and reading them again gives the same parts and the same text; read as a
// stored list, it keeps only entries the program takes. An import of the bytes either
// changes nothing or leaves every part that was kept before.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "parts/json_value.h"
#include "parts/part_check.h"
#include "parts/parts_book.h"
#include "parts/parts_json.h"

namespace {

using namespace torvik::parts;

[[noreturn]] void fail(const char* what, std::string_view bytes) {
    std::fprintf(stderr, "parts_json finding: %s\n  input \"%.*s\" (%zu bytes)\n", what,
                 static_cast<int>(bytes.size() > 200 ? 200 : bytes.size()), bytes.data(), bytes.size());
    std::abort();
}

template <class Part>
bool accepted(const Part& part) {
    return CheckName(part.Name, "prosesor") == std::nullopt && TidyName(part.Name) == part.Name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)ReadJson(bytes);

    const ReadParts read = ReadPartsJson(bytes);
    if (read.problem != ReadProblem::None) {
        if (!(read.parts == SavedParts{})) fail("a refused text left parts behind", bytes);
    } else {
        for (const SavedProcessor& processor : read.parts.Processors) {
            if (!accepted(processor) || !InRange(processor.DefaultMHz, kMhzLimit) ||
                !InRange(processor.DefaultVolt, kVoltLimit) || !InRange(processor.DefaultWatt, kWattLimit))
                fail("a processor the dialog would refuse", bytes);
        }
        for (const SavedCooler& cooler : read.parts.Coolers)
            if (!accepted(cooler) || !InRange(cooler.ThermalResistance, kCwLimit))
                fail("a cooler the dialog would refuse", bytes);
        const std::string written = WriteParts(read.parts);
        const ReadParts again = ReadPartsJson(written);
        if (again.problem != ReadProblem::None || !(again.parts == read.parts)) fail("no round trip", bytes);
        if (WriteParts(again.parts) != written) fail("a second write differs", bytes);
    }

    // As a stored list: a text the strict reader takes reads the same; otherwise only
    // entries the dialog would take are kept, and only when the fault was in entries.
    const ReadParts stored = ReadStoredParts(bytes);
    if (stored.problem != read.problem) fail("the stored and the strict reader disagree on the problem", bytes);
    if (stored.problem == ReadProblem::None && !(stored.parts == read.parts)) fail("a stored read differs", bytes);
    if (stored.problem != ReadProblem::BadValue && stored.problem != ReadProblem::None &&
        !(stored.parts == SavedParts{}))
        fail("a stored text of no entries left parts behind", bytes);
    if (const ReadParts again = ReadPartsJson(WriteParts(stored.parts));
        again.problem != ReadProblem::None || !(again.parts == stored.parts))
        fail("the entries kept of a stored text are not a list the program takes", bytes);

    PartsBook book;
    if (book.keep(ProcessorTexts{"Kept", "1000", "1.5", "50"}) || book.keep(CoolerTexts{"Kept", "0.2"}))
        fail("the fixture was refused", bytes);
    const std::string before = book.json();
    if (book.importJson(bytes)) {
        if (book.json() != before) fail("a refused import changed the list", bytes);
    } else if (book.saved().Processors.empty() || book.saved().Coolers.empty()) {
        fail("an import lost a kept part", bytes);
    }
    return 0;
}
