#pragma once
// KVTPanelMatchTQLeagueReceiver: the league replies, for the league screen (screen
// MatchTalvoLeague) while it is the shown one.
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelMatchTQLeagueReceiver {
 public:
  virtual void SetTalvoLeagueInfo(const CTalvoLeagueInfo& /*info*/) {}
  // nGroupCount: the number of world groups (0 for the user's own group table).
  virtual void SetTQLeagueClubList(const CTalvoLeagueClubList& /*list*/, int32_t /*nGroupCount*/) {}
  virtual void SetOpponentTeam(const CMatchAddStatsList& /*stats*/, const CClubInfo& /*club*/,
                               const CPlayerList& /*players*/) {}

 protected:
  ~KVTPanelMatchTQLeagueReceiver() = default;
};
