#pragma once
// The card manager. So far only the squad screen's unsaved line-up mark; the card lists come
// with the card work.
#include "data/KVTSingleton.h"

class KVTCardManager : public KVTSingleton<KVTCardManager> {
 public:
  static constexpr const char* kTypeName = "KVTCardManager";

  static inline bool m_bChangedLineup = false;  // the line-up was changed and not saved
};
