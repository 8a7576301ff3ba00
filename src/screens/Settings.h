#pragma once
// The three player settings, sound effects, music and vibration ("hint"): each switch lives in
// the audio manager and in a stored setting, and both places that change them (the map's
// settings page and the level's gear fan) go through here, so they always agree.

#include <string_view>

namespace engine {
class Scene;
}
namespace core {
class AudioPlayer;
}

namespace screens {

enum class Setting { Sound, Music, Hint };

// The audio manager's switch.
bool IsOn(Setting s);
// Sets the switch and its stored setting ("is_sound", "is_music", "is_hint"); music also
// plays or pauses the scene's music at once.
void SetOn(Setting s, bool on, engine::Scene* scene);
// The stored key of a switch.
std::string_view StoredKey(Setting s);

// The scene's music: the player on its object "Audio", or none.
core::AudioPlayer* MusicSource(engine::Scene* scene);
// Music off stops the scene's music; on leaves it as it is.
void ApplyMusic(engine::Scene* scene);

}  // namespace screens
