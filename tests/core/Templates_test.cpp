// Every template of the screen framework builds and binds.
#include <gtest/gtest.h>

#include "ScreenTest.h"
#include "core/BaseUI.h"

namespace core::test {
namespace {

struct TemplatesTest : ScreenTest {};

TEST_F(TemplatesTest, EveryScreenTemplateOpensWithoutAnError) {
    // The demo screen's own component is the app's; it is not needed here.
    const char* paths[] = {"UI/layer/LoadingLayer",    "guide/GuidePanel",
                           "guide/ShowText",           "guide/VideoLoad",
                           "UI/widgets/CoinBar",       "UI/widgets/MessageBox",
                           "UI/common/ExampleScreen"};
    // The shop, the daily reward, the welcome gift and the rating are the screens' own now
    // (tests/screens/Templates_test.cpp); the collection event's and the apple chests' screens
    // the events' (tests/events), as are the season pass's, the race's and the offers'; the
    // team screens' are theirs (tests/teamscreens).
    for (const char* path : paths) {
        engine::Node* n = Instantiate(path);
        ASSERT_NE(n, nullptr) << path;
        Frames(2);
        if (auto* screen = n->GetComponent<BaseUI>()) {
            EXPECT_TRUE(screen->bg) << path << ": a screen needs its panel";
            EXPECT_FALSE(screen->m_closeBtns.empty()) << path << ": and a way to close";
        }
        n->Destroy();
        Frames(1);
    }
    EXPECT_EQ(ErrorsLogged(), 0);
}

}  // namespace
}  // namespace core::test
