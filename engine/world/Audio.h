#pragma once
// Stand-ins for sound: a clip is a name and a length; a source records every call so that
// tests can see what was played, how and at what volume. Nothing is heard.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds; 0 = unknown (a non-looping play then lasts until stopped)
};

struct AudioPlayRecord {
    enum class Kind { Play, PlayOneShot, Pause, UnPause, Stop };
    Kind kind;
    std::string clip;
    float volume;  // the source's volume, times the scale for one-shots
    float pitch;
    bool loop;
};

class AudioSource : public Component {
public:
    AudioSource() { SetFrameHooks(true, false, false); }

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float pitch = 1;
    float volume = 1;

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }

    std::vector<AudioPlayRecord> records;

    void OnEnable() override;
    void Update() override;

private:
    void Record(AudioPlayRecord::Kind kind, const std::string& clipName, float vol);
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
};

}  // namespace engine
