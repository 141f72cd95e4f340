#pragma once
// The background music and the interface sounds. Each screen names a music id; the screen
// manager passes it on every switch and the manager cross-fades from the playing track to the
// wanted one (the old one fades out and the new one in, both at fChangeTime volume per
// second). RANDOM plays START, BGM1 .. BGM8 in turn, moving on when a track ends or after
// 240 s of a looping one. Interface sounds play once through the toolkit's sound player,
// scaled by the effect volume. Both volumes are the data manager's shared settings.
#include <array>
#include <optional>

#include "data/KVTSingleton.h"
#include "engine/Audio.h"
#include "shell/eKVTAudioClip.h"
#include "shell/eKVTBGM.h"

namespace Kavetor {

class KVTAudioManager : public KVTSingleton<KVTAudioManager> {
 public:
  static constexpr const char* kTypeName = "Kavetor.KVTAudioManager";
  static constexpr float kTrackTimeOut = 240.0f;  // seconds of a looping track before the next

  std::array<engine::Ref<engine::AudioSource>, kBGMCount> m_audioBGM;      // one per music id; may be empty
  std::array<std::optional<engine::AudioClip>, kAudioClipCount> m_audioClip;  // one per sound; may be empty
  eKVTBGM m_eCurBGM = eKVTBGM::RANDOM;  // the wanted music id
  bool m_bChangeBGM = false;            // a cross-fade is running
  engine::Ref<engine::AudioSource> m_prevBGM;  // fading out
  engine::Ref<engine::AudioSource> m_curBGM;   // playing
  float m_fBGMTimeOut = 0;   // play time since the last cross-fade ended
  float fChangeTime = 0.5f;  // fade rate, volume per second
  float m_fSaveVolum = 0;    // the music volume held while muted
  int iSuffleCount = 0;      // RANDOM's turn, 0 .. 8

  void OnCreate() override;
  void Tick() override;

  void SetVolumeBGM(float fValue);
  void SetVolumeEffect(float fValue);
  // The wanted track; the same id again changes nothing.
  void UpdateBGM(eKVTBGM eCurBGM);
  // Changes to the track (RANDOM: the next in turn). The playing track itself again goes on
  // where it is, or starts over when it has ended.
  void OnShuffleBGM(eKVTBGM eBGM);
  // false mutes the music and holds its volume; true restores it. A second mute keeps the
  // volume held by the first; a restore without a mute changes nothing.
  void SetBGMEnable(bool bEnable);
  bool IsBGMMuted() const { return m_bMuted; }
  // Plays the sound once at `volume` times the effect volume; nothing for None or an empty slot.
  engine::AudioSource* PlayAudioClip(eKVTAudioClip eAudioClip, float volume = 1.0f, float pitch = 1.0f);

 private:
  bool m_bMuted = false;
};

}  // namespace Kavetor
