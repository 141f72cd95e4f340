#include "cards/KVTCtrlPopupDetail.h"

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "engine/World.h"
#include "engine/ui/UI.h"

using engine::SceneObject;

KVTCtrlPopupDetail::KVTCtrlPopupDetail() { Handle("OnClickExit", &KVTCtrlPopupDetail::OnClickExit); }

void KVTCtrlPopupDetail::SetDetailData(const KVTCtrlCard* card, int panelKind) {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!card || card->GetID() < 0 || !club) return;
  const int idx = card->GetIndex();
  if (idx < 0 || static_cast<size_t>(idx) >= club->m_cMyPlayerList.cPlayer.size()) return;
  m_panelKind = panelKind;
  m_playerID = card->GetID();
  if (!m_detailPlayer)
    if (KVTCardManager* manager = KVTCardManager::inst()) m_detailPlayer = manager->MakeCard(eDisplayCardType::Detail, sceneObject());
  if (KVTCtrlCard* detail = m_detailPlayer.Get()) detail->CopyPlayerData(eDisplayCardType::Detail, idx);
  // On the card screen the popup stays while the screen is shown: no exit.
  if (SceneObject* exit = m_btnExit.Get()) exit->SetActive(panelKind != 0);
  sceneObject()->SetActive(true);
}

void KVTCtrlPopupDetail::OnClickExit() {
  if (m_panelKind == 0) return;
  sceneObject()->SetActive(false);
}

KVTCtrl* KVTCtrlPopupDetail::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupDetail>();
  if (KVTCardManager* manager = KVTCardManager::inst())
    popup->m_detailPlayer = manager->MakeCard(eDisplayCardType::Detail, root);
  SceneObject* exit = root->world().CreateObject("btnExit", root);
  exit->AddComponent<engine::ui::HitBox>()->size = {80, 80, 0};
  auto* relay = exit->AddComponent<engine::ui::ClickRelay>();
  relay->target = root;
  relay->functionName = "OnClickExit";
  popup->m_btnExit = exit;
  root->SetActive(false);
  return popup;
}
