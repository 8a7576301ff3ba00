// Screen templates as they come from disk: two template files (the input split at its first
// NUL byte, "a" and "b", so that one can nest the other or itself) built under a node with
// the engine's and the UI's components, then destroyed.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "FuzzSupport.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/EngineComponents.h"
#include "engine/FieldBinder.h"
#include "engine/Resources.h"
#include "engine/ui/UiComponents.h"

namespace {

// A component with a field of every kind the binder knows.
struct Probe : engine::Component {
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    engine::Vec2 offset;
    engine::Vec3 target;
    engine::Color tint;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> names;
    nlohmann::json extra;
    engine::NodeRef m_node;
    std::vector<engine::NodeRef> m_nodes;
    void Fields(engine::FieldBinder& b) override {
        b("flag", flag);
        b("count", count);
        b("speed", speed);
        b("title", title);
        b("offset", offset);
        b("target", target);
        b("tint", tint);
        b("ints", ints);
        b("floats", floats);
        b("names", names);
        b("extra", extra);
        b("m_node", m_node);
        b("m_nodes", m_nodes);
    }
};

struct World {
    engine::Engine engine;
    engine::ComponentRegistry registry;
    std::filesystem::path dir;

    World() {
        engine::RegisterEngineComponents(registry);
        engine::RegisterUiComponents(registry);
        registry.Register<Probe>("Probe");
        dir = std::filesystem::temp_directory_path() /
              ("match3-fuzz-template-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine.scenes.Register("Fuzz", [](engine::Scene&) {});
        engine.scenes.Load("Fuzz");
        engine.Frame(0);
    }

    void Write(const char* name, std::string_view text) const {
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    static World world;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\0');
    world.Write("a.json", input.substr(0, cut));
    world.Write("b.json", cut == std::string_view::npos ? std::string_view("{}")
                                                        : input.substr(cut + 1));
    // A fresh reader each time: the cache of parsed templates must not answer the last input.
    engine::Resources resources({world.dir}, world.registry);
    engine::Scene& scene = *world.engine.scenes.Active();
    engine::Node* parent = scene.CreateNode("Canvas");
    resources.Instantiate("a", parent);
    parent->Destroy();
    world.engine.Frame(0);
    return 0;
}
