/*
 * Runs the tutorial as a small state machine of state, stage and step. Begin enters a stage at
 * step 0, and one of three routines (the basic tour, the watcher for short stages, or a replay)
 * then enables the current step whenever none is active and calls Skip once the steps run out.
 * AddStep and SubStep merely move the counter and clear m_bActive, so the running routine brings
 * up the new step on a later frame. EndStage records the stage as cleared, saves, and on the Skip
 * path goes back through StartTutorial to keep the watcher alive.
 */
#include "shell/KVTTutorialManager.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlPopupTutorial.h"
#include "shell/KVTPanelManager.h"

namespace {

#define KVT_TUTORIAL_STEP_NAME(name) #name,
#define KVT_TUTORIAL_STAGE_NAMES(stage, suffix, steps) \
  constexpr std::string_view kSteps##stage[] = {steps(KVT_TUTORIAL_STEP_NAME)};
// The same stage list is expanded again for the switch in Steps and for the count checks, so a
// stage added to it reaches all three.
KVT_TUTORIAL_STAGES(KVT_TUTORIAL_STAGE_NAMES)
#undef KVT_TUTORIAL_STAGE_NAMES
#undef KVT_TUTORIAL_STEP_NAME

struct StageSteps {
  // Points into one of the constexpr arrays above, which live for the whole program, so the struct
  // can be copied freely.
  const std::string_view* names;
  int count;
};

StageSteps Steps(eTutorialStage stage) {
  switch (stage) {
#define KVT_TUTORIAL_STAGE_CASE(stage, suffix, steps) \
  case eTutorialStage::stage:                         \
    return {kSteps##stage, static_cast<int>(std::size(kSteps##stage))};
    KVT_TUTORIAL_STAGES(KVT_TUTORIAL_STAGE_CASE)
#undef KVT_TUTORIAL_STAGE_CASE
    default:
      // An unknown stage has no names and a count of 0, which makes GetStepName fall back to the
      // number.
      return {nullptr, 0};
  }
}

// Ties each step enum to its name array: eEnd must equal the number of names, so that an enum
// value can be used as the index of its name.
#define KVT_TUTORIAL_STAGE_CHECK(stage, suffix, steps)                                              \
  static_assert(static_cast<int>(KVTTutorialManager::eTutorialStep##suffix::eEnd) ==                \
                static_cast<int>(std::size(kSteps##stage)));
KVT_TUTORIAL_STAGES(KVT_TUTORIAL_STAGE_CHECK)
#undef KVT_TUTORIAL_STAGE_CHECK
static_assert(static_cast<int>(KVTTutorialManager::eTutorialStepBasic::eStep22) == 21);
// The numbers in the step names have gaps: eStep22 has the value 21 and eStep26 the next one, 22.
// These checks stop the build if an inserted or removed step shifts the values.
static_assert(static_cast<int>(KVTTutorialManager::eTutorialStepBasic::eStep26) == 22);
static_assert(static_cast<int>(KVTTutorialManager::eTutorialStepBasic::eStepEnd) == 39);
static_assert(static_cast<int>(KVTTutorialManager::eTutorialStepBasic::eEnd) == 40);

// Stage value 0 and anything out of range are refused, so BeginTutorial cannot replay them.
bool IsShortStage(eTutorialStage stage) {
  const int s = static_cast<int>(stage);
  return s >= 1 && s < KVTTutorialManager::kStageCount;
}

}  // namespace

// ---------------------------------------------------------------- stage table

int KVTTutorialManager::GetCount(eTutorialStage eStage) { return Steps(eStage).count; }

std::string KVTTutorialManager::GetStepName(eTutorialStage eStage, int step) {
  const StageSteps steps = Steps(eStage);
  if (step >= 0 && step < steps.count) return std::string(steps.names[step]);
  // Out of range steps yield their number as text, for example "-1", so callers always get a
  // printable name.
  return std::to_string(step);
}

bool KVTTutorialManager::IsClear(eTutorialStage eStage) const {
  const int s = static_cast<int>(eStage);
  // A stage outside the table counts as cleared, which keeps it from being started and protects
  // the array index.
  return s < 0 || s >= kStageCount || StageClear[static_cast<size_t>(s)] == 1;
}

bool KVTTutorialManager::IsProgress(eTutorialStage eStage) const {
  return !IsClear(eStage) && m_tutorialState == eTutorialState::eStateProgress;
}

eKVTPanel KVTTutorialManager::CurrentPanel() {
  KVTPanelManager* pm = KVTPanelManager::inst();
  return pm ? pm->GetCurPanel() : eKVTPanel::None;
}

// Maps the current screen, and for two screens its mode, to a stage that is not cleared yet. The
// out parameter is written only when the result is true.
bool KVTTutorialManager::FindEnteredStage(eTutorialStage& stage) const {
  KVTPanelManager* pm = KVTPanelManager::inst();
  if (!pm) return false;
  const eKVTPanel cur = pm->GetCurPanel();
  KVTPanel* panel = pm->GetPanel(cur);
  if (!panel) return false;  // a screen that is not built enters nothing
  std::optional<eTutorialStage> found;
  switch (cur) {
    case eKVTPanel::ClubManage: found = eTutorialStage::Club; break;
    case eKVTPanel::Squad: {
      // The lineup, the tactics view, the set-piece view.
      constexpr eTutorialStage kByMode[] = {eTutorialStage::Squad, eTutorialStage::SquadTactice,
                                            eTutorialStage::SquadSetPiece};
      // The mode is the index into the table, so mode 1 selects SquadTactice; a mode outside the
      // table leaves nothing found.
      const int mode = panel->GetCurMode();
      if (mode >= 0 && mode < 3) found = kByMode[mode];
      break;
    }
    case eKVTPanel::MatchArcade: found = eTutorialStage::MatchArcade; break;
    case eKVTPanel::MatchAMatch: found = eTutorialStage::MatchAmatch; break;
    case eKVTPanel::MatchWorldRaking: found = eTutorialStage::MatchWorldRaking; break;
    case eKVTPanel::MatchTalvoLeague: found = eTutorialStage::MatchTalvoLeague; break;
    case eKVTPanel::MatchTournament: found = eTutorialStage::MatchTournament; break;
    case eKVTPanel::MatchInfinity: found = eTutorialStage::Matchinfinity; break;
    case eKVTPanel::Player: {
      // The growth modes: base, addup, enhance, combine, exchange, experience.
      constexpr eTutorialStage kByMode[] = {eTutorialStage::Player,        eTutorialStage::PlayerSynthesis,
                                            eTutorialStage::PlayerEnchance, eTutorialStage::PlayerCombine,
                                            eTutorialStage::PlayerExchange, eTutorialStage::PlayerEXP};
      const int mode = panel->GetCurMode();
      if (mode >= 0 && mode < 6) found = kByMode[mode];
      break;
    }
    default: break;
  }
  if (!found || IsClear(*found)) return false;
  stage = *found;
  return true;
}

// ---------------------------------------------------------------- starting

bool KVTTutorialManager::StartTutorial() {
  // True means the basic tour was started. Starting the watcher, or being in progress or complete,
  // gives false.
  if (m_tutorialState != eTutorialState::eStateReady) return false;
  if (!IsClear(eTutorialStage::Basic)) {
    StartRoutine(BasicTour(), "BasicTour");
    return true;
  }
  // Every Skip after the basic stage comes back through here, and the check keeps a second watcher
  // from running beside the first.
  if (!m_watcher.IsRunning()) m_watcher = StartRoutine(StageWatcher(), "StageWatcher");
  return false;
}

void KVTTutorialManager::Begin(eTutorialStage eStage) {
  m_tutorialState = eTutorialState::eStateProgress;
  m_tutorialStage = eStage;
  m_tutorialStep = 0;
}

// Any screen change but leaving the live match goes on to the next step. The tour ends once a
// stage other than Basic runs (the stage ended and the watcher took over).
engine::Routine KVTTutorialManager::BasicTour() {
  if (IsClear(eTutorialStage::Basic)) co_return;
  Begin(eTutorialStage::Basic);
  for (;;) {
    if (m_tutorialStage != eTutorialStage::Basic) co_return;
    // Basic has 40 steps, so steps 0 to 39 are shown and reaching 40 ends the stage.
    if (m_tutorialStep >= GetCount(eTutorialStage::Basic)) {
      Skip();
      co_return;
    }
    const eKVTPanel cur = CurrentPanel();
    // eCurPanel is the screen on which the active step was enabled. If a step came up on Home and
    // the player opens Squad, the step advances now and the next one is enabled after the wait.
    // While eCurPanel is Live it stays so until another step is enabled.
    if (m_bActive && cur != eCurPanel && eCurPanel != eKVTPanel::Live) {
      AddStep();
      eCurPanel = cur;
      co_await engine::WaitFrame{};
      continue;
    }
    if (!m_bActive) {
      // m_bActive takes the result of this call, so a step that could not be enabled is tried
      // again on the next frame.
      EnableStep(m_tutorialStep, true);
      eCurPanel = cur;
    }
    co_await engine::WaitFrame{};
  }
}

// Enters a short stage only while no other stage runs (a help replay, the basic tour).
engine::Routine KVTTutorialManager::StageWatcher() {
  for (;;) {
    eTutorialStage stage = eTutorialStage::Basic;
    if (m_tutorialState == eTutorialState::eStateReady && FindEnteredStage(stage)) {
      Begin(stage);
      for (;;) {
        // Another stage has taken over, so this one is left without being marked as cleared.
        if (m_tutorialStage != stage) break;
        if (m_tutorialStep >= GetCount(stage)) {
          Skip();
          break;
        }
        if (!m_bActive) EnableStep(m_tutorialStep, true);
        co_await engine::WaitFrame{};
      }
    }
    // Checked after a stage ends as well as on idle frames, so clearing the last stage completes
    // the tutorial without a further wait.
    if (std::all_of(StageClear.begin(), StageClear.end(), [](int v) { return v == 1; })) {
      MarkAllClear();
      co_return;
    }
    co_await engine::WaitFrame{};
  }
}

// Replays a short stage even if it is already cleared, but does nothing while another stage is in
// progress.
engine::Routine KVTTutorialManager::BeginTutorial(eTutorialStage eStage) {
  if (!IsShortStage(eStage) || m_tutorialState == eTutorialState::eStateProgress) co_return;
  // The manager may be destroyed while the routine is suspended, so it is fetched through the Ref
  // after every wait instead of using this.
  const engine::Ref<KVTTutorialManager> self(this);
  Begin(eStage);
  for (;;) {
    KVTTutorialManager* t = self.Get();
    if (!t || t->m_tutorialStage != eStage) co_return;
    if (t->m_tutorialStep >= GetCount(eStage)) {
      t->Skip();
      co_return;
    }
    if (!t->m_bActive) t->EnableStep(t->m_tutorialStep, true);
    co_await engine::WaitFrame{};
  }
}

// ---------------------------------------------------------------- steps

void KVTTutorialManager::EnableStep(int iStep, bool bEnable) {
  // The name comes from the current stage, so a step must be disabled before the stage or step
  // changes.
  const std::string name = GetStepName(m_tutorialStage, iStep);
  KVTCtrlPopupTutorial* ctrl = nullptr;
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) ctrl = cm->GetCtrl<KVTCtrlPopupTutorial>(eCtrl::PopupTutorial);
  m_bActive = ctrl ? ctrl->SetEnable(name, bEnable) : bEnable;  // no control: as a missing step
  KVTDataManager::m_strDebugString =
      engine::text::Format(u"{0} : {1}", engine::text::FromUtf8(name), std::u16string(m_bActive ? u"true" : u"false"));
}

void KVTTutorialManager::AddStep() {
  if (m_tutorialStep == kEndedStep) return;
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupTutorial, false);
  // Uses the old index; after the increment it would disable the step that is about to be shown.
  EnableStep(m_tutorialStep, false);
  ++m_tutorialStep;
  m_bActive = false;
}

void KVTTutorialManager::SubStep() {
  // The first step has no predecessor, and an ended stage has no step to go back to.
  if (m_tutorialStep == 0 || m_tutorialStep == kEndedStep) return;
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupTutorial, false);
  EnableStep(m_tutorialStep, false);
  --m_tutorialStep;
  m_bActive = false;
}

void KVTTutorialManager::EndStage(bool thenStart) {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupTutorial, false);
  EnableStep(m_tutorialStep, false);
  m_tutorialStep = kEndedStep;
  // StartTutorial returns at once unless the state is ready, so this has to precede the restart
  // below.
  m_tutorialState = eTutorialState::eStateReady;
  const int s = static_cast<int>(m_tutorialStage);
  // Set before the save and the restart: otherwise the file would miss this stage, and ending
  // Basic would start the basic tour again.
  if (s >= 0 && s < kStageCount) StageClear[static_cast<size_t>(s)] = 1;
  if (KVTDataManager* dm = KVTDataManager::inst()) dm->WritTutorialFile();
  if (thenStart) StartTutorial();
}

void KVTTutorialManager::Skip() { EndStage(true); }
void KVTTutorialManager::BaseSkip() { EndStage(false); }

// Once per run: a stage replayed from a help button afterwards ends in the ready state, and
// the watcher it restarts ends here again without a second report.
void KVTTutorialManager::MarkAllClear() {
  if (m_tutorialState == eTutorialState::eStateComplete) return;
  // With this state StartTutorial starts nothing, and the watcher that called here ends.
  m_tutorialState = eTutorialState::eStateComplete;
  if (m_bAllClearReported) return;
  // Stays set for the life of the manager, so later calls restore the complete state but skip the
  // save and the club alarm update.
  m_bAllClearReported = true;
  StageClear.fill(1);
  if (KVTDataManager* dm = KVTDataManager::inst()) dm->WritTutorialFile();
  if (KVTClubManager* club = KVTClubManager::inst()) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::Tutorial);
}
