#pragma once
// The audio manager, so far only the wanted music id that the screen manager passes on every
// screen switch. The music sources, the cross-fade and the interface sounds come with the music
// and sound work.
#include "data/KVTSingleton.h"
#include "shell/eKVTAudioClip.h"
#include "shell/eKVTBGM.h"

namespace Kavetor {

class KVTAudioManager : public KVTSingleton<KVTAudioManager> {
 public:
  static constexpr const char* kTypeName = "Kavetor.KVTAudioManager";

  eKVTBGM m_eCurBGM = eKVTBGM::RANDOM;  // the wanted music id

  // The wanted track; the same id again changes nothing.
  void UpdateBGM(eKVTBGM eCurBGM) {
    if (eCurBGM == m_eCurBGM) return;
    m_eCurBGM = eCurBGM;
  }

  // A one-shot interface sound; None plays nothing. The sound player is state only: the last
  // clip played and how many were played.
  void PlayAudioClip(eKVTAudioClip eAudioClip, float volume, float pitch) {
    if (eAudioClip == eKVTAudioClip::None) return;
    m_eLastClip = eAudioClip;
    m_fLastVolume = volume;
    m_fLastPitch = pitch;
    ++m_iClipsPlayed;
  }
  eKVTAudioClip m_eLastClip = eKVTAudioClip::None;
  float m_fLastVolume = 0.0f;
  float m_fLastPitch = 0.0f;
  int m_iClipsPlayed = 0;
};

}  // namespace Kavetor
