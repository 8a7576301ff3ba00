#pragma once
// Sound: named clips ("Audios/" + name under resources/), music, volumes and vibration.
// The window build plays through SDL2_mixer; tests and headless runs use SilentAudio.

#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;

    // Starts a clip; returns a voice id (> 0), or 0 when the clip could not be played.
    virtual int Play(const std::string& clip, float volume = 1, bool loop = false) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Length of a clip in seconds, 0 when unknown.
    virtual float ClipLength(const std::string& clip) const = 0;

    virtual void PlayMusic(const std::string& clip, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float v) = 0;

    // A short vibration; a no-op (counted) on desktops.
    virtual void Vibrate(int milliseconds) = 0;
};

// Plays nothing and remembers what it was asked, for tests and headless runs.
class SilentAudio final : public Audio {
public:
    int Play(const std::string& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    float ClipLength(const std::string&) const override { return 0; }
    void PlayMusic(const std::string& clip, bool loop) override;
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float v) override { musicVolume = v; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

    std::vector<std::string> played;  // clips in the order asked
    std::vector<int> looping;         // voices of looped clips still "playing"
    std::string music;
    float musicVolume = 1;
    std::vector<int> vibrations;

private:
    int nextVoice_ = 1;
};

}  // namespace engine
