// The configuration tables as JSON text: every table type read and checked from the same
// bytes, as the game reads its resources/Configs files.

#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "core/BoosterConfig.h"
#include "core/EventRules.h"
#include "core/GameConfig.h"
#include "core/GloryRules.h"
#include "core/GuideConfig.h"
#include "core/RecordJson.h"
#include "core/ShopConfigs.h"

namespace {

// Fills `record` from the JSON and returns its address only if the report is clean, otherwise
// null. The pointer refers to the caller's own record, so it lives no longer than that.
template <class R>
const R* ReadTable(const nlohmann::json& j, R& record) {
    core::ReadReport report;
    core::ReadValue(j, record, "", report);
    return report.Clean() ? &record : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    // Text that isn't JSON ends here; any valid JSON value, object or not, goes on to every table.
    if (j.is_discarded()) return 0;
    core::GameConfig game{};
    ReadTable(j, game);
    core::ShopConfigs shop{};
    ReadTable(j, shop);
    core::BoosterConfig boosters{};
    ReadTable(j, boosters);
    core::GuideConfig guide{};
    ReadTable(j, guide);
    core::BookConfigs book{};
    // The event rules run only on a table that read cleanly, and points are added only when the
    // second check finds no fault.
    if (const auto* table = ReadTable(j, book)) {
        core::events::TableFault(*table, 4, false);
        if (!core::events::TableFault(*table, 1, true)) {
            core::BookData progress{};
            core::events::AddPoints(progress, *table, 1000);
        }
    }
    core::glory::SeasonTable season;
    // An empty result from the parser means the table was accepted, and then it must hold exactly
    // kLevels levels.
    if (!core::glory::ParseSeasonTable(j, season) &&
        season.levels.size() != static_cast<size_t>(core::glory::kLevels))
        fuzz::Fail("a season table was taken without its levels");
    return 0;
}
