#pragma once
// A random crack on a tile: one of its pictures, or none with the same chance as each.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace level {

class RandomIceCrack : public engine::Component {
public:
    std::vector<std::string> sprites;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace level
