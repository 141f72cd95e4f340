#pragma once
// The records of the 31 game-data tables: one plain value record per table row.
//
// Each record is declared once, as a column list: X(field, kind, column) for a single value,
// XA(field, kind, first column, count, stride) for an array whose element i comes from column
// first + i * stride. The list makes both the struct (fields in list order) and the table
// reader (KVTDataTables.cpp), so the two never drift apart. Kinds: Int (int32_t), Float
// (float), Text (std::u16string). A default-constructed record is the zeroed record: numbers 0,
// texts empty, arrays with no elements; the reader makes every array full length.
//
// Columns that a record does not list (column 1 of Item, ShopItem, PlayerCostume) are in the
// asset but carry nothing the client uses.
#include <cstdint>
#include <string>
#include <vector>

namespace sdata {
using Int = int32_t;
using Float = float;
using Text = std::u16string;
}  // namespace sdata

// ---- column lists ----

// Base player of the player cards. iID is the licence the row describes (grade * 10000 + base
// player); iType 1 marks a normal player (also kept in the normal-player map).
#define KVT_COLUMNS_sDataPlayer(X, XA)                                                          \
  X(iID, Int, 0) X(iType, Int, 1) X(szName, Text, 2) X(iRetire, Int, 3) X(iNation, Int, 4)     \
  X(iLevel, Int, 5) X(iNo, Int, 6) X(iHeight, Int, 7) X(iWeight, Int, 8) X(iAge, Int, 9)       \
  X(iPosition, Int, 10) X(iRace, Int, 11)                                                       \
  X(iAttack, Int, 12) X(iDefense, Int, 13) X(iDribble, Int, 14) X(iPass, Int, 15)               \
  X(iStr, Int, 16) X(iTech, Int, 17) X(iTeam, Int, 18) X(iGoalKeeper, Int, 19)                  \
  X(iCollectionRewardID, Int, 20) X(iCollectionRewardCount, Int, 21)

#define KVT_COLUMNS_sDataMission(X, XA)                                                \
  X(iID, Int, 0) X(szIconName, Text, 1) X(iReward, Int, 2) X(iRewardCount, Int, 3)     \
  X(iCount, Int, 4) X(szDesc1, Text, 5) X(szDesc2, Text, 6)

// Training camp: iAdven / iPanal are the abilities (1..8) it raises / lowers.
#define KVT_COLUMNS_sDataTraining(X, XA)                                                     \
  X(iID, Int, 0) X(iNation, Int, 1) X(iAdven, Int, 2) X(iPanal, Int, 3) X(iPerid, Int, 4)   \
  X(iPrice, Int, 5)

// Arcade stage.
#define KVT_COLUMNS_sDataArcade(X, XA) \
  X(iID, Int, 0) X(szTeamName, Text, 1) X(iLevel, Int, 2) X(SeedFormation, Int, 3) X(SeedPlayer, Int, 4)

#define KVT_COLUMNS_sDataArcadeMission(X, XA)                                                      \
  X(iID, Int, 0) X(iWin, Int, 1) X(iScore, Int, 2) X(iPossetion, Int, 3) X(iShooting, Int, 4)     \
  X(iPassSuccessRate, Int, 5) X(iReward, Int, 6) X(iRewardCount, Int, 7)

// Infinity-ladder area.
#define KVT_COLUMNS_sDataInfinity(X, XA) X(iID, Int, 0) X(iNation, Int, 1) X(iLevel, Int, 2)

// Item: szKeyType is the item kind ("card", "expcard", "jokercard", "equip", "SP", "MP", "CP"),
// szKeyPay the price currency ("SP", "TP", "HP", "GP", "FREE"), G1..G6 one value per grade.
#define KVT_COLUMNS_sDataItem(X, XA)                                                              \
  X(iID, Int, 0) X(iType, Int, 2) X(szKeyType, Text, 3) X(szKeyName, Text, 4)                     \
  X(szKeyDes1, Text, 5) X(szKeyDes2, Text, 6) X(nShopCategory, Int, 7) X(nShopIndex, Int, 8)      \
  X(szKeyPay, Text, 9) X(iPrice, Int, 10) X(fPriceUSD, Float, 11) X(fPriceIRI, Float, 12)         \
  X(G1, Int, 13) X(G2, Int, 14) X(G3, Int, 15) X(G4, Int, 16) X(G5, Int, 17) X(G6, Int, 18)

