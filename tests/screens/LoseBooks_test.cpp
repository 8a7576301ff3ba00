/*
 * Feeds LoseBooks::ShownFor a table of points, streak and drone flag, and checks the two
 * visibility flags and the optional warning text it returns. A streak puts the gift into the text,
 * and the drone flag makes Drones, not Books, the other loss named. Points alone show the book but
 * leave the text unset.
 */
#include "screens/LoseBooks.h"

#include <gtest/gtest.h>

namespace screens::test {
namespace {

TEST(LoseBooks, TheWarningNamesWhatGivingUpLoses) {
    struct Case {
        int points, streak;
        bool drone, book, gift;
        const char* detail;  // null: the panel's own text stays
    } cases[] = {
        {0, 0, false, false, false, nullptr},
        {5, 0, false, true, false, nullptr},
        {5, 0, true, true, false, "<color=#B73E3E>You will lose your</color> Drones!"},
        {0, 2, false, false, true, "<color=#B73E3E>You will lose your</color>\nPim's Gift!"},
        {5, 3, true, true, true,
         "<color=#B73E3E>You will lose your</color>\nPim's Gift <color=#B73E3E>and</color> Drones!"},
        {5, 1, false, true, true,
         "<color=#B73E3E>You will lose your</color>\nPim's Gift <color=#B73E3E>and</color> Books!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, streak " + std::to_string(c.streak));
        const LoseBooks::Shown s = LoseBooks::ShownFor(c.points, c.streak, c.drone);
        EXPECT_EQ(s.book, c.book);
        EXPECT_EQ(s.gift, c.gift);
        EXPECT_EQ(s.detail.has_value(), c.detail != nullptr);
        // Both sides are tested so that a missing text, already reported by the check above, is
        // not dereferenced.
        if (c.detail && s.detail) {
            EXPECT_EQ(*s.detail, c.detail);
        }
    }
}

}  // namespace
}  // namespace screens::test
