#pragma once
// One step of a level's tutorial: its text, the cells the mask leaves open, the move the
// player must make and the hand animation.

#include <string>
#include <tuple>
#include <vector>

#include "core/RecordJson.h"
#include "engine/Math.h"

namespace core {

enum class GuideDirection : int { Left = 1, Down = 2, Right = 3, Up = 4, Click = 5 };

template <>
struct EnumRange<GuideDirection> {
    static constexpr int min = 1, max = 5;
};

// Cells are whole (column, row) positions on the 9 x 11 board; the level indexes its grids
// with them.
inline constexpr Rule<std::vector<engine::Vec2>> kBoardCells{
    [](const std::vector<engine::Vec2>& cells) {
        for (const auto& c : cells) {
            if (c.x != static_cast<float>(static_cast<int>(c.x)) || c.x < 0 || c.x > 8)
                return false;
            if (c.y != static_cast<float>(static_cast<int>(c.y)) || c.y < 0 || c.y > 10)
                return false;
        }
        return true;
    },
    "cells must be whole columns 0-8 and rows 0-10"};

struct GuideStep {
    std::string guideText;
    std::vector<engine::Vec2> showPoints;  // cells left uncovered by the mask
    std::vector<engine::Vec2> swapPoints;  // the two cells of the move to make
    GuideDirection direction{};            // 0 when the step shows no hand
    bool isShowTap = false;                // a tap anywhere closes the step
    engine::Vec2 kuangPos{};

    static constexpr auto Fields() {
        return std::tuple{Field("guideText", &GuideStep::guideText),
                          Field("showPoints", &GuideStep::showPoints, kBoardCells),
                          Field("swapPoints", &GuideStep::swapPoints, kBoardCells),
                          Field("direction", &GuideStep::direction),
                          Field("isShowTap", &GuideStep::isShowTap),
                          Field("kuangPos", &GuideStep::kuangPos)};
    }
};

}  // namespace core
