/*
 * Carries a rewarded video through a chain of asynchronous steps, each started by the answer to
 * the one before. GoAds asks the activity, IsShowQuenvoResult leads to the confirm popup,
 * OnPopupOK starts the video and ShowQuenvoResult ends in OnAdsReward. m_bIsFreeCard is the state
 * carried along the chain: it selects the popup text and later the reward request.
 */
#include "platform/KVTAdsManager.h"

#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "platform/KVTAndroidManager.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"

namespace {
KVTCtrlLoading* Loading() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  return cm ? cm->GetCtrl<KVTCtrlLoading>(eCtrl::Loading) : nullptr;
}
}  // namespace

KVTAdsManager::KVTAdsManager() {
  // Results are matched to methods by these names, so they must equal the names the activity and
  // the popup send.
  Handle("IsShowQuenvoResult", &KVTAdsManager::IsShowQuenvoResult);
  Handle("ShowQuenvoResult", &KVTAdsManager::ShowQuenvoResult);
  Handle("OnPopupOK", &KVTAdsManager::OnPopupOK);
  Handle("OnPopupCancel", &KVTAdsManager::OnPopupCancel);
}

void KVTAdsManager::OnCreate() {
  if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->CallActivity("InitQuenvo");
}

void KVTAdsManager::CloseForcedLoading() {
  if (KVTCtrlLoading* loading = Loading()) loading->LoadingCloseForce();
}

void KVTAdsManager::GoAds(bool bIsFreeCard) {
  // Stored before the question goes out, because the answer carries just availability and not
  // which reward was wanted.
  m_bIsFreeCard = bIsFreeCard;
  if (KVTCtrlLoading* loading = Loading()) loading->LoadingOpenForce();
  if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->CallActivity("IsShowQuenvo");
}

void KVTAdsManager::IsShowQuenvoResult(std::u16string text) { OnAdsShow(text == u"true"); }

void KVTAdsManager::OnAdsShow(bool bAvailable) {
  // The forced loading screen opened by GoAds is closed for either answer, before the popup
  // appears.
  CloseForcedLoading();
  if (!bAvailable) {
    // No video to watch: nothing is earned.
    engine::Log::Info("rewarded video not available; no reward claimed");
    m_bIsFreeCard = false;
    return;
  }
  KVTDataManager* dm = KVTDataManager::inst();
  const std::u16string text = dm ? dm->GetPopupMessage(m_bIsFreeCard ? u"viewADS_Free" : u"viewADS") : std::u16string{};
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ActivePopup(0, sceneObject(), ePopupType::Confirm, text);
}

void KVTAdsManager::OnPopupOK(int handle) {
  // 0 is the handle OnAdsShow gives its popup; other handles are ignored.
  if (handle != 0) return;
  if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->CallActivity("ShowQuenvo");
}

void KVTAdsManager::OnPopupCancel(int) {}

void KVTAdsManager::ShowQuenvoResult(std::u16string text) {
  if (text == u"true") {
    OnAdsReward();
    return;
  }
  engine::Log::Info("rewarded video not shown; no reward claimed");
  m_bIsFreeCard = false;
}

void KVTAdsManager::OnAdsReward() {
  if (KVTWebServer* ws = KVTWebServer::inst()) {
    if (m_bIsFreeCard) {
      ws->RequestWebServerBuyPlayerCard(kFreeCardItem, 1);
    } else {
      ws->RequestWebServerAdvertisementReward(kAdsRewardType);
    }
  }
  // Cleared after the request was chosen, so a later reward does not inherit the free card choice.
  m_bIsFreeCard = false;
}

void KVTAdsManager::OnSecondAdsAvailability(bool bAvailable) {
  engine::Log::Info(std::string("second ads SDK: video available ") + (bAvailable ? "true" : "false"));
  OnAdsShow(bAvailable);
}

void KVTAdsManager::OnSecondAdsShown() {
  CloseForcedLoading();
  engine::Log::Info("second ads SDK: video shown");
}

void KVTAdsManager::OnSecondAdsReward() {
  engine::Log::Info("second ads SDK: reward");
  OnAdsReward();
}
