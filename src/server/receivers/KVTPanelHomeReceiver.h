#pragma once
// KVTPanelHomeReceiver: what the replies hand to the home screen (screen Home). Every entry
// but SetMatchInfo reaches the screen only while it is the shown one. The season results are
// class-wide: the replies store them whether or not a home screen exists, and the home arrival
// sequence consumes them.
#include <cstdint>
#include <optional>

#include "server/records/KVTReplyRecords.h"

class KVTPanelHomeReceiver {
 public:
  // The last season results received, with the reply's Param as their type (shown only while 0).
  static inline std::optional<CNewSeason> cNewSeason;
  static inline int32_t iNewSeasonType = 0;
  static inline std::optional<CNewTQSeason> cNewTQSeason;
  static inline int32_t iNewTQSeasonType = 0;
  static inline std::optional<CNewInfinitySeason> cNewInfinitySeason;
  static inline int32_t iNewInfinitySeasonType = 0;

  // MyClubAlarm: the club manager holds the new alarm record.
  virtual void UpdateAlarm() {}
  // HomeInfo, shown or not.
  virtual void SetMatchInfo(const CHomeTQLeagueInfo& /*tqLeague*/, const CHomeWorldRankingInfo& /*worldRanking*/,
                            const CHomeInfinityInfo& /*infinity*/, const CHomeTournamentInfoList& /*tournaments*/) {}
  // BuffEventList.
  virtual void SetEventBuffInfoList(const CBuffEventInfoList& /*list*/) {}
  // AssociationBuildingInfo: the club manager holds the new building record.
  virtual void SetAssosiationBuffInfoList() {}
  // EventMatchCool.
  virtual void UpdateEventMatchCool(const CEventMatchCool& /*cool*/) {}
  // AdvertisementList.
  virtual void SetADsInfoList(const CAdvertisementList& /*list*/) {}
  // AdvertisementReward.
  virtual void OnSuccessAdsReward(const CReceiveItemList& /*list*/) {}

 protected:
  ~KVTPanelHomeReceiver() = default;
};
