/*
 * Plays named sounds through reusable players and limits how often a name may start. A request
 * passes the stored switch and then the name's guard, takes an idle or new player, and leaves a
 * routine waiting to put that player back. Guard timers and those routines run on the host node,
 * so pool and guards are valid only as long as that node lives.
 */
#include "core/AudioManager.h"

#include <memory>

#include "core/PlatformLink.h"
#include "core/RoutineHost.h"
#include "core/Singleton.h"
#include "engine/Engine.h"

namespace core {

namespace {

std::unique_ptr<AudioManager>& Slot() {
    static std::unique_ptr<AudioManager> slot;
    return slot;
}

bool StoredSwitch(const char* key) {
    return engine::Engine::Current().prefs.GetInt(key, 1) == 1;
}

void StoreSwitch(const char* key, bool on) {
    engine::Engine::Current().prefs.SetInt(key, on ? 1 : 0);
}

}  // namespace

// The first call builds the manager and registers a reset that empties the slot, so a call after
// the reset builds a new one and reads the stored switches again.
AudioManager& AudioManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new AudioManager());
        detail::RegisterSingletonReset([] { Slot().reset(); });
        slot->Init();
    }
    return *slot;
}

AudioManager::~AudioManager() {
    // Its routines hold this manager; they go with the host.
    if (host_.Alive()) host_->Destroy();
}

void AudioManager::Init() {
    idle_.clear();
    clips_.clear();
    guards_.clear();
    Host();
    soundOn = StoredSwitch(kSoundKey);
    musicOn = StoredSwitch(kMusicKey);
    hintOn = StoredSwitch(kVibrationKey);
}

engine::Node* AudioManager::Host() {
    if (!host_.Alive()) {
        // A new engine (tests) took the old host with it, and its players and pending guards.
        idle_.clear();
        // The timers that would lift these guards died with the old host; a name left guarded
        // would never play again.
        guards_.clear();
        engine::Node* node =
            engine::Engine::Current().scenes.Persistent().CreateNode("audioPlayObject");
        node->AddComponent<RoutineHost>();
        host_ = node;
    }
    return host_.Get();
}

void AudioManager::SetSoundOn(bool on) {
    soundOn = on;
    StoreSwitch(kSoundKey, on);
}

void AudioManager::SetMusicOn(bool on) {
    musicOn = on;
    StoreSwitch(kMusicKey, on);
}

void AudioManager::SetHintOn(bool on) {
    hintOn = on;
    StoreSwitch(kVibrationKey, on);
}

// Host() has to come before the lookup, since it may clear guards_ and leave the reference
// dangling. With 0.1 s, a name started at 0 s is refused at 0.05 s and passes again once the timer
// has run.
bool AudioManager::Pass(const std::string& name, double seconds) {
    engine::Node* host = Host();
    bool& guarded = guards_[name];
    if (guarded) return false;
    guarded = true;
    engine::Engine::Current().scheduler.After(host, seconds,
                                              [this, name] { guards_[name] = false; });
    return true;
}

// Misses are cached too, as an empty optional, so a missing file is looked up once.
const std::optional<std::string>& AudioManager::Clip(const std::string& name) {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        std::optional<std::string> clip;
        if (engine::Engine::Current().Resources().Locate("Audios/" + name, {".wav", ".ogg"}))
            clip = name;
        it = clips_.emplace(name, std::move(clip)).first;
    }
    return it->second;
}

// Reuses the player that has been idle longest, dropping destroyed ones on the way.
AudioPlayer* AudioManager::TakePlayer() {
    engine::Node* host = Host();
    while (!idle_.empty()) {
        engine::Ref<AudioPlayer> p = idle_.front();
        idle_.erase(idle_.begin());
        if (p.Alive()) return p.Get();
    }
    return host->AddComponent<AudioPlayer>();
}

engine::Ref<AudioPlayer> AudioManager::PlaySound(const std::string& name, float volume, bool loop) {
    if (!soundOn) return {};
    if (!Pass(name, kSoundGuard)) return {};
    AudioPlayer* player = TakePlayer();
    const auto& clip = Clip(name);
    // A name without a file still takes a player, with an empty clip: Play then starts nothing and
    // the routine below returns the player to the pool.
    player->clip = clip ? *clip : std::string();
    player->loop = loop;
    player->volume = volume > 0 ? volume : 1.f;
    player->Play();
    engine::Engine::Current().scheduler.Start(Host(), ReleaseWhenStopped(player));
    return player;
}

// A looping player comes back only after someone stops it. The player may be destroyed during the
// wait, hence the second Alive check.
engine::Routine AudioManager::ReleaseWhenStopped(engine::Ref<AudioPlayer> player) {
    // A named awaiter: g++ 12 mis-destroys a temporary one whose wait is over at once.
    engine::WaitUntil stopped{[player] { return !player.Alive() || !player->IsPlaying(); }};
    co_await stopped;
    if (player.Alive()) ReleaseSource(player.Get());
}

void AudioManager::ReleaseSource(AudioPlayer* player) {
    if (!player) return;
    if (static_cast<int>(idle_.size()) >= poolLimit) {
        player->Destroy();
        return;
    }
    idle_.push_back(player);
}

// Vibration has its own switch and guard, so it can still happen when the sound is refused.
void AudioManager::PlaySoundAndVibrate(const std::string& name, float volume, bool loop) {
    PlaySound(name, volume, loop);
    Vibrate();
}

void AudioManager::PlayButton() {
    PlaySoundAndVibrate("button");
}

void AudioManager::PlayMatchSound(int combo) {
    // A combo of 3 plays "match_explode3"; 0 and 9 both play "match_explode6".
    int n = combo >= 1 && combo <= 6 ? combo : 6;
    // Above full volume on purpose: the output tops out at full.
    PlaySoundAndVibrate("match_explode" + std::to_string(n), 2.0f);
}

void AudioManager::Vibrate() {
    if (!hintOn) return;
    if (!Pass(kVibrationGuardName, kVibrationGuard)) return;
    PlatformLink::Vibrate(kVibrationMs);
}

}  // namespace core
