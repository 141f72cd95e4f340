/*
 * Helpers shared by the slot dialogs: they turn a slot's abilities into display text, open the GP
 * price confirmation by handing it a request, and give the socket factor of a card type.
 */
#include "cards/slots/KVTSlotDialogs.h"

#include <any>
#include <vector>

#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::cards {

std::u16string EffectLines(const KVTGlobal::Ability& abil) {
  const KVTDataManager* dm = KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr;
  std::u16string out;
  for (size_t k = 0; k < abil.size(); ++k) {
    const float v = abil[k];
    // Skipped before the line break is added, so zeros leave no empty lines. A value of 1.5 ends
    // its line with "+1.5"; a negative value brings its own sign from the format.
    if (v == 0) continue;
    if (!out.empty()) out += u"\n";
    out += (dm ? dm->GetString(u"ability", static_cast<int>(k)) : std::u16string{}) + u" " +
           engine::text::Format(u"{0}{1:F1}", v >= 0 ? u"+" : u"", v);
  }
  return out;
}

void OpenPriceGP(const KVTPriceGPRequest& request) {
  if (!KVTCtrlManager::HasInstance()) return;
  KVTCtrl* popup = KVTCtrlManager::inst()->GetCtrl(eCtrl::PopupPriceGP);
  if (!popup) return;
  // The confirmation is hidden until it opens, and a hidden object takes no named call: its
  // components' handlers are called directly.
  const engine::CallArg arg{std::any(request)};
  // The handlers are copied out before the first one runs, so a handler that changes the popup's
  // components cannot disturb the loop over them.
  std::vector<engine::Component::Handler> handlers;
  for (const auto& component : popup->sceneObject()->components())
    if (const engine::Component::Handler* handler = component->FindHandler("SetPopup")) handlers.push_back(*handler);
  for (const auto& handler : handlers) handler(arg);
}

float SocketFactor(int cardType) { return cardType == 2 ? 1.0f : 0.5f; }

}  // namespace kvt::cards
