#pragma once
// The game-data tables of the data manager: asset names, containers, readers, lookups and
// derived lists. Every container enumerates in file order; every lookup returns a copy and
// never fails (a missing key gives the zeroed record, or the lookup's own fallback).
#include <string>
#include <vector>

#include "data/sDataRecords.h"
#include "engine/OrderedMap.h"

class KVTDataTables {
 public:
  template <class R>
  using Table = engine::OrderedMap<int, R>;

  // ---- asset names ----
  const std::string filename_Player = "Player";
  const std::string filename_Mission = "Mission";
  const std::string filename_Training = "Training";
  const std::string filename_Arcade = "Arcade";
  const std::string filename_Arcade_Mission = "ArcadeMission";
  const std::string filename_Infinity = "Infinity";
  const std::string filename_Item = "Item";
  const std::string filename_PackageItem = "PackageItem";
  const std::string filename_ShopItem = "ShopItem";
  const std::string filename_VIP = "Reward_VIP";
  const std::string filename_Event = "Reward_Event";
  const std::string filename_TalvoLeague = "Reward_TalvoLeague";
  const std::string filename_WorldRanking = "Reward_WorldRanking";
  const std::string filename_Tour = "Reward_Tournament";
  const std::string filename_InfinityReward = "Reward_Infinity";
  const std::string filename_ClubLevel = "ClubLevel";
  const std::string filename_Social = "Social";
  const std::string filename_PlayerLevel = "PlayerLevel";
  const std::string filename_PlayerSkill = "PlayerSkill";
  const std::string filename_Daily = "Reward_Daily";
  const std::string filename_Starter = "StarterDeck";
  const std::string filename_PlayerCustume = "PlayerCostume";
  const std::string filename_Emblem = "Emblem";
  const std::string filename_UniformSet = "UniformSet";
  const std::string filename_UniformParts = "UniformParts";
  const std::string filename_NationCode = "NationCode";
  const std::string filename_AMatch_Player = "AMatch_Player";
  const std::string filename_AMatch_Coach = "AMatch_Coach";
  const std::string filename_AssociationLevel = "AssociationLevel";
  const std::string filename_AssociationBuildingLevel = "AssociationBuildingLevel";
  const std::string filename_AssociationBuildingBuffFund = "AssociationBuildingBuffFund";

  // ---- containers (empty until their reader ran; each read replaces the container) ----
  Table<sDataPlayer> m_mapPlayer;
  Table<sDataPlayer> m_mapNoramlPlayer;  // the rows of m_mapPlayer with iType 1
  Table<sDataMission> m_mapMission;
  Table<sDataTraining> m_mapTaining;
  Table<sDataArcade> m_mapArcade;
  Table<sDataArcadeMission> m_mapArcadeMission;
  Table<sDataInfinity> m_mapInfinity;
  Table<sDataItem> m_mapItem;
  Table<sDataPackageItem> m_mapPackageItem;
  Table<sDataShopItem> m_mapShopItem;
  Table<sDataVIP> m_mapVIP;
  Table<sDataEvent_Reward> m_mapEvent;
  std::vector<sDataTalvoLeague> m_listTalvoLeague;
  std::vector<sDataWorldRanking> m_listWorldRanking;
  std::vector<sDataTournament> m_listTour;
  std::vector<sDataInfinityReward> m_listInfinityReward;
  Table<sDataClubLevel> m_mapClubLevel;
  Table<sDataSocial> m_mapSocial;
  Table<sDataPlayerLevel> m_mapPlayerLevel;
  Table<sDataPlayerSkill> m_mapPlayerSkill;
  Table<sDataDaily> m_mapDaily;
  Table<sDataStarter> m_mapStarter;
  Table<sDataPlayerCustume> m_mapPlayerCustume;
  Table<sDataEmblem> m_mapEmblem;            // key iType * 1000 + iIndex
  Table<sDataUniformSet> m_mapUniformSet;
  Table<sDataUniformParts> m_mapUniformParts;
  Table<sDataNationCode> m_mapNationCode;    // key: string hash of szCode
  Table<sDataAMatch_Player> m_mapAMatchPlayer;
  Table<sDataAMatch_Coach> m_mapAMatchCoach;
  Table<sDataAssociationLevel> m_mapAssociationLevel;
  Table<sDataAssociationBuildingLevel> m_mapAssociationBuildingLevel;
  Table<sDataAssociationBuildingBuffFund> m_mapAssociationBuildingBuffFund;

