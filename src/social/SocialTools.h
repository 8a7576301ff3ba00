#pragma once
// Small helpers the social views share.

#include <functional>
#include <string>

#include "engine/Node.h"

namespace social {

// Stacks a list's rows from its top (the content's children, active ones) and sizes the
// content to hold them, so its scroll view can reach the last.
void StackRows(engine::Node* content, float spacing = 12, float padding = 12);
// A row from its template, at the end of the list; null, logged, when it cannot be made.
engine::Node* AddRow(const std::string& path, engine::Node* content);
// The team logo of that name from the logo pictures, or empty (the view keeps its default):
// a name the backend sends is never used as a path unchecked.
std::string LogoSprite(const std::string& name);
// What the team page (its controller, built apart from these views) lends them: its loading
// overlay, its tip, its team info pop-up and its team bubble. Unset, the views go without
// (no overlay) or fall back to the game's own tip.
struct TeamPageHooks {
    std::function<engine::NodeRef(engine::Node* over)> showLoading;
    std::function<void(const std::string& text)> showTip;
    std::function<void()> openMyTeamInfo;
    std::function<void(engine::Node* row, int teamId, bool up)> showTeamBubble;
    // The feed closed itself: the team is gone (false) or the player was taken out (true).
    std::function<void(bool removed)> teamLeft;
};
inline TeamPageHooks PageHooks;
// Lends the views the team page's services (src/teamscreens).
void InstallPageHooks();

// The team page's tip ("You have to wait ..."), else the game's tip.
void ShowTeamTip(const std::string& text);
// The sparkle of a landing coin or heart ("game_prefabs/CoinCollect") at a world position.
void CollectEffectAt(engine::Vec3 world);
// The team page's loading overlay over `parent`, when it lends one.
engine::NodeRef ShowLoading(engine::Node* parent);

}  // namespace social
