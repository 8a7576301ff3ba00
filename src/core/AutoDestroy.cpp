/*
 * Reads the delay once, in Start, so changing it later neither moves nor cancels the destruction.
 */
#include "core/AutoDestroy.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"

namespace core {

void AutoDestroy::Fields(engine::FieldBinder& b) {
    b("time", time);
}

void AutoDestroy::Start() {
    if (time > 0)
        engine::Engine::Current().scheduler.After(this, time, [this] { DestroyObject(); });
}

void AutoDestroy::DestroyObject() {
    node().Destroy();
}

}  // namespace core
