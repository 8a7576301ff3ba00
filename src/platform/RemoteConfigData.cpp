/*
 * Checks the text that orders the map backgrounds and turns it into picture numbers, falling back
 * to the default order.
 */
#include "platform/RemoteConfigData.h"

#include <algorithm>

#include "core/GameLog.h"

namespace platform {

bool RemoteConfigData::IsBgImageIndexText(const std::string& text) {
    // The upper bound is '1' + 6 = '7', which is excluded: '6' passes while '0' and '7' do not.
    return text.size() == kBgBands && std::all_of(text.begin(), text.end(), [](char c) {
               return c >= '1' && c < '1' + kBgPictures;
           });
}

void RemoteConfigData::ParseBgImageIndexes(const std::string& text) {
    core::GameLog::Log("bg_image_indexs length " + std::to_string(text.size()));
    for (char c : text)
        core::GameLog::Log(std::string(1, c));
    if (!IsBgImageIndexText(text)) {
        core::GameLog::Error("[RemoteConfig] bg_image_indexs: \"" + text + "\" is not " +
                             std::to_string(kBgBands) + " digits 1 to " +
                             std::to_string(kBgPictures) + "; the default order " +
                             kDefaultBgImageIndexText + " is used");
    }
    // A copy, because the caller may pass BgImageIndexText itself, which the next line assigns.
    const std::string sound = IsBgImageIndexText(text) ? text : kDefaultBgImageIndexText;
    BgImageIndexText = sound;
    BgImageIndexes.clear();
    // "312456" becomes 3, 1, 2, 4, 5, 6.
    for (char c : sound)
        BgImageIndexes.push_back(c - '0');
}

}  // namespace platform
