#pragma once
// KVTCtrlPopupTourVSReceiver: the tournament results, for the tournament results popup
// (control PopupTourVS), shown or not.
#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupTourVSReceiver {
 public:
  virtual void OnSetList(const CTournamentMatchResultList& /*list*/) {}

 protected:
  ~KVTCtrlPopupTourVSReceiver() = default;
};
