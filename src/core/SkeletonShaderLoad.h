#pragma once
// Prepares the skeletal-animation UI graphics of its object's template when it starts: takes
// the bundle "element_prefabs" from the bundle cache and looks for the graphics' default
// material there. The engine's SkeletonAnim draws through the sprite pipeline and has no
// shader to swap, so finding the material is all there is to do; without it nothing happens.

#include "engine/Component.h"

namespace core {

class SkeletonShaderLoad : public engine::Component {
public:
    static constexpr const char* kBundle = "element_prefabs";
    static constexpr const char* kMaterial = "SkeletonGraphicDefault";

    // Whether the material was found when the component started.
    bool MaterialFound() const { return found_; }

protected:
    void Start() override;

private:
    bool found_ = false;
};

}  // namespace core
