/*
 * Drives the overlay from one named routine: its turn step rotates both icons and its afterTurn
 * step lets FollowPanel compare the current panel with m_remembered. The mode objects and the
 * ticket count are touched only when that panel has changed.
 */
#include "shell/KVTCtrlAuto.h"

#include <utility>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "shell/KVTPanelManager.h"

void KVTCtrlAuto::SetAutoEnable(bool enable) {
  // Stopping first means that enabling twice restarts the routine; two of them would both advance
  // m_fRotate.
  StopRoutine("LoadingUpdateForce");
  sceneObject()->SetActive(enable);
  if (enable) StartLoadingUpdateForce();
}

void KVTCtrlAuto::StartLoadingUpdateForce() {
  KVTTurningIcon::Steps steps = KVTTurningIcon::OnClock(world(), m_fSpeed, [this] { RotateIcon(); });
  steps.keepGoing = [] { return true; };
  steps.afterTurn = [this] { FollowPanel(); };
  // With Match remembered, a start on MatchArcade counts as a change, so the first FollowPanel
  // sets the arcade look.
  m_remembered = eKVTPanel::Match;
  StartRoutine(KVTTurningIcon::Turn(KVTTurningIcon::eClock::CheckThenAdd, std::move(steps)), "LoadingUpdateForce");
}

void KVTCtrlAuto::FollowPanel() {
  const eKVTPanel cur = KVTPanelManager::inst()->GetCurPanel();
  // The count is therefore read on entering the arcade screen, not refreshed while it stays
  // current.
  if (cur == m_remembered) return;
  m_remembered = cur;
  const bool arcade = cur == eKVTPanel::MatchArcade;
  if (auto* o = m_objMode[1].Get()) o->SetActive(arcade);
  if (auto* o = m_objMode[0].Get()) o->SetActive(!arcade);
  if (arcade)
    if (auto* count = m_lblCount[1].Get())
      count->text = engine::text::Format(KVTDataManager::inst()->GetString(u"label", u"autoMatchIng"),
                                         KVTClubManager::inst()->GetInvenCount(102));
}

void KVTCtrlAuto::RotateIcon() {
  m_fRotate = KVTTurningIcon::NextAngle(m_fRotate, m_iDegree);
  KVTTurningIcon::Apply(m_sprLoading, m_fRotate);
}
