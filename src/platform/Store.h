#pragma once
// What the game asks of a store SDK: the purchase of one product, answered once on the main
// thread as confirmed (with the purchase's token), cancelled by the player or failed; and, once
// the game has granted a confirmed purchase, its finish, after which the store forgets it. A
// confirmed purchase that was never finished (the app ended between the payment and the grant)
// stays with the store: Unfinished() lists it at the next start, for the game to grant once and
// finish. An adapter for a real SDK implements it; the desktop build uses StoreStandIn.
//
//   Store::Current().Buy("coins_1000", "$1.99", [](const PurchaseAnswer& a) {
//       if (a.result == PurchaseResult::Confirmed && Grant(a.purchase.productId))
//           Store::Current().FinishPurchase(a.purchase.token);
//   });

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/RecordJson.h"

namespace platform {

enum class PurchaseResult { Confirmed, Cancelled, Failed };

// "confirmed", "cancelled", "failed".
const char* ResultName(PurchaseResult result);

// One paid purchase: what was bought and the store's id of this payment.
struct Purchase {
    std::string productId;
    std::string token;

    static constexpr auto Fields() {
        return std::tuple{core::Field("productId", &Purchase::productId),
                          core::Field("token", &Purchase::token)};
    }
};

struct PurchaseAnswer {
    PurchaseResult result = PurchaseResult::Failed;
    Purchase purchase;  // the token is set only when confirmed
    std::string error;  // why it failed
};

class Store {
public:
    using Done = std::function<void(const PurchaseAnswer&)>;

    virtual ~Store() = default;

    // One purchase at a time: a Buy while another is open fails at once. `priceText` is the
    // price as the game shows it. `done` runs exactly once, never inside this call.
    virtual void Buy(const std::string& productId, const std::string& priceText, Done done) = 0;
    // The goods of that purchase are granted (and saved): it is no longer unfinished.
    virtual void FinishPurchase(const std::string& token) = 0;
    // Confirmed purchases not yet finished, oldest first.
    virtual std::vector<Purchase> Unfinished() = 0;
    // A purchase is waiting for its answer.
    virtual bool Busy() const = 0;

    // The store the game uses: the desktop stand-in until another is set.
    static Store& Current();
    static void Use(std::shared_ptr<Store> store);
    // A new stand-in, reading its file again on first use (tests: the next start).
    static void UseStandIn();
};

}  // namespace platform
