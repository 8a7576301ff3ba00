/*
 * Translates between board state and legend characters in both directions from the same tables, so
 * a letter that is printed and read means the same piece. PieceChar and BoardCodeChar go from
 * state to character, while ReadLegendChar goes back and fills a LegendCell that LevelFromPicture
 * turns into level records. The two directions are not exact inverses: several states can share a
 * letter, and some letters work one way only.
 */
#include "level/BoardLegend.h"

#include <string_view>

namespace level {

namespace {
// A character's position plus one is its value, in both directions, so reordering either string
// changes what existing pictures mean.
constexpr std::string_view kColours = "RYBGP";   // colours 1 to 5
constexpr std::string_view kSpecials = "-|TLF";  // special types 1 to 5

constexpr int kAnyType = -1000;

// Kind pieces by letter: what the board shows (kind, and type where it tells pieces of one
// kind apart) and the level-file entry a picture makes of the letter.
struct KindLetter {
    char c;
    int kind, type;
    bool readable;
    ObjElement entry;
};
// The kind and type matched for printing can differ from those in the entry: '$' prints a piece of
// kind 1, type 17, but is written to the level as kind 0, type 7, level 1.
const KindLetter kKindLetters[] = {
    {'k', 1, 10, true, {1, 0, 1, "", 0, 0}},
    {'$', 1, 17, true, {0, 7, 1, "", 0, 0}},
    {'v', 2, 1, true, {2, 1, 2, "", 0, 0}},
    {'a', 2, 2, false, {}},
    {'e', 2, 3, true, {2, 3, 2, "", 0, 0}},
    {'c', 3, 1, true, {3, 1, 0, "", 0, 0}},
    {'m', 3, 2, true, {3, 2, 0, "", 0, 0}},
    {'u', 4, kAnyType, true, {4, 0, 1, "", 0, 0}},
    {'i', 5, kAnyType, true, {5, 0, 0, "", 0, 0}},
    {'w', 6, kAnyType, true, {6, 0, 0, "", 0, 0}},
    {'j', 7, kAnyType, true, {7, 0, 0, "", 0, 0}},
    {'o', 8, kAnyType, true, {8, 0, 1, "", 0, 0}},
    {'q', 9, kAnyType, true, {9, 0, 0, "", 0, 0}},
    {'n', 10, kAnyType, true, {10, 0, 2, "", 0, 0}},
    {'z', 11, kAnyType, true, {11, 0, 0, "", 0, 0}},
    {'h', 12, kAnyType, true, {12, 0, 0, "", 0, 0}},
};
constexpr char kDuckChar = 'd';
constexpr int kDuckKind = 10001;

}  // namespace

char ColourChar(int colour) {
    return colour >= 1 && colour <= 5 ? kColours[colour - 1] : '?';
}

char PieceChar(int kind, int type, int specialType) {
    // Kind 0 is decided by colour alone, whatever specialType holds. Further down, a kind -1 piece
    // with a special type outside 1 to 5 finds no row and ends as 'k', as does kind 2 with an
    // unlisted type.
    if (kind == 0) return ColourChar(type);
    if (kind == -1 && specialType >= 1 && specialType <= 5) return kSpecials[specialType - 1];
    if (kind == kDuckKind) return kDuckChar;
    for (const KindLetter& k : kKindLetters)
        if (k.kind == kind && (k.type == kAnyType || k.type == type)) return k.c;
    return 'k';
}

char BoardCodeChar(int code) {
    switch (code) {
        case -1:
            return '#';
        case -2:
            return 'S';
        case -3:
            return 'X';
        default:
            return '.';
    }
}

std::optional<LegendCell> ReadLegendChar(char c) {
    LegendCell cell;
    if (auto i = kColours.find(c); i != std::string_view::npos) {
        cell.colour = static_cast<int>(i) + 1;
    } else if (auto j = kSpecials.find(c); j != std::string_view::npos) {
        cell.specialType = static_cast<int>(j) + 1;
    } else if (c == kDuckChar) {
        cell.jellyDuck = true;
    } else {
        for (const KindLetter& k : kKindLetters) {
            // A letter that is only printed, such as 'a', is skipped here, matches no case of the
            // switch and so comes back as nullopt.
            if (k.c != c || !k.readable) continue;
            cell.kindPiece = true;
            cell.entry = k.entry;
            return cell;
        }
        switch (c) {
            case '.':
                cell.leftEmpty = true;
                break;
            // The cell keeps its defaults, so LevelFromPicture adds no entry for it and its board
            // code stays 0.
            case '?':
                break;
            case '#':
                cell.boardCode = -1;
                break;
            case 'S':
                cell.boardCode = -2;
                break;
            case 'X':
                cell.boardCode = -3;
                break;
            default:
                return std::nullopt;
        }
    }
    return cell;
}

}  // namespace level
