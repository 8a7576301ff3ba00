#pragma once
// The player's saved progress, written to "/GameConfig.save". A new one has 1000 coins, 5
// lives, level 1, zeroed boosters and no collection-event record.

#include <optional>
#include <tuple>

#include "core/BookData.h"
#include "core/GameProgress.h"
#include "core/GloryData.h"
#include "core/RecordJson.h"
#include "core/SingleData.h"
#include "core/WalletData.h"

namespace core {

struct SaveData {
    WalletData walletData;
    SingleData singleData;
    GameProgress gameProgress;
    std::optional<BookData> bookData;  // created on first request
    GloryData gloryData;

    static constexpr auto Fields() {
        return std::tuple{
            Field("walletData", &SaveData::walletData), Field("singleData", &SaveData::singleData),
            Field("gameProgress", &SaveData::gameProgress), Field("bookData", &SaveData::bookData),
            Field("gloryData", &SaveData::gloryData)};
    }
};

}  // namespace core
