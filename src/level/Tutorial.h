#pragma once
// The level's tutorial on the controller: which step shows after each settled move, the
// three kinds of step (a board step restricts touches to the cells it marks, a goal step
// points at the first goal, a tool step offers a tool for free), their end, and how the
// test mode's auto-play answers a step the way a player would. GameControl's guide methods
// forward here.
//
// A step the player could not end is never shown: a guided swap that the board as it stands
// would refuse, a board step with neither cells nor a closing tap, or a tool step whose button
// can't be pressed (the tool's tutorial is dropped then).

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

namespace level {

class GameControl;
class GuideCtrl;

bool ShowGuide(GameControl& gc);
bool LoadGuideConfig(GameControl& gc);
GuideCtrl* EnsureGuideCtrl(GameControl& gc);
void ShowBoardGuideStep(GameControl& gc);
void ShowGoalGuideStep(GameControl& gc);
void ShowToolGuideStep(GameControl& gc, int tool);
void MarkToolFree(GameControl& gc, int tool);
void HideGuide(GameControl& gc);

// The overlay while a step shows on it, else null.
GuideCtrl* ShownGuide(const GameControl& gc);
// The cells the shown step lets the player touch, x outer.
std::vector<std::pair<int, int>> GuidedCells(const GameControl& gc);
// The shown step's swap (x1, y1, x2, y2): two marked neighbours, no tool armed.
std::optional<std::array<int, 4>> GuidedSwap(const GameControl& gc);
// The tool button a tool step lifted above the mask, or null.
engine::Node* OfferedToolButton(const GameControl& gc);
// The button the tutorial asks the player to press: the tool a step offers, or the shuffle
// button of the dice it armed (no overlay shows then); else null.
engine::Node* GuidedButton(const GameControl& gc);
// What the auto-play does with a shown step that no swap answers: a tap that closes it, a
// press of the offered tool, or the armed tool's tap on the marked cell. True when it did one.
bool AnswerGuideStep(GameControl& gc);

}  // namespace level
