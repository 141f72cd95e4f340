#pragma once
// KVTCtrlPopupClubInfoReceiver: the club profile popup (slot PupupClubInfo).
#include <cstdint>

#include "server/records/KVTReplyRecords.h"

class KVTCtrlPopupClubInfoReceiver {
 public:
  // LastSeasonRankInfo while the popup is shown, whichever club the record is of.
  virtual void SetBadgeInfo(const CLastSeasonRankInfo& /*info*/) {}
  // ChatClubInfo while the chat window is not shown.
  virtual void SetClubInfo(const CChatClubInfo& /*info*/, int32_t /*type*/) {}

 protected:
  ~KVTCtrlPopupClubInfoReceiver() = default;
};
