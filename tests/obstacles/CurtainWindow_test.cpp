#include "level/CurtainWindow.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "specials/GoalCollection.h"
#include "specials/SpecialsTest.h"

using level::CurtainWindow;
using level::MapData;
using level::ObjElement;

namespace {

ObjElement WindowCell(int x, int y, int key, std::string config = {}) {
    ObjElement o;
    o.kind = 1;
    o.level = key;
    o.specified = std::move(config);
    o.x = x;
    o.y = y;
    return o;
}

struct CurtainTest : specials::test::SpecialsTest {};

}  // namespace

TEST_F(CurtainTest, AWindowFromALevelFileOpensOnItsLastUnit) {
    MapData level = level::LevelFromPicture(R"(
        Y B G R
        B G R Y
        G R Y B)");
    level.targets = {{2, 9}};
    // Two reds open the window of key 1 over (3, 2) and (3, 1); its text sits on its top cell.
    level.objRubber = {WindowCell(3, 2, 1, "RED:2:1:2"), WindowCell(3, 1, 1)};
    ASSERT_TRUE(Start(level));
    ASSERT_EQ(gc->m_windowList.count(1), 1u);
    CurtainWindow* window = gc->m_windowList[1].Get();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->m_numText);
    EXPECT_EQ(window->m_numText->text, "2");
    EXPECT_EQ(window->node().size, (engine::Vec2{84, 162}));
    EXPECT_EQ(window->m_bg->size, (engine::Vec2{84, 162})) << "its picture covers both cells";

    specials::CollectTarget(*gc, 0, 0, 1);
    engine.Run(1.5);
    EXPECT_EQ(window->m_num, 1);
    EXPECT_EQ(window->m_numText->text, "1");
    EXPECT_FALSE(window->m_closed) << "one unit short";
    EXPECT_EQ(gc->Window_Arr[3][1], 1);

    specials::CollectTarget(*gc, 1, 0, 1);
    specials::CollectTarget(*gc, 2, 0, 1);
    engine.Run(1.5);
    EXPECT_EQ(window->m_num, 0);
    EXPECT_EQ(window->m_numText->text, "0");
    EXPECT_TRUE(window->m_closed);
    engine.Run(1);
    EXPECT_FALSE(window->node().ActiveSelf()) << "the opened window is gone";
    EXPECT_EQ(gc->Window_Arr[3][2], 0);
    EXPECT_EQ(gc->Window_Arr[3][1], 0);
    EXPECT_EQ(window->m_curNum, 0) << "the third red was not its to take";
}