#define KVT_COLUMNS_sDataPackageItem(X, XA)                                                      \
  X(iID, Int, 0) X(iBuyLimitCount, Int, 1)                                                       \
  X(iItem1, Int, 2) X(iCount1, Int, 3) X(iItem2, Int, 4) X(iCount2, Int, 5)                      \
  X(iItem3, Int, 6) X(iCount3, Int, 7) X(iItem4, Int, 8) X(iCount4, Int, 9)                      \
  X(iItem5, Int, 10) X(iCount5, Int, 11)

#define KVT_COLUMNS_sDataShopItem(X, XA) X(iID, Int, 0) X(szTemplateName, Text, 2)

// VIP level: iNeedGP is the VIP points needed.
#define KVT_COLUMNS_sDataVIP(X, XA)                                                         \
  X(iLevel, Int, 0) X(iNeedGP, Int, 1) X(szKeyBenefit1, Text, 2) X(szKeyBenefit1_Type, Text, 3) \
  X(szKeyBenefit2, Text, 4)

#define KVT_COLUMNS_sDataEvent_Reward(X, XA)                                                  \
  X(iIndex, Int, 0) X(szRank, Text, 1) X(szKeyBenefit1, Text, 2) X(iKeyBenefit1, Int, 3)     \
  X(szKeyBenefit2, Text, 4)

#define KVT_COLUMNS_sDataTalvoLeague(X, XA)                                                  \
  X(szKeyLeagueName, Text, 0) XA(szRankName, Text, 1, 5, 3) XA(szKeyRewardGP, Text, 2, 5, 3) \
  XA(szKeyRewardSP, Text, 3, 5, 3)

#define KVT_COLUMNS_sDataWorldRanking(X, XA) \
  X(iRank, Int, 0) X(szTitle, Text, 1) X(szKeyRewardGP, Text, 2) X(szKeyRewardSP, Text, 3)

#define KVT_COLUMNS_sDataTournament(X, XA)                                                          \
  X(iType, Int, 0) X(iRank, Int, 1) X(szRank, Text, 2) X(szKeyRewardItem, Text, 3)                  \
  X(szKeyRewardCount, Text, 4) X(szKeyRewardSP, Text, 5)

#define KVT_COLUMNS_sDataInfinityReward(X, XA)                                                \
  X(iGroup, Int, 0) X(szKeyGroupName, Text, 1) XA(szRankName, Text, 2, 7, 3)                  \
  XA(szKeyReward1, Text, 3, 7, 3) XA(szKeyReward2, Text, 4, 7, 3)

#define KVT_COLUMNS_sDataClubLevel(X, XA)                                                      \
  X(iLevel, Int, 0) X(iStamina, Int, 1) X(iCondiCooltime, Int, 2) X(iEXP, Int, 3)              \
  X(iSocialLevelLimit, Int, 4)

// Sponsor level.
#define KVT_COLUMNS_sDataSocial(X, XA) \
  X(iLevel, Int, 0) X(iAddmoney, Int, 1) X(iCommission, Int, 2) X(iSecond, Int, 3)

// Card level: experience needed by a normal (iNeedExp) and a hero (iNeedHeroExp) card.
#define KVT_COLUMNS_sDataPlayerLevel(X, XA) X(iLevel, Int, 0) X(iNeedExp, Int, 1) X(iNeedHeroExp, Int, 2)

// Skill: per-level values of the eight abilities.
#define KVT_COLUMNS_sDataPlayerSkill(X, XA)                                                    \
  X(iID, Int, 0) X(szName, Text, 1) X(iAttack, Int, 2) X(iDefense, Int, 3) X(iDribble, Int, 4) \
  X(iPass, Int, 5) X(iStr, Int, 6) X(iTech, Int, 7) X(iTeam, Int, 8) X(iGoalKeeper, Int, 9)

// Daily check-in reward of one day.
#define KVT_COLUMNS_sDataDaily(X, XA) X(iID, Int, 0) X(iReward, Int, 1) X(iCount, Int, 2)

#define KVT_COLUMNS_sDataStarter(X, XA) \
  X(iID, Int, 0) X(iSet, Int, 1) X(iLicense, Int, 2) X(iPosition, Int, 3) X(iFormation, Int, 4)

#define KVT_COLUMNS_sDataPlayerCustume(X, XA) \
  X(iID, Int, 0) X(iHairType, Int, 2) X(iHairColorCode, Int, 3) X(iSkinColorCode, Int, 4)

// Emblem part (type 0..3); iParam is the colour index. Key: iType * 1000 + iIndex.
#define KVT_COLUMNS_sDataEmblem(X, XA)                                                            \
  X(iType, Int, 0) X(iIndex, Int, 1) X(szSpriteName, Text, 2) X(iParam, Int, 3)                   \
  X(szReleaseTitle, Text, 4) X(szScript, Text, 5)

