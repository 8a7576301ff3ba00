/*
 * The holder is a function-local static, so Install works whenever it is first called; a reference
 * from Current should not be kept across another Install.
 */
#include "level/ScreenServices.h"

#include <utility>

namespace level {

namespace {

std::shared_ptr<ScreenServices>& Installed() {
    static std::shared_ptr<ScreenServices> installed;
    return installed;
}

}  // namespace

void ScreenServices::Install(std::shared_ptr<ScreenServices> services) {
    Installed() = std::move(services);
}

ScreenServices& ScreenServices::Current() {
    static ScreenServices none;
    return Installed() ? *Installed() : none;
}

}  // namespace level
