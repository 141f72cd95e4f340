#pragma once
// The live-match manager. So far it holds the live-view options that "Option.inl" stores
// (class-wide, set by the option file reader during the data manager's creation step).
#include "data/KVTSingleton.h"
#include "server/receivers/KVTLiveManagerReceiver.h"

enum class eLiveCamMode { Dynamic1 = 0, Static1 = 1, Top = 2, Num = 3 };

class KVTLiveManager : public KVTSingleton<KVTLiveManager>, public KVTLiveManagerReceiver {
 public:
  static constexpr const char* kTypeName = "KVTLiveManager";

  static inline eLiveCamMode m_curCameraType = eLiveCamMode::Dynamic1;
  static inline bool m_curUseQuickview = false;
  static inline int m_curNameViewType = 0;
  static inline bool m_bVibrationAlram = false;

  // Resets the live-view options to their start values (a new run in the same process).
  static void ResetClassSettings() {
    m_curCameraType = eLiveCamMode::Dynamic1;
    m_curUseQuickview = false;
    m_curNameViewType = 0;
    m_bVibrationAlram = false;
  }
};