#define KVT_COLUMNS_sDataUniformSet(X, XA)                                                        \
  X(iIndex, Int, 0) X(iType, Int, 1) XA(iPartsIndex, Int, 2, 4, 1) X(szReleaseTitle, Text, 6)     \
  X(szScript, Text, 7) X(szSubTitle, Text, 8) X(szSubScript, Text, 9) X(szDebugDesc, Text, 10)

#define KVT_COLUMNS_sDataUniformParts(X, XA)                                                     \
  X(iIndex, Int, 0) X(szSpriteName, Text, 1) X(iMaterialIndex, Int, 2) X(iColorIndex, Int, 3)    \
  X(szDebugDesc, Text, 4)

// Key: string hash of szCode as written in the asset.
#define KVT_COLUMNS_sDataNationCode(X, XA) X(szCode, Text, 0) X(szName, Text, 1)

// National-team player. Column 1 is a name key; szName is the name-table text of category
// "player" and that key, filled by the reader.
#define KVT_COLUMNS_sDataAMatch_Player(X, XA)                                                   \
  X(iSID, Int, 0) X(szName, Text, 1) X(iNation, Int, 2) X(iHeight, Int, 3) X(iWeight, Int, 4)   \
  X(iPosition, Int, 5)                                                                          \
  X(iAttack, Int, 6) X(iDefense, Int, 7) X(iDribble, Int, 8) X(iPass, Int, 9)                   \
  X(iStr, Int, 10) X(iTech, Int, 11) X(iTeam, Int, 12) X(iGoalKeeper, Int, 13)

// National team. Column 1 is a name key (category "coach"), as for the players; iPlayer holds
// the eleven national-team player ids.
#define KVT_COLUMNS_sDataAMatch_Coach(X, XA)                                                      \
  X(iNation, Int, 0) X(szName, Text, 1) X(iGrade, Int, 2) X(iFMT, Int, 3) X(iTacticsAtt, Int, 4)  \
  X(iTacticsDef, Int, 5) X(iUniformSet, Int, 6) XA(iPlayer, Int, 7, 11, 1)

#define KVT_COLUMNS_sDataAssociationLevel(X, XA) \
  X(iLevel, Int, 0) X(iLevelUpContribution, Int, 1) X(iLimitMember, Int, 2)

#define KVT_COLUMNS_sDataAssociationBuildingLevel(X, XA) X(iLevel, Int, 0) XA(iParam, Int, 1, 5, 1)

// Key: number of member clubs.
#define KVT_COLUMNS_sDataAssociationBuildingBuffFund(X, XA) X(iClubCount, Int, 0) XA(iParam, Int, 1, 5, 1)

// Every record, in the order the creation step reads its table.
#define KVT_SDATA_RECORDS(R)                                                                  \
  R(sDataPlayer) R(sDataMission) R(sDataTraining) R(sDataArcade) R(sDataArcadeMission)        \
  R(sDataInfinity) R(sDataItem) R(sDataPackageItem) R(sDataShopItem) R(sDataVIP)              \
  R(sDataEvent_Reward) R(sDataTalvoLeague) R(sDataWorldRanking) R(sDataTournament)            \
  R(sDataInfinityReward) R(sDataClubLevel) R(sDataSocial) R(sDataPlayerLevel)                 \
  R(sDataPlayerSkill) R(sDataDaily) R(sDataStarter) R(sDataPlayerCustume) R(sDataEmblem)      \
  R(sDataUniformSet) R(sDataUniformParts) R(sDataNationCode) R(sDataAMatch_Player)            \
  R(sDataAMatch_Coach) R(sDataAssociationLevel) R(sDataAssociationBuildingLevel)              \
  R(sDataAssociationBuildingBuffFund)

// ---- the records ----

#define KVT_SDATA_FIELD(name, kind, col) sdata::kind name{};
#define KVT_SDATA_ARRAY(name, kind, col, count, stride) std::vector<sdata::kind> name;
#define KVT_SDATA_RECORD(R)                              \
  struct R {                                             \
    KVT_COLUMNS_##R(KVT_SDATA_FIELD, KVT_SDATA_ARRAY)    \
    friend bool operator==(const R&, const R&) = default; \
  };
KVT_SDATA_RECORDS(KVT_SDATA_RECORD)
#undef KVT_SDATA_RECORD
#undef KVT_SDATA_ARRAY
#undef KVT_SDATA_FIELD
