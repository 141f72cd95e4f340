/*
 * Implements the refresh cycle and tab selection shared by the screens. Showing a screen raises
 * its flags, and the per-frame step turns them into virtual refresh calls. The tab functions
 * differ only in the test they pass to one common loop over the enabled toggles.
 */
#include "shell/KVTPanel.h"

#include <string>
#include <vector>

#include "data/Debug.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTCtrlManager.h"

void KVTPanel::OnCreate() { m_Msg = {0, -1}; }

void KVTPanel::OnShow() {
  m_bInit = true;
  m_bUpdatePanel = true;
  m_bUpdateCard = true;
  KVTCtrlManager::inst()->SetBackgroundColor(m_BgColor);
}

// Each flag is cleared before its refresh runs, so a refresh that raises its own flag again is
// repeated in the next step. A panel flag raised by OnUpdateCard is still served in this step.
void KVTPanel::Tick() {
  if (bUpdateCard()) OnUpdateCard();
  if (bUpdatePanel()) OnUpdatePanel();
}

namespace {

// Makes each enabled toggle that passes `pick` the current toggle and switches it on; the
// toolkit switches the others of its group off.
template <class Pick>
void SwitchOnToggles(Pick pick) {
  // Works on a copy of references, since a change callback may alter the toolkit's list during the
  // loop.
  std::vector<engine::Ref<engine::ui::ToggleSwitch>> toggles;
  for (engine::ui::ToggleSwitch* t : engine::ui::ToggleSwitch::list()) toggles.emplace_back(t);
  for (auto& ref : toggles) {
    engine::ui::ToggleSwitch* toggle = ref.Get();  // a change callback may have removed it
    if (!toggle || !pick(*toggle)) continue;
    engine::ui::ToggleSwitch::current = toggle;
    toggle->SetValue(true);
    Debug::Log(engine::text::Format(u"{0} : {1}", engine::text::FromUtf8(toggle->sceneObject()->name()),
                                    toggle->value()));
  }
}

bool IsNamed(const engine::ui::ToggleSwitch& t, const std::string& name) { return t.sceneObject()->name() == name; }

}  // namespace

void KVTPanel::InitToggle() {
  SwitchOnToggles([](const engine::ui::ToggleSwitch& t) { return IsNamed(t, "btnTab1"); });
}

void KVTPanel::InitToggle(int group) {
  SwitchOnToggles([group](const engine::ui::ToggleSwitch& t) { return t.group == group && IsNamed(t, "btnTab1"); });
}

// Index 3 looks for "btnTab3"; when no enabled toggle of the group has that name, nothing changes.
void KVTPanel::SetToggle(int group, int index) {
  const std::string name = "btnTab" + std::to_string(index);
  SwitchOnToggles([group, &name](const engine::ui::ToggleSwitch& t) { return t.group == group && IsNamed(t, name); });
}
