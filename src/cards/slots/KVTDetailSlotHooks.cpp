/*
 * Builds the private tactics page on the popup's tactics object and gives it clickable buttons. A
 * click travels from a button's ClickRelay to the popup's root object as a named message, and the
 * handlers that KVTPrivateTacticsPage::Build attaches to the popup under those names do the work.
 */
#include "cards/slots/KVTDetailSlotHooks.h"

#include <string>
#include <utility>

#include "cards/KVTCtrlPopupDetail.h"
#include "cards/slots/KVTPrivateTacticsPage.h"
#include "engine/World.h"
#include "engine/ui/UI.h"

namespace kvt::cards {

namespace {

// A null object, or one that already has a ClickRelay, is left as it is, so an existing click
// target is kept.
void Relay(engine::SceneObject* obj, engine::SceneObject* target, const std::string& message) {
  if (!obj || obj->GetComponent<engine::ui::ClickRelay>()) return;
  if (!obj->GetComponent<engine::ui::HitBox>()) obj->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
  auto* relay = obj->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
}

}  // namespace

void AttachTacticsPage(KVTCtrlPopupDetail& popup) {
  engine::SceneObject* page = popup.m_ctrlTactics.Get();
  // The page component marks the work as done: a second call returns here instead of creating a
  // second set of buttons.
  if (!page || page->GetComponent<KVTPrivateTacticsPage>()) return;
  KVTPrivateTacticsPage::Build(popup, page);
  engine::SceneObject* root = popup.sceneObject();
  // The three buttons stand in a row at x -200, 0 and 200.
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

}  // namespace kvt::cards
