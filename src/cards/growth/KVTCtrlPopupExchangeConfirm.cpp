/*
 * Shows what a spin would leave of the GP balance and hands the player's decision back to the
 * object that opened the popup. SetPopup stores that object, fills the labels and takes the
 * collider, and OnClickExit hides the popup and gives the collider back. Buying goes through the
 * same exit and then sends OnExchange to the stored parent, so payment and request are left to the
 * receiver.
 */
#include "cards/growth/KVTCtrlPopupExchangeConfirm.h"

#include "cards/growth/KVTCtrlPopupExchange.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "shell/KVTCtrlManager.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;

// Gives an empty text while there is no data manager, so the labels go blank instead of the call
// failing.
std::u16string String(std::u16string_view category, std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, key) : std::u16string{};
}
void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}

}  // namespace

KVTCtrlPopupExchangeConfirm::KVTCtrlPopupExchangeConfirm() {
  Handle("OnClickBuy", &KVTCtrlPopupExchangeConfirm::OnClickBuy);
  Handle("OnClickExit", &KVTCtrlPopupExchangeConfirm::OnClickExit);
}

// The row counts from 0 while Price takes the grade, hence row + 1: row 2 asks for the price of
// grade 3.
void KVTCtrlPopupExchangeConfirm::SetPopup(SceneObject* parent, int row, int locks) {
  m_parent = parent;
  const int price = KVTCtrlPopupExchange::Price(row + 1, locks);
  const KVTClubManager* club = KVTClubManager::inst();
  const int gp = club ? club->GetGP() : 0;
  const std::u16string unit = String(u"item", u"GP");
  SetText(m_lblContent1, String(u"shop", u"beforemoney") + u"\n" + String(u"shop", u"postmoney"));
  // With 1000 GP and a price of 1500 this is -500, shown with the red prefix; an exact 0 stays
  // white. With no club the balance counts as 0.
  const int after = gp - price;
  SetText(m_lblContent2, text::Format(u"{0:n0} {1}", gp, unit) + u"\n" +
                             text::Format(u"{0}{1:n0} {2}", after < 0 ? u"[ff0000]" : u"[ffffff]", after, unit));
  sceneObject()->SetActive(true);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->SetCollider(sceneObject());
  SetText(m_lblPrice, text::Format(u"{0} GP", price));
  SetText(m_lblVIP, text::Format(String(u"shop", u"getvippoint"), price));
  SetText(m_lblDesc, text::Format(String(u"exchange", u"desc"), KVTCtrlPopupExchange::kSlots - locks));
}

void KVTCtrlPopupExchangeConfirm::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupExchangeConfirm::OnClickBuy() {
  // Closing first releases the collider before the parent reacts. m_parent is untouched by the
  // exit, so it can still be read afterwards.
  OnClickExit();
  if (SceneObject* parent = m_parent.Get()) parent->Send("OnExchange", {}, false);
}

KVTCtrl* KVTCtrlPopupExchangeConfirm::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupExchangeConfirm>();
  auto label = [root](const std::string& name) {
    return root->world().CreateObject(name, root)->AddComponent<engine::ui::TextLabel>();
  };
  // The relay sends its message to the root, so the message has to match a name registered with
  // Handle in the constructor.
  auto button = [root](const std::string& name, const std::string& message) {
    SceneObject* o = root->world().CreateObject(name, root);
    o->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
    auto* relay = o->AddComponent<engine::ui::ClickRelay>();
    relay->target = root;
    relay->functionName = message;
    return o->AddComponent<engine::ui::ImageSwapButton>();
  };
  popup->m_lblContent1 = label("lblContent1");
  popup->m_lblContent2 = label("lblContent2");
  popup->m_lblPrice = label("lblPrice");
  popup->m_lblVIP = label("lblVIP");
  popup->m_lblDesc = label("lblDesc");
  popup->m_btnBuy = button("btnBuy", "OnClickBuy");
  button("btnExit", "OnClickExit");
  root->SetActive(false);
  return popup;
}
