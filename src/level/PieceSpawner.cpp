#include "level/PieceSpawner.h"

#include <optional>
#include <string>

#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "level/CurtainWindow.h"
#include "level/Element.h"
#include "level/GameControl.h"

namespace level {

namespace {

engine::Random& Rng() {
    return engine::Engine::Current().random;
}

// How an item is made.
enum class Make { Plain, Special, Coin, Egg, Kind, Random };

// An item a new piece can be: how it is made, what it counts as on the board (kind, type) at
// what level, and the goal type that caps it (0 none; kWindowShells: the curtain windows).
struct Item {
    Make make;
    int kind, type, level;
    int capGoal;
};
constexpr int kWindowShells = 51;

constexpr Item kCoin{Make::Coin, ElementKind::egg, 17, 1, 0};
constexpr Item kEgg{Make::Egg, ElementKind::egg, 10, 1, 10};
constexpr Item kVase{Make::Kind, ElementKind::vase, 1, 2, 16};
constexpr Item kRingBox{Make::Kind, ElementKind::pearl, 0, 3, 22};
constexpr Item kPig1{Make::Kind, ElementKind::pig, 0, 1, 21};
constexpr Item kPig3{Make::Kind, ElementKind::pig, 0, 3, 21};
constexpr Item kRock{Make::Kind, ElementKind::rock, 0, 2, 28};
constexpr Item kFlowerPot{Make::Kind, ElementKind::flower, 0, 2, 23};
constexpr Item kOvenOpen{Make::Kind, ElementKind::bowtie, 0, 1, 34};
constexpr Item kOvenClosed{Make::Kind, ElementKind::bowtie, 0, 2, 34};
constexpr Item kPropsBag{Make::Kind, ElementKind::bag, 0, 3, 0};
constexpr Item kLantern{Make::Kind, ElementKind::Lantern, 0, 2, 36};
constexpr Item kPizzaBox{Make::Kind, ElementKind::pizzaBox, 0, 4, 43};
constexpr Item kShell{Make::Kind, ElementKind::vase, 3, 2, kWindowShells};
constexpr Item kHoneyBottle{Make::Kind, ElementKind::honeyBottle, 1, 2, 45};

constexpr Item Plain(int colour) {
    return {Make::Plain, ElementKind::nomal, colour, 0, 0};
}
constexpr Item Special(int clearType) {
    return {Make::Special, ElementKind::special, clearType, 0, 0};
}

// Setup kinds that always bring one item. `counted`: the cell's number limits how many.
struct SetupRule {
    int kind;
    Item item;
    bool counted;
};
constexpr SetupRule kSetupRules[] = {
    {1, kCoin, false},       {2, kEgg, true},          {3, kVase, true},      {5, kRingBox, true},
    {6, kPig1, true},        {8, kRock, true},         {9, kFlowerPot, true}, {10, kOvenOpen, true},
    {11, kOvenClosed, true}, {12, kPropsBag, false},   {13, kLantern, true},  {14, kPizzaBox, true},
    {15, kShell, true},      {16, kHoneyBottle, true}, {17, kPig3, true},
};
constexpr int kSetupColours = 4;
constexpr int kSetupSpecials = 7;

// Creator keys that stand for an item; colours 1 to 5 and unknown keys are handled apart.
struct KeyRule {
    int key;
    Item item;
};
constexpr KeyRule kKeyRules[] = {
    {6, kEgg},   {7, kCoin},      {8, kRingBox},  {9, kPig1},   {10, kFlowerPot},   {11, kVase},
    {12, kRock}, {14, kOvenOpen}, {15, kLantern}, {16, kShell}, {17, kHoneyBottle},
};

bool CapAllows(const GameControl& gc, const Item& item) {
    if (item.capGoal == 0) return true;
    const int cap = item.capGoal == kWindowShells ? GetWindowNum(gc, kWindowShells)
                                                  : GetCountByTarget(gc, item.capGoal);
    return GetElementCountByBroad(gc, item.kind, item.type) < cap;
}

// The cell's number allows one more: -1 without limit, 1 or more counting down.
bool TakeOne(int& n) {
    if (n == -1) return true;
    if (n < 1) return false;
    --n;
    return true;
}

int RandomEntry(const std::vector<int>& list) {
    return list[Rng().Range(0, static_cast<int>(list.size()))];
}

// A colour for a piece whose drawn item may not enter; any colour when the level has none.
Item FallbackColour(GameControl& gc) {
    const int colour = GetBoxType2(gc);
    return Plain(colour != 0 ? colour : Rng().Range(1, 6));
}

// Setup kind 4: a colour (or a pig, or an egg) from the cell's digit list, colour 5 without.
Item SetupColour(int n) {
    const std::vector<int> digits = DigitList(n);
    if (digits.empty()) return Plain(5);
    const int d = RandomEntry(digits);
    if (d == 9) return kPig1;
    if (d == 6) return kEgg;
    return Plain(d);
}

// Setup kind 7: a special from the cell's digit list, any but the propeller without. Only
// the digits 1 to 5 name a special; a number with none of them brings no special at all.
std::optional<Item> SetupSpecial(int n) {
    if (n < 1) return Special(Rng().Range(Row_Clear, Fly_Clear));
    std::vector<int> digits;
    for (int d : DigitList(n))
        if (d >= Row_Clear && d <= Fly_Clear) digits.push_back(d);
    if (digits.empty()) return std::nullopt;
    return Special(RandomEntry(digits));
}

// The item of the cell's setup rule, when the rule applies.
std::optional<Item> FromSetup(GameControl& gc, int x, int y) {
    const int s = gc.Setup_Arr[x][y];
    int& n = gc.SetupSpec_Arr[x][y];
    if (s == kSetupColours) return SetupColour(n);
    if (s == kSetupSpecials) return SetupSpecial(n);
    for (const SetupRule& rule : kSetupRules) {
        if (rule.kind != s) continue;
        if (!rule.counted) return rule.item;
        if (!CapAllows(gc, rule.item) || !TakeOne(n)) return std::nullopt;
        if (rule.item.make == Make::Egg)
            core::GameLog::Log("spawn egg at " + std::to_string(x) + "," + std::to_string(y) +
                               ", " + std::to_string(n) + " left");
        return rule.item;
    }
    return std::nullopt;
}

// Chicks and monsters come back while fewer stand on the board than the level placed and
// than the goal still owes.
std::optional<Item> FromChicks(GameControl& gc) {
    if (gc.m_chickOnBoard >= gc.m_chickMax || gc.m_chickOnBoard >= gc.m_chickLeft) return {};
    if (Rng().Range(0, 100) >= 50) return std::nullopt;
    gc.m_chickOnBoard += 1;
    const int type = GetCountByTarget(gc, 31) >= 1 ? 2 : 1;  // a monster, else a chick
    return Item{Make::Kind, ElementKind::bird, type, 1, 0};
}

Item FromKey(GameControl& gc, int a) {
    if (a >= 1 && a <= 5) return Plain(a);
    for (const KeyRule& rule : kKeyRules)
        if (rule.key == a) return CapAllows(gc, rule.item) ? rule.item : FallbackColour(gc);
    if (a == 0) return FallbackColour(gc);
    return {Make::Random, ElementKind::nomal, a, 0, 0};
}

Element* Create(GameControl& gc, int x, int y, const Item& item) {
    switch (item.make) {
        case Make::Plain:
            return gc.CreateElementAt(x, y, item.type);
        case Make::Special:
            return gc.CreateSpecialAt(x, y, static_cast<ClearType>(item.type));
        case Make::Kind:
            return gc.CreateKindAt(x, y, {item.kind, item.type, item.level, "", x, y});
        case Make::Coin:
        case Make::Egg:
        case Make::Random:
            break;
    }
    Element* piece = gc.NewPieceView(x, y);
    if (!piece) return nullptr;
    if (item.make == Make::Coin)
        piece->InitCoin(x, y);
    else if (item.make == Make::Egg)
        piece->InitEgg(x, y);
    else
        piece->InitRandom(x, y, item.type);
    gc.Element_Arr[x][y] = piece;
    return piece;
}

}  // namespace

void SpawnNewElement(GameControl& gc, int x, int y) {
    if (gc.Element_Arr[x][y]) return;
    const int a = GetBoxType(gc);
    std::optional<Item> item;
    if (gc.m_levelWon) item = Plain(Rng().Range(1, 6));
    if (!item) item = FromSetup(gc, x, y);
    if (!item) item = FromChicks(gc);
    if (!item) item = FromKey(gc, a);

    Element* piece = Create(gc, x, y, *item);
    if (!piece) return;
    engine::Node& view = piece->node();
    view.localPosition = gc.GetPoint(x, y + 1);
    view.SetActive(false);
    if (auto* group = view.GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    int& earlier = gc.m_columnSpawnCounts[static_cast<size_t>(x)];
    piece->arrayOfPoint.assign(static_cast<size_t>(earlier), engine::Vec2{});
    piece->arrayOfPoint.push_back({0, -1});
    earlier += 1;
}

int GetBoxType(GameControl& gc) {
    if (gc.m_showList.empty()) gc.FillShowList();
    return gc.m_showList.empty() ? 0 : RandomEntry(gc.m_showList);
}

int GetBoxType2(GameControl& gc) {
    if (gc.m_showList2.empty()) gc.FillShowList2();
    return gc.m_showList2.empty() ? 0 : RandomEntry(gc.m_showList2);
}

int GetElementCountByBroad(const GameControl& gc, int kind, int type) {
    int n = 0;
    for (int x = 0; x < gc.Row_InMap; ++x)
        for (int y = 0; y < gc.Col_InMap; ++y)
            if (const Element* p = gc.Element_Arr[x][y].Get())
                n += p->m_kind == kind && p->m_type == type;
    return n;
}

int GetCountByTarget(const GameControl& gc, int goalType) {
    for (size_t i = 0; i < gc.m_collectTargets.size(); ++i)
        if (gc.m_collectTargets[i].type == goalType)
            return i < gc.m_targetCounts.size() ? gc.m_targetCounts[i] : 0;
    return 0;
}

int GetWindowNum(const GameControl& gc, int goalType) {
    int n = 0;
    for (const auto& [key, window] : gc.m_windowList)
        if (window && window->m_targetType + 1 == goalType) n += window->m_curNum;
    return n;
}

std::vector<int> DigitList(int n) {
    std::vector<int> digits;
    if (n < 1) return digits;
    for (int place : {1000, 100, 10, 1})
        if (int d = n / place % 10; d != 0) digits.push_back(d);
    return digits;
}

}  // namespace level
