/*
 * UpdateControl copies the club record into the m_cur targets, and one routine per number moves
 * the matching m_old value and its label towards the target. The same refresh loads the two refill
 * countdowns, which Tick then runs down frame by frame. When one runs out, Tick requests the club
 * state, whose arrival leads to the next refresh.
 */
#include "shell/KVTCtrlStateBar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlPopupTip.h"

namespace {
constexpr float kCurrencyStep = 0.03f;  // seconds between GP, SP and TP steps (more than)
constexpr float kPointStep = 0.02f;     // seconds before MP and CP start moving (more than)
// Gaps from this size up shrink by gap / 10 per step; smaller ones go by single units.
constexpr int kLargeGapDivisor = 10;

void Show(const engine::Ref<engine::ui::TextLabel>& label, std::u16string text) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(text);
}
std::u16string Grouped(int value) { return engine::text::Format(u"{0:n0}", value); }
std::u16string Plain(int value) { return engine::text::Format(u"{0}", value); }
void SetVisible(const engine::Ref<engine::ui::TextLabel>& label, bool visible) {
  if (engine::ui::TextLabel* l = label.Get()) l->sceneObject()->SetActive(visible);
}
}  // namespace

// The status bar's one request.

KVTCtrlStateBar::KVTCtrlStateBar() { Handle("OnClickPopupTip", &KVTCtrlStateBar::OnClickPopupTip); }

void KVTCtrlStateBar::UpdateControl() {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club) return;
  m_curGP = club->GetGP();
  m_curSP = club->GetSP();
  m_curTP = club->GetTP();
  m_curMP = club->GetClubMatchPoint();
  m_curCP = club->GetClubConditionPoint();

  if (bInit) {
    RestartEffects();
  } else {
    // Shown values start equal to their targets, so the numbers do not count up from 0 when the
    // bar is first filled.
    m_oldGP = m_curGP;
    m_oldSP = m_curSP;
    m_oldTP = m_curTP;
    m_oldMP = m_curMP;
    m_oldCP = m_curCP;
    Show(m_lblGPoint, Grouped(m_curGP));
    Show(m_lblSPoint, Grouped(m_curSP));
    Show(m_lblTPoint, Grouped(m_curTP));
    Show(m_lblMPoint, Plain(m_curMP));
    Show(m_lblCPoint, Plain(m_curCP));
    bInit = true;
  }

  const KVTDataManager* dm = KVTDataManager::inst();
  // The match-point maximum belongs to the club's level; without the data manager it reads 0.
  Show(m_lblMPointMax, Plain(dm ? dm->GetClubLevel(club->GetClubLevel()).iStamina : 0));
  Show(m_lblCPointMax, Plain(kCPMax));

  m_fMPSec = static_cast<float>(club->GetClubMatchPointCool());
  m_fCPSec = static_cast<float>(club->GetClubConditionPointCool());
  // The countdowns show their full time until the first frame takes a second off.
  StepCountdown(m_fMPSec, m_lblMPCool, 0);
  StepCountdown(m_fCPSec, m_lblCPCool, 0);
  // StepCountdown leaves the label alone at 0 seconds, so a countdown that is not running has to
  // be hidden here or its old text would stay on screen.
  SetVisible(m_lblMPCool, m_fMPSec != 0);
  SetVisible(m_lblCPCool, m_fCPSec != 0);
}

