/*
 * Turns level-file entries into obstacle views and fills Obstacle_Arr, which maps a cell to the
 * obstacle covering it. Small entries go through PlaceSmall, which picks the set-up by kind;
 * rulers and missiles have functions of their own because they can cover more than the cell they
 * name. Cupboard and ice entries just note a group number in a grid, and PlaceTiles draws them in
 * a second pass once the whole list has been read. Big obstacles come from a table indexed by kind
 * and share one footprint calculation. Helpers pass a null view along, so an entry whose view
 * cannot be made leaves Obstacle_Arr alone.
 */
#include "obstacles/ObstaclePlacement.h"

#include <functional>
#include <optional>
#include <string>

#include "core/GameLog.h"
#include "engine/Engine.h"
#include "level/GameControl.h"
#include "level/LevelFile.h"
#include "level/MacaroonBg.h"
#include "level/MissileObs.h"
#include "obstacles/AlienObs.h"
#include "obstacles/BasketBallObs.h"
#include "obstacles/BookCabinetObs.h"
#include "obstacles/BubbleGunObs.h"
#include "obstacles/CactusObs.h"
#include "obstacles/CarrotPot.h"
#include "obstacles/ChickHouseObs.h"
#include "obstacles/CoffeeMachine.h"
#include "obstacles/CookieBox.h"
#include "obstacles/FireworkObs.h"
#include "obstacles/FlowerBed.h"
#include "obstacles/FlowerFruitObs.h"
#include "obstacles/GrassObs.h"
#include "obstacles/LampObs.h"
#include "obstacles/LittleObstacle.h"
#include "obstacles/MacaroonObs.h"
#include "obstacles/MagicBox.h"
#include "obstacles/PopcornMachine.h"
#include "obstacles/RefrigeratorObs.h"
#include "obstacles/RulerObs.h"
#include "obstacles/SteelRulerObs.h"
#include "obstacles/TileShapes.h"
#include "obstacles/TrunkObs.h"

