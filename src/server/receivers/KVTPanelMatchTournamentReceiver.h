#pragma once
// KVTPanelMatchTournamentReceiver: the tournament replies, for the tournament screen (screen
// MatchTournament) while it is the shown one.
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelMatchTournamentReceiver {
 public:
  virtual void OnSetInfo(const CTournamentInfoList& /*list*/) {}
  virtual void OnSuccessJoin(int32_t /*nResult*/) {}

 protected:
  ~KVTPanelMatchTournamentReceiver() = default;
};
