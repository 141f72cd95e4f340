#pragma once
// KVTPanelFriendReceiver: what the friend replies hand to the friends screen (screen Friend),
// only while it is the shown one. The friend lists arrive through KVTPanel::SetList.
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelFriendReceiver {
 public:
  // A friend operation succeeded: type 0 delete, 1 add, 2 cancel, 3 accept, 4 reject.
  virtual void OnFriendResult(int32_t /*type*/, int32_t /*result*/) {}
  // FriendTrophy, whatever its result.
  virtual void OnFriendTrophyResult(int32_t /*result*/) {}
  // FriendMatch, whatever its result.
  virtual void OnFreindMatchResult(int32_t /*result*/) {}
  // FriendMatch succeeded: the opponent, which starts the friendly match.
  virtual void SetOpponentTeam(const CMatchAddStatsList& /*addStats*/, const CClubInfo& /*club*/,
                               const CPlayerList& /*players*/) {}
  // FriendInvitation succeeded: the reply's Param.
  virtual void OnFriendInviteSuccess(int32_t /*param*/) {}

 protected:
  ~KVTPanelFriendReceiver() = default;
};