namespace obstacles {

namespace {

using level::GameControl;
using level::ObjElement;

// Applied on all three axes to cupboard and ice tiles alike.
constexpr float kTileScale = 0.572f;
// Where a ruler's view starts, from its head cell's centre, in the view's own direction.
constexpr float kRulerInset = 38;
constexpr int kInnerCorner = 4;  // the child of an L-shaped tile that fills its inner corner

// Cells from (x0, y0) to (x1, y1), corners included.
struct Cells {
    // x0 must not exceed x1, nor y0 exceed y1: Enter counts upwards and would cover nothing. y
    // grows towards the top of the board, so (x0, y0) is the bottom-left cell.
    int x0, y0, x1, y1;
};

std::string Str(int v) {
    return std::to_string(v);
}

// Testing two opposite corners is enough, because both the block and the board are rectangles.
bool OnBoard(const GameControl& gc, const Cells& c) {
    return gc.OnBoard(c.x0, c.y0) && gc.OnBoard(c.x1, c.y1);
}

// Returns void so that a placing function can log and leave in one statement. The index i is the
// entry's position in its list, so a line starting "objObstacles[3] kind 7 at (2, 9)" points at
// the fourth entry.
void Refuse(const GameControl& gc, const char* layer, size_t i, const ObjElement& o,
            const std::string& why) {
    core::GameLog::Error(std::string(layer) + "[" + std::to_string(i) + "] kind " + Str(o.kind) +
                         " at (" + Str(o.x) + ", " + Str(o.y) + "): " + why + " on the " +
                         Str(gc.Row_InMap) + " x " + Str(gc.Col_InMap) + " board; not placed");
}

std::string Span(const Cells& c) {
    return "cells (" + Str(c.x0) + ", " + Str(c.y0) + ") to (" + Str(c.x1) + ", " + Str(c.y1) + ")";
}

// Writes without a bounds check, so callers test the cells first. A cell that is already taken is
// overwritten: the entry placed last owns it, while the earlier view stays on the board.
void Enter(GameControl& gc, level::Obstacle& o, const Cells& c) {
    for (int x = c.x0; x <= c.x1; ++x)
        for (int y = c.y0; y <= c.y1; ++y)
            gc.Obstacle_Arr[x][y] = &o;
}

// Accepts null so that the result of a failed instantiation can be passed straight through.
engine::Node* Place(GameControl& gc, engine::Node* view, int x, int y) {
    if (view) view->localPosition = gc.GetPoint(x, y);
    return view;
}

// An empty path means that no template is set and gives null, just as a missing root does.
engine::Node* NewTemplateView(GameControl& gc, const std::string& path, engine::Node* root, int x,
                              int y) {
    if (!root || path.empty()) return nullptr;
    return Place(gc, engine::Engine::Current().Resources().Instantiate(path, root), x, y);
}

engine::Node* NewBundleView(GameControl& gc, const std::string& name, engine::Node* root, int x,
                            int y) {
    if (!root) return nullptr;
    return Place(
        gc,
        engine::Engine::Current().Resources().InstantiateFromBundle("element_prefabs", name, root),
        x, y);
}

// Uses the component the template already carries and adds one if there is none. Null stays null,
// so callers need a single check at the end of the chain.
template <class T>
T* ViewOf(engine::Node* view) {
    return view ? view->GetOrAddComponent<T>() : nullptr;
}

// The small-obstacle template on a cell.
LittleObstacle* NewLittle(GameControl& gc, engine::Node* root, int x, int y) {
    return ViewOf<LittleObstacle>(NewTemplateView(gc, gc.m_obstcle, root, x, y));
}

// A view of one cell from the bundle, set up by `init` and entered on its cell.
template <class T>
void PlaceOne(GameControl& gc, const char* name, engine::Node* root, const ObjElement& o,
              const std::function<void(T&)>& init) {
    // The cell is entered after the set-up, and not at all when the view could not be made.
    T* view = ViewOf<T>(NewBundleView(gc, name, root, o.x, o.y));
    if (!view) return;
    init(*view);
    Enter(gc, *view, {o.x, o.y, o.x, o.y});
}

// The cells a ruler of this direction and length covers from its head, or nothing for a
// direction that makes no ruler.
std::optional<Cells> RulerCells(int direction, int x, int y, int n) {
    // The head stays at (x, y) and the ruler grows left for 1, right for 2, up for 3 and down for
    // 4. Directions 1 and 4 subtract so that the smaller coordinate still comes first: direction 1
    // with length 3 at (5, 2) gives (3, 2) to (5, 2). Length 1 gives the head cell alone.
    switch (direction) {
        case 1:
            return Cells{x - n + 1, y, x, y};
        case 2:
            return Cells{x, y, x + n - 1, y};
        case 3:
            return Cells{x, y, x, y + n - 1};
        case 4:
            return Cells{x, y - n + 1, x, y};
        default:
            return std::nullopt;
    }
}

struct RulerTurn {
    float rotation;
    engine::Vec3 offset;
};
// Indexed by direction minus 1. Each offset points against the ruler's growth: direction 2 grows
// to the right, so its view starts 38 units left of the head's centre.
constexpr RulerTurn kRulerTurns[] = {{180, {kRulerInset, 0, 0}},
                                     {0, {-kRulerInset, 0, 0}},
                                     {90, {0, -kRulerInset, 0}},
                                     {-90, {0, kRulerInset, 0}}};

void PlaceRuler(GameControl& gc, size_t i, const ObjElement& o) {
    if (o.level != 1) return;  // only the head cell's entry makes the ruler
    const bool steel = o.kind == 8;
    // Both the table lookup and the unchecked dereferences of RulerCells below rely on this range.
    if (o.type < 1 || o.type > 4) return;
    std::optional<int> n;
    if (!o.specified.empty()) {
        // Length and cells are checked before the view is made, so a refused ruler leaves no view
        // behind.
        n = level::SpecifiedInt(o.specified);
        if (!n || *n < 1)
            return Refuse(gc, "objObstacles", i, o,
                          "ruler length \"" + o.specified + "\" is not a whole number from 1");
        const Cells c = *RulerCells(o.type, o.x, o.y, *n);
        if (!OnBoard(gc, c)) return Refuse(gc, "objObstacles", i, o, "ruler covers " + Span(c));
    }
    engine::Node* view =
        NewBundleView(gc, steel ? "SteelRuler" : "Ruler", gc.m_elementRoot.Get(), o.x, o.y);
    RulerObs* ruler = steel ? ViewOf<SteelRulerObs>(view) : ViewOf<RulerObs>(view);
    if (!ruler) return;
    const RulerTurn& turn = kRulerTurns[o.type - 1];
    // Replaces the plain cell centre that NewBundleView set.
    view->localPosition = gc.GetPoint(o.x, o.y) + turn.offset;
    view->localRotation.z = turn.rotation;
    // The cast holds because a steel entry's component was requested as SteelRulerObs just above.
    auto* steelRuler = steel ? static_cast<SteelRulerObs*>(ruler) : nullptr;
    if (steelRuler && o.type == 4) steelRuler->SetOtherHead();
    if (!n) return;  // a ruler without a length shows but covers nothing
    ruler->SetRulerLenght(o.type, *n, o.x, o.y);
    // Direction 3 makes this call after the length is set and so needs a length; direction 4 makes
    // it beforehand, with or without one.
    if (steelRuler && o.type == 3) steelRuler->SetOtherHead();
    Enter(gc, *ruler, *RulerCells(o.type, o.x, o.y, *n));
}

// The missile's second cell and the turn of its view, by its level (its direction).
struct MissileTurn {
    int dx, dy;
    float rotation;
};
// Indexed by level minus 1. A missile of level 3 at (4, 4) also covers (3, 4), and its view is
// turned by 90.
constexpr MissileTurn kMissileTurns[] = {{0, 1, 0}, {0, -1, 180}, {-1, 0, 90}, {1, 0, -90}};

void PlaceMissile(GameControl& gc, size_t i, const ObjElement& o) {
    core::GameLog::Log("这是电转吗 " + Str(o.level));
    if (o.type < 1 || o.type > 5)
        return Refuse(gc, "objObstacles", i, o, "missile colour " + Str(o.type) + " is not 1 to 5");
    // Any other level leaves turn null: the missile then covers its own cell alone, unrotated, and
    // the second cell falls back to the first so the board check still works.
    const MissileTurn* turn = o.level >= 1 && o.level <= 4 ? &kMissileTurns[o.level - 1] : nullptr;
    const Cells second = turn
                             ? Cells{o.x + turn->dx, o.y + turn->dy, o.x + turn->dx, o.y + turn->dy}
                             : Cells{o.x, o.y, o.x, o.y};
    if (!OnBoard(gc, second))
        return Refuse(gc, "objObstacles", i, o, "missile covers " + Span(second));
    // An absent count and a count of 0 differ: without text SetDirection is not called at all,
    // while "0" calls it with 0. Parsing comes before the view is made, so a bad count places
    // nothing.
    std::optional<int> n;
    if (!o.specified.empty()) {
        n = level::SpecifiedInt(o.specified);
        if (!n || *n < 0)
            return Refuse(gc, "objObstacles", i, o,
                          "missile count \"" + o.specified + "\" is not a whole number from 0");
    }
    engine::Node* view = NewBundleView(gc, "MissileObs", gc.m_elementRoot.Get(), o.x, o.y);
    auto* missile = ViewOf<level::MissileObs>(view);
    if (!missile) return;
    missile->Init(o.x, o.y, o.type);
    if (n) {
        missile->SetDirection(o.level, *n);
        // A missile of colour 5 raises the shared limit by its own count; two of them with counts
        // 3 and 4 add 7.
        if (o.type == 5) gc.m_magicBoxLimit += *n;
    }
    Enter(gc, *missile, {o.x, o.y, o.x, o.y});
    // The list gets one entry per missile, however many cells it covers.
    gc.m_missileList.emplace_back(missile);
    if (!turn) return;
    Enter(gc, *missile, second);
    view->localRotation.z = turn->rotation;
}

// Expects (o.x, o.y) to be on the board, which InitObstacles has checked; the tile grids are
// indexed with it directly.
void PlaceSmall(GameControl& gc, size_t i, const ObjElement& o) {
    engine::Node* pieces = gc.m_elementRoot.Get();
    engine::Node* obstacles = gc.m_obstcaleRoot.Get();
    const Cells cell{o.x, o.y, o.x, o.y};
    // Shared path for the kinds drawn with the small-obstacle template: make, set up, then enter.
    // The root decides which layer the view hangs under.
    auto little = [&](engine::Node* root, const std::function<void(LittleObstacle&)>& init) {
        if (LittleObstacle* view = NewLittle(gc, root, o.x, o.y)) {
            init(*view);
            Enter(gc, *view, cell);
        }
    };
    switch (o.kind) {
        case 0:
            if (o.type < 1 || o.type > 6)
                return Refuse(gc, "objObstacles", i, o,
                              "box type " + Str(o.type) + " is not 1 to 6");
            // Type 1 is the plain box. Types 2 to 6 are colour boxes and shift down by one, so
            // type 4 becomes colour 3.
            return little(pieces, [&](LittleObstacle& b) {
                if (o.type == 1)
                    b.InitBox(o.level);
                else
                    b.InitColorBox(o.type - 1, o.level);
            });
        case 1:
            if (o.type == 2)
                return PlaceOne<CookieBox>(gc, "CookieBox", obstacles, o,
                                           [&](CookieBox& c) { c.InitCookieBox(o.x, o.y); });
            // Every type other than 2 ends up here.
            return little(pieces, [](LittleObstacle& t) { t.InitToaster(); });
        case 2:
            return little(pieces, [&](LittleObstacle& s) { s.InitStone(o.level); });
        case 3:
        case 8:
            return PlaceRuler(gc, i, o);
        case 4:
            return PlaceOne<MagicBox>(gc, "MagicBox", pieces, o,
                                      [&](MagicBox& m) { m.InitMagic(o.x, o.y); });
        case 5:
            // Just the group number is kept. The tile's shape depends on the grid as a whole, so
            // drawing waits for PlaceTiles; a later entry for the same cell replaces the number.
            gc.m_cupGrouds[o.x][o.y] = o.type;
            return;
        case 6:
            gc.m_iceGrouds[o.x][o.y] = o.type;
            return;
        case 7:
            return PlaceMissile(gc, i, o);
        case 9:
            return PlaceOne<CarrotPot>(gc, "CarrotPot", pieces, o,
                                       [&](CarrotPot& c) { c.Init(o.x, o.y); });
        case 10:
            return PlaceOne<FlowerBed>(gc, "FlowerBed", obstacles, o,
                                       [&](FlowerBed& f) { f.Init(o.x, o.y); });
        case 12:
            return PlaceOne<CoffeeMachine>(gc, "CoffeeMachine", obstacles, o,
                                           [&](CoffeeMachine& c) { c.Init(o.x, o.y); });
        case 13:
            return PlaceOne<BubbleGunObs>(gc, "BubbleGun", obstacles, o, [&](BubbleGunObs& b) {
                b.Init(o.x, o.y, o.type, o.level);
            });
        case 14:
            // The track is a second view on the same cell. It is kept in m_macaroonBgs, not in
            // Obstacle_Arr, and the macaroon below is placed even if the track could not be made.
            if (auto* track =
                    ViewOf<level::MacaroonBg>(NewBundleView(gc, "MacaroonBg", pieces, o.x, o.y))) {
                track->Init(o.type, o.level);
                gc.m_macaroonBgs[o.x][o.y] = track;
            }
            return PlaceOne<MacaroonObs>(gc, "MacaroonObs", obstacles, o,
                                         [&](MacaroonObs& m) { m.Init(o.x, o.y); });
        default:
            return;  // 11: popcorn bags appear only during play
    }
}

// Must run after the whole list has been read, since a tile drawn earlier would be shaped without
// the cells still to come. Cells whose group is 0 or less get no tile.
void PlaceTiles(GameControl& gc) {
    for (int x = 0; x < gc.Row_InMap; ++x) {
        for (int y = 0; y < gc.Col_InMap; ++y) {
            if (const int g = gc.m_cupGrouds[x][y]; g > 0) {
                const int code = CupShapeCode(gc, x, y, g);
                engine::Node* tile =
                    NewTemplateView(gc, "matches/cup/cupboard_" + TileCodeDigits(code),
                                    gc.m_elementRoot.Get(), x, y);
                if (tile) {
                    tile->localScale = engine::Vec3::All(kTileScale);
                    // Puts the tile ahead of the views already under m_elementRoot in child order;
                    // as each tile does this, later tiles come before earlier ones.
                    tile->SetAsFirstSibling();
                    gc.m_cupBroad[x][y] = tile;
                    // The corner child is switched off when this holds; a template without that
                    // child is left as it is.
                    if (CupCornerFilled(gc, x, y, g, code))
                        if (engine::Node* corner = tile->Child(kInnerCorner))
                            corner->SetActive(false);
                }
                if (LittleObstacle* cup = NewLittle(gc, gc.m_elementRoot.Get(), x, y)) {
                    cup->InitCup(x, y, g);
                    // Takes the cell over from an obstacle the list put there. If the cell also
                    // has an ice group, the ice entered below takes it over in turn.
                    gc.Obstacle_Arr[x][y] = cup;
                }
            }
            if (const int g = gc.m_iceGrouds[x][y]; g > 0) {
                const int code = IceShapeCode(gc, x, y, g);
                engine::Node* tile =
                    NewTemplateView(gc, "matches/ice/ice_broad_" + TileCodeDigits(code),
                                    gc.m_elementRoot.Get(), x, y);
                if (tile) {
                    tile->localScale = engine::Vec3::All(kTileScale);
                    tile->SetAsFirstSibling();
                    gc.m_iceBroad[x][y] = tile;
                    // Read as four digits these are 0011, 0110, 1001 and 1100: two neighbouring
                    // digits set, counting the last as next to the first. They are written without
                    // leading zeros because 0110 would be an octal literal, 72.
                    const bool corner = code == 11 || code == 110 || code == 1001 || code == 1100;
                    if (IceCornerFilled(gc, x, y, g, code)) {
                        if (engine::Node* piece = tile->Child(kInnerCorner))
                            piece->SetActive(false);
                    } else if (corner) {
                        // A corner tile whose inner corner is not filled moves from first to last
                        // among its siblings, so it follows the other views under m_elementRoot at
                        // that moment.
                        tile->SetAsLastSibling();
                    }
                }
                if (LittleObstacle* ice = NewLittle(gc, gc.m_obstcaleRoot.Get(), x, y)) {
                    ice->InitIcetorpedo(x, y, g);
                    gc.Obstacle_Arr[x][y] = ice;
                }
            }
        }
    }
}

// Sets up a big obstacle's view; null when the view could not be made.
using MakeBig = level::Obstacle* (*)(engine::Node*, GameControl&, const ObjElement&);

// A big obstacle's template, parent and set-up, by kind.
struct BigKind {
    const char* name;
    bool underObstacles;  // m_obstcaleRoot, else m_elementRoot
    // Called even when the view is null, so each function has to cope with that and return null.
    MakeBig make;
};

// The kinds set up from their top-left cell alone.
template <class T>
level::Obstacle* AtAnchor(engine::Node* view, GameControl&, const ObjElement& o) {
    // The null pointer is returned as it is, which tells InitBigObstacles to enter no cells.
    T* t = ViewOf<T>(view);
    if (t) t->Init(o.x, o.y);
    return t;
}

// The position in the list is the kind, so a row must not be moved or removed: the eighth row is
// kind 7. A kind without a view here keeps a row with a null make. The table is built once, on the
// first call.
const std::vector<BigKind>& BigKinds() {
    static const std::vector<BigKind> kinds = {
        {"book_cabinet", false, AtAnchor<BookCabinetObs>},
        {"refrigerator", false,
         [](engine::Node* v, GameControl&, const ObjElement& o) -> level::Obstacle* {
             auto* r = ViewOf<RefrigeratorObs>(v);
             if (r) r->Init(o.x, o.y, o.specified);
             return r;
         }},
        {"caopi", false, AtAnchor<GrassObs>},
        {"trunk", false, AtAnchor<TrunkObs>},
        {"FireworkObs", true, AtAnchor<FireworkObs>},
        {"chick_house", false,
         [](engine::Node* v, GameControl& gc, const ObjElement& o) -> level::Obstacle* {
             auto* c = ViewOf<ChickHouseObs>(v);
             if (!c) return nullptr;
             c->Init(o.x, o.y);
             // Each house placed takes three off the count; a house whose view failed takes none.
             gc.m_chickLeft -= 3;
             return c;
         }},
        {"LampObs", false,
         [](engine::Node* v, GameControl&, const ObjElement& o) -> level::Obstacle* {
             auto* l = ViewOf<LampObs>(v);
             if (!l) return nullptr;
             // No text quietly means 1234, while text that is not a valid cycle is logged before
             // it falls back to the same.
             std::string cycle = o.specified.empty() ? "1234" : o.specified;
             if (!LampObs::IsCycleText(cycle)) {
                 core::GameLog::Warning("lamp at (" + Str(o.x) + ", " + Str(o.y) +
                                        "): colour cycle \"" + cycle +
                                        "\" is not digits 1 to 5; it cycles 1234");
                 cycle = "1234";
             }
             // An out-of-range starting colour is replaced by the first of the cycle, so type 0
             // with cycle "312" starts at 3. The cycle is settled first, so its first character is
             // a digit from 1 to 5.
             int colour = o.type;
             if (colour < 1 || colour > 5) {
                 colour = cycle[0] - '0';
                 core::GameLog::Warning("lamp at (" + Str(o.x) + ", " + Str(o.y) +
                                        "): starting colour " + Str(o.type) +
                                        " is outside 1 to 5; it starts at " + Str(colour));
             }
             l->SetSpecified(cycle);
             l->Init(o.x, o.y, colour);
             return l;
         }},
        {"basketball", true, AtAnchor<BasketBallObs>},
        {"PopcornMachine", true, AtAnchor<PopcornMachine>},
        {"CactusObs", true, AtAnchor<CactusObs>},
        // 10, the jelly duck, is a piece: the pieces' board build places it.
        {nullptr, false, nullptr},
        {"AlienObs", true,
         [](engine::Node* v, GameControl&, const ObjElement& o) -> level::Obstacle* {
             auto* a = ViewOf<AlienObs>(v);
             if (a) a->Init(o.x, o.y, o.type);
             return a;
         }},
        {"FlowerFruit", false, AtAnchor<FlowerFruitObs>},
    };
    return kinds;
}

}  // namespace

void InitObstacles(GameControl& gc, const std::vector<ObjElement>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        const ObjElement& o = list[i];
        // One bad entry is skipped and the rest of the list still gets placed.
        if (!gc.OnBoard(o.x, o.y)) {
            Refuse(gc, "objObstacles", i, o, "the cell is off the board");
            continue;
        }
        PlaceSmall(gc, i, o);
    }
    PlaceTiles(gc);
}

