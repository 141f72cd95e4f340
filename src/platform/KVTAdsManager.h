#pragma once
// KVTAdsManager: the rewarded-video flow through the activity: ask whether a video can be
// shown, confirm with the user, have the activity show it, and claim the reward from the game
// server once the activity reports the video as shown.
#include <string>

#include "data/KVTSingleton.h"

class KVTAdsManager : public KVTSingleton<KVTAdsManager> {
 public:
  static constexpr const char* kTypeName = "KVTAdsManager";
  static constexpr int kFreeCardItem = 10004;
  static constexpr int kAdsRewardType = 1;

  bool m_bIsFreeCard = false;

  KVTAdsManager();
  void OnCreate() override;

  void GoAds(bool bIsFreeCard);
  void OnAdsShow(bool bAvailable);
  void OnAdsReward();
  void OnPopupOK(int handle);
  void OnPopupCancel(int handle);

  // ---- callbacks of the activity ----
  void IsShowQuenvoResult(std::u16string text);
  void ShowQuenvoResult(std::u16string text);

  // ---- handlers of a second advertising SDK (nothing registers them in this build) ----
  void OnSecondAdsAvailability(bool bAvailable);
  void OnSecondAdsShown();
  void OnSecondAdsReward();

 private:
  static void CloseForcedLoading();
};