// Starts all five counters afresh. A counter whose value already equals its target ends at its
// first loop test, so unchanged numbers need no check here.
void KVTCtrlStateBar::RestartEffects() {
  struct Effect {
    const char* name;
    int* shown;
    const int* target;
    // The label goes into the routine by value because this table is gone when RestartEffects
    // returns. The two int pointers lead to members of the bar, which stay valid across frames.
    engine::Ref<engine::ui::TextLabel> label;
    bool currency;
  };
  const Effect effects[] = {
      {"BeginEffectGP", &m_oldGP, &m_curGP, m_lblGPoint, true},
      {"BeginEffectSP", &m_oldSP, &m_curSP, m_lblSPoint, true},
      {"BeginEffectTP", &m_oldTP, &m_curTP, m_lblTPoint, true},
      {"BeginEffectMP", &m_oldMP, &m_curMP, m_lblMPoint, false},
      {"BeginEffectCP", &m_oldCP, &m_curCP, m_lblCPoint, false},
  };
  for (const Effect& e : effects) {
    // Routines of the same name can run side by side, so without the stop two of them would move
    // the same value.
    StopRoutine(e.name);
    StartRoutine(e.currency ? BeginEffectCurrency(*e.shown, *e.target, e.label)
                            : BeginEffectPoint(*e.shown, *e.target, e.label),
                 e.name);
  }
}

void KVTCtrlStateBar::Tick() {
  // The base step carries the reserved update, which this override would otherwise drop.
  KVTCtrl::Tick();
  const float dt = world().time().deltaTime;
  const bool mpOut = StepCountdown(m_fMPSec, m_lblMPCool, dt);
  const bool cpOut = StepCountdown(m_fCPSec, m_lblCPCool, dt);
  KVTWebServer* server = KVTWebServer::inst();
  if (server && mpOut) server->RequestWebServerMyClubState();
  if (server && cpOut) server->RequestWebServerMyClubState();
}

// Returns true for a single frame per countdown: the next call finds 0 and leaves at the first
// test, so the server is not asked again every frame.
bool KVTCtrlStateBar::StepCountdown(float& seconds, const engine::Ref<engine::ui::TextLabel>& label, float dt) {
  if (seconds == 0) return false;
  // Clamping makes the end exactly 0, which the equality tests here and in UpdateControl rely on.
  seconds = std::max(0.0f, seconds - dt);
  // Whole seconds rounded up: a 90 s countdown reads 1:30 until a full second has passed and
  // 0:00 only once it has run out.
  const int whole = static_cast<int>(std::ceil(seconds));
  // With 64.2 s left, whole is 65 and the label reads 1:05.
  Show(label, engine::text::Format(u"{0}:{1:D2}", whole / 60, whole % 60));
  // A refresh calls this with dt 0 only to write the label, and must not count as running out.
  return dt > 0 && seconds == 0;
}

engine::Routine KVTCtrlStateBar::BeginEffectCurrency(int& shown, const int& target,
                                                     engine::Ref<engine::ui::TextLabel> label) {
  float clock = 0;
  while (shown != target) {
    // The clock is tested before the frame time is added, so the first pass never steps. At 60
    // frames a second it passes 0.03 after two frames, giving one step every second frame.
    if (clock > kCurrencyStep) {
      const int gap = std::abs(std::abs(target) - std::abs(shown));
      // From 100 to 250 the gap is 150 and the step 15, giving 115; then gap 135 and step 13 give
      // 128. The step is at least 1 and no larger than the distance left, so the value lands on
      // the target and the loop ends.
      const int step = gap < kLargeGapDivisor ? 1 : gap / kLargeGapDivisor;
      shown += shown < target ? step : -step;
      Show(label, Grouped(shown));
      clock = 0;
    }
    clock += world().time().deltaTime;
    co_await engine::WaitFrame{};
  }
}

engine::Routine KVTCtrlStateBar::BeginEffectPoint(int& shown, const int& target,
                                                  engine::Ref<engine::ui::TextLabel> label) {
  // This clock is not set back after a step, so kPointStep delays only the start; 40 to 43 then
  // takes three successive frames.
  float clock = 0;
  while (shown != target) {
    if (clock > kPointStep) {
      shown += shown < target ? 1 : -1;
      Show(label, Grouped(shown));
    }
    clock += world().time().deltaTime;
    co_await engine::WaitFrame{};
  }
}

void KVTCtrlStateBar::OnClickPopupTip(int index) {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (auto* tip = cm ? cm->GetCtrl<KVTCtrlPopupTip>(eCtrl::PopupTip) : nullptr) tip->SetPopup(index);
}
