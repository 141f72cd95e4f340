#pragma once
// Headless audio. A clip is a named duration from the asset "AudioClips" (a media manifest);
// a source plays it as state only, nothing is heard: volume, pitch, loop, play from the start,
// stop, and whether it is still playing, its play time advancing by the unscaled frame time
// times the pitch in the source's per-frame step. A source that is hidden stops.
//
// The world's AudioLibrary gives the clips by name and plays the interface's one-shot sounds
// (the UI toolkit's sound player): each on a source of its own, under the object
// "InterfaceSound" kept across loads, at the given volume times the library's interface
// volume, removed when the clip has ended. Tests read back what was played.
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/Component.h"

namespace engine {

class World;

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};

class AudioSource : public Component {
 public:
  std::optional<AudioClip> clip;  // none: Play does nothing
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnShow = false;       // plays from the start each time its object is shown
  bool destroyWhenDone = false;  // a one-shot: its object goes when the clip has ended

  void Play();  // from the start
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  int playCount() const { return plays_; }  // times started

  void OnShow() override;
  void OnHide() override;
  void Tick() override;

 private:
  bool playing_ = false;
  float time_ = 0;
  int plays_ = 0;
};

class AudioLibrary {
 public:
  static constexpr const char* kManifest = "AudioClips";
  static constexpr size_t kHistory = 64;  // interface sounds kept for reading back

  explicit AudioLibrary(World& world) : world_(world) {}

  // The clip of that name; nothing (and a warning) when the manifest does not list it. The
  // manifest is read on first use, and again after Reload.
  std::optional<AudioClip> Clip(const std::string& name);
  void Reload() { loaded_ = false; }

  float interfaceVolume = 1;  // scales every interface sound
  // Plays the clip once; returns its source.
  AudioSource* PlayInterfaceSound(const AudioClip& clip, float volume, float pitch);

  struct Played {
    std::string clip;
    float volume;  // after scaling
    float pitch;
  };
  const std::deque<Played>& InterfaceSounds() const { return played_; }  // oldest first

 private:
  World& world_;
  bool loaded_ = false;
  std::unordered_map<std::string, float> lengths_;
  std::deque<Played> played_;
};

}  // namespace engine
