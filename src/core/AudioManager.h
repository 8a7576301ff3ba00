#pragma once
// Sound effects by name ("Audios/<name>" in the resources) from a small pool of players,
// each name started at most once per 0.1 s, and a short vibration as feedback (at most once
// per 0.05 s). Three stored settings switch sound, music and vibration; a missing setting
// counts as on.
//
//   AudioManager::Instance().PlaySoundAndVibrate("button");
//
// The players, and the timed routines that clear the guards and return finished players to
// the pool, live on the host object "audioPlayObject", which survives scene loads.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/AudioPlayer.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace core {

class AudioManager {
public:
    static constexpr const char* kSoundKey = "is_sound";
    static constexpr const char* kMusicKey = "is_music";
    static constexpr const char* kVibrationKey = "is_hint";
    static constexpr double kSoundGuard = 0.1;
    static constexpr double kVibrationGuard = 0.05;
    static constexpr int kVibrationMs = 5;
    // The guard name of vibration.
    static constexpr const char* kVibrationGuardName = "on_hint";

    static AudioManager& Instance();
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // The switches; the scenes read musicOn for their background music.
    bool soundOn = true;
    bool musicOn = true;
    bool hintOn = true;
    // Most idle players kept for reuse.
    int poolLimit = 5;

    // The settings screen's way to turn a switch and store it.
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    void SetHintOn(bool on);

    // Starts the sound; empty when sound is off or the name played less than 0.1 s ago. A
    // volume of 0 or less plays at 1. Keep the player to stop a looping sound; it goes back
    // to the pool once it stops.
    engine::Ref<AudioPlayer> PlaySound(const std::string& name, float volume = 0,
                                       bool loop = false);
    void PlaySoundAndVibrate(const std::string& name, float volume = 0, bool loop = false);
    // "button" with vibration: every button press.
    void PlayButton();
    // "match_explode1" to "match_explode6" by the cascade count (6 for anything else), with
    // vibration.
    void PlayMatchSound(int combo);
    void Vibrate();
    // Back to the pool, or destroyed when the pool is full.
    void ReleaseSource(AudioPlayer* player);

    size_t IdleCount() const { return idle_.size(); }
    engine::Node* Host();

private:
    AudioManager() = default;
    void Init();
    // True, and the name guarded for `seconds`, unless it is guarded now.
    bool Pass(const std::string& name, double seconds);
    const std::optional<std::string>& Clip(const std::string& name);
    AudioPlayer* TakePlayer();
    engine::Routine ReleaseWhenStopped(engine::Ref<AudioPlayer> player);

    std::vector<engine::Ref<AudioPlayer>> idle_;
    std::map<std::string, std::optional<std::string>, std::less<>> clips_;
    std::map<std::string, bool, std::less<>> guards_;
    engine::NodeRef host_;
};

}  // namespace core
