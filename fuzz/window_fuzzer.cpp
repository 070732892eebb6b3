// Fuzz target for the whole window: the input bytes become a sequence of user actions
// on a started Form1 (picks, typed texts, clicks on options, pictures and buttons,
// spin arrows, page switches, the about box), and after every action the session
// checks its invariants; the first violation aborts with the actions that led to it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "fuzz_input.h"
#include "support/session.h"

namespace {

using torvik::fuzz::Input;
using torvik::support::Action;
using torvik::support::Op;
using torvik::support::Session;

// Keys and pastes that typed texts are made of.
constexpr const char* kTokens[] = {"0", "1", "2",     "3",   "4", "5",     "6",  "7", "8",  "9",
                                   ".", "-", "e",     " ",   "1E300", "abc", "", "1e400", "-0"};
constexpr int kTokenCount = static_cast<int>(sizeof kTokens / sizeof kTokens[0]);

constexpr int kMaxActions = 500;

// A list index: mostly one of the items, sometimes -1, one past the end or far out.
int listIndex(Input& in, int count) {
    const int b = in.byte();
    if (b >= 250) return b == 255 ? -1000 : 1000 * b;
    return b % (count + 2) - 1;
}

// The next text of a box: a key appended, a paste of a few keys, a deletion of the
// last character, or raw bytes of the input.
std::string nextText(Input& in, const std::string& current) {
    const int how = in.byte() % 4;
    switch (how) {
        case 0: return current + kTokens[in.byte() % kTokenCount];
        case 1: {
            std::string out;
            const int keys = 1 + in.byte() % 3;
            for (int k = 0; k < keys; ++k) out += kTokens[in.byte() % kTokenCount];
            return out;
        }
        case 2: return current.empty() ? current : current.substr(0, current.size() - 1);
        default: return in.text(24);
    }
}

Action decode(Input& in, torvik::Form1& f) {
    Action a;
    a.op = static_cast<Op>(in.byte() % torvik::support::kOpCount);
    switch (a.op) {
        case Op::Vendor: case Op::Logo: case Op::Mode: a.index = in.byte() % 4; break;
        case Op::PickModel: a.index = listIndex(in, f.ComboTipe.count()); break;
        case Op::PickCooler: a.index = listIndex(in, f.MerkHSF.count()); break;
        case Op::PickRefrigerant: a.index = listIndex(in, f.Refrigeran.count()); break;
        case Op::PickDiameter: a.index = listIndex(in, f.KapDiameter.count()); break;
        case Op::ClickBox: a.index = in.byte() % 8; break;
        case Op::ShowPage: a.index = in.byte() % 5 - 1; break;
        case Op::TypeFrequency: a.text = nextText(in, f.TextBoxFrek.text()); break;
        case Op::TypeVoltage: a.text = nextText(in, f.TextBoxVolt.text()); break;
        case Op::TypeCustom: a.text = nextText(in, f.CWHSF.text()); break;
        case Op::TypeDefault: a.text = nextText(in, f.DefTemp.text()); break;
        case Op::TypeCase: a.text = nextText(in, f.CaseTemp.text()); break;
        case Op::TypeTe: a.text = nextText(in, f.TE.text()); break;
        case Op::TypeTk: a.text = nextText(in, f.TK.text()); break;
        default: break;
    }
    return a;
}

[[noreturn]] void fail(const std::deque<std::string>& recent, const std::string& why) {
    std::fprintf(stderr, "window finding after these actions (latest last):\n");
    for (const std::string& line : recent) std::fprintf(stderr, "  %s\n", line.c_str());
    std::fprintf(stderr, "%s\n", why.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // TORVIK_FUZZ_TRACE=1 prints each action and the results after it (to see what an
    // input does, e.g. a seed being written).
    static const bool trace = std::getenv("TORVIK_FUZZ_TRACE") != nullptr;
    Input in(data, size);
    Session session;
    std::deque<std::string> recent;
    if (std::string why = session.checkState(); !why.empty()) fail(recent, "after start-up: " + why);
    for (int n = 0; n < kMaxActions && !in.empty(); ++n) {
        const Action a = decode(in, session.form());
        recent.push_back(torvik::support::Describe(a));
        if (recent.size() > 40) recent.pop_front();
        if (std::string why = session.apply(a); !why.empty()) fail(recent, why);
        if (trace)
            std::printf("%-24s %s\n", recent.back().c_str(),
                        torvik::support::Results::of(session.form()).describe().c_str());
    }
    return 0;
}
