/*
 * Keeps the one store in use and names purchase results.
 */
#include "platform/Store.h"

#include "platform/StoreStandIn.h"

namespace platform {

namespace {

std::shared_ptr<Store>& Slot() {
    static std::shared_ptr<Store> store;
    return store;
}

}  // namespace

const char* ResultName(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Confirmed:
            return "confirmed";
        case PurchaseResult::Cancelled:
            return "cancelled";
        case PurchaseResult::Failed:
            break;
    }
    return "failed";
}

Store& Store::Current() {
    if (!Slot()) Slot() = std::make_shared<StoreStandIn>();
    return *Slot();
}

void Store::Use(std::shared_ptr<Store> store) {
    Slot() = std::move(store);
}

void Store::UseStandIn() {
    Slot() = std::make_shared<StoreStandIn>();
}

}  // namespace platform
