#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "Headless.h"
#include "PlayLevel.h"

using namespace e2e;

namespace {

// The specials on the board after the level's first seconds, by letter.
std::map<char, int> SpecialsAfterStart(const std::string& args) {
    HeadlessRun run = RunHeadless("wait 6\nboard\nstate\nquit\n", "--seed 7 --level 30 " + args);
    EXPECT_EQ(run.exitCode, 0) << args;
    std::map<char, int> n;
    for (const nlohmann::json& a : run.answers) {
        if (!a.contains("rows")) continue;
        for (const std::string& row : Board::From(a).rows)
            for (char c : row)
                if (std::string("-|TLF").find(c) != std::string::npos) ++n[c];
    }
    return n;
}

// The same level and seed with and without bring-ins: the chosen boosters and the streak's
// two boxes (a row rocket and a propeller) stand on the board once it is handed over.
TEST(BringInsE2E, TheChosenBoostersAndTheStreakGiftStandOnTheBoardAfterTheStart) {
    std::map<char, int> without = SpecialsAfterStart("");
    std::map<char, int> with = SpecialsAfterStart("--bring rocket,tnt,lightball --win-streak 1");
    EXPECT_EQ(with['-'] - without['-'], 2);
    EXPECT_EQ(with['T'] - without['T'], 1);
    EXPECT_EQ(with['L'] - without['L'], 1);
    EXPECT_EQ(with['F'] - without['F'], 1);

    HeadlessRun bad = RunHeadless("quit\n", "--bring rocket,hammer");
    EXPECT_EQ(bad.exitCode, 2);
}

}  // namespace
