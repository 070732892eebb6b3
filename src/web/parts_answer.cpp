// The dialog "Prosesor lain" in the web module: each step goes to the window's kept
// list, its stored text (parts_store.h) or its entry points, refusals and notes go to
// the page's message box, and the answer holds the lists as the dialog shows them, the
// text to store and whether to write it now, and the controls that changed.

#include <charconv>
#include <chrono>

#include "parts/part_check.h"
#include "parts/parts_store.h"
#include "parts/parts_texts.h"
#include "web/web_session.h"

namespace torvik::web {
namespace {

// Reads the page's decimal milliseconds since 1970, so "1500" becomes one and a half seconds after
// the epoch. Text that does not start with a number, or one too large for long long, leaves count
// at 0 and gives the epoch itself.
std::chrono::system_clock::time_point timeOf(std::string_view milliseconds) {
    long long count = 0;
    std::from_chars(milliseconds.data(), milliseconds.data() + milliseconds.size(), count);
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(count));
}

// Writes both lists in the order the book keeps them. The values go out as texts from TextsOf, in
// the same types the Keep steps build from the page's input, not as JSON numbers.
void writeLists(JsonWriter& json, const parts::SavedParts& saved) {
    json.key("parts").beginObject();
    json.key("processors").beginArray();
    for (const parts::SavedProcessor& processor : saved.Processors) {
        const parts::ProcessorTexts texts = parts::TextsOf(processor);
        json.beginObject();
        json.stringMember("name", texts.Name);
        json.stringMember("mhz", texts.Mhz);
        json.stringMember("volt", texts.Volt);
        json.stringMember("watt", texts.Watt);
        json.endObject();
    }
    json.endArray();
    json.key("coolers").beginArray();
    for (const parts::SavedCooler& cooler : saved.Coolers) {
        const parts::CoolerTexts texts = parts::TextsOf(cooler);
        json.beginObject();
        json.stringMember("name", texts.Name);
        json.stringMember("cw", texts.Cw);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

// The dialog's own texts, the same as the desktop's.
void writeTexts(JsonWriter& json) {
    struct Text {
        const char* name;
        const char* text;
    };
    const Text texts[] = {
        {"title", parts::kDialogTitle},
        {"processor", parts::kProcessorGroup},
        {"cooler", parts::kCoolerGroup},
        {"saved", parts::kSavedCaption},
        {"nothingSaved", parts::kNothingSaved},
        {"pickSaved", parts::kPickSaved},
        {"name", parts::kNameCaption},
        {"mhz", parts::kMhzCaption},
        {"volt", parts::kVoltCaption},
        {"watt", parts::kWattCaption},
        {"cw", parts::kCwCaption},
        {"mhzUnit", parts::kMhzUnit},
        {"voltUnit", parts::kVoltUnit},
        {"wattUnit", parts::kWattUnit},
        {"cwUnit", parts::kCwUnit},
        {"save", parts::kSaveCaption},
        {"rename", parts::kRenameCaption},
        {"remove", parts::kDeleteCaption},
        {"use", parts::kUseCoolerCaption},
        {"export", parts::kExportCaption},
        {"import", parts::kImportCaption},
        {"ok", parts::kOkCaption},
        {"cancel", parts::kCancelCaption},
        {"exportName", parts::kExportFileName},
        {"toolTip", parts::kButtonToolTip},
        {"storeFailedTitle", parts::kStoreFailedTitle},
        {"storeFailedText", parts::kStoreFailedText},
    };
    json.key("texts").beginObject();
    for (const Text& text : texts) json.stringMember(text.name, text.text);
    json.endObject();
}

// Any index other than Present counts as nothing stored, and the text in `a` is then ignored.
parts::StoredText storedOf(const PartsRequest& request) {
    return static_cast<StoredNow>(request.index) == StoredNow::Present ? parts::StoredText::present(request.a)
                                                                       : parts::StoredText::missing();
}

}  // namespace

// Carries out one step and answers in a fixed shape: the lists, the flags and the changed controls
// are written even when the step is refused. Storing takes several calls. An accepted KeepCooler,
// for example, answers changed true and write false; the page then asks for Store with what it
// finds under the key, writes `json` if that answer says write true, and reports the outcome with
// Stored.
const char* WebSession::parts(const PartsRequest& request) {
    // Cleared before the step runs; clearing later would lose the changes the step itself makes to
    // the controls.
    tracker_.clear();
    parts::PartsBook& book = form_.parts;
    std::optional<parts::Refusal> refusal;  // of a change or a pick: the step did not go through
    std::optional<parts::Refusal> message;  // what the stored text's steps have to tell
    bool changed = false;  // the kept list, to be stored again
    bool write = false;    // the page is to write `json` now
    bool done = true;      // the step went through
    std::string aside;
    switch (request.step) {
        case PartsStep::List: break;
        case PartsStep::LoadStored:
            if (store_.load(book, parts::StoredText::present(request.a)) != parts::ReadProblem::None) {
                // The key is remembered in asideKey_ because the page reports the result in a
                // separate StoredAside call, which does not carry it. When the text loads without
                // a problem, `aside` stays empty and the page has nothing to set aside.
                asideKey_ = parts::SetAsideName(kStorageKey, timeOf(request.b));
                aside = asideKey_;
            }
            break;
        case PartsStep::StoredAside:
            // The page has taken the text away from the key once the copy exists.
            message = request.index == 1 ? store_.keptAside(book, asideKey_, parts::StoredText::missing())
                                         : store_.leftInPlace(book);
            // Once the unreadable text has been moved away, parts already in the book still have
            // to be stored. An empty book needs no write, and after a failed copy nothing is
            // flagged, so this step does not prompt a write over the text left in place.
            changed = request.index == 1 && !book.empty();
            break;
        case PartsStep::Store: {
            // The module cannot see the storage itself here, so the page passes along what is
            // there now and store_ decides from it whether the write may go ahead. A message can
            // accompany either decision.
            parts::StoreStep step = store_.beforeSave(book, storedOf(request));
            write = step.write;
            message = std::move(step.message);
            break;
        }
        case PartsStep::Stored:
            // The store is told of a write only after the page confirms it; a failed one leaves
            // store_ as it was and becomes a message.
            if (request.index == 1)
                store_.written(book);
            else
                message = parts::Refusal{parts::kStoreFailedText, parts::kStoreFailedTitle};
            break;
        case PartsStep::Notice: store_.notice(book, storedOf(request), message); break;
        case PartsStep::KeepProcessor:
            // The request holds views only, so the texts are copied into strings of their own. An
            // empty refusal means the part was accepted, and only then is the list flagged for
            // storing.
            refusal = book.keep(parts::ProcessorTexts{std::string(request.a), std::string(request.b),
                                                      std::string(request.c), std::string(request.d)});
            changed = !refusal;
            break;
        case PartsStep::KeepCooler:
            refusal = book.keep(parts::CoolerTexts{std::string(request.a), std::string(request.b)});
            changed = !refusal;
            break;
        case PartsStep::RenameProcessor:
        case PartsStep::RenameCooler:
            refusal = book.rename(request.step == PartsStep::RenameProcessor ? parts::PartKind::Processor
                                                                             : parts::PartKind::Cooler,
                                  request.index, request.a);
            changed = !refusal;
            break;
        case PartsStep::RemoveProcessor:
        case PartsStep::RemoveCooler:
            refusal = book.remove(request.step == PartsStep::RemoveProcessor ? parts::PartKind::Processor
                                                                             : parts::PartKind::Cooler,
                                  request.index);
            changed = !refusal;
            break;
        case PartsStep::Import:
            refusal = book.importJson(request.a);
            changed = !refusal;
            break;
        case PartsStep::PickProcessor:
            // A pick leaves `changed` false, because it goes to the form and does not edit the
            // kept list. Its result arrives as a plain bool, so there is no refusal to show from
            // here.
            done = form_.pickOtherProcessor(parts::ProcessorTexts{std::string(request.a), std::string(request.b),
                                                                  std::string(request.c), std::string(request.d)});
            break;
        case PartsStep::UseCooler: done = form_.pickSavedCooler(request.index); break;
        // A step number outside the enum changes nothing, yet still gets a complete answer with
        // done false.
        default: done = false; break;
    }
    // Steps that can set a refusal do not set a message themselves, so moving the refusal over
    // loses nothing, and at most one message is shown from here per step.
    if (refusal) {
        done = false;
        message = std::move(refusal);
    }
    if (message) form_.ShowMessage(message->Text, message->Title);

    json_.clear();
    json_.beginObject();
    writeLists(json_, book.saved());
    // The captions are constants, so they are sent with the List step alone and left out of the
    // other answers.
    if (request.step == PartsStep::List) writeTexts(json_);
    json_.stringMember("json", book.json());
    json_.booleanMember("changed", changed);
    json_.booleanMember("write", write);
    json_.stringMember("aside", aside);
    json_.booleanMember("done", done);
    json_.key("state");
    writeChanges();
    json_.endObject();
    // The text belongs to json_, which the next step clears, so the page must read the answer
    // before asking again.
    return json_.text();
}

}  // namespace torvik::web
