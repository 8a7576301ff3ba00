/*
 * Translates each setting into its switch and stored key in the audio manager, and carries the
 * music setting over to the player in the scene. No value is kept here: IsOn asks the manager each
 * time, and SetOn passes the change on to it.
 */
#include "screens/Settings.h"

#include "core/AudioManager.h"
#include "core/AudioPlayer.h"
#include "engine/Scene.h"

namespace screens {

bool IsOn(Setting s) {
    auto& audio = core::AudioManager::Instance();
    switch (s) {
        case Setting::Sound:
            return audio.soundOn;
        case Setting::Music:
            return audio.musicOn;
        case Setting::Hint:
            return audio.hintOn;
    }
    return true;
}

std::string_view StoredKey(Setting s) {
    switch (s) {
        case Setting::Sound:
            return core::AudioManager::kSoundKey;
        case Setting::Music:
            return core::AudioManager::kMusicKey;
        case Setting::Hint:
            return core::AudioManager::kVibrationKey;
    }
    return {};
}

void SetOn(Setting s, bool on, engine::Scene* scene) {
    auto& audio = core::AudioManager::Instance();
    switch (s) {
        case Setting::Sound:
            audio.SetSoundOn(on);
            break;
        case Setting::Hint:
            audio.SetHintOn(on);
            break;
        case Setting::Music:
            audio.SetMusicOn(on);
            // The manager's switch is already set by now, so a scene that is null or has no player
            // still gets the new value.
            if (core::AudioPlayer* music = MusicSource(scene)) {
                if (on)
                    music->Play();
                else
                    music->Stop();
            }
            break;
    }
}

core::AudioPlayer* MusicSource(engine::Scene* scene) {
    engine::Node* audio = scene ? scene->Find("Audio") : nullptr;
    return audio ? audio->GetComponent<core::AudioPlayer>() : nullptr;
}

void ApplyMusic(engine::Scene* scene) {
    // Only the off case acts, so a screen that calls this on opening does not restart music that
    // is already playing.
    if (IsOn(Setting::Music)) return;
    if (core::AudioPlayer* music = MusicSource(scene)) music->Stop();
}

}  // namespace screens
