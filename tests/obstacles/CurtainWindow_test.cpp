/*
 * Starts small boards whose curtain windows come from level entries, then checks how such a window
 * is read, fed and removed. An entry's text gives a word for what the window takes, a count, a
 * width and a height. The window is found in m_windowList under its key, and Window_Arr holds that
 * key on each covered cell. Collected units count it down to zero, which closes it and sets its
 * cells back to 0. A text that cannot be read leaves neither a window nor blocked cells.
 */
#include "level/CurtainWindow.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "specials/GoalCollection.h"
#include "specials/SpecialsTest.h"

using level::CurtainWindow;
using level::MapData;
using level::ObjElement;

namespace {

// The key travels in the level field. One cell of a window carries the text; its other cells pass
// the key alone.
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

    // Both calls come before the engine runs, while one unit is still wanted: the count must end
    // at 0, not at -1.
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

TEST_F(CurtainTest, AWindowShowsWhatItTakesAndItsSize) {
    struct Case {
        const char* text;
        int targetType;
        const char* lock;
        engine::Vec2 size;
    };
    // Each size follows from the text as 80 * width + 4 by 80 * height + 2, so 3 by 2 cells give
    // 244 by 162. One entry is enough, as the size is read from the text and not from the entries.
    const Case cases[] = {
        {"RED:12:3:2", 0, "element/curtain_lock_red", {244, 162}},
        {"GREEN:4:1:1", 3, "element/curtain_lock_green", {84, 82}},
        {"bottle:5:2:4", 50, "element/curtain_lock_bottle", {164, 322}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MapData level = level::LevelFromPicture("? ? ? ?\n? ? ? ?\n? ? ? ?\n? ? ? ?\n? ? ? ?");
        level.targets = {{1, 9}};
        level.objRubber = {WindowCell(0, 4, 1, c.text)};
        ASSERT_TRUE(Start(level));
        ASSERT_EQ(gc->m_windowList.count(1), 1u);
        CurtainWindow* window = gc->m_windowList[1].Get();
        ASSERT_TRUE(window && window->m_lockObj);
        EXPECT_EQ(window->m_targetType, c.targetType);
        EXPECT_EQ(window->m_lockObj->GetComponent<engine::Image>()->sprite, c.lock);
        EXPECT_EQ(window->node().size, c.size);
    }
}

TEST_F(CurtainTest, AWindowTextWithAnUnknownWordOrAMissingFieldIsRefusedAndItsCellsPlay) {
    for (const char* text : {"PURPLE:3:1:2", "RED:3:1"}) {
        SCOPED_TRACE(text);
        // Without this the second text could pass on log lines the first one left.
        logs.clear();
        MapData level = level::LevelFromPicture("Y B G R\nB G R Y\nG R Y B");
        level.targets = {{2, 9}};
        level.objRubber = {WindowCell(3, 2, 1, text), WindowCell(3, 1, 1)};
        ASSERT_TRUE(Start(level)) << "only the window is refused, not the level";
        EXPECT_EQ(gc->m_windowList.count(1), 0u);
        EXPECT_TRUE(Logged(std::string("text \"") + text + "\" refused"));
        EXPECT_EQ(gc->Window_Arr[3][2], 0) << "no window could ever open the cells";
        EXPECT_EQ(gc->Window_Arr[3][1], 0);
    }
}
