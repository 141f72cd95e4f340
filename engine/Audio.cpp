/*
 * Advances sound sources as pure state and hands out clips by name. Play needs a clip and resets
 * the time; Tick then adds unscaled frame time up to the clip's length, where the source wraps, or
 * stops and may destroy its object. The library reads its manifest lazily and gives each interface
 * sound its own source, which ends through that same Tick.
 */
#include "engine/Audio.h"

#include <cmath>

#include "engine/MediaManifest.h"
#include "engine/World.h"

namespace engine {

void AudioSource::Play() {
  if (!clip) return;
  playing_ = true;
  time_ = 0;
  ++plays_;
}

void AudioSource::Stop() {
  playing_ = false;
  time_ = 0;
}

void AudioSource::OnShow() {
  if (playOnShow) Play();
}

void AudioSource::OnHide() { Stop(); }

void AudioSource::Tick() {
  if (!playing_ || !clip) return;
  time_ += world().time().unscaledDeltaTime * std::fabs(pitch);
  if (time_ < clip->length) return;
  if (loop) {
    // Keeps the overshoot: at length 2 a time of 4.5 wraps to 0.5. A zero length skips fmod, which
    // would give NaN.
    time_ = clip->length > 0 ? std::fmod(time_, clip->length) : 0;
    return;
  }
  playing_ = false;
  time_ = 0;
  if (destroyWhenDone) world().Destroy(sceneObject());
}

std::optional<AudioClip> AudioLibrary::Clip(const std::string& name) {
  if (!loaded_) {
    lengths_ = ReadDurations(world_.assets(), kManifest);
    loaded_ = true;
  }
  auto it = lengths_.find(name);
  if (it == lengths_.end()) {
    Log::Warning("audio: no clip named " + name);
    return std::nullopt;
  }
  return AudioClip{name, it->second};
}

AudioSource* AudioLibrary::PlayInterfaceSound(const AudioClip& clip, float volume, float pitch) {
  SceneObject* root = world_.FindObject("InterfaceSound");
  if (!root) {
    root = world_.CreateObject("InterfaceSound");
    world_.KeepAcrossLoads(root);
  }
  auto* source = world_.CreateObject(clip.name, root)->AddComponent<AudioSource>();
  source->clip = clip;
  source->volume = volume * interfaceVolume;
  source->pitch = pitch;
  source->destroyWhenDone = true;
  source->Play();
  played_.push_back({clip.name, source->volume, pitch});
  // The 65th sound pushes out the oldest record.
  if (played_.size() > kHistory) played_.pop_front();
  return source;
}

}  // namespace engine
