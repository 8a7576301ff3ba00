#pragma once
// Claiming a shared purchase gift: once per player, told by the backend (which keeps the
// claims, so a lost profile cannot claim again) and kept in the profile's orderList. What a
// claim gives comes from the backend's answer and is granted and saved at once.

#include "teams/TeamRecords.h"

namespace teams {

// Claimed on this device or, as the backend's list says, on any.
bool GiftClaimed(const MyTeam::OrderInfo& order);
// The profile's mark, saved.
void MarkGiftClaimed(int orderId);
// The claim's coins ("ChangeCoin") and unlimited lives, saved, and the mark.
void GrantGift(const MyTeam::OrderClaim& claim);

}  // namespace teams
