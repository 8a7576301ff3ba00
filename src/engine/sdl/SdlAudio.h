#pragma once
// Sound through SDL2_mixer: clips by name from "Audios/<name>.wav" (or .ogg) in the resource
// folders, loaded once; a pool of mixer channels, so a burst plays what fits and drops the
// rest; one music track. Without an audio device it behaves as SilentAudio. Vibration has
// no motor on a desktop: it is counted.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class Resources;

class SdlAudio final : public Audio {
public:
    explicit SdlAudio(const Resources& resources);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no device could be opened (then nothing is heard).
    bool HasDevice() const { return open_; }

    int Play(const std::string& clip, float volume = 1, bool loop = false) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    float ClipLength(const std::string& clip) const override;
    void PlayMusic(const std::string& clip, bool loop = true) override;
    void StopMusic() override;
    void SetMusicVolume(float v) override;
    void Vibrate(int milliseconds) override;

    int Vibrations() const { return vibrations_; }

    static constexpr int kChannels = 16;

private:
    Mix_Chunk* Clip(const std::string& name) const;

    const Resources& resources_;
    bool open_ = false;
    SilentAudio silent_;
    mutable std::map<std::string, Mix_Chunk*> clips_;  // null: missing or unreadable
    std::vector<int> channelVoice_;                    // the voice each channel last played
    int nextVoice_ = 1;
    Mix_Music* music_ = nullptr;
    int vibrations_ = 0;
};

}  // namespace engine
