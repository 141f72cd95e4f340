#pragma once
// KVTPanelClubManageReceiver: the collection-book replies handed to the club management screen
// (screen ClubManage) while it is the shown one; the screen passes them to its collection
// control (m_ctrlIllust).
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTPanelClubManageReceiver {
 public:
  // CollectionPlayerList: the cards of the chosen base player.
  virtual void OnSetCollectionPlayerList(const CCollectionPlayerList& /*list*/) {}
  // CollectionPlayerRegister: the reply's Param (above 0: registered).
  virtual void OnSetCollectionPlayerRegister(int32_t /*param*/) {}
  // CollectionPlayerRegister refused (a non-zero result).
  virtual void OnCollectionPlayerRegisterRefused() {}

 protected:
  ~KVTPanelClubManageReceiver() = default;
};
