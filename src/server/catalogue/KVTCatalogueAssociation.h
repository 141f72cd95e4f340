#pragma once
// The request kinds of associations: one row per kind (row forms:
// KVTCatalogueMacros.h). The bodies of the OWN builders and the reply routes: KVTCatalogueAssociation.cpp.
#define KVT_CATALOGUE_ASSOCIATION(R, OWN) \
  R(AssociationInfo) \
  R(AssociationSearchList, (std::u16string, SearchAssociationName)) \
  R(AssociationMemberList) \
  R(AssociationBuildingInfo) \
  R(AssociationShopList) \
  R(AssociationFound, (std::u16string, AssociationName)) \
  R(AssociationClose) \
  R(AssociationInvite, (std::u16string, InviteClubName)) \
  R(AssociationExpulsion, (int32_t, ExpulsionClubID)) \
  R(AssociationLevelUp) \
  R(AssociationLeaderChange, (int32_t, ChangeClubID)) \
  R(AssociationSubLeaderChange, (int32_t, ChangeClubID)) \
  R(AssociationNameChange, (std::u16string, ChangeAssociationName)) \
  R(AssociationNoticeChange, (std::u16string, ChangeAssociationNotice)) \
  R(AssociationIntroduceChange, (std::u16string, ChangeAssociationIntroduce)) \
  R(AssociationEmblemChange, (std::u16string, ChangeAssociationEmblem)) \
  R(AssociationJoin, (int32_t, JoinAssociationID)) \
  R(AssociationLeave) \
  R(AssociationDonation, (int32_t, AssociationDonationType)) \
  R(AssociationAttendance) \
  R(AssociationBuildingUpgrade, (int32_t, BuildingType)) \
  R(AssociationBuildingBuff, (int32_t, BuildingType), (int32_t, BuildingBuffHourType)) \
  R(AssociationBuyItem, (int32_t, ItemID))
