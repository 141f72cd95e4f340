#pragma once
// KVTCtrlDisplayTournamentInfo: the home screen's tournament summary: per tournament its phase
// (schedule, registration, round or the club's standing) and the last winner.
#include <array>

#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlDisplayTournamentInfo : public KVTCtrl {
 public:
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblContent1, m_lblContent2;  // one per tournament

  void SetData(const CHomeTournamentInfoList& list);
};