void InitBigObstacles(GameControl& gc, const std::vector<ObjElement>& list) {
    const auto& kinds = BigKinds();
    for (size_t i = 0; i < list.size(); ++i) {
        const ObjElement& o = list[i];
        // The range test comes before the lookup in the table. Unknown kinds and rows without a
        // make function are skipped without a log line.
        if (o.kind < 0 || static_cast<size_t>(o.kind) >= kinds.size() || !kinds[o.kind].make)
            continue;
        const auto size = level::BigObstacleSize(o.kind);
        if (!size) continue;
        // The width runs right from the anchor and the height runs down from it. A block 3 wide
        // and 2 high at (3, 5) covers (3, 4) to (5, 5).
        const Cells c{o.x, o.y - size->second + 1, o.x + size->first - 1, o.y};
        if (!OnBoard(gc, c)) {
            Refuse(gc, "objBigObstacles", i, o, "the obstacle covers " + Span(c));
            continue;
        }
        const BigKind& kind = kinds[static_cast<size_t>(o.kind)];
        engine::Node* root = kind.underObstacles ? gc.m_obstcaleRoot.Get() : gc.m_elementRoot.Get();
        if (level::Obstacle* view = kind.make(NewBundleView(gc, kind.name, root, o.x, o.y), gc, o))
            Enter(gc, *view, c);
    }
}

// Cupboard and ice share one shape rule and differ in the grid they hand to it, so a tile is
// shaped by cells of its own sort.
int CupShapeCode(const GameControl& gc, int x, int y, int group) {
    return TileShapeCode(gc.m_cupGrouds, x, y, group);
}
int IceShapeCode(const GameControl& gc, int x, int y, int group) {
    return TileShapeCode(gc.m_iceGrouds, x, y, group);
}
bool CupCornerFilled(const GameControl& gc, int x, int y, int group, int code) {
    return TileCornerFilled(gc.m_cupGrouds, x, y, group, code);
}
bool IceCornerFilled(const GameControl& gc, int x, int y, int group, int code) {
    return TileCornerFilled(gc.m_iceGrouds, x, y, group, code);
}

}  // namespace obstacles
