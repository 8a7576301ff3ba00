#include "level/BoardLegend.h"

#include <string_view>

namespace level {

namespace {
constexpr std::string_view kColours = "RYBGP";   // colours 1 to 5
constexpr std::string_view kSpecials = "-|TLF";  // special types 1 to 5
}  // namespace

char ColourChar(int colour) {
    return colour >= 1 && colour <= 5 ? kColours[colour - 1] : '?';
}

char PieceChar(int kind, int type, int specialType) {
    if (kind == 0) return ColourChar(type);
    if (kind == -1 && specialType >= 1 && specialType <= 5) return kSpecials[specialType - 1];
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
    } else {
        switch (c) {
            case 'k':
                cell.kindPiece = true;
                break;
            case '.':
                cell.leftEmpty = true;
                break;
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
