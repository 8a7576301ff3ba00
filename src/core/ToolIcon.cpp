/*
 * Runs a roll as a coroutine on the scheduler. Both ways to start one go through Roll, whose
 * single handle keeps two rolls from driving the same image. Each step shrinks the image to
 * nothing, swaps the sprite while it cannot be seen and grows it back.
 */
#include "core/ToolIcon.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"

namespace core {

namespace {
// Only the first pictures take part in a counted roll.
constexpr size_t kCountedPictures = 3;
}  // namespace

void ToolIcon::Fields(engine::FieldBinder& b) {
    b("image", image);
    b("iconSprs", iconSprs);
    b("rolling", rolling);
}

void ToolIcon::OnEnable() {
    if (rolling) StartRollImage();
}

void ToolIcon::StartRollImage() {
    Roll(RollForever());
}

void ToolIcon::StartRollIndex(int count) {
    Roll(RollTimes(count));
}

void ToolIcon::Roll(engine::Routine routine) {
    roll_.Cancel();
    roll_ = engine::Engine::Current().scheduler.Start(this, std::move(routine));
}

engine::Routine ToolIcon::RollForever() {
    size_t index = 0;
    while (image && !iconSprs.empty()) {
        if (index >= iconSprs.size()) index = 0;
        engine::tween::Scale(&image->node(), 0, 0.1f);
        co_await engine::Wait{0.1};
        // The image may have been destroyed during the wait.
        if (!image) co_return;
        image->sprite = iconSprs[index];
        engine::tween::Scale(&image->node(), 1, 0.1f);
        // Includes the 0.1 s of growing, so a picture stands at full size for about 0.5 s.
        co_await engine::Wait{0.6};
        ++index;
    }
}

// With count 5 and three pictures, i runs from 0 to 4 and the last sprite is 4 % 3 = 1. A count of
// 0 or less changes nothing.
engine::Routine ToolIcon::RollTimes(int count) {
    const size_t pictures = std::min(iconSprs.size(), kCountedPictures);
    for (int i = 0; i < count && image && pictures > 0; ++i) {
        engine::tween::Scale(&image->node(), 0, 0.05f);
        co_await engine::Wait{0.05};
        if (!image) co_return;
        image->sprite = iconSprs[static_cast<size_t>(i) % pictures];
        engine::tween::Scale(&image->node(), 1, 0.05f);
        co_await engine::Wait{0.07};
    }
}

}  // namespace core
