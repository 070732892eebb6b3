#include "window/link.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "model/joined_text.h"
#include "model/utf8_text.h"
#include "window/link_text.h"

namespace torvik {
namespace {

// The keys of version 1, in the order the writer gives them (page order).
enum class Key : std::uint8_t {
    V,
    Cpu,
    Tipe,
    Ke,
    Lain,
    Frek,
    Volt,
    Hsf,
    Cw,
    DefTemp,
    Case,
    Ref,
    Kap,
    Te,
    Tk,
    Rl,
    RlTe,
    RlTk,
    RlSh,
    RlSc,
    RlD,
    Tab,
    Hitung
};
constexpr std::string_view kKeyNames[] = {"v",    "cpu",     "tipe", "ke",   "lain", "frek", "volt",  "hsf",
                                          "cw",   "deftemp", "case", "ref",  "kap",  "te",   "tk",    "rl",
                                          "rlte", "rltk",    "rlsh", "rlsc", "rld",  "tab",  "hitung"};
constexpr std::size_t kKeyCount = std::size(kKeyNames);

// Every list by its own short names, in list order: the options, the refrigerants, the bores, the pages.
constexpr std::string_view kVendorNames[] = {"amd", "intel", "via"};
constexpr std::string_view kRefrigerantKeys[] = {"R-22", "R-12", "R-404a", "R-134a"};
// The fluids of "Refrigeran lain" by their own names.
constexpr auto kFluidKeys = [] {
    std::array<std::string_view, kFluidCount> names{};
    for (int i = 0; i < kFluidCount; ++i) names[static_cast<std::size_t>(i)] = kFluidNames[i];
    return names;
}();
// The boxes of "Refrigeran lain" with their keys, in the window's order.
struct WindowBoxKey {
    Key key;
    TextBox RefrigeranLainWindow::*box;
};
constexpr WindowBoxKey kOtherRefrigerantBoxes[] = {
    {Key::RlTe, &RefrigeranLainWindow::LainTE},        {Key::RlTk, &RefrigeranLainWindow::LainTK},
    {Key::RlSh, &RefrigeranLainWindow::LainSuperheat}, {Key::RlSc, &RefrigeranLainWindow::LainSubcooling},
    {Key::RlD, &RefrigeranLainWindow::LainDiameter},
};
constexpr std::string_view kBoreNames[] = {"0.6", "0.7", "0.8", "0.9"};
constexpr std::string_view kPageNames[] = {"cpu", "heatsink", "phase"};
static_assert(std::size(kPageNames) == std::size(kPageCaptions));

// The hitung part's mark for the press of "Hitung" in "Refrigeran lain", after the pages'.
constexpr char kOtherRefrigerantPress = '4';

constexpr const char* kUnusable = "Tautan ini tidak dapat dipakai: ";
constexpr const char* kStartedAfresh = ". Kalkulator dibuka dalam keadaan awal.";
constexpr const char* kUnreadable = " tidak dapat dibaca";
constexpr std::size_t kQuotedCodePoints = 40;

// The escaped values of a link's parts, by key; a key absent has none.
using RawLink = std::array<std::optional<std::string_view>, kKeyCount>;

// Appends a text of the link to a message: quoted, cut to a readable length; left out
// when it is not whole UTF-8 or holds a control character.
void AppendQuoted(std::string& out, std::string_view text) {
    if (!Utf8Length(text) || HasControlCharacter(text)) return;
    std::size_t codePoints = 0, at = 0;
    for (; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && codePoints++ == kQuotedCodePoints) break;
    out.append(" \"").append(text.substr(0, at));
    if (at < text.size()) out += "\u2026";
    out += '"';
}

// "what "text" after": why a link cannot be used.
std::string Reason(std::string_view what, std::string_view text, std::string_view after) {
    std::string out(what);
    AppendQuoted(out, text);
    return out.append(after);
}

// The position of a name in a list of names; -1 when it is not there.
int PositionOf(std::span<const std::string_view> names, std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// Which of the items before `index` share its text, plus one.
int OccurrenceOf(const DropDownList& list, int index) {
    int occurrence = 1;
    const std::string text = list.item(index);
    for (int i = 0; i < index; ++i) occurrence += list.item(i) == text;
    return occurrence;
}

class Writer {
public:
    void add(Key key, std::string_view value) { addEscaped(key, EscapeLinkValue(value)); }
    // A string's view taken here once, not at each key.
    void add(Key key, const std::string& value) { add(key, std::string_view(value)); }
    void add(Key key, const char* value) { add(key, std::string_view(value)); }
    // A box's or a list's text, each read once here rather than at every key.
    void addWhen(bool written, Key key, const std::string& value) {
        if (written) add(key, value);
    }
    void addNonEmpty(Key key, const std::string& value) { addWhen(!value.empty(), key, value); }
    void addEscaped(Key key, std::string_view escaped) {
        if (!text_.empty()) text_ += '&';
        text_.append(kKeyNames[static_cast<int>(key)]) += '=';
        text_ += escaped;
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// A spin is written when a step has moved it or rewritten its box's text.
bool Stepped(const SpinButton& spin, const TextBox& box, const char* startText) {
    return spin.value() != Form1::kSpinStartValue || box.text() != startText;
}

// Replays one link on a window. With `heard` (the first message the window showed, empty
// while none), every step is checked and the first that fails tells why.
class Replay {
public:
    Replay(Form1& form, const RawLink& link, const std::string* heard) : f_(form), link_(link), heard_(heard) {}

    // Why the link cannot be used; empty when it can.
    std::string run() {
        cpuPage();
        heatsinkPage();
        phasePage();
        otherRefrigerant();
        showPage();
        return std::move(why_);
    }

private:
    std::string_view raw(Key key) const { return link_[static_cast<std::size_t>(key)].value_or(""); }
    bool has(Key key) const { return link_[static_cast<std::size_t>(key)].has_value(); }
    bool failed() const { return !why_.empty(); }

    void fail(std::string reason) {
        if (!failed()) why_ = std::move(reason);
    }
    void fail(std::string_view what, std::string_view text, std::string_view after) {
        if (!failed()) why_ = Reason(what, text, after);
    }
    void badPart(Key key) {
        std::string part(kKeyNames[static_cast<int>(key)]);
        fail("bagian", part.append("=").append(raw(key)), kUnreadable);
    }
    // The value of a part as a text a user could give: whole UTF-8, no control characters.
    bool text(Key key, std::string& value) {
        if (UnescapeLinkValue(raw(key), value) && Utf8Length(value) && !HasControlCharacter(value)) return true;
        badPart(key);
        return false;
    }
    // A message shown by the step just taken ends the replay with it.
    bool heardNothing(std::string_view step) {
        if (heard_ && !heard_->empty()) fail(Joined(step, " ditolak dengan pesan \"", *heard_, '"'));
        return !failed();
    }
    void type(Key key, TextBox& box) {
        std::string value;
        if (has(key) && text(key, value)) box.type(value);
    }
    // A pick by a name of the link: the item's own text (its `occurrence`-th), or a short
    // name of `names`, in list order.
    void pick(Key key, DropDownList& list, std::string_view what, std::span<const std::string_view> names = {},
              int occurrence = 1) {
        std::string name;
        if (!has(key) || failed() || !text(key, name)) return;
        int index = names.empty() ? -1 : PositionOf(names, name);
        for (int i = 0; names.empty() && i < list.count() && index < 0; ++i)
            if (list.item(i) == name && --occurrence == 0) index = i;
        if (index < 0 || index >= list.count()) return fail(what, name, " tidak ada di daftar");
        list.pick(index);
    }
    // HITUNG pressed when the link names its page; its result must then be shown.
    void press(char page, PushButton& button, const Label& result) {
        if (raw(Key::Hitung).find(page) == std::string_view::npos || failed()) return;
        const std::string step = page == kOtherRefrigerantPress ? Joined("Hitung di ", kOtherRefrigerantCaption)
                                                                : Joined("HITUNG di tab ", kPageCaptions[page - '1']);
        button.click();
        // A press that shows neither a result nor a message met a disabled button.
        if (heardNothing(step) && heard_ && result.caption().empty())
            fail(Joined(step, " tidak dapat ditekan karena masukannya belum lengkap"));
    }
    // The position of a short name of `names` (a vendor, a page); 0 without the part, -1
    // for a name not there.
    int named(Key key, std::span<const std::string_view> names, std::string_view what) {
        std::string name;
        if (!has(key) || !text(key, name)) return 0;
        const int position = PositionOf(names, name);
        if (position < 0) fail(what, name, " tidak dikenal");
        return position;
    }

    void cpuPage() {
        const int vendor = named(Key::Cpu, kVendorNames, "merk");
        if (vendor == 1) f_.Intel.click();
        if (vendor == 2) f_.VIA.click();
        if (has(Key::Ke) && !has(Key::Tipe)) badPart(Key::Ke);
        if (has(Key::Tipe) && has(Key::Lain)) badPart(Key::Lain);
        const std::string_view ke = raw(Key::Ke);
        const int occurrence = !has(Key::Ke) ? 1 : ke.size() == 1 && ke[0] >= '2' && ke[0] <= '9' ? ke[0] - '0' : 0;
        if (occurrence == 0) badPart(Key::Ke);
        pick(Key::Tipe, f_.ComboTipe, "tipe CPU", {}, occurrence);
        if (has(Key::Lain) && !failed()) otherProcessor();
        type(Key::Frek, f_.TextBoxFrek);
        type(Key::Volt, f_.TextBoxVolt);
        press('1', f_.Hitung, f_.WattOC);
    }

    // "lain=NAME,MHZ,VOLT,WATT", as the dialog "Prosesor lain" takes them.
    void otherProcessor() {
        std::string_view rest = raw(Key::Lain);
        std::array<std::string, 4> fields;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const std::size_t comma = rest.find(',');
            const bool last = i + 1 == fields.size();
            if (!UnescapeLinkValue(rest.substr(0, comma), fields[i]) || last != (comma == std::string_view::npos))
                return badPart(Key::Lain);
            rest = last ? std::string_view() : rest.substr(comma + 1);
        }
        f_.pickOtherProcessor({fields[0], fields[1], fields[2], fields[3]});
        heardNothing("Prosesor lain");
    }

    void heatsinkPage() {
        if (has(Key::Hsf) + has(Key::Cw) + has(Key::DefTemp) > 1) badPart(has(Key::DefTemp) ? Key::DefTemp : Key::Cw);
        if (failed()) return;
        if (has(Key::Cw)) f_.Cek2.click();
        if (has(Key::DefTemp)) f_.Cek3.click();
        pick(Key::Hsf, f_.MerkHSF, "Heatsink Fan");
        type(Key::Cw, f_.CWHSF);
        type(Key::DefTemp, f_.DefTemp);
        type(Key::Case, f_.CaseTemp);
        press('2', f_.Hitung2, f_.OCTemp);
    }

    // "te=N": the spin stepped to N as its arrows would; at the value it has already,
    // one step away and back, which writes its box's text as a step does.
    void step(Key key, SpinButton& spin, std::string_view what) {
        if (!has(key) || failed()) return;
        const std::string_view value = raw(key);
        const bool negative = !value.empty() && value[0] == '-';
        const std::string_view digits = value.substr(negative);
        int target = 0;
        // One or two digits: every step of a spin, and no number that could overflow.
        bool number = !digits.empty() && digits.size() <= 2;
        for (std::size_t i = 0; number && i < digits.size(); ++i) {
            number = digits[i] >= '0' && digits[i] <= '9';
            target = target * 10 + (digits[i] - '0');
        }
        if (negative) target = -target;
        if (!number || target < spin.minimum() || target > spin.maximum()) return fail(what, value, " di luar batas");
        if (spin.value() == target) {
            if (target < spin.maximum())
                spin.up(), spin.down();
            else
                spin.down(), spin.up();
        }
        while (spin.value() < target) spin.up();
        while (spin.value() > target) spin.down();
    }

    void phasePage() {
        pick(Key::Ref, f_.Refrigeran, "refrigeran", kRefrigerantKeys);
        pick(Key::Kap, f_.KapDiameter, "diameter kapiler", kBoreNames);
        step(Key::Te, f_.SpinTE, "langkah TE");
        step(Key::Tk, f_.SpinTK, "langkah TK");
        press('3', f_.Hitung3, f_.BP);
    }

    // Any of its keys opens "Refrigeran lain"; the keys absent keep what it starts with.
    void otherRefrigerant() {
        bool any = has(Key::Rl);
        for (const WindowBoxKey& box : kOtherRefrigerantBoxes) any = any || has(box.key);
        if (!any || failed()) return;
        f_.RefrigeranLain.click();
        RefrigeranLainWindow& w = *f_.refrigeranLainWindow();
        pick(Key::Rl, w.LainJenis, "refrigeran", kFluidKeys);
        for (const WindowBoxKey& box : kOtherRefrigerantBoxes) type(box.key, w.*box.box);
        press(kOtherRefrigerantPress, w.LainHitung, w.LainTekananEvaporator);
    }

    void showPage() {
        if (failed()) return;
        if (const int page = named(Key::Tab, kPageNames, "tab"); page > 0) f_.SSTab2.show(page);
    }

    Form1& f_;
    const RawLink& link_;
    const std::string* heard_;
    std::string why_;
};

// The fragment's parts by key; why it cannot be read, empty when it can.
std::string Split(std::string_view fragment, RawLink& link) {
    if (fragment.substr(0, 2) != "v=") return "bagian setelah # tidak diawali v=1 seperti tautan Torvik Kalkulator";
    const std::string_view version = fragment.substr(0, fragment.find('&')).substr(2);
    if (version != "1") return Reason("tautan versi", version, " belum dikenal oleh versi program ini");
    for (std::size_t end = 0; end != std::string_view::npos;) {
        end = fragment.find('&');
        const std::string_view part = fragment.substr(0, end);
        fragment = fragment.substr(end == std::string_view::npos ? fragment.size() : end + 1);
        const std::size_t equals = part.find('=');
        const int key = equals == std::string_view::npos ? -1 : PositionOf(kKeyNames, part.substr(0, equals));
        if (key < 0) return Reason("bagian", part, kUnreadable);
        if (link[static_cast<std::size_t>(key)]) return Reason("bagian", part.substr(0, equals), " ada dua kali");
        link[static_cast<std::size_t>(key)] = part.substr(equals + 1);
    }
    // The hitung part names pages, each once, in page order ("1,2,3", "1,3"), and 4 for "Refrigeran lain".
    if (const std::optional<std::string_view> pressed = link[static_cast<std::size_t>(Key::Hitung)]) {
        bool ok = !pressed->empty();
        char last = '0';
        for (std::size_t i = 0; ok && i < pressed->size(); ++i) {
            const char c = (*pressed)[i];
            ok = i % 2 == 0 ? c > last && c <= kOtherRefrigerantPress : c == ',' && i + 1 < pressed->size();
            if (i % 2 == 0) last = c;
        }
        if (!ok) return Reason("bagian", Joined("hitung=", *pressed), kUnreadable);
    }
    return {};
}

}  // namespace

std::string LinkFragment(const Form1& f) {
    Writer out;
    out.add(Key::V, "1");
    const int vendor = f.Intel.chosen() ? 1 : f.VIA.chosen() ? 2 : 0;
    if (vendor != 0) out.add(Key::Cpu, kVendorNames[vendor]);
    if (!f.NamaProsesor.caption().empty()) {
        std::string values = EscapeLinkValue(f.NamaProsesor.caption());
        for (const Label* value : {&f.FrekDef, &f.VoltDef, &f.WattDef})
            values.append(1, ',') += EscapeLinkValue(value->caption());
        out.addEscaped(Key::Lain, values);
    } else if (const int model = f.ComboTipe.selectedIndex(); model >= 0) {
        out.add(Key::Tipe, f.ComboTipe.item(model));
        if (const int occurrence = OccurrenceOf(f.ComboTipe, model); occurrence > 1)
            out.add(Key::Ke, Joined(Digits(occurrence)));
    }
    out.addNonEmpty(Key::Frek, f.TextBoxFrek.text());
    out.addNonEmpty(Key::Volt, f.TextBoxVolt.text());

    out.addWhen(f.Cek2.chosen(), Key::Cw, f.CWHSF.text());
    out.addWhen(f.Cek3.chosen(), Key::DefTemp, f.DefTemp.text());
    out.addWhen(f.Cek1.chosen() && f.MerkHSF.selectedIndex() >= 0, Key::Hsf, f.MerkHSF.text());
    out.addNonEmpty(Key::Case, f.CaseTemp.text());

    if (const int refrigerant = f.Refrigeran.selectedIndex(); refrigerant >= 0)
        out.add(Key::Ref, kRefrigerantKeys[refrigerant]);
    if (const int bore = f.KapDiameter.selectedIndex(); bore >= 0) out.add(Key::Kap, kBoreNames[bore]);
    if (Stepped(f.SpinTE, f.TE, Form1::kTeStartText)) out.add(Key::Te, Joined(Digits(f.SpinTE.value())));
    if (Stepped(f.SpinTK, f.TK, Form1::kTkStartText)) out.add(Key::Tk, Joined(Digits(f.SpinTK.value())));

    // "Refrigeran lain" while it is open: its pick and every box.
    if (const RefrigeranLainWindow* w = f.refrigeranLainWindow()) {
        if (const int fluid = w->LainJenis.selectedIndex(); fluid >= 0 && fluid < kFluidCount)
            out.add(Key::Rl, kFluidKeys[static_cast<std::size_t>(fluid)]);
        for (const WindowBoxKey& box : kOtherRefrigerantBoxes) out.add(box.key, (w->*box.box).text());
    }

    if (const int page = f.SSTab2.page(); page > 0) out.add(Key::Tab, kPageNames[page]);
    // A press counts while its result is shown; a refused one is not carried.
    std::string pressed;
    const RefrigeranLainWindow* other = f.refrigeranLainWindow();
    const Label* const results[] = {&f.WattOC, &f.OCTemp, &f.BP, other ? &other->LainTekananEvaporator : nullptr};
    for (char page = '1'; const Label* result : results) {
        if (result && !result->caption().empty()) {
            if (!pressed.empty()) pressed += ',';
            pressed += page;
        }
        ++page;
    }
    if (!pressed.empty()) out.addEscaped(Key::Hitung, pressed);
    return out.take();
}

std::string LinkTo(const Form1& form, std::string_view pageAddress) {
    return Joined(pageAddress, '#', LinkFragment(form));
}

bool openLink(Form1& form, std::string_view link) {
    const std::size_t hash = link.find('#');
    const std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
    // A link to the page itself ("#", an address ending in "#") carries no inputs: the
    // window stays as it started, in both editions.
    if (hash != std::string_view::npos && fragment.empty()) return true;
    RawLink raw{};
    std::string why = Split(fragment, raw);
    if (why.empty()) {
        // A trial on a window of its own first, so that a link refused halfway changes nothing.
        std::string heard;
        Form1 trial{[&heard](const std::string& text, const std::string&) {
            if (heard.empty()) heard = text;
        }};
        trial.load();
        why = Replay(trial, raw, &heard).run();
    }
    if (!why.empty()) {
        form.ShowMessage(kUnusable + why + kStartedAfresh, kLinkErrorTitle);
        return false;
    }
    Replay(form, raw, nullptr).run();
    return true;
}

}  // namespace torvik
