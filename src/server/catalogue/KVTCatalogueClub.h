#pragma once
// The request kinds of club, home, shop, missions, events, inventory, collection and coupons: one row per kind (row forms:
// KVTCatalogueMacros.h). The bodies of the OWN builders and the reply routes: KVTCatalogueClub.cpp.
#define KVT_CATALOGUE_CLUB(R, OWN) \
  R(MyClubData) \
  R(MyClubInfo) \
  R(MyClubState) \
  R(MyClubAlarm) \
  R(UpdateMyClubAlarm, (eKVTMSGMyClubAlarm, UpdateAlarmType)) \
  R(MyPlayerList) \
  R(NewSeasonAlarm) \
  R(ReviewAlarm) \
  R(NewTQSeasonAlarm) \
  R(BuffEventList) \
  R(NewInfinitySeasonAlarm) \
  R(LastSeasonRankInfo, (int32_t, TargetClubID)) \
  R(AdvertisementList) \
  R(AdvertisementReward, (int32_t, Type)) \
  R(HomeInfo) \
  R(PriceInfo) \
  OWN(SaveSquad, (const std::vector<int32_t>& nPlayerID, const std::vector<int32_t>& nPlayerFormation, int32_t nTeamAttack, int32_t nTeamDefense, const std::vector<int32_t>& nTeamRoll)) \
  R(RegisterCaptain, (int32_t, PlayerID)) \
  R(UpgradeSocial, (eKVTClubSocial, SocialType)) \
  R(UpgradeSocialComplete, (eKVTClubSocial, SocialType)) \
  R(ClubIntroduce, (std::u16string, ClubIntroduce)) \
  R(ChangeClubName, (std::u16string, ChangeClubName)) \
  R(ChangeEmblem, (int32_t, Emblem)) \
  R(ChangeUniform, (int32_t, Uniform)) \
  R(ShopList) \
  R(BuyPlayerCard, (int32_t, ItemID), (int32_t, ItemCount)) \
  R(BuyEquipment, (int32_t, ItemID), (int32_t, ItemCount)) \
  R(BuySP, (int32_t, ItemID)) \
  R(BuyETC, (int32_t, ItemID)) \
  R(MyMissionList) \
  R(MissionTutorialList) \
  OWN(MissionTutorialClear, (int32_t MissionTutorialClearID)) \
  R(MissionTutorialComplete, (int32_t, MissionTutorialCompleteID)) \
  R(MissionDailyList) \
  R(MissionDailyComplete, (int32_t, MissionDailyCompleteID)) \
  R(MissionList) \
  R(MissionComplete, (int32_t, MissionCompleteID)) \
  R(EventItemList) \
  R(EventItemExchange, (int32_t, EventID), (int32_t, ExchangeType)) \
  R(EventItemRankList, (int32_t, EventID)) \
  R(EventItemRankReward, (int32_t, EventID)) \
  R(CollectionInfo, (int32_t, PlayerPosition)) \
  R(CollectionPlayerList, (int32_t, PlayerLicenseBaseID)) \
  R(CollectionPlayerRegister, (int32_t, PlayerID), (int32_t, PlayerLicenseBaseID)) \
  R(InventoryItemList, (int32_t, InventoryItemID)) \
  R(ReceiveCoupon, (std::u16string, CouponNumber))

struct sDataItem;

// The two requests whose kind the client chooses from game data.
#define KVT_CATALOGUE_CLUB_MORE                                                                   \
  /* A shop purchase in game currency, as the kind for the item's key type takes it. */           \
  void RequestWebServerBuyShopItem(const sDataItem& item, int32_t nCount);                        \
  /* A mission's reward, as the kind for the mission id's thousands digit takes it. */            \
  void RequestWebServerMissionReward(int32_t nMissionID);
