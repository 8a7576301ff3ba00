// Reward cells and the difficulty marks: what a granted good and a level's difficulty look like.
#include <gtest/gtest.h>

#include "MapScreensTest.h"
#include "screens/DifficultRewardCtrl.h"
#include "screens/DifficultyBtn.h"
#include "screens/RewardItem.h"

namespace screens::test {
namespace {

using core::ItemType;

// Checks how rewards and level difficulties are drawn, from the computed look up to the sprites
// and texts on real nodes. RewardItem::LookOf turns a type and amount into a look without any
// scene, so its table runs as a plain test; InitStep and InitBox are then tried on a cell built
// from a small template. The difficulty marks are assembled by hand, node by node, and both of
// their components get the same difficulty. DifficultyOf, which maps a stored number to that
// difficulty, is tested last.
struct CellCase {
    ItemType type;
    int num;
    const char* text;
    bool timed;
    float width;  // of the text box, 0: as the template has it
    // Index into the cell's background sprite lists: 1 for coins, 0 for other goods.
    size_t background;
};

TEST(RewardItemLook, CountsAndTimedGoods) {
    // The text box grows by 10 for each digit past three: 999 gets 110, 1000 gets 120, 10000 gets
    // 130. Amounts of zero or less are minutes, shown as minutes below 60 and as whole hours from
    // there, so -90 reads "1h" with the rest dropped. Zero counts as timed, hence "0m" for TNT.
    const CellCase cases[] = {
        {ItemType::Rocket, 3, "x3", false, 110, 0},
        {ItemType::Coin, 999, "x999", false, 110, 1},
        {ItemType::Coin, 1000, "x1000", false, 120, 1},
        {ItemType::Coin, 9999, "x9999", false, 120, 1},
        {ItemType::Coin, 10000, "x10000", false, 130, 1},
        {ItemType::limitLife, -45, "45m", true, 0, 0},
        {ItemType::limitLife, -60, "1h", true, 50, 0},
        {ItemType::limitLife, -90, "1h", true, 50, 0},
        {ItemType::TNT, 0, "0m", true, 0, 0},
    };
    for (const CellCase& c : cases) {
        const RewardItem::Look look = RewardItem::LookOf({c.type, c.num});
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x " + std::to_string(c.num));
        EXPECT_EQ(look.icon, "Reward/tool" + std::to_string(static_cast<int>(c.type)));
        EXPECT_EQ(look.text, c.text);
        EXPECT_EQ(look.timed, c.timed);
        EXPECT_FLOAT_EQ(look.textBox.x, c.width);
        EXPECT_EQ(look.background, c.background);
    }
}

struct RewardCellsTest : MapScreensTest {
    // The component's fields name child nodes, so the names in both parts of the template must
    // match. Each sprite list holds the goods background first and the coin background second. The
    // text box starts 90 wide, a width no coin amount uses, so a later 120 proves that the cell
    // resized it.
    engine::Node* Cell() {
        WriteTemplate(
            "UI/test/Cell",
            {{"components",
              {{{"type", "RewardItem"},
                {"m_iconImage", "icon"},
                {"m_numText", "num"},
                {"m_unlimitObj", "timed"},
                {"m_coinBgSp", {"bg/goods", "bg/coins"}},
                {"m_coinBgSp2", {"bg2/goods", "bg2/coins"}}}}},
             {"children",
              {{{"name", "unlimtBg"}, {"components", {{{"type", "Image"}}}}},
               {{"name", "unlimtBg2"}, {"components", {{{"type", "Image"}}}}},
               {{"name", "icon"}, {"components", {{{"type", "Image"}}}}},
               {{"name", "num"}, {"size", {90, 40}}, {"components", {{{"type", "Text"}}}}},
               {{"name", "timed"}}}}});
        return Instantiate("UI/test/Cell");
    }
    static std::string SpriteOf(engine::Node* n) {
        return n->GetComponent<engine::Image>()->sprite;
    }
};

// One cell is reused for all the rewards, so each call must also undo what the one before it left
// behind.
TEST_F(RewardCellsTest, ACellDrawsCoinsTimedGoodsAndChests) {
    engine::Node* n = Cell();
    ASSERT_NE(n, nullptr);
    auto* cell = n->GetComponent<RewardItem>();
    // Four digits, so the box becomes 120 wide.
    cell->InitStep({ItemType::Coin, 1500});
    EXPECT_EQ(SpriteOf(n->Find("unlimtBg")), "bg/coins");
    EXPECT_EQ(SpriteOf(n->Find("unlimtBg2")), "bg2/coins");
    EXPECT_FALSE(n->Find("timed")->ActiveSelf());
    EXPECT_EQ(n->Find("num")->size.x, 120);

    cell->InitStep({ItemType::limitLife, -120});
    EXPECT_TRUE(n->Find("timed")->ActiveSelf());
    EXPECT_EQ(cell->m_numText->text, "2h");
    // Back from the coin background that the first step set.
    EXPECT_EQ(SpriteOf(n->Find("unlimtBg")), "bg/goods");

    // A chest kind outside the range takes the nearest icon: 9 falls back to box 6 and -2 rises to
    // box 1, while 3 keeps its own.
    for (auto [kind, icon] : {std::pair{3, "Reward/box_3_small"},
                              {9, "Reward/box_6_small"},
                              {-2, "Reward/box_1_small"}}) {
        cell->InitBox(kind);
        EXPECT_EQ(SpriteOf(n->Find("icon")), icon) << kind;
        EXPECT_FALSE(n->Find("unlimtBg")->ActiveSelf());
    }
}

struct DiffCase {
    Difficulty difficulty;
    const char* bg;     // the button's background after
    const char* label;  // its label, "" when hidden
    float lvY;          // the level number's y
    bool badge;         // the bonus badge shown
    // The two bonus texts inside the badge; they stay empty for Normal, where the badge is hidden.
    const char* info;
    const char* coins;
};

TEST_F(RewardCellsTest, DifficultyMarksByTable) {
    const DiffCase cases[] = {
        {Difficulty::Normal, "normal", "", 0, false, "", ""},
        {Difficulty::Hard, "hard", "Hard", 18, true, "x6", "+100"},
        {Difficulty::SuperHard, "super", "Super Hard", 18, true, "x10", "+150"},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.difficulty));
        engine::Node* n = core::GameGlobals::UIRoot->CreateChild("Mark");
        auto* bg = n->AddComponent<engine::Image>();
        // The sprite the button starts with. The list given to the component has only the hard and
        // super ones, so a Normal level must leave this one in place.
        bg->sprite = "normal";
        auto* lv = n->CreateChild("lv")->AddComponent<engine::Text>();
        auto* hard = n->CreateChild("hard")->AddComponent<engine::Text>();
        hard->text = "Hard";
        // Hidden with "Hard" already in it: Hard has only to show the label, while Super Hard must
        // also change its text.
        hard->node().SetActive(false);
        engine::Node* badge = n->CreateChild("badge");
        auto* coins = badge->CreateChild("coins")->AddComponent<engine::Text>();
        auto* info = badge->CreateChild("info")->AddComponent<engine::Text>();

