#pragma once
// The audio manager, so far only the wanted music id that the screen manager passes on every
// screen switch. The music sources, the cross-fade and the interface sounds come with the music
// and sound work.
#include "data/KVTSingleton.h"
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
};

}  // namespace Kavetor
