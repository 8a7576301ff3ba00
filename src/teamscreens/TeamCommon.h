#pragma once
// What every team screen shares: the loading overlay "team/LoadTeam" over a screen while its
// request is out, the network toast, the team logos and the answer readers.
//
// Logos are named by the backend's `image` text; only the names of the logo table below are
// ever turned into a sprite, so an unknown or empty name from the backend shows the default
// logo and never reaches a path.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "teams/TeamRecords.h"

namespace teamscreens {

inline constexpr const char* kLoadTeam = "team/LoadTeam";
inline constexpr const char* kTeamInfo = "team/TeamInfo";
inline constexpr int kTeamCapacity = 50;
inline constexpr int kRequiredLevelStep = 50;

// The overlay over `parent` (its last child, so it covers the screen and takes its taps).
engine::Node* ShowLoading(engine::Node* parent);
// Removes the overlay when one is shown; the ref is emptied.
void DropLoading(engine::NodeRef& overlay);
// The toast "Network request failed. Please try again later!".
void ToastNetworkFailed();
void Toast(const std::string& text);
// A template under GameGlobals::UIRoot2; null, logged, when it did not open.
engine::Node* OpenOverlay(const std::string& path);
// "button" with vibration.
void PlayButton();
// Blanks (space, tab, line breaks) taken off both ends.
std::string Trim(std::string_view text);
// Characters of UTF-8 text.
int CharCount(std::string_view text);

// Stacks the live rows of a list's content from its top with `spacing` between them and
// fits the content's height to them, so its scroll view reaches the last row.
void StackRows(engine::Node* content, float spacing = 10);

// Team logos in the picker's order. The first five are the founding panel's random choice.
const std::vector<std::string>& LogoNames();
bool IsLogo(std::string_view name);
inline constexpr const char* kDefaultLogo = "teamlogo/teamlogo_default";
// The sprite of a logo name; the default logo for a name the table does not hold.
std::string LogoSprite(std::string_view name);

// The answer's "data" read as a record; nullopt, logged, when the answer or record is
// unreadable or "data" is absent.
template <class R>
std::optional<R> ReadData(const std::string& text, const std::string& what) {
    auto answer = teams::ReadAnswer(text, what);
    if (!answer || answer->data.is_null()) {
        if (answer) teams::LogUnreadable(what, "no data");
        return std::nullopt;
    }
    return teams::ReadRecord<R>(answer->data, what);
}
template <class R>
std::optional<std::vector<R>> ReadDataRows(const std::string& text, const std::string& what) {
    auto answer = teams::ReadAnswer(text, what);
    if (!answer || answer->data.is_null()) {
        if (answer) teams::LogUnreadable(what, "no data");
        return std::nullopt;
    }
    return teams::ReadRows<R>(answer->data, what);
}

// The type arrows' and level arrows' rules, shared by the founding panel and the editor.
// Type index 0 "Open", 1 "Close".
const char* TeamTypeText(int index);
int TeamTypeIndex(std::string_view text);
// The level step the up arrow reaches from `step` at the player's level: step + 1 when
// (step + 1) x 50 is at most the level, else nullopt (the tip says why).
std::optional<int> LevelStepUp(int step, int playerLevel);
std::string LevelTipText(int step);

}  // namespace teamscreens