        auto* btn = n->AddComponent<DifficultyBtn>();
        // The fields a template would fill are set by hand, and they must be set before
        // ApplyDifficulty uses them.
        btn->m_diffBg = bg;
        btn->m_diffBgSprites = {"hard", "super"};
        btn->m_lvText = lv;
        btn->m_hardText = hard;
        btn->ApplyDifficulty(c.difficulty);
        auto* reward = n->AddComponent<DifficultRewardCtrl>();
        // Only the two texts are handed over. The badge around them is not, yet it has to be
        // hidden for Normal, so the component must reach it through the node tree.
        reward->m_coinText = coins;
        reward->m_infoText = info;
        reward->ApplyDifficulty(c.difficulty);

        EXPECT_EQ(bg->sprite, c.bg);
        EXPECT_EQ(hard->node().ActiveSelf() ? hard->text : "", c.label);
        EXPECT_FLOAT_EQ(lv->node().localPosition.y, c.lvY);
        EXPECT_EQ(badge->ActiveSelf(), c.badge);
        EXPECT_EQ(info->text, c.info);
        EXPECT_EQ(coins->text, c.coins);
        n->Destroy();
        Frames(1);
    }
}

TEST(DifficultyValue, AnythingButOneOrTwoIsNormal) {
    EXPECT_EQ(DifficultyOf(1), Difficulty::Hard);
    EXPECT_EQ(DifficultyOf(2), Difficulty::SuperHard);
    // Values on both sides of the valid pair, including one just past it, so an unexpected number
    // in level data gives a plain level and not an error.
    for (int v : {0, 3, -1, 1000})
        EXPECT_EQ(DifficultyOf(v), Difficulty::Normal) << v;
}

}  // namespace
}  // namespace screens::test
