#pragma once
// KVTCtrlPopupPlayerRankReceiver: the player ranking of a league, for the player rank popup
// (control PopupPlayerRank), shown or not.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupPlayerRankReceiver {
 public:
  virtual void OnSetList(const CRecordPlayerList& /*list*/) {}

 protected:
  ~KVTCtrlPopupPlayerRankReceiver() = default;
};
