/*
 * Offers the ways to part with a card and passes the choice on as a message instead of carrying it
 * out. SetPopup shows the popup, takes the collider and decides whether exchange is open. Exchange
 * sends SetMode to the player panel and release sends OnClickSell to the detail popup. Both then
 * go through OnClickExit, which hides the popup and releases the collider.
 */
#include "cards/growth/KVTCtrlPopupTrade.h"

#include "club/KVTCtrlCard.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace {

using engine::SceneObject;
constexpr eKVTFormation kReserve = eKVTFormation::Reserve;

KVTPanelManager* Panels() { return KVTPanelManager::HasInstance() ? KVTPanelManager::inst() : nullptr; }
KVTCtrlManager* Controls() { return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst() : nullptr; }

}  // namespace

KVTCtrlPopupTrade::KVTCtrlPopupTrade() {
  Handle("OnClickExchange", &KVTCtrlPopupTrade::OnClickExchange);
  Handle("OnClickRelease", &KVTCtrlPopupTrade::OnClickRelease);
  Handle("OnClickExit", &KVTCtrlPopupTrade::OnClickExit);
}

void KVTCtrlPopupTrade::OpenFromDetail(const Opening& opening) { SetPopup(opening.card); }

void KVTCtrlPopupTrade::SetPopup(const KVTCtrlCard* targetCard) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = Controls()) cm->SetCollider(sceneObject());
  const KVTPanelManager* pm = Panels();
  // Each condition must hold, and a missing panel manager or a null card disables exchange. The
  // popup still opens then, with release and exit left to choose from.
  const bool enabled = pm && pm->GetCurPanel() == eKVTPanel::Player && targetCard && !targetCard->IsHero() &&
                       targetCard->GetFixedFormation() == kReserve;
  if (engine::ui::ImageSwapButton* b = m_btnExchange.Get()) b->SetIsEnabled(enabled);
}

void KVTCtrlPopupTrade::OnClickExchange() {
  // If the player panel is not available no message goes out, but the popup still closes.
  if (KVTPanelManager* pm = Panels())
    if (KVTPanel* screen = pm->GetEnablePanel(eKVTPanel::Player))
      screen->sceneObject()->Send("SetMode", engine::CallArg(kExchangeMode), false);
  OnClickExit();
}

void KVTCtrlPopupTrade::OnClickRelease() {
  // No card is passed along, so the sale concerns whatever the detail popup itself holds.
  if (KVTCtrlManager* cm = Controls())
    if (KVTCtrl* detail = cm->GetCtrl(eCtrl::PopupDetail)) detail->sceneObject()->Send("OnClickSell", {}, false);
  OnClickExit();
}

void KVTCtrlPopupTrade::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = Controls()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupTrade::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupTrade>();
  // The click message goes to the root and must equal a name registered in the constructor.
  auto button = [root](const std::string& name, const std::string& message) {
    SceneObject* o = root->world().CreateObject(name, root);
    o->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
    auto* relay = o->AddComponent<engine::ui::ClickRelay>();
    relay->target = root;
    relay->functionName = message;
    return o->AddComponent<engine::ui::ImageSwapButton>();
  };
  popup->m_btnExchange = button("btnExchange", "OnClickExchange");
  button("btnRelease", "OnClickRelease");
  button("btnExit", "OnClickExit");
  // Starts hidden without touching the collider, which is first taken in SetPopup.
  root->SetActive(false);
  return popup;
}
