#pragma once
// The once-per-install geo-IP lookup that decides whether the attribution SDK may run:
// "exclude_country" is stored as 2 (allowed) or 1 (not) after the first answer.

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/Object.h"

class CountryCheck : public core::Singleton<CountryCheck> {
public:
    // Stored settings: the answer, and the lookup's address (a plain GET answering a JSON
    // object with "countryCode").
    static constexpr const char* kExcludeKey = "exclude_country";
    static constexpr const char* kAddressKey = "geoip_url";

    // Asks the lookup; `done` runs after the answer is stored, or after a failure that stores
    // nothing. Nothing runs once `owner` is gone.
    void Run(const engine::Object* owner, std::function<void()> done);
};
