/*
 * Shows one indicator for two kinds of wait, each with its own routine built on the same turning
 * steps. In counted mode LoadingOpen and LoadingClose move loadingCnt, and WatchTimeout changes
 * the text and re-sends a request that takes too long. In uncounted mode m_bEnableData alone keeps
 * the routine going. Both share the scene object, so whichever shows it first decides which
 * routine runs.
 */
#include "shell/KVTCtrlLoading.h"

#include <utility>

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"

namespace {
constexpr float kSecondTextAfter = 10.0f;  // seconds until the label shows the second text
}

// LoadingOpen and LoadingClose both filter through this, so a silent kind neither raises nor
// lowers the count; filtering in just one of them would unbalance it.
bool KVTCtrlLoading::CheckMessage(eKVTMessage kind) {
  switch (kind) {
    case eKVTMessage::MyClubState:
    case eKVTMessage::MyClubAlarm:
    case eKVTMessage::UpdateMyClubAlarm:
    case eKVTMessage::SendChat:
    case eKVTMessage::ChatList:
    case eKVTMessage::MissionTutorialClear:
    case eKVTMessage::ArcadeMissionClear:
      return false;
    default:
      return true;
  }
}

bool KVTCtrlLoading::CheckRequestMessage(eKVTMessage kind) { return !KVTMessageTable::IsOnce(kind); }

bool KVTCtrlLoading::IsWatching(eKVTMessage kind) const { return CheckMessage(kind) && m_updateLoading.IsRunning(); }

void KVTCtrlLoading::RotateIcon() {
  m_fRotate = KVTTurningIcon::NextAngle(m_fRotate, m_iDegree);
  KVTTurningIcon::Apply({&m_sprLoading, 1}, m_fRotate);
}

KVTTurningIcon::Steps KVTCtrlLoading::TurnSteps() {
  return KVTTurningIcon::OnClock(world(), m_fSpeed, [this] { RotateIcon(); });
}

void KVTCtrlLoading::SetContent(int number) {
  engine::ui::TextLabel* label = m_lblContent.Get();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!label || !dm) return;
  const std::u16string text = dm->GetString(u"loading", number);
  label->text = number == 1 ? engine::text::Format(text, u"") : text;
}

// ---------------------------------------------------------------- counted mode

void KVTCtrlLoading::LoadingOpen(eKVTMessage kind, const std::u16string& url, const KVTForm& form) {
  if (!CheckMessage(kind)) return;
  // Counted before the shown test, so a second request still needs its own close: two opens and
  // one close leave 1 and the indicator stays.
  ++loadingCnt;
  if (sceneObject()->IsShown()) return;  // the running routine keeps the request it holds
  sceneObject()->SetActive(true);
  m_held = tWebServerMessage{kind, url, form};
  StartUpdateLoading();
}

void KVTCtrlLoading::LoadingClose(eKVTMessage kind) {
  if (!CheckMessage(kind)) return;
  // Clamped because a reply can arrive after LoadingCloseAll has zeroed the count: 0 - 1 gives 0,
  // not -1, which would swallow the next open.
  loadingCnt = loadingCnt - 1 > 0 ? loadingCnt - 1 : 0;
  if (loadingCnt == 0) sceneObject()->SetActive(false);  // ends the waiting routine
}

void KVTCtrlLoading::LoadingCloseAll() {
  loadingCnt = 0;
  sceneObject()->SetActive(false);
}

void KVTCtrlLoading::StartUpdateLoading() {
  m_fTimeout = 0;
  KVTTurningIcon::Steps steps = TurnSteps();
  steps.keepGoing = [this] { return loadingCnt > 0; };
  steps.afterTurn = [this] { WatchTimeout(world().time().deltaTime); };
  m_updateLoading = StartRoutine(KVTTurningIcon::Turn(KVTTurningIcon::eClock::AddThenCheck, std::move(steps)),
                                 "UpdateLoading");
}

void KVTCtrlLoading::WatchTimeout(float dt) {
  m_fTimeout += dt;
  // At 9.9 s this is text 1, from 10 s text 2; the reset below brings text 1 back.
  SetContent(m_fTimeout < kSecondTextAfter ? 1 : 2);
  if (m_fTimeout <= KVTGlobal::fNetworkWait) return;
  // Reset even when nothing is sent again, so the next attempt waits the full time.
  m_fTimeout = 0;
  // The request in flight is sent again: the held one unless it has been answered while a
  // later one waited (re-sending an answered request would repeat it).
  KVTWebServer* server = KVTWebServer::inst();
  const auto& inFlight = server->GetRequestInFlight();
  if (inFlight && CheckMessage(inFlight->iMessage) && CheckRequestMessage(inFlight->iMessage) &&
      KVTWebServer::HasPosted()) {
    // The copy keeps the argument independent of the server's slot while RequestAgain works.
    const tWebServerMessage again = *inFlight;
    server->RequestAgain(again);  // may hide this control, which ends the routine
  }
}

// ---------------------------------------------------------------- uncounted mode

void KVTCtrlLoading::LoadingOpenForce() {
  // When already shown, m_bEnableData stays unset and no second routine starts.
  if (sceneObject()->IsShown()) return;
  SetContent(1);
  sceneObject()->SetActive(true);
  m_bEnableData = true;
  StartLoadingUpdateForce();
}

// Only lowers the flag; hiding is left to keepGoing in the routine.
void KVTCtrlLoading::LoadingCloseForce() { m_bEnableData = false; }

void KVTCtrlLoading::StartLoadingUpdateForce() {
  KVTTurningIcon::Steps steps = TurnSteps();
  // This test also does the closing: once the flag is down it hides the control and ends the
  // routine, without looking at loadingCnt.
  steps.keepGoing = [this] {
    if (m_bEnableData) return true;
    sceneObject()->SetActive(false);
    return false;
  };
  StartRoutine(KVTTurningIcon::Turn(KVTTurningIcon::eClock::CheckThenAdd, std::move(steps)), "LoadingUpdateForce");
}
