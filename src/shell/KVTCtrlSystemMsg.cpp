#include "shell/KVTCtrlSystemMsg.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/NamedTween.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

void KVTCtrlSystemMsg::OnCreate() {
  if (auto* panel = m_MyPanel.Get()) panel->alpha = 0;
  ClearLines();
  // Kept because the "Move" tween shifts these lines, and each replay has to begin from the
  // resting place.
  for (size_t i = 0; i < m_lblMessage.size(); ++i)
    if (auto* line = m_lblMessage[i].Get()) m_originPos[i] = line->sceneObject()->transform().localPosition;
}

void KVTCtrlSystemMsg::ClearLines() {
  for (auto& ref : m_lblMessage)
    if (auto* line = ref.Get()) line->text.clear();
}

void KVTCtrlSystemMsg::ActiveMessage(const std::u16string& text) {
  if (text.empty()) return;
  sceneObject()->SetActive(true);
  StartRoutine(BeginActiveMessage(text), "BeginActiveMessage");
}

// The text is taken by value since the caller's string may be gone before the wait ends.
engine::Routine KVTCtrlSystemMsg::BeginActiveMessage(std::u16string text) {
  float elapsed = 0;
  while (elapsed < waitCount) {
    elapsed += world().time().deltaTime;
    co_await engine::WaitFrame{};
  }
  // With three lines requested together the first shows at 0 s. The second shows at 0.6 s and
  // lifts the budget from 0.6 to 1.8, which the third, itself at 0.6 s, meets at 1.2 s.
  waitCount += 1.2f;
  m_bUpdateMsg = true;
  m_fUpdateTime = 0;

  if (KVTPanelManager::inst()->GetCurPanel() >= eKVTPanel::Home) KVTCtrlManager::inst()->AddSystemChatList(text);

  auto* line0 = m_lblMessage[0].Get();
  auto* line1 = m_lblMessage[1].Get();
  auto* line2 = m_lblMessage[2].Get();
  if (line2 && line1) line2->text = line1->text;
  if (line1 && line0) line1->text = line0->text;
  if (line0) {
    line0->text = text;
    engine::SceneObject* o = line0->sceneObject();
    engine::ui::NamedTween::StopEvent(o, "Focus");
    o->transform().localScale = engine::Vector3::One();
    engine::ui::NamedTween::PlayEvent(o, "Focus");
  }
  for (size_t i = 1; i < m_lblMessage.size(); ++i) {
    auto* line = m_lblMessage[i].Get();
    if (!line) continue;
    engine::SceneObject* o = line->sceneObject();
    engine::ui::NamedTween::StopEvent(o, "Move");
    o->transform().localPosition = m_originPos[i];
    engine::ui::NamedTween::PlayEvent(o, "Move");
  }
}

void KVTCtrlSystemMsg::Tick() {
  if (!m_bUpdateMsg) return;
  const float dt = world().time().deltaTime;
  waitCount -= dt;
  m_fUpdateTime += dt;
  const float t = m_fUpdateTime;
  // At t = 2 s this gives 1 - 1.5 / 3 = 0.5.
  const float alpha = t <= 1.0f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.5f) * 0.33333334f);
  if (auto* panel = m_MyPanel.Get()) panel->alpha = alpha;
  if (alpha == 0.0f) {
    sceneObject()->SetActive(false);  // ends every waiting line's routine
    m_bUpdateMsg = false;
    ClearLines();
    // The budget keeps falling during the fade, to about -2.3 after a single line. Left there, the
    // next lines would appear without their spacing.
    waitCount = 0;
  }
}
