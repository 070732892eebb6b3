// Randomised user sessions: many thousands of clicks, picks and typed texts on a
// started window, with every invariant of support/invariants.h and support/session.h
// checked after each action. The generator favours what a real user does (a model,
// plausible numbers, a press of "HITUNG"), so that results are computed often, and
// mixes in mistyped and absurd texts. The seeds are fixed: a failure repeats.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "support/random_user.h"
#include "support/session.h"

namespace torvik {
namespace {

using support::Action;
using support::Op;
using support::RandomUser;
using support::Session;

// How often a run reached each kind of result: a run that never computes proves little.
struct Reached {
    int wattage = 0, temperature = 0, capillary = 0, messages = 0;
};

Reached RunSessions(std::uint32_t seed, int sessions, int actionsPerSession) {
    RandomUser generator(seed);
    Reached reached;
    for (int s = 0; s < sessions; ++s) {
        Session session;
        EXPECT_EQ(session.checkState(), "") << "after start-up";
        std::vector<std::string> log;
        for (int n = 0; n < actionsPerSession; ++n) {
            const Action a = generator.next(session.form());
            log.push_back(support::Describe(a));
            const std::string why = session.apply(a);
            if (!why.empty()) {
                std::string trail;
                for (std::size_t i = log.size() > 30 ? log.size() - 30 : 0; i < log.size(); ++i)
                    trail += "  " + log[i] + "\n";
                ADD_FAILURE() << "seed " << seed << ", session " << s << ", action " << n << ":\n"
                              << trail << why;
                return reached;
            }
            const Form1& f = session.form();
            reached.wattage += IsNumericText(f.WattOC.caption());
            reached.temperature += IsNumericText(f.OCTemp.caption());
            reached.capillary += IsNumericText(f.PanjangKap.caption());
        }
        reached.messages += static_cast<int>(session.messages().size());
    }
    return reached;
}

TEST(RandomSessionTest, EveryActionKeepsTheWindowConsistent) {
    for (std::uint32_t seed : {1u, 2u, 3u, 20060113u}) {
        const Reached reached = RunSessions(seed, 300, 200);
        if (HasFailure()) return;
        // Each seed computes every kind of result many times, and hears many refusals.
        EXPECT_GT(reached.wattage, 5000) << "seed " << seed;
        EXPECT_GT(reached.temperature, 500) << "seed " << seed;
        EXPECT_GT(reached.capillary, 150) << "seed " << seed;
        EXPECT_GT(reached.messages, 2000) << "seed " << seed;
    }
}

}  // namespace
}  // namespace torvik
