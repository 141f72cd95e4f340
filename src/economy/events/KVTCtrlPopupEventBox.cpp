/*
 * Reveals one received item in timed steps and lets the user close the box only after the last
 * one. SetPopup fills the item view while it is hidden, then starts BeginOpen, which plays the
 * effect, shows the item and finally the skip text. That text's active state is also the lock that
 * OnClickExit tests.
 */
#include "economy/events/KVTCtrlPopupEventBox.h"

#include "economy/KVTEconomyWidgets.h"
#include "economy/events/KVTCtrlRewardItem.h"
#include "engine/Log.h"
#include "shell/KVTAudioManager.h"

using namespace kvt::economy::widgets;

namespace {
void Music(bool on) {
  if (Kavetor::KVTAudioManager::HasInstance()) Kavetor::KVTAudioManager::inst()->SetBGMEnable(on);
}
}  // namespace

KVTCtrlPopupEventBox::KVTCtrlPopupEventBox() { Handle("OnClickExit", &KVTCtrlPopupEventBox::OnClickExit); }

void KVTCtrlPopupEventBox::OnShow() {
  KVTCtrl::OnShow();
  Music(false);
}

void KVTCtrlPopupEventBox::SetPopup(const CReceiveItemList& list) {
  if (const CReceiveItem* first = list.First()) {
    SetPopup(*first);
  } else {
    engine::Log::Warning("KVTCtrlPopupEventBox: no received item to reveal");
  }
}

void KVTCtrlPopupEventBox::SetPopup(const CReceiveItem& item) {
  // A reveal still running is stopped first, or its remaining steps would show the new item and
  // the skip text too early.
  StopRoutine("BeginOpen");
  sceneObject()->SetActive(true);
  if (KVTCtrlRewardItem* view = m_ctrlRewardItem.Get()) {
    view->SetReceiveItem(eKVTReceiveItemType::eEventReward, item);
    // Filled but kept hidden, so the item isn't seen before the opening effect has ended.
    view->sceneObject()->SetActive(false);
  }
  StartRoutine(BeginOpen(), "BeginOpen");
}

engine::Routine KVTCtrlPopupEventBox::BeginOpen() {
  SetShown(m_trmContent, false);
  SetShown(m_trmSkipText, false);
  if (KVTEffectUI* e = effectStart.Get()) e->PlayEffect();
  const float step = kStep;
  co_await engine::WaitSeconds{step};
  if (KVTEffectUI* e = effectStart.Get()) e->EndEffect();
  if (KVTCtrlRewardItem* view = m_ctrlRewardItem.Get()) view->sceneObject()->SetActive(true);
  SetShown(m_trmContent, true);
  if (Kavetor::KVTAudioManager::HasInstance())
    Kavetor::KVTAudioManager::inst()->PlayAudioClip(Kavetor::eKVTAudioClip::GetEnd, 1.0f, 1.0f);
  co_await engine::WaitSeconds{step};
  SetShown(m_trmSkipText, true);
}

void KVTCtrlPopupEventBox::OnClickExit() {
  // Taps do nothing until the skip text is active, two steps of 1 s after the opening began.
  if (!m_trmSkipText || !m_trmSkipText->IsActive()) return;
  // Undoes the mute from OnShow, so closing has to go through this method for the music to return.
  Music(true);
  sceneObject()->SetActive(false);
}

KVTCtrl* KVTCtrlPopupEventBox::Build(engine::SceneObject* root) {
  auto* box = root->AddComponent<KVTCtrlPopupEventBox>();
  // The hit box spans 720 by 1280 and the relay sends its clicks to OnClickExit, so no separate
  // exit button is made.
  root->AddComponent<engine::ui::HitBox>()->size = {720, 1280, 0};
  auto* relay = root->AddComponent<engine::ui::ClickRelay>();
  relay->target = root;
  relay->functionName = "OnClickExit";
  engine::SceneObject* content = Node(root, "Content");
  box->m_trmContent = content;
  box->m_ctrlRewardItem = KVTCtrlRewardItem::Build(content, "RewardItem");
  box->m_trmSkipText = Node(root, "SkipText");
  box->effectStart = Node(root, "effectStart")->AddComponent<KVTEffectUI>();
  box->effectStart->lifeTime = 1.0f;
  root->SetActive(false);
  return box;
}
