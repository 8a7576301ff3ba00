/*
 * Draws one number more than there are pictures: with 4 sprites, 0 to 3 pick a picture and 4 hides
 * the node, and an empty list hides it every time.
 */
#include "level/RandomIceCrack.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Image.h"

namespace level {

void RandomIceCrack::Fields(engine::FieldBinder& b) {
    b("sprites", sprites);
}

void RandomIceCrack::Start() {
    auto& e = engine::Engine::Current();
    const int n = static_cast<int>(sprites.size());
    const int r = e.random.Range(0, n + 1);
    if (r == n) {
        node().SetActive(false);
        return;
    }
    if (auto* img = node().GetComponent<engine::Image>()) {
        img->sprite = sprites[r];
        node().size = e.Sprites().Get(img->sprite).size;
    }
}

}  // namespace level
