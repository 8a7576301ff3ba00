#pragma once
// Every event name of the game, with what its argument holds (the std::any passed to
// EventCenter::Dispatch; "none" means an empty one). Use these instead of spelling names.

#include <string_view>

namespace core::events {

// Pop-up queue: PopCondition of the moment (map entry, return from a level, a window closed).
inline constexpr std::string_view ui_pop_event = "ui_pop_event";
// none: the coin total changed; coin bars count up to it.
inline constexpr std::string_view ChangeCoin = "ChangeCoin";
// none: lives or their refill time changed.
inline constexpr std::string_view OnUpdateLife = "OnUpdateLife";
// none: a team-mate's life was claimed.
inline constexpr std::string_view OnUpdateFreeLivesNum = "OnUpdateFreeLivesNum";
// int, number of lives: a heart flies to the lives bar, then the lives are added.
inline constexpr std::string_view FlyLives = "FlyLives";
// RewardConfig: reward icons fly to their counters.
inline constexpr std::string_view OnGetReward = "OnGetReward";
// none: the map's start button plays its animation.
inline constexpr std::string_view StartButtonAction = "StartButtonAction";
// none: season-pass points of a won level arrive.
inline constexpr std::string_view AddProgress = "AddProgress";
// int, page index: the bottom tab of that page is selected.
inline constexpr std::string_view RefreshBtn = "RefreshBtn";
// bool: the red dot of bottom tab 0.
inline constexpr std::string_view RefreshDot = "RefreshDot";
// int, page index: the paged view scrolls to the page.
inline constexpr std::string_view PageToView = "PageToView";
// none: the video-ladder button recounts.
inline constexpr std::string_view UpdataMainVideo = "UpdataMainVideo";
// none: the daily-reward dot is refreshed.
inline constexpr std::string_view UpdataDailyHot = "UpdataDailyHot";
// none: the shop hides its special-offer row.
inline constexpr std::string_view HideSpecial = "HideSpecial";
// none: a purchase result was closed.
inline constexpr std::string_view BuyGoodSuccess = "BuyGoodSuccess";
// int, booster index 0-6 (ItemType minus 1): three of that booster were bought with coins.
inline constexpr std::string_view BuyToolAction = "BuyToolAction";
// engine::Vec3 (x, y, 0), a cell: the armed in-level tool is applied there.
inline constexpr std::string_view BoostClick = "BoostClick";
// none: the tool panel was closed.
inline constexpr std::string_view HidePanel = "HidePanel";
// none: once per counted move; lamps change colour.
inline constexpr std::string_view ChangeColor = "ChangeColor";
// none, posted when the board has settled after a move.
inline constexpr std::string_view ChangeOvenOpenState = "ChangeOvenOpenState";
inline constexpr std::string_view ExtendCactusAction = "ExtendCactusAction";
inline constexpr std::string_view AlienRollback = "AlienRollback";
// none: the season pass's gold track was bought.
inline constexpr std::string_view BuyGloryPass = "BuyGloryPass";
// none: the collection event ended.
inline constexpr std::string_view BookEnd = "BookEnd";
// none: the circle pack's next step unlocks.
inline constexpr std::string_view UnlockNextStep = "UnlockNextStep";
// none: the price-ladder pack was bought; its map button removes itself.
inline constexpr std::string_view buy_grandpa_pack = "buy_grandpa_pack";
// none: the carnival reward level changed.
inline constexpr std::string_view get_carnie_lv = "get_carnie_lv";
// none: the weekly race is over; its map button updates.
inline constexpr std::string_view balloonrace_update_btn = "balloonrace_update_btn";
// none, and int (own rank): the race screen's results.
inline constexpr std::string_view BalloonRaceOver = "BalloonRaceOver";
inline constexpr std::string_view BalloonRaceOwnRank = "BalloonRaceOwnRank";
// int, unread count of the team feed.
inline constexpr std::string_view team_message_tip = "team_message_tip";
// std::string, the team's new logo.
inline constexpr std::string_view ChangeTeamLogo = "ChangeTeamLogo";
// none: the player was kicked out of the team.
inline constexpr std::string_view KickOutEvent = "KickOutEvent";
// std::string, a formatted log line for the debug console.
inline constexpr std::string_view DEBUG_ADD_LOG = "DEBUG_ADD_LOG";

}  // namespace core::events
