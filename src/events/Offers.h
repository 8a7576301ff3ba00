#pragma once
// The timed offers' purchases and grants, over the save, without a scene:
// - the chain offer: a week of steps from "Configs/CiclePackConfigs", free (`needs` 0) or paid
//   (`needs` 1 to 8, the price tiers "crest299" ... "crest4999"), taken one after the other;
// - the price ladder pack: five steps of "Configs/GrandPaConfigs", one purchase a week; a
//   confirmed purchase of another step's id (paid is paid) grants that id's row, logged, and
//   leaves the ladder and the week as they were;
// - the remove-ads offer: the shop's "noads" row, which switches advertising off;
// - the team packs: "starteam", "gloryteam" and "superteam" (rows 0, 1 and 2 of
//   "Configs/TeamPackConfigs"), each also posting a shared gift to the player's team.
//
// Every paid offer goes through the store (platform::Store): its goods are granted only once the
// store confirms, and the purchase is finished once they are. A purchase the game never granted
// (the app ended between the payment and the grant) is granted at the next map entry through
// GrantOffer, like the shop's. A product id that is none of these grants nothing.
//
// A step of the chain is granted together with the move to the next step, in one save written
// at once: a second tap, or a restart before its card has gone, finds the step already taken.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/EventRules.h"
#include "core/RewardConfig.h"

namespace core {
class BaseUI;
}

namespace events::offers {

inline constexpr std::array<const char*, 8> kCrestIds = {
    "crest299", "crest499", "crest599", "crest899", "crest999", "crest1499", "crest1999",
    "crest4999"};
inline constexpr std::array<float, 8> kCrestPrices = {2.99f, 4.99f, 5.99f, 8.99f,
                                                      9.99f, 14.99f, 19.99f, 49.99f};
inline constexpr std::array<const char*, 5> kGrandpaIds = {"grandpa0.99", "grandpa1.99",
                                                           "grandpa2.99", "grandpa4.99",
                                                           "grandpa9.99"};
inline constexpr const char* kNoAds = "noads";
struct TeamPackKind {
    const char* id;
    const char* remark;  // the shared gift's
    int row;
};
inline constexpr std::array<TeamPackKind, 3> kTeamPacks = {
    TeamPackKind{"superteam", "super_pack", 2}, TeamPackKind{"gloryteam", "glory_pack", 1},
    TeamPackKind{"starteam", "star_pack", 0}};

inline constexpr int kChainKeepsCardsFrom = 24;  // taken steps from here on stay as taken cards

// The chain's table, checked: every `needs` a tier from 0 to 8; null, logged, otherwise.
const core::BookConfigs* ChainTable();
// The product of a paid step, empty for a free one (or a tier out of range).
std::string ChainProduct(const core::BookStep& step);
// Grants step `step` of the chain when it is the current one (cicle_pack_index), moves to the
// next, and writes the save at once. False, nothing granted, for any other step.
bool TakeChainStep(int step);

// The ladder row and id of step `index` (0 to 4); null past the ladder.
const core::RewardConfig* LadderRow(int index);

// The price of a product as the store shows it ("$2.99"); empty for an unknown id.
std::string PriceOf(const std::string& id);

// The grant of a confirmed purchase of an offer, by product id: the goods (through the
// reward-received screen for the packs), the offer's state moved on and saved. False, nothing
// granted, for an unknown id or a chain tier that is not the current step's.
bool GrantOffer(const std::string& id);
// The same for a purchase made on the pop-up `from` (null: none, or gone): the remove-ads
// reward screen takes over `from`'s preObj, so the screen under the pop-up comes back when the
// reward screen closes, not while it shows.
bool GrantOffer(const std::string& id, core::BaseUI* from);

// The purchase through the store; `done` runs once with true after a confirmed purchase was
// granted, and with false when it was cancelled, failed or not granted. An unknown id is refused
// before the store is asked ("This pack is not on sale.").
void Buy(const std::string& id, std::function<void(bool granted)> done = {},
         core::BaseUI* from = nullptr);

// The ladder's, remove-ads' and team packs' grants (GrantOffer's parts).
bool GrantLadder(const std::string& id);
bool GrantRemoveAds(core::BaseUI* from = nullptr);
bool GrantTeamPack(const std::string& id);

// Puts the offers' grant behind the shop's unfinished purchases.
void Install();

}  // namespace events::offers
