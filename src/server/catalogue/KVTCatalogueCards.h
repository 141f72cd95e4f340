#pragma once
// The request kinds of cards, equipment and training: one row per kind (row forms:
// KVTCatalogueMacros.h). The bodies of the OWN builders and the reply routes: KVTCatalogueCards.cpp.
#define KVT_CATALOGUE_CARDS(R, OWN) \
  OWN(Addup, (int32_t nTargetPlayerID, int32_t nAddupCount, const std::vector<int32_t>& nAddupPlayerID)) \
  R(Combine, (int32_t, PlayerID1), (int32_t, PlayerID2)) \
  R(ChangePlayerSkill, (int32_t, PlayerID), (int32_t, ChangeSkillSlot)) \
  R(ChangePlayerName, (int32_t, PlayerID), (std::u16string, ChangePlayerName)) \
  R(SellPlayerCard, (int32_t, PlayerID)) \
  R(Enhance, (int32_t, TargetPlayerID), (int32_t, EnhancePlayerID)) \
  R(ExchangeInfo) \
  R(Exchange, (int32_t, PlayerID)) \
  R(ExchangeConfirmation) \
  R(ExchangePlayerShuffle, (int32_t, BaseLicense)) \
  R(LockPlayerCard, (int32_t, PlayerID), (int32_t, Locking)) \
  OWN(ExpTransfer, (int32_t nTargetPlayerID, int32_t nExpTransferCount, const std::vector<int32_t>& nExpTransferPlayerID)) \
  R(ChangePrivateTactics, (int32_t, PlayerID), (std::u16string, PrivateTactics)) \
  R(Decomposition, (int32_t, PlayerID)) \
  R(Evolution, (int32_t, PlayerID)) \
  R(TrainingCampList) \
  R(TrainingCamp, (int32_t, PlayerID), (int32_t, TrainingCamp), (int32_t, TrainingCampSlot)) \
  R(TrainingCampComplete, (int32_t, PlayerID)) \
  R(TrainingCampCancel, (int32_t, PlayerID)) \
  R(TrainingCampEarlyComplete, (int32_t, PlayerID)) \
  R(CabinetList) \
  R(SellEquipment, (int32_t, SellCabinetID)) \
  R(UpgradeEquipment, (int32_t, UpgradeCabinetID)) \
  R(WearEquipment, (int32_t, PlayerID), (int32_t, CabinetID), (int32_t, CabinetSlot)) \
  R(PlayerUpgradeEquipment, (int32_t, PlayerID), (int32_t, UpgradeEquipmentWearType)) \
  R(SellEquipmentGrade, (int32_t, GradeType)) \
  R(CombineEquipment, (int32_t, CabinetID1), (int32_t, CabinetID2)) \
  R(DetachEquipment, (int32_t, PlayerID), (int32_t, CabinetSlot)) \
  R(SocketExpansion, (int32_t, PlayerID), (int32_t, SocketType), (int32_t, SocketIndex)) \
  R(SocketEnhance, (int32_t, PlayerID), (int32_t, SocketType), (int32_t, SocketIndex)) \
  R(SocketRemove, (int32_t, PlayerID), (int32_t, SocketType), (int32_t, SocketIndex))

// Builders beside the rows (declared inside KVTWebServer): the sale by grade under the name its
// callers use.
#define KVT_CATALOGUE_CARDS_MORE \
  void RequestWebServerSellEquipmentGradeType(int32_t nGradeType) { RequestWebServerSellEquipmentGrade(nGradeType); }
