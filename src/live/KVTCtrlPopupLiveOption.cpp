/*
 * Edits the name card type, vibration and effect volume during a live match. SetPopup loads the
 * toggles from the stored settings and UpdateControl the slider. Vibration and volume take effect
 * as they are changed, while the name card type waits in m_iSelectIndex until OnClickApply. Build
 * links the toggles and the slider to the handlers by message name.
 */
#include "live/KVTCtrlPopupLiveOption.h"

#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveState.h"
#include "shell/KVTPanelManager.h"

KVTCtrlPopupLiveOption::KVTCtrlPopupLiveOption() {
  Handle("OnClickOptionNameCard", &KVTCtrlPopupLiveOption::OnClickOptionNameCard);
  Handle("OnClickVibrationAlarm", &KVTCtrlPopupLiveOption::OnClickVibrationAlarm);
  Handle("OnChangeSliderEffect", &KVTCtrlPopupLiveOption::OnChangeSliderEffect);
  Handle("OnClickApply", &KVTCtrlPopupLiveOption::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupLiveOption::OnClickExit);
}

void KVTCtrlPopupLiveOption::SetPopup(engine::SceneObject* parent) {
  m_parent = parent;
  // Slider changes are ignored until UpdateControl has loaded the stored volume.
  bInit = false;
  sceneObject()->SetActive(true);
  const int type = KVTLiveManager::m_curNameViewType;
  // A stored type outside the toggles selects none of them instead of reading past the array.
  if (type >= 0 && type < static_cast<int>(m_nameToggles.size()) && m_nameToggles[static_cast<size_t>(type)])
    m_nameToggles[static_cast<size_t>(type)]->Set(true, false);
  // Lets Apply without a new choice keep the current type.
  m_iSelectIndex = type;
  if (auto& t = m_vibrationToggles[KVTLiveManager::m_bVibrationAlram ? 1 : 0]) t->Set(true, false);
}

void KVTCtrlPopupLiveOption::UpdateControl() {
  // Must come before bInit is set, so that a change raised by loading the value is not handled as
  // user input.
  if (m_sliderEffect) m_sliderEffect->SetValue(KVTDataManager::m_fVolumeLiveEffect);
  bInit = true;
}

void KVTCtrlPopupLiveOption::OnClickVibrationAlarm(int index) { KVTLiveManager::m_bVibrationAlram = index == 1; }

void KVTCtrlPopupLiveOption::OnChangeSliderEffect() {
  if (!bInit || !m_sliderEffect) return;
  KVTDataManager::m_fVolumeLiveEffect = m_sliderEffect->value();
  // The live volume is scaled by the general effect volume: 0.5 live and 0.8 general give 0.4. The
  // setting is stored even without a live manager.
  if (KVTLiveManager* live = KVTLiveManager::inst())
    live->SetAudioVolume(KVTDataManager::m_fVolumeLiveEffect * KVTDataManager::m_fVolumeEffect);
}

void KVTCtrlPopupLiveOption::OnClickApply() {
  if (KVTLiveManager* live = KVTLiveManager::inst()) live->ChangeNameType(m_iSelectIndex);
  OnClickExit();
}

// Also ends Apply and the automatic closing. The parent is told only while it is shown; an
// unapplied name card type is dropped.
void KVTCtrlPopupLiveOption::OnClickExit() {
  if (m_parent && m_parent->IsShown()) m_parent->Send("OnExitOption", {}, false);
  sceneObject()->SetActive(false);
}

// Closes the popup when another panel becomes current or the match is over. Without a panel
// manager only the match state counts.
void KVTCtrlPopupLiveOption::Tick() {
  KVTCtrl::Tick();
  KVTPanelManager* pm = KVTPanelManager::inst();
  if ((pm && pm->GetCurPanel() != eKVTPanel::Live) || KVTLiveState::m_eCurPlayMode == ePlayState::GameOver) OnClickExit();
}

KVTCtrl* KVTCtrlPopupLiveOption::Build(engine::SceneObject* root) {
  engine::World& w = root->world();
  auto* popup = root->AddComponent<KVTCtrlPopupLiveOption>();
  auto toggle = [&](engine::SceneObject* parent, int group, int number, const char* handler) {
    auto* t = w.CreateObject("btnTab" + std::to_string(number), parent)->AddComponent<engine::ui::ToggleSwitch>();
    t->group = group;
    engine::SceneObject* target = root;
    t->onChange.Add([t, target, handler, number] {
      // Only the toggle switched on reports, with its number less one: btnTab2 under "Vibration"
      // sends 1, which means on.
      if (t->value()) target->Send(handler, engine::CallArg(number - 1), false);
    });
    return t;
  };
  engine::SceneObject* names = w.CreateObject("NameCard", root);
  for (int n = 1; n <= 4; ++n) popup->m_nameToggles[static_cast<size_t>(n - 1)] = toggle(names, kNameGroup, n, "OnClickOptionNameCard");
  engine::SceneObject* vib = w.CreateObject("Vibration", root);
  for (int n = 1; n <= 2; ++n) popup->m_vibrationToggles[static_cast<size_t>(n - 1)] = toggle(vib, kVibrationGroup, n, "OnClickVibrationAlarm");
  auto* slider = w.CreateObject("sliderEffect", root)->AddComponent<engine::ui::Slider>();
  // The message carries no value; the handler reads it from m_sliderEffect.
  slider->onChange.Add([root] { root->Send("OnChangeSliderEffect", {}, false); });
  popup->m_sliderEffect = slider;
  return popup;
}
