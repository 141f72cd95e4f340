/*
 * Turns one list of names into both an enumeration and a table of strings, so that a slot's number
 * and its text stay in step. The list is expanded twice, first as enumerators counted from 0 and
 * then as quoted names in the same order. Static asserts pin the total and four positions, and the
 * range check guards the name lookup.
 */
#pragma once
// The 72 overlay-control slots. A value is the control's index in the control manager's table.
// `PupupClubInfo` is spelled as declared.
#include <string_view>

// Order matters here: inserting a name shifts the value of each one after it.
#define KVT_CTRL_LIST(X)                                                                          \
  X(StateBar) X(Loading) X(BackButton) X(Background) X(Chat) X(SystemMsg) X(PopupMsg)             \
  X(PopupChatting) X(PopupVIP) X(PopupCabinet) X(PopupCabinetSell) X(PopupDetail)                 \
  X(PopupTraining) X(PopupLiveResult) X(PopupItemDesc) X(PopupSkillDesc) X(PopupTrainingDesc)     \
  X(PopupShopDesc) X(PopupLeagueReward) X(PopupTQLeagueReward) X(PopupTourReward)                 \
  X(PopupTourVS) X(PopupLevelup) X(PopupLeagueResult) X(PopupTQLeagueResult) X(PopupDailyCheck)   \
  X(PopupSocialDesc) X(PopupCoupon) X(PopupChangeClubName) X(PopupTip) X(PopupCardGet)            \
  X(PopupEquipGet) X(PopupEquipUpgrade) X(PopupTutorial) X(PopupEvent) X(PopupEventBox3D)         \
  X(PopupBuffDisplay) X(PopupPlayerRank) X(PopupInfinityReward) X(PopupInfinityRank)              \
  X(PopupInfinityResult) X(PupupClubInfo) X(PopupCheckMacro) X(PopupMemoSend) X(PopupMemoRead)    \
  X(PopupMemoList) X(PopupAuto) X(PopupWebView) X(PopupEmblem) X(PopupUniform)                    \
  X(PopupEventMyRank) X(PopupLiveOption) X(PopupPriceGP) X(PopupAssoFound)                        \
  X(PopupAssoChangeName) X(PopupAssoChangeEmblem) X(PopupAssoInvite) X(PopupAssoDonation)         \
  X(PopupAssoLevelUp) X(PopupAssoUpgrade) X(PopupAssoAdjust) X(PopupAssoMandate)                  \
  X(PopupItemCombine) X(PopupFindOpponent) X(PopupTrade) X(PopupCabinetSelectItem)                \
  X(PopupLanguage) X(PopupSignup) X(PopupExchangeConfirm) X(PopupScorer) X(PopupSocketInfo)       \
  X(PopupSquadList)

enum class eCtrl {
#define KVT_CTRL_ENUM(name) name,
  KVT_CTRL_LIST(KVT_CTRL_ENUM)
#undef KVT_CTRL_ENUM
  Num
};
static_assert(static_cast<int>(eCtrl::Num) == 72);
// Fixed points that catch a shift within the list. A name inserted before PopupMsg would make it 7
// and stop the build, but swapping two neighbours between the pinned slots goes unnoticed.
static_assert(static_cast<int>(eCtrl::PopupMsg) == 6 && static_cast<int>(eCtrl::PupupClubInfo) == 41 &&
              static_cast<int>(eCtrl::PopupAuto) == 46 && static_cast<int>(eCtrl::PopupSquadList) == 71);

constexpr int kCtrlCount = static_cast<int>(eCtrl::Num);

// Num itself, 72, is not a slot, and neither is a negative value cast to eCtrl.
constexpr bool IsCtrlSlot(eCtrl c) { return static_cast<int>(c) >= 0 && static_cast<int>(c) < kCtrlCount; }

// The enumerator's name ("StateBar", "PupupClubInfo"); "None" outside 0..71.
constexpr std::string_view CtrlName(eCtrl c) {
  constexpr std::string_view kNames[] = {
#define KVT_CTRL_NAME(name) #name,
      KVT_CTRL_LIST(KVT_CTRL_NAME)
#undef KVT_CTRL_NAME
  };
  // The check comes before the index, so a bad value never reads outside kNames.
  return IsCtrlSlot(c) ? kNames[static_cast<int>(c)] : std::string_view("None");
}
