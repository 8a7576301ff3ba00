/*
 * Turns the JSON text of a level into a MapData record, or refuses it with a text naming the first
 * fault found. ReadMapData parses the text, ReadRecord copies the fields through FieldReader,
 * which looks at JSON types and the int range, and Checker then goes over the finished record for
 * ranges, sizes, overlaps and reachable goals. Faults travel as strings: the readers fill a shared
 * one and return false, while Checker returns its text, an empty one meaning sound. The checks go
 * from the board size down to single layer entries, and later ones lean on what earlier ones
 * established, so their order matters.
 */
#include "level/LevelFile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <utility>

#include "level/BoardGrid.h"
#include "level/PieceSpawner.h"

namespace level {

namespace {

using json = nlohmann::json;

// Weight cap of one generator entry: the draw list holds 3 x v copies of it.
constexpr int kMaxCreatorWeight = 1000;
constexpr int kMaxTargets = 4;
// The highest goal type accepted. It is the stage marker of wall levels, so lowering this bound
// would refuse those levels.
constexpr int kMaxTargetType = 53;

std::string Str(int v) {
    return std::to_string(v);
}

// A JSON integer that fits an int.
bool AsInt(const json& j, int& out) {
    // Unsigned values are compared in their own type first: one above the range of long long would
    // turn negative in the conversion below and could pass as a small number, 18446744073709551615
    // as -1.
    if (j.is_number_unsigned()) {
        if (j.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) return false;
    } else if (!j.is_number_integer()) {
        // Fractions end here, and so does 3.0, which JSON parsing stores as a floating-point
        // number.
        return false;
    }
    auto v = j.get<long long>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Reads the fields of one JSON object into a record, refusing values of the wrong type.
class FieldReader {
public:
    // Keeps references to the object and to the caller's fault text, so both must outlive the
    // reader. `where` is the prefix of its messages and is empty for the top level of the file.
    FieldReader(const json& obj, std::string where, std::string& fault)
        : obj_(obj), where_(std::move(where)), fault_(fault) {}

    bool Int(const char* key, int& out) {
        auto it = obj_.find(key);
        // An absent key is no fault: `out` keeps the value it had, which is the record's default.
        // Fields that must be present need a test of their own, as ReadRecord does for the two
        // board arrays.
        if (it == obj_.end()) return true;
        if (AsInt(*it, out)) return true;
        return Fail(std::string(key) + " is not an integer");
    }
    bool String(const char* key, std::string& out) {
        auto it = obj_.find(key);
        if (it == obj_.end()) return true;
        if (!it->is_string()) return Fail(std::string(key) + " is not a text");
        out = it->get<std::string>();
        return true;
    }
    // An array whose elements `read` turns into records; `read` gets (element, index).
    template <class T, class Fn>
    bool List(const char* key, std::vector<T>& out, Fn read) {
        auto it = obj_.find(key);
        if (it == obj_.end()) return true;
        if (!it->is_array()) return Fail(std::string(key) + " is not a list");
        // The list replaces what `out` held. If an element fails, the records read before it stay
        // in `out`, so the caller has to drop the whole record, as ReadRecord does.
        out.clear();
        for (size_t i = 0; i < it->size(); ++i) {
            // Value-initialised anew for each element, so a field missing from one entry takes its
            // default and not the value of the entry before.
            T item{};
            // `read` has already written the fault by the time it returns false, so no Fail is
            // called here; calling it would overwrite the more exact message. The position it
            // receives becomes the prefix: a text as the number of the third goal gives
            // "targets[2]: num is not an integer".
            if (!read((*it)[i], std::string(key) + "[" + std::to_string(i) + "]", item))
                return false;
            out.push_back(std::move(item));
        }
        return true;
    }
    // Returns false in every case so that a reader can report and leave in one statement, and so
    // that a chain of reads joined with && stops at its first fault.
    bool Fail(const std::string& what) {
        fault_ = where_.empty() ? what : where_ + ": " + what;
        return false;
    }

private:
    const json& obj_;
    std::string where_;
    std::string& fault_;
};

bool ReadObj(const json& j, const std::string& where, ObjElement& out, std::string& fault) {
    // find() on a JSON value that is no object reports each key as absent, so without this test a
    // stray number in a layer would pass as an entry made of defaults.
    if (!j.is_object()) {
        fault = where + ": not an object";
        return false;
    }
    FieldReader r(j, where, fault);
    return r.Int("kind", out.kind) && r.Int("type", out.type) && r.Int("level", out.level) &&
           r.String("specified", out.specified) && r.Int("x", out.x) && r.Int("y", out.y);
}

bool ReadTarget(const json& j, const std::string& where, Target& out, std::string& fault) {
    if (!j.is_object()) {
        fault = where + ": not an object";
        return false;
    }
    FieldReader r(j, where, fault);
    return r.Int("type", out.type) && r.Int("num", out.num);
}

bool ReadCreator(const json& j, const std::string& where, Creator& out, std::string& fault) {
    if (!j.is_object()) {
        fault = where + ": not an object";
        return false;
    }
    FieldReader r(j, where, fault);
    return r.Int("k", out.k) && r.Int("v", out.v);
}

// Elements of a plain number list have no key of their own, so the position alone names them:
// "boradData[4]: not an integer".
bool ReadIntElement(const json& j, const std::string& where, int& out, std::string& fault) {
    if (AsInt(j, out)) return true;
    fault = where + ": not an integer";
    return false;
}

// The checks below look at one layer entry at a time; `Cells` describes the rectangle of
// cells an object covers, which must lie on the board.
struct Cells {
    int x0, y0, x1, y1;  // inclusive
};

// Works on a reference to the record and changes nothing in it. The rule methods take one entry
// each and return the fault without its position, which Layer puts in front.
class Checker {
public:
    explicit Checker(const MapData& d) : d_(d) {}

    std::string Run() {
        // Width and height come first because the expected array lengths, the on-board test and
        // the loops over cells are all computed from them.
        if (d_.width < 1 || d_.width > kBoardColumns)
            return "width " + Str(d_.width) + " is outside 1 to " + Str(kBoardColumns);
        if (d_.height < 1 || d_.height > kBoardRows)
            return "height " + Str(d_.height) + " is outside 1 to " + Str(kBoardRows);
        if (d_.move < 1) return "move " + Str(d_.move) + " is below 1";
        if (d_.difficulty < 0 || d_.difficulty > 2)
            return "difficulty " + Str(d_.difficulty) + " is outside 0 to 2";
        if (d_.targets.empty() || d_.targets.size() > kMaxTargets)
            return "targets holds " + std::to_string(d_.targets.size()) + " goals, not 1 to " +
                   Str(kMaxTargets);
        for (size_t i = 0; i < d_.targets.size(); ++i) {
            const Target& t = d_.targets[i];
            std::string at = "targets[" + std::to_string(i) + "]: ";
            if (t.type < 1 || t.type > kMaxTargetType)
                return at + "type " + Str(t.type) + " is outside 1 to " + Str(kMaxTargetType);
            if (t.num < 0) return at + "num " + Str(t.num) + " is negative";
        }
        for (size_t i = 0; i < d_.creators.size(); ++i) {
            const Creator& c = d_.creators[i];
            std::string at = "creators[" + std::to_string(i) + "]: ";
            if (c.k < 1) return at + "k " + Str(c.k) + " is below 1";
            if (c.v < 0 || c.v > kMaxCreatorWeight)
                return at + "v " + Str(c.v) + " is outside 0 to " + Str(kMaxCreatorWeight);
        }
        // The length is settled before the codes are read by index, and the codes before any layer
        // rule asks BoardCodeAt whether a cell is in play. A board of 7 x 8 needs 56 codes.
        const size_t cells = static_cast<size_t>(d_.width) * d_.height;
        if (d_.boradData.size() != cells)
            return "boradData holds " + std::to_string(d_.boradData.size()) + " codes, not " +
                   std::to_string(cells);
        for (size_t i = 0; i < cells; ++i) {
            int c = d_.boradData[i];
            if (c > kCellOrdinary || c < kCellClosed)
                return "boradData[" + std::to_string(i) + "]: code " + Str(c) +
                       " is not 0, -1, -2 or -3";
        }
        // Ground codes sit on the corners of the cells, not on the cells, so there is one more in
        // each direction: a board of 7 x 8 needs 8 x 9 = 72.
        const size_t corners = static_cast<size_t>(d_.width + 1) * (d_.height + 1);
        if (d_.groundData.size() != corners)
            return "groundData holds " + std::to_string(d_.groundData.size()) + " codes, not " +
                   std::to_string(corners);
        for (size_t i = 0; i < corners; ++i) {
            int c = d_.groundData[i];
            if (c < 0 || c > 99)
                return "groundData[" + std::to_string(i) + "]: code " + Str(c) +
                       " is outside 0 to 99";
        }
        std::string f;
        // A layer passed with nullptr has just the cells of its entries checked. The layers with a
        // rule must all pass before Blocks runs, since Blocks uses missile directions as array
        // indexes and walks footprints without testing them again.
        if (!(f = Layer("objBoxes", d_.objBoxes, &Checker::Box)).empty()) return f;
        if (!(f = Layer("objObstacles", d_.objObstacles, &Checker::Obstacle)).empty()) return f;
        if (!(f = Layer("objBigObstacles", d_.objBigObstacles, &Checker::BigObstacle)).empty())
            return f;
        if (!(f = Layer("objCage", d_.objCage, &Checker::Cage)).empty()) return f;
        if (!(f = Layer("objPaoPao", d_.objPaoPao, nullptr)).empty()) return f;
        if (!(f = Layer("objFloor", d_.objFloor, nullptr)).empty()) return f;
        if (!(f = Layer("objGrass", d_.objGrass, nullptr)).empty()) return f;
        if (!(f = Layer("objRubber", d_.objRubber, &Checker::Rubber)).empty()) return f;
        if (!(f = Layer("objIce", d_.objIce, nullptr)).empty()) return f;
        if (!(f = Layer("objTp", d_.objTp, nullptr)).empty()) return f;
        if (!(f = Layer("objSetup", d_.objSetup, &Checker::Setup)).empty()) return f;
        if (!(f = Blocks()).empty()) return f;
        return Playable();
    }

private:
    using Rule = std::string (Checker::*)(const ObjElement&) const;

    // The cell test comes before the rule, so each rule may take it that (x, y) itself is on the
    // board and needs to look only at the cells an object reaches beyond it.
    std::string Layer(const char* name, const std::vector<ObjElement>& list, Rule rule) const {
        for (size_t i = 0; i < list.size(); ++i) {
            const ObjElement& o = list[i];
            std::string at = std::string(name) + "[" + std::to_string(i) + "]: ";
            if (!OnBoard(o.x, o.y))
                return at + "cell (" + Str(o.x) + ", " + Str(o.y) + ") is outside the " + Size() +
                       " board";
            if (rule) {
                std::string f = (this->*rule)(o);
                if (!f.empty()) return at + f;
            }
        }
        return {};
    }

    bool OnBoard(int x, int y) const { return x >= 0 && x < d_.width && y >= 0 && y < d_.height; }
    std::string Size() const { return Str(d_.width) + " x " + Str(d_.height); }
    // Testing two opposite corners is enough: the board is a rectangle, so with both on it every
    // cell between them is too. The corners may come in either order.
    std::string Footprint(const Cells& c, const std::string& what) const {
        if (OnBoard(c.x0, c.y0) && OnBoard(c.x1, c.y1)) return {};
        return what + " covers cells (" + Str(c.x0) + ", " + Str(c.y0) + ") to (" + Str(c.x1) +
               ", " + Str(c.y1) + "), off the " + Size() + " board";
    }
    // An empty text is accepted as "not given". A text made of blanks is not empty and is refused,
    // because SpecifiedInt finds no number in it.
    static std::string IntText(const ObjElement& o, const std::string& what) {
        if (o.specified.empty() || SpecifiedInt(o.specified)) return {};
        return what + " \"" + o.specified + "\" is not an integer";
    }

    // Kind 0 is a piece on the board, with type 6 standing for the specials and its level telling
    // which one. Kind 9 is the props bag and reads its text; other kinds have no rule beyond their
    // cell.
    std::string Box(const ObjElement& o) const {
        if (o.kind == 0 && o.type < 6 && (o.type < 1 || o.type > 5))
            return "plain piece type " + Str(o.type) + " is outside 1 to 5";
        if (o.kind == 0 && o.type == 6 && (o.level < 0 || o.level > 4))
            return "special piece level " + Str(o.level) + " is outside 0 to 4";
        if (o.kind == 9) return BagContent(o);
        return {};
    }

    // A props bag holds any special (0), one (1 to 5), or a choice of its digits 1 to 5.
    static std::string BagContent(const ObjElement& o) {
        std::string f = IntText(o, "bag content");
        if (!f.empty() || o.specified.empty()) return f;
        // The dereference relies on the two tests above: the text is neither empty nor unreadable
        // here.
        const int n = *SpecifiedInt(o.specified);
        if (n >= 0 && n <= 5) return {};
        // Numbers 6 to 10 are neither one special nor a choice, so they get an empty list and are
        // refused. 24 is read as the choice of 2 and 4, while 27 fails on its 7.
        const std::vector<int> digits = n > 10 ? DigitList(n) : std::vector<int>{};
        bool ok = !digits.empty();
        for (int d : digits)
            ok = ok && d <= 5;
        if (ok) return {};
        return "bag content " + Str(n) + " names no special piece 1 to 5";
    }

    // Kinds without a branch here need no more than a known number. Rulers (3, 8), cupboards and
    // ice (5, 6) and missiles (7) go on to rules that also look at the board codes.
    std::string Obstacle(const ObjElement& o) const {
        if (o.kind < 0 || o.kind > kLastSmallObstacleKind)
            return "obstacle kind " + Str(o.kind) + " is unknown";
        if (o.kind == 0 && (o.type < 1 || o.type > 6))
            return "box type " + Str(o.type) + " is outside 1 to 6";
        // Boxes and stones have a picture for each level they can have.
        if ((o.kind == 0 || o.kind == 2) && (o.level < 1 || o.level > kMaxObstacleLevel))
            return std::string(o.kind == 0 ? "box" : "stone") + " level " + Str(o.level) +
                   " is outside 1 to " + Str(kMaxObstacleLevel);
        if (o.kind == 14 && (o.level < 1 || o.level > 4))
            return "macaroon track piece " + Str(o.level) + " is outside 1 to 4";
        if (o.kind == 3 || o.kind == 8) return Ruler(o);
        if (o.kind == 5 || o.kind == 6) return Ground(o);
        if (o.kind == 7) return Missile(o);
        return {};
    }

    // A missile has a colour, points one of four ways from its own cell onto a second cell of
    // the board, and waits for a count it can reach (none: it never fires).
    std::string Missile(const ObjElement& o) const {
        if (o.type < 1 || o.type > 5) return "missile colour " + Str(o.type) + " is outside 1 to 5";
        // Must stay ahead of the offset lookup below, which uses level - 1 as an index into arrays
        // of four.
        if (o.level < 1 || o.level > 4)
            return "missile direction " + Str(o.level) + " is outside 1 to 4";
        if (!o.specified.empty()) {
            auto n = SpecifiedInt(o.specified);
            if (!n) return "missile count \"" + o.specified + "\" is not an integer";
            if (*n < 1 || *n > kMaxMissileCount)
                return "missile count " + Str(*n) + " is outside 1 to " + Str(kMaxMissileCount);
        }
        // Directions 1 to 4 are up, down, left and right, with y growing upward. The same table
        // stands in MissileCells; the two must be changed together, or the cell tested here would
        // differ from the one claimed in Blocks.
        static constexpr int kDx[] = {0, 0, -1, 1}, kDy[] = {1, -1, 0, 0};
        const int x = o.x + kDx[o.level - 1], y = o.y + kDy[o.level - 1];
        // Only the second cell needs the board test, as Layer has checked the first. It has to
        // pass before InPlay reads the codes of both cells.
        if (std::string f = Footprint({x, y, x, y}, "missile"); !f.empty()) return f;
        return InPlay(MissileCells(o), "missile");
    }

    // The missile's own cell and the one it points to, as a span.
    static Cells MissileCells(const ObjElement& o) {
        static constexpr int kDx[] = {0, 0, -1, 1}, kDy[] = {1, -1, 0, 0};
        const int x = o.x + kDx[o.level - 1], y = o.y + kDy[o.level - 1];
        return {std::min(o.x, x), std::min(o.y, y), std::max(o.x, x), std::max(o.y, y)};
    }

    // Big obstacles and missiles each own their cells: no block crosses another, and no other
    // obstacle lies under one (the block would hide it and nothing could reach it). Entries
    // of small kinds may share a cell with each other (a box on an ice cell).
    std::string Blocks() const {
        struct Owner {
            std::string who;
            bool alone;
        };
        // Holds the first claimant of each cell. `alone` marks an object that shares its cells
        // with nobody.
        std::map<std::pair<int, int>, Owner> owner;
        auto claim = [&owner](const Cells& c, const std::string& who, bool alone) -> std::string {
            for (int x = c.x0; x <= c.x1; ++x)
                for (int y = c.y0; y <= c.y1; ++y) {
                    // emplace leaves an existing entry as it is, so a later claim sees the first
                    // owner. Two small obstacles on one cell pass since neither is alone; a box
                    // and a missile clash whichever of them comes first in the list.
                    auto [it, fresh] = owner.emplace(std::pair{x, y}, Owner{who, alone});
                    if (!fresh && (alone || it->second.alone))
                        return who + " covers cell (" + Str(x) + ", " + Str(y) + "), which " +
                               it->second.who + " covers already";
                }
            return {};
        };
        // Big obstacles claim first, so when one overlaps an entry of objObstacles the message
        // blames the small entry and names the big one as the owner.
        for (size_t i = 0; i < d_.objBigObstacles.size(); ++i) {
            const ObjElement& o = d_.objBigObstacles[i];
            const auto size = BigObstacleSize(o.kind);
            if (!size) continue;
            // y falls going down, so the top-left cell has the highest y. Kind 11 is 3 wide and 2
            // high: at (2, 5) it covers (2, 4) to (4, 5).
            const Cells c{o.x, o.y - size->second + 1, o.x + size->first - 1, o.y};
            std::string f = claim(c, "objBigObstacles[" + std::to_string(i) + "]", true);
            if (!f.empty()) return f;
        }
        for (size_t i = 0; i < d_.objObstacles.size(); ++i) {
            const ObjElement& o = d_.objObstacles[i];
            const bool missile = o.kind == 7;
            // Entries other than missiles claim the single cell they are written on; for a ruler
            // that is the cell of its entry, not its length.
            std::string f = claim(missile ? MissileCells(o) : Cells{o.x, o.y, o.x, o.y},
                                  "objObstacles[" + std::to_string(i) + "]", missile);
            if (!f.empty()) return f;
        }
        return {};
    }

    // A ruler is made by its head's entry (level 1): a direction, and a length whose cells all
    // lie in play (a head without a length makes a view that covers nothing). Its other
    // entries are the editor's and make nothing.
    std::string Ruler(const ObjElement& o) const {
        // Entries that are no head, and heads without a length, pass before their direction is
        // looked at.
        if (o.level != 1 || o.specified.empty()) return {};
        auto n = SpecifiedInt(o.specified);
        if (!n) return "ruler length \"" + o.specified + "\" is not an integer";
        if (*n < 1) return "ruler length " + Str(*n) + " is below 1";
        auto c = RulerCells(o, *n);
        if (!c) return "ruler direction " + Str(o.type) + " is outside 1 to 4";
        if (std::string f = Footprint(*c, "ruler"); !f.empty()) return f;
        return InPlay(*c, "ruler");
    }

    // A cupboard or ice cell names its group, 1 or more, and lies in play: a broken ground
    // opens its cells for pieces.
    std::string Ground(const ObjElement& o) const {
        const char* what = o.kind == 5 ? "cupboard" : "ice";
        if (o.type < 1) return std::string(what) + " group " + Str(o.type) + " is below 1";
        return InPlay({o.x, o.y, o.x, o.y}, std::string(what) + " group " + Str(o.type));
    }

    // The cells a ruler head's entry covers, or nothing for a direction that makes no ruler.
    static std::optional<Cells> RulerCells(const ObjElement& o, int n) {
        switch (o.type) {
            case 1:
                return Cells{o.x - n + 1, o.y, o.x, o.y};
            case 2:
                return Cells{o.x, o.y, o.x + n - 1, o.y};
            case 3:
                return Cells{o.x, o.y, o.x, o.y + n - 1};
            case 4:
                return Cells{o.x, o.y - n + 1, o.x, o.y};
            default:
                return std::nullopt;
        }
    }

    // Hits never reach a cell outside play, so an obstacle there could never go.
    std::string InPlay(const Cells& c, const std::string& what) const {
        for (int x = c.x0; x <= c.x1; ++x)
            for (int y = c.y0; y <= c.y1; ++y)
                if (const int code = d_.BoardCodeAt(x, y); code < kCellOrdinary)
                    return what + " covers cell (" + Str(x) + ", " + Str(y) +
                           "), outside play (board code " + Str(code) + ")";
        return {};
    }

    std::string BigObstacle(const ObjElement& o) const {
        auto size = BigObstacleSize(o.kind);
        if (!size) return "big obstacle kind " + Str(o.kind) + " is unknown";
        // (x, y) is the top-left cell; the object reaches right and down.
        const Cells c{o.x, o.y - size->second + 1, o.x + size->first - 1, o.y};
        const std::string what = "big obstacle kind " + Str(o.kind);
        if (std::string f = Footprint(c, what); !f.empty()) return f;
        return InPlay(c, what);
    }

    // Kind 0 a cage of one or two hits; kind 1 the direction of a macaroon track piece.
    std::string Cage(const ObjElement& o) const {
        if (o.kind == 0 && (o.level < 1 || o.level > 2))
            return "cage level " + Str(o.level) + " is outside 1 to 2";
        if (o.kind == 1 && (o.level < 1 || o.level > 4))
            return "macaroon direction " + Str(o.level) + " is outside 1 to 4";
        if (o.kind != 0 && o.kind != 1) return "cage kind " + Str(o.kind) + " is unknown";
        return {};
    }

    std::string Rubber(const ObjElement& o) const {
        // Only kind 1 carries a window text, and one without a text is accepted.
        if (o.kind != 1 || o.specified.empty()) return {};
        // A word or a field count the game does not know refuses only that window, when the
        // board is built; an unsound number refuses the file.
        std::string f;
        bool entryOnly = false;
        // The parsed window is dropped, since only the fault matters here. "RED:12:2" has three
        // fields and lets the file through with `entryOnly` set; "RED:12:0:3" has a width of 0 and
        // refuses the file.
        ParseWindowConfig(o.specified, f, &entryOnly);
        return f.empty() || entryOnly ? std::string{} : "window \"" + o.specified + "\": " + f;
    }

    // Setup kinds 4 and 7 read their number as a list of digits: colours (6 a paw, 9 a pig)
    // and special types.
    std::string Setup(const ObjElement& o) const {
        std::string f = IntText(o, "spawn count");
        // The number must be readable for every setup kind, but only kinds 4 and 7 have their
        // digits looked at.
        if (!f.empty() || o.specified.empty() || (o.kind != 4 && o.kind != 7)) return f;
        const int n = *SpecifiedInt(o.specified);
        // A number below 1 stands for no list, which GivesColour reads the same way for kind 4.
        if (n < 1) return {};
        const std::vector<int> digits = DigitList(n);
        // Needs its own test, as the loop below would accept an empty list without looking at
        // anything.
        if (digits.empty()) return "spawn digits " + Str(n) + " name nothing";
        for (int d : digits) {
            const bool ok = o.kind == 4 ? d <= 6 || d == 9 : d <= 5;
            if (!ok)
                return std::string(o.kind == 4 ? "spawn colour " : "spawn special ") + Str(d) +
                       " in " + Str(n) + " is not one the generator makes";
        }
        return {};
    }

    // A sound file may still describe a level that can never end: no cell a piece can stand
    // on, a generator that brings nothing in, or a colour goal nothing on the board can give.
    std::string Playable() const {
        if (std::find(d_.boradData.begin(), d_.boradData.end(), kCellOrdinary) ==
            d_.boradData.end())
            return "the board has no ordinary cell";
        // Weights are the numbers of copies in the draw list, so entries that all weigh 0 leave
        // nothing to draw, just like no entries at all. A single positive weight is enough.
        if (std::none_of(d_.creators.begin(), d_.creators.end(),
                         [](const Creator& c) { return c.v > 0; }))
            return d_.creators.empty() ? "creators are empty" : "creators all weigh 0";
        for (size_t i = 0; i < d_.targets.size(); ++i) {
            const Target& t = d_.targets[i];
            // Only goals for colours 1 to 5 with something to collect are tested; goals of other
            // types are accepted without asking where their pieces come from.
            if (t.type < 1 || t.type > kColourCount || t.num <= 0 || GivesColour(t.type)) continue;
            return "targets[" + std::to_string(i) + "]: the goal of " + Str(t.num) +
                   " pieces of colour " + Str(t.type) +
                   " is unreachable: no creator, setup or placed piece gives that colour";
        }
        return {};
    }

    // Answers whether the colour has any source, not whether the source yields enough: one placed
    // piece of colour 3 satisfies a goal of 20. A new way of making coloured pieces has to be
    // added here, or sound levels that depend on it are refused.
    bool GivesColour(int colour) const {
        for (const Creator& c : d_.creators)
            if (c.k == colour && c.v > 0) return true;
        for (const ObjElement& o : d_.objBoxes)
            if (o.kind == 0 && o.type == colour) return true;
        // Magic boxes throw pieces of colour 5.
        if (colour == kColourCount)
            for (const ObjElement& o : d_.objObstacles)
                if (o.kind == 4) return true;
        // Restricted spawns: a digit list of colours, or colour 5 without one.
        for (const ObjElement& o : d_.objSetup) {
            if (o.kind != 4) continue;
            // A missing text counts as 0 and so falls into the branch for colour 5. With "34" the
            // spawn gives colours 3 and 4 and no longer gives 5.
            const int n = SpecifiedInt(o.specified).value_or(0);
            if (n < 1) {
                if (colour == kColourCount) return true;
                continue;
            }
            const std::vector<int> digits = DigitList(n);
            if (std::find(digits.begin(), digits.end(), colour) != digits.end()) return true;
        }
        return false;
    }

    // Also serves as the number of the last colour, 5, in GivesColour. Adding a colour would
    // therefore change which one magic boxes and spawns without a list are taken to give.
    static constexpr int kColourCount = 5;
    static constexpr int kLastSmallObstacleKind = 14;
    static constexpr int kMaxObstacleLevel = 5;
    static constexpr int kMaxMissileCount = 99;

    // Not a copy, so the record must outlive the checker; CheckMapData uses it within a single
    // expression.
    const MapData& d_;
};

}  // namespace

// The pair is columns first, then rows. Both the footprint rule and the overlap check take their
// sizes from here, so they agree on the cells an object covers.
std::optional<std::pair<int, int>> BigObstacleSize(int kind) {
    switch (kind) {
        case 6:
        case 12:
            return std::pair{3, 3};
        case 11:
            return std::pair{3, 2};
        default:
            // Kind 6 falls in this range too, but its own case above has already answered 3 x 3.
            // Negative kinds and those from 13 up get no size, which the checks report as unknown.
            if (kind >= 0 && kind <= 10) return std::pair{2, 2};
            return std::nullopt;
    }
}

std::string LevelPath(int level) {
    return "maps/map" + std::to_string(level);
}

std::optional<int> SpecifiedInt(std::string_view text) {
    // Allow the blanks a hand-edited file may carry around the number.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // from_chars takes a minus sign but neither a plus nor leading blanks, so these are removed by
    // hand. " +12 " becomes 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Both conditions are needed: from_chars stops at the first character that is no digit and
    // still reports success, so "12a" shows only in `end`, while a number too large for int shows
    // in `ec`.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// `fault` is written on failure and left alone on success, so a caller that judges by the text
// must pass in an empty string.
std::optional<WindowConfig> ParseWindowConfig(std::string_view text, std::string& fault,
                                              bool* entryFault) {
    if (entryFault) *entryFault = false;
    std::vector<std::string_view> fields;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the last field.
    // "RED:12:2:3" is cut at 3, 6, 8 and its end at 10, giving four fields; an empty text gives
    // one empty field.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ':') {
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (fields.size() != 4) {
        fault = "it has " + std::to_string(fields.size()) +
                " fields, not four (WORD:count:width:height)";
        if (entryFault) *entryFault = true;
        return std::nullopt;
    }
    static const std::pair<std::string_view, int> kWords[] = {
        {"RED", 0}, {"YLW", 1}, {"BLUE", 2}, {"GREEN", 3}, {"PINK", 4}, {"bottle", 50}};
    WindowConfig cfg;
    bool known = false;
    for (auto& [word, type] : kWords) {
        // The word must match exactly, in case and without blanks, whereas the number fields may
        // have blanks around them.
        if (fields[0] != word) continue;
        cfg.targetType = type;
        known = true;
    }
    if (!known) {
        fault = "\"" + std::string(fields[0]) +
                "\" is not RED, YLW, BLUE, GREEN, PINK or bottle";
        if (entryFault) *entryFault = true;
        return std::nullopt;
    }
    auto count = SpecifiedInt(fields[1]);
    auto w = SpecifiedInt(fields[2]);
    auto h = SpecifiedInt(fields[3]);
    // Each optional is tested before it is read. From here on `entryFault` stays false, which is
    // how the caller knows that a bad number refuses the whole file.
    if (!count || *count < 0) {
        fault = "count is not a whole number of 0 or more";
    } else if (!w || *w < 1 || *w > kBoardColumns) {
        fault = "width is not a whole number from 1 to " + Str(kBoardColumns);
    } else if (!h || *h < 1 || *h > kBoardRows) {
        fault = "height is not a whole number from 1 to " + Str(kBoardRows);
    } else {
        cfg.count = *count;
        cfg.width = *w;
        cfg.height = *h;
        return cfg;
    }
    return std::nullopt;
}

std::string CheckMapData(const MapData& data) {
    return Checker(data).Run();
}

namespace {

std::optional<MapData> ReadRecord(const json& j, std::string& fault) {
    if (!j.is_object()) {
        fault = "the file is not a JSON object";
        return std::nullopt;
    }
    // Filled field by field and handed out only after every check; on a fault the caller gets no
    // half-read record.
    MapData d;
    FieldReader r(j, "", fault);
    auto ints = [&](const json& e, const std::string& where, int& out) {
        return ReadIntElement(e, where, out, fault);
    };
    auto objs = [&](const json& e, const std::string& where, ObjElement& out) {
        return ReadObj(e, where, out, fault);
    };
    bool ok =
        r.Int("mode", d.mode) && r.Int("width", d.width) && r.Int("height", d.height) &&
        r.Int("move", d.move) && r.Int("difficulty", d.difficulty) &&
        r.List("targets", d.targets,
               [&](const json& e, const std::string& w, Target& out) {
                   return ReadTarget(e, w, out, fault);
               }) &&
        r.List("creators", d.creators, [&](const json& e, const std::string& w, Creator& out) {
            return ReadCreator(e, w, out, fault);
        });
    // List passes over a missing key in silence, so these two are asked for by name; otherwise the
    // fault would come later as a wrong number of codes. The object layers may be left out.
    if (ok && !j.contains("boradData")) ok = r.Fail("boradData is missing");
    if (ok && !j.contains("groundData")) ok = r.Fail("groundData is missing");
    ok = ok && r.List("boradData", d.boradData, ints) && r.List("groundData", d.groundData, ints) &&
         r.List("objBoxes", d.objBoxes, objs) && r.List("objObstacles", d.objObstacles, objs) &&
         r.List("objBigObstacles", d.objBigObstacles, objs) && r.List("objCage", d.objCage, objs) &&
         r.List("objPaoPao", d.objPaoPao, objs) && r.List("objFloor", d.objFloor, objs) &&
         r.List("objGrass", d.objGrass, objs) && r.List("objRubber", d.objRubber, objs) &&
         r.List("objIce", d.objIce, objs) && r.List("objTp", d.objTp, objs) &&
         r.List("objSetup", d.objSetup, objs);
    if (!ok) return std::nullopt;
    // Also clears any text the caller's string held before, so `fault` is empty whenever a record
    // is returned.
    fault = CheckMapData(d);
    if (!fault.empty()) return std::nullopt;
    return d;
}

}  // namespace

std::optional<MapData> ReadMapData(std::string_view text, std::string& fault) {
    // The last argument turns exceptions off: broken text gives a discarded value, which is tested
    // next, instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        fault = "the file is not valid JSON";
        return std::nullopt;
    }
    return ReadRecord(j, fault);
}

void ApplyDifficultyRule(int level, MapData& data) {
    // Levels up to 100 keep the difficulty of their file. Above that 105 becomes 1, 109 becomes 2
    // and 110 keeps its own. ReadMapData does not know the level number and does not apply this,
    // so the caller has to do it after reading and before using the difficulty.
    if (level <= 100) return;
    if (level % 10 == 5) data.difficulty = 1;
    if (level % 10 == 9) data.difficulty = 2;
}

}  // namespace level
