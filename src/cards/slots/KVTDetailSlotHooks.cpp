#include "cards/slots/KVTDetailSlotHooks.h"

#include <string>

#include "cards/KVTCtrlPopupDetail.h"
#include "cards/growth/KVTCtrlPopupTrade.h"
#include "cards/slots/KVTCtrlPopupSkillDesc.h"
#include "cards/slots/KVTCtrlPopupTraining.h"
#include "cards/slots/KVTPrivateTacticsPage.h"
#include "club/KVTCardManager.h"
#include "club/KVTCtrlCard.h"
#include "data/KVTToast.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::cards {

namespace {

template <class T>
T* Ctrl(eCtrl slot) {
  return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst()->GetCtrl<T>(slot) : nullptr;
}

void Attach(KVTCtrlPopupDetail& popup, const std::string& name, engine::Component::Handler handler) {
  if (!popup.FindHandler(name)) popup.SetHandler(name, std::move(handler));
}

}  // namespace

void Relay(engine::SceneObject* obj, engine::SceneObject* target, const std::string& message) {
  if (!obj || obj->GetComponent<engine::ui::ClickRelay>()) return;
  if (!obj->GetComponent<engine::ui::HitBox>()) obj->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
  auto* relay = obj->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
}

void AttachSlotHandlers(KVTCtrlPopupDetail& popup) {
  if (engine::SceneObject* page = popup.m_ctrlTactics.Get(); page && !page->GetComponent<KVTPrivateTacticsPage>()) {
    KVTPrivateTacticsPage::Build(popup, page);
    engine::SceneObject* root = popup.sceneObject();
    float x = -200;
    for (const auto& [name, message] : {std::pair<const char*, const char*>{"btnSave", "OnClickPrivateTacticsSave"},
                                        {"btnInit", "OnClickPrivateTacticsInit"},
                                        {"btnClose", "OnClickPrivateTacticsClose"}}) {
      engine::SceneObject* button = page->world().CreateObject(name, page);
      button->transform().localPosition = {x, -380, 0};
      x += 200;
      Relay(button, root, message);
    }
    Relay(popup.m_btnApply.Get(), root, "OnClickPrivateTacticsApply");
  }
  engine::Ref<KVTCtrlPopupDetail> self = &popup;
  Attach(popup, "OnClickTrade", [self](const engine::CallArg&) {
    if (!self) return;
    if (auto* trade = Ctrl<KVTCtrlPopupTrade>(eCtrl::PopupTrade)) trade->SetPopup(self->m_fpCardDetail.Get());
  });
  auto slotHandler = [self](void (*open)(KVTCtrlPopupDetail&, int)) {
    return [self, open](const engine::CallArg& arg) {
      const int* idx = std::get_if<int>(&arg);
      if (self && idx && *idx >= 0 && *idx <= 2) open(*self, *idx);
    };
  };
  Attach(popup, "OnClickSkillItem", slotHandler([](KVTCtrlPopupDetail& p, int idx) {
           p.m_iSelectedSocketIndex = idx;
           if (auto* skill = Ctrl<KVTCtrlPopupSkillDesc>(eCtrl::PopupSkillDesc)) skill->SetPopup(p.sceneObject(), p.PlayerID(), idx);
         }));
  Attach(popup, "OnClickTrainingItem", slotHandler([](KVTCtrlPopupDetail& p, int idx) {
           p.m_iSelectedSocketIndex = idx;
           const KVTCtrlCard* card = p.m_fpCardDetail.Get();
           const int slot = card ? static_cast<int>(card->GetFixedFormation()) : 1000;
           if (auto* desc = Ctrl<KVTCtrlPopupTrainingDesc>(eCtrl::PopupTrainingDesc))
             desc->SetPopup(p.sceneObject(), p.PlayerID(), idx, slot);
         }));
  Attach(popup, "OnClickTrainingField", slotHandler([](KVTCtrlPopupDetail& p, int idx) {
           constexpr int kUnsavedLineupMessage = 80;
           constexpr int kTrainingCamp = 999;
           if (KVTCardManager::m_bChangedLineup) {
             KVTToast::ShowClientMessage(kUnsavedLineupMessage);
             return;
           }
           const KVTCtrlCard* card = p.m_fpCardDetail.Get();
           if (!card || static_cast<int>(card->GetFixedFormation()) <= kTrainingCamp) {
             if (KVTDataManager::HasInstance()) KVTToast::Show(KVTDataManager::inst()->GetClientMessage(u"onlyReserve"));
             return;
           }
           if (auto* camps = Ctrl<KVTCtrlPopupTraining>(eCtrl::PopupTraining)) camps->SetPopup(p.sceneObject(), p.PlayerID(), idx);
         }));
}

}  // namespace kvt::cards
