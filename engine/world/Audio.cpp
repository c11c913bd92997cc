/*
 * Models playback as two flags and a clock: Play starts the clock at zero, Update advances it and
 * ends or wraps the clip, and Pause holds it. Playback calls also append a record carrying the
 * pitch and loop of that moment.
 */
#include "engine/world/Audio.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void AudioSource::Record(AudioPlayRecord::Kind kind, const std::string& clipName, float vol) {
    records.push_back({kind, clipName, vol, pitch, loop});
}

void AudioSource::Play() {
    if (!clip) return;  // nothing to play, as on the device
    Record(AudioPlayRecord::Kind::Play, clip->name, volume);
    playing_ = true;
    paused_ = false;
    time_ = 0;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) return;
    Record(AudioPlayRecord::Kind::PlayOneShot, oneShot->name, volume * volumeScale);
}

void AudioSource::Pause() {
    Record(AudioPlayRecord::Kind::Pause, clip ? clip->name : "", volume);
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    Record(AudioPlayRecord::Kind::UnPause, clip ? clip->name : "", volume);
    paused_ = false;
}

void AudioSource::Stop() {
    Record(AudioPlayRecord::Kind::Stop, clip ? clip->name : "", volume);
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (!isPlaying() || !clip || clip->length <= 0) return;
    // A negative pitch also moves the clock forwards.
    time_ += Time::deltaTime() * std::fabs(pitch);
    if (time_ < clip->length) return;
    if (loop) {
        // Keeps the overshoot: with a length of 2, a time of 2.1 wraps to 0.1 instead of starting
        // again at 0.
        time_ = std::fmod(time_, clip->length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace engine