  // ---- readers, grouped as the creation step calls them ----
  // A repeated key in a keyed table throws engine::ArgumentException out of the reader (and
  // so out of the creation step). A missing asset leaves its table empty.
  void ReadGameTables();         // Player to NationCode, in the start-up order
  void ReadAMatchTables();       // AMatch_Player, then AMatch_Coach
  void ReadAssociationTables();  // AssociationLevel, AssociationBuildingLevel, AssociationBuildingBuffFund

  void ReadPlayer();
  void ReadMission();
  void ReadPlayerTraining();
  void ReadMatchArcade();
  void ReadMatchArcadeMission();
  void ReadMatchInfinity();
  void ReadItem();
  void ReadPackageItem();
  void ReadShopItem();
  void ReadVIP();
  void ReadEvent();
  void ReadTalvoLeagueReward();
  void ReadWorldRankingReward();
  void ReadTournamentReward();
  void ReadInfinityReward();
  void ReadClubLevel();
  void ReadSocial();
  void ReadPlayerLevel();
  void ReadPlayerSkill();
  void ReadDaily();
  void ReadStarter();
  void ReadPlayerCustume();
  void ReadEmblem();
  void ReadUniformSet();
  void ReadUniformParts();
  void ReadNationCode();
  void ReadAMatch();  // both national-team tables; names from the name table
  void ReadAssociationLevel();
  void ReadAssociationBuildingLevel();
  void ReadAssociationBuildingBuffFund();

  // ---- lookups by key: a copy of the row, or the zeroed record ----
  sDataPlayer GetPlayer(int license) const;        // license = grade * 10000 + base player
  sDataPlayer GetNormalPlayer(int license) const;
  sDataMission GetMission(int id) const;
  sDataTraining GetTraingCamp(int id) const;
  sDataInfinity GetInfinityData(int area) const;
  sDataItem GetItem(int id) const;
  sDataPackageItem GetPackageItem(int id) const;
  sDataShopItem GetShopItem(int id) const;
  sDataVIP GetShopVIP(int level) const;
  sDataClubLevel GetClubLevel(int level) const;
  sDataSocial GetSocial(int level) const;
  sDataPlayerLevel GetPlayerLevel(int level) const;
  sDataPlayerSkill GetPlayerSkill(int id) const;
  sDataDaily GetDaily(int day) const;
  sDataPlayerCustume GetPlayerCustume(int id) const;
  sDataUniformSet GetUniformSet(int index) const;
  sDataUniformParts GetUniformParts(int index) const;
  sDataAMatch_Player GetAMatch_Player(int sid) const;
  sDataAMatch_Coach GetAMatch_Coach(int nation) const;
  sDataAssociationLevel GetAssociationLevel(int level) const;
  sDataAssociationBuildingLevel GetAssociationBuildingLevel(int level) const;
  sDataAssociationBuildingBuffFund GetAssociationBuildingBuffFund(int clubCount) const;

  // ---- lookups with their own rules ----
  // Experience needed at a card level: iNeedHeroExp for card type 2, iNeedExp for 1, else 0.
  int GetPlayerLevel(int level, int cardType) const;
  // The Emblem row of type * 1000 + index, else the default emblem {0, 10, "None", 0, "None", ""}.
  sDataEmblem GetEmblemData(int type, int index) const;
  // By code text, upper-cased ("UK" when empty); {"UK", "Unknown"} when not in the table.
  sDataNationCode GetNationCode(const std::u16string& code) const;
  // The first Reward_Infinity row of the group, else the zeroed record.
  sDataInfinityReward GetInfinityGroupReward(int group) const;
  // The highest VIP level reached with that many points (levels above 0, file order).
  sDataVIP GetShopVIPPoint(int points) const;

  // ---- derived lists: new lists of copies, in file order ----
  std::vector<sDataItem> GetShopList() const;          // items with id 10000 or more
  std::vector<sDataVIP> GetShopVIPList() const;        // VIP levels above 0
  std::vector<sDataDaily> GetDailyList() const;        // days above 0
  std::vector<sDataStarter> GetStarterSet(int set) const;  // ids above 0 of that set
  std::vector<sDataStarter> GetStarterAceCard() const;     // ids above 0, set <= 3, licence >= 30000
};
