/*
 * Keeps one current screen and carries out requested switches from its per-frame step. Requests
 * only change m_eCurPanel; Tick compares it with m_ePrevPanel and calls SwitchPanel when they
 * differ. The refresh functions raise flags on the current screen, which that screen consumes in
 * its own step. Fading works on layers whose alpha is below 1, whoever lowered it.
 */
#include "shell/KVTPanelManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "club/KVTClubManager.h"
#include "data/Debug.h"
#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/WidgetLayer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTCtrlBackButton.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTShellTrace.h"
#include "shell/KVTTutorialManager.h"

KVTPanelManager::KVTPanelManager() { Handle("OnClickHelp", &KVTPanelManager::OnClickHelp); }

void KVTPanelManager::OnCreate() {
  // Hiding a child can run its hide step, so the loop uses its own references and skips children
  // that have gone.
  std::vector<engine::Ref<engine::SceneObject>> children;
  for (auto& c : sceneObject()->children()) children.emplace_back(c.get());
  for (auto& c : children)
    if (c) c->SetActive(false);
  // m_ePrevPanel starts as None, so this difference makes the first Tick show Login.
  m_eCurPanel = eKVTPanel::Login;
  KVTGlobal::SetRatioResolution();
}

// Only the last request before the switch counts: going from A to B and back to A between two
// steps causes no switch.
void KVTPanelManager::SetCurPanel(eKVTPanel panel) {
  if (!IsPanelSlot(panel)) {
    Debug::LogError("SetCurPanel: not a screen");
    return;
  }
  m_eCurPanel = panel;
}

KVTPanel* KVTPanelManager::GetPanel(eKVTPanel panel) const {
  return IsPanelSlot(panel) ? m_pnlList[static_cast<size_t>(panel)].Get() : nullptr;
}

KVTPanel* KVTPanelManager::GetEnablePanel(eKVTPanel panel) const {
  KVTPanel* p = GetPanel(panel);
  return p && p->sceneObject()->IsShown() ? p : nullptr;
}

void KVTPanelManager::ReserveUpdateCard() {
  if (KVTPanel* p = GetPanel(m_eCurPanel)) p->bUpdateCard(true);
}

void KVTPanelManager::ReserveUpdatePanel() {
  if (KVTPanel* p = GetPanel(m_eCurPanel)) p->bUpdatePanel(true);
  KVTCtrlManager::inst()->UpdateVisible();
}

void KVTPanelManager::MovePanel_Setpieces() { StartRoutine(Panel_Setpieces(), "Panel_Setpieces"); }

void KVTPanelManager::OnClickHelp(int stage) {
  if (KVTTutorialManager* tutorial = KVTTutorialManager::inst())
    StartRoutine(tutorial->BeginTutorial(static_cast<eTutorialStage>(stage)), "BeginTutorial");
}

engine::Routine KVTPanelManager::Panel_Setpieces() {
  m_eCurPanel = eKVTPanel::Squad;
  for (;;) {
    // Setting m_eCurPanel shows nothing yet; the switch happens in Tick. The routine therefore
    // checks once per frame until the squad screen can receive the message.
    co_await engine::WaitFrame{};
    if (KVTPanel* squad = GetEnablePanel(eKVTPanel::Squad)) {
      squad->sceneObject()->Send("OnClickSetPieces");
      co_return;
    }
  }
}

// The switch comes last, so a screen requested by the back key is shown in this same step. Its
// fade then begins with the next step.
void KVTPanelManager::Tick() {
  // 1. A changed club record refreshes the current screen and the shown controls.
  if (KVTClubManager* club = KVTClubManager::inst(); club && club->m_cMyClubInfo.GetDirty()) ReserveUpdatePanel();

  // 2. The back key: the back button's action, or the give-up question during a match.
  if (world().input().WasReleased(engine::KeyCode::Escape)) PressBack();

  // 3. Fade-in of the current screen's shown panels (also those a screen dimmed itself).
  FadeInCurrentPanel();

  // 4. A pending switch.
  if (m_eCurPanel != m_ePrevPanel) SwitchPanel();
}

void KVTPanelManager::PressBack() {
  if (!KVTCtrlManager::inst()->IsEnableBack()) return;
  auto* back = KVTCtrlManager::inst()->GetCtrl<KVTCtrlBackButton>(eCtrl::BackButton);
  if (back && back->sceneObject()->IsShown()) {
    back->OnClickBack();
  } else if (m_eCurPanel == eKVTPanel::Live) {
    if (KVTPanel* live = GetEnablePanel(eKVTPanel::Live)) live->sceneObject()->Send("OnClickGiveup");
  }
}

void KVTPanelManager::FadeInCurrentPanel() {
  KVTPanel* cur = GetPanel(m_eCurPanel);
  if (!cur) return;
  // The creation count stands for the whole world, so a component added anywhere causes a new
  // collection; a removed layer just leaves an empty reference, skipped below.
  const uint64_t created = world().ComponentsCreated();
  if (m_fadeScreen.Get() != cur || m_fadeCreated != created) {
    m_fadeScreen = cur;
    m_fadeCreated = created;
    m_fadeLayers.clear();
    for (engine::ui::WidgetLayer* layer : cur->sceneObject()->GetComponentsBelow<engine::ui::WidgetLayer>(true))
      m_fadeLayers.emplace_back(layer);
  }
  // At 60 frames per second a step is 1.5 / 60 = 0.025, so a layer goes from 0 to 1 in 40 frames,
  // about 0.67 s.
  const float step = world().time().deltaTime * kFadeInRate;
  for (const auto& ref : m_fadeLayers)
    if (engine::ui::WidgetLayer* layer = ref.Get(); layer && layer->alpha < 1.0f && layer->sceneObject()->IsShown())
      layer->alpha = std::min(1.0f, layer->alpha + step);
}

void KVTPanelManager::SwitchPanel() {
  KVTShellTrace::Write("screen " + std::string(PanelName(m_ePrevPanel)) + " -> " + std::string(PanelName(m_eCurPanel)));
  for (auto& ref : m_pnlList)
    if (KVTPanel* p = ref.Get()) p->sceneObject()->SetActive(false);

  // The show steps below may request another screen. Working with this copy, and storing it as the
  // previous screen at the end, leaves such a request pending for the next Tick.
  const eKVTPanel cur = m_eCurPanel;
  if (KVTPanel* p = GetPanel(cur)) {
    p->sceneObject()->SetActive(true);  // creation (first time) and show steps run here
    p->EnableControl(true);
    // Layers set to 0 here are raised again by FadeInCurrentPanel; in the excluded cases they keep
    // the alpha they had.
    if (cur >= eKVTPanel::CreateClub && m_ePrevPanel != eKVTPanel::Live)
      for (engine::ui::WidgetLayer* panel : p->sceneObject()->GetComponentsBelow<engine::ui::WidgetLayer>())
        panel->alpha = 0;
  }
  KVTCtrlManager::inst()->UpdateCtrl(cur);
  if (KVTPanel* p = GetPanel(cur)) Kavetor::KVTAudioManager::inst()->UpdateBGM(p->m_BGM);
  // Recorded even when the slot is empty, so the switch is not repeated every frame.
  m_ePrevPanel = cur;
}
