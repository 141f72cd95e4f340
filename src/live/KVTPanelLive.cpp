/*
 * Drives the live match screen from the static KVTLiveState, which Tick reads anew each frame.
 * OnCreate fills in the parts that are still empty, and OnShow clears what the previous match left
 * behind. Two independent timers then run: one for the banner effect of the play state, one for
 * the statistic flash. Goals, banners and flashes meet in Tick, whose order matters because
 * CountGoal changes what StepStatistics sees in the same frame. Quick view and the squad popup
 * both act through the shared KVTLiveManager::m_fGameSpeed.
 */
#include "live/KVTPanelLive.h"

#include "live/KVTCtrlPopupLiveSquad.h"

#include <algorithm>

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/NamedTween.h"
#include "live/KVTCtrlPopupLiveOption.h"
#include "live/KVTCtrlPopupLiveSquad.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveState.h"
#include "live/KVTLiveTeam.h"
#include "live/KVTLiveTrace.h"
#include "platform/KVTAndroidManager.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlBackButton.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTTutorialManager.h"

using engine::ui::NamedTween;

namespace {

constexpr float kEffectTweenAfter = 2.0f;  // seconds before an effect's "Pos" tween plays
constexpr float kEffectLength = 5.0f;
constexpr float kFlashLength = 5.0f;
// Seconds without a flash, summed in tempCount, before the pass rate is shown as a filler.
constexpr float kFlashPause = 20.0f;

// Is holds for as long as the state lasts, so its users need a repeat guard of their own; Began
// marks the start of a state and suits one-off actions.
bool Is(ePlayState s) { return KVTLiveState::IsValidCurPlayMode(s, true); }
bool Began(ePlayState s) { return KVTLiveState::IsValidCurPlayMode(s, false); }

void ResetPose(engine::SceneObject* obj) {
  obj->transform().localPosition = {};
  obj->transform().localAngles = {};
}

}  // namespace

KVTPanelLive::KVTPanelLive() {
  Handle("OnClickGiveup", &KVTPanelLive::OnClickGiveup);
  Handle("OnClickQuickView", &KVTPanelLive::OnClickQuickView);
  Handle("OnClickSquad", &KVTPanelLive::OnClickSquad);
  Handle("OnClickOption", &KVTPanelLive::OnClickOption);
  Handle("OnClickCamera", &KVTPanelLive::OnClickCamera);
  Handle("OnExitOption", &KVTPanelLive::OnExitOption);
  Handle("OnPopupOK", &KVTPanelLive::OnPopupOK);
}

// Creates a part only where its reference is still empty, so parts that are already bound are
// kept.
void KVTPanelLive::BuildDefaultParts() {
  engine::World& w = world();
  engine::SceneObject* self = sceneObject();
  // Listed in the order of eLiveEffect, since PlayAnim uses the enum value as index. A missing
  // name would leave a null pointer for the string concatenation below.
  static const char* const kEffectNames[kEffects] = {"Goal", "Foul", "FirstHalf", "SecondHalf", "OffSide", "PenaltyKick", "HalfTime"};
  for (int i = 0; i < kEffects; ++i) {
    auto& slot = m_Effects[static_cast<size_t>(i)];
    if (slot) continue;
    slot = w.CreateObject(std::string("Effect_") + kEffectNames[i], self, false);
    slot->AddComponent<NamedTween>()->tweenName = "Pos";
  }
  if (!m_trmStatistics) {
    m_trmStatistics = w.CreateObject("Statistics", self);
    for (const char* name : {"Show", "Hide"}) m_trmStatistics->AddComponent<NamedTween>()->tweenName = name;
    for (const char* name : {"lblTitle", "lblHome", "lblAway"})
      w.CreateObject(name, m_trmStatistics.Get())->AddComponent<engine::ui::TextLabel>();
  }
  if (!m_ctrlScore) m_ctrlScore = KVTCtrlScore::Build(w, self);
  if (!m_ctrlGaolPlayer) m_ctrlGaolPlayer = KVTCtrlGoalPlayer::Build(w, self, "GoalPlayer");
  if (!m_ctrlAssistPlayer) m_ctrlAssistPlayer = KVTCtrlGoalPlayer::Build(w, self, "AssistPlayer");
  auto toggle = [&](const char* name) { return w.CreateObject(name, self)->AddComponent<engine::ui::ToggleSwitch>(); };
  static const char* const kCams[3] = {"btnCamera0", "btnCamera1", "btnCamera2"};
  for (size_t i = 0; i < m_btnCamera.size(); ++i)
    if (!m_btnCamera[i]) m_btnCamera[i] = toggle(kCams[i]);
  if (!m_btnQuickView) m_btnQuickView = toggle("btnQuickView");
  if (!m_btnSquad) m_btnSquad = toggle("btnSquad");
  if (!m_btnOption) m_btnOption = toggle("btnOption");
  if (!m_ctrlSquad) m_ctrlSquad = KVTCtrlPopupLiveSquad::Build(w.CreateObject("PopupLiveSquad", self, false));
}

void KVTPanelLive::OnCreate() {
  KVTPanel::OnCreate();
  world().Build([&] { BuildDefaultParts(); });
}

void KVTPanelLive::OnShow() {
  if (m_ctrlSquad) m_ctrlSquad->sceneObject()->SetActive(false);
  if (m_ctrlGaolPlayer) m_ctrlGaolPlayer->sceneObject()->SetActive(false);
  if (m_ctrlAssistPlayer) m_ctrlAssistPlayer->sceneObject()->SetActive(false);
  m_listScorer.clear();
  for (auto* t : {m_btnQuickView.Get(), m_btnSquad.Get(), m_btnOption.Get()})
    if (t) t->Set(false, false);
  for (auto& e : m_Effects)
    if (e) {
      e->SetActive(false);
      ResetPose(e.Get());
    }
  if (m_trmStatistics) {
    ResetPose(m_trmStatistics.Get());
    NamedTween::StopEvent(m_trmStatistics.Get(), "Show");
    NamedTween::StopEvent(m_trmStatistics.Get(), "Hide");
  }
  // -1 stands for no effect; a leftover index would make PlayAnim take the first banner of that
  // kind for a repeat and skip it.
  oldPlayIndex = -1;
  m_effectRunning = false;
  m_passedTime = 0;
  m_bNowPlaying = false;
  curStaticsIndex = -1;
  tempCount = 0;
  m_goalCounted = false;
  m_slowDown = false;
  m_bHandedOver = false;
  KVTLiveTrace::Reset();

  KVTClubManager* club = KVTClubManager::inst();
  bool quick = false;
  if (club && club->m_cMyClubInfo.GetInt(eKVTMSGClubInfo::QuickViewItem) != 0) {
    // QuickViewCool counts from the last card update, so the time since then is taken off. With
    // 600 stored at second 100, 300 are left at second 400 and quick view is on; at second 700
    // nothing is left and it is off.
    const float elapsed = static_cast<float>(world().time().time) - KVTCardManager::m_fLastUpdateTime;
    quick = static_cast<float>(club->m_cMyClubInfo.GetInt(eKVTMSGClubInfo::QuickViewCool)) - elapsed > 0;
  }
  // The basic tutorial grants quick view whatever the club's item says.
  if (KVTTutorialManager* tut = KVTTutorialManager::inst(); tut && tut->IsProgress(eTutorialStage::Basic)) quick = true;
  m_bIsEnableQuickView = quick;
  if (quick) {
    KVTLiveManager::m_fGameSpeed = KVTLiveManager::m_curUseQuickview ? 2.0f : 1.0f;
    if (m_btnQuickView) m_btnQuickView->Set(KVTLiveManager::m_curUseQuickview, false);
  } else {
    KVTLiveManager::m_curUseQuickview = false;
    if (m_btnQuickView) m_btnQuickView->Set(false, false);
  }
  // The camera choice is static and outlives the screen, so it is applied again here and the three
  // switches are set to match it.
  const int cam = static_cast<int>(KVTLiveManager::m_curCameraType);
  OnClickCamera(cam);
  for (size_t i = 0; i < m_btnCamera.size(); ++i)
    if (m_btnCamera[i]) m_btnCamera[i]->Set(static_cast<int>(i) == cam, false);
}

void KVTPanelLive::Tick() {
  const float dt = world().time().deltaTime;
  // The effect and the slow-down step before the early returns below, so a banner still runs out
  // and the game speed is still restored when the match state is disabled or the screen is hidden.
  StepEffect(dt);
  if (m_slowDown) StepSlowDown();
  // With no running match a flash is dropped on the spot, without its "Hide" tween, and the
  // statistics object goes back to its origin.
  if (!KVTLiveState::m_bEnableState) {
    if (m_trmStatistics) m_trmStatistics->transform().localPosition = {};
    m_passedTime = 0;
    m_bNowPlaying = false;
    return;
  }
  const sGameState& gs = KVTLiveState::m_State;
  KVTLiveTrace::Frame(gs, Began(KVTLiveState::m_eCurPlayMode));
  if (Began(ePlayState::HalfTime)) KVTLiveTrace::Statistics("half time", gs);
  if (m_ctrlScore) m_ctrlScore->SetData(gs);
  // LiveExit sets m_bHandedOver as its last step, which keeps this from running again every frame
  // while m_bEndMatch stays set. It comes before the IsShown test and so doesn't depend on
  // visibility.
  if (KVTLiveState::m_bEndMatch && !m_bHandedOver) LiveExit(false);
  if (!IsShown()) return;

  // Whistle, injury and card states also occur for other reasons; the foul banner needs one of
  // these two kinds.
  const bool foul = gs.eFoulType == static_cast<int32_t>(eNotiFoulKind::TACKLE) ||
                    gs.eFoulType == static_cast<int32_t>(eNotiFoulKind::COLLISION);
  if (!Is(ePlayState::Goal)) m_goalCounted = false;
  if (Is(ePlayState::Goal)) {
    PlayAnim(eLiveEffect::Goal);
    // While the scorer banner of an earlier goal is still up, the goal stays uncounted and is
    // tried again on each following frame of the Goal state.
    if (!m_goalCounted && m_ctrlGaolPlayer && !m_ctrlGaolPlayer->sceneObject()->IsActive()) CountGoal();
  } else if (Is(ePlayState::BeforeKickOff)) {
    PlayAnim(eLiveEffect::FirstHalf);
  } else if (Is(ePlayState::HalfTime)) {
    // State and banner names don't pair up one to one: the HalfTime state announces the second
    // half, and the half-time banner belongs to HalfTimeScene.
    PlayAnim(eLiveEffect::SecondHalf);
  } else if (Is(ePlayState::HalfTimeScene)) {
    PlayAnim(eLiveEffect::HalfTime);
  } else if (Is(ePlayState::PenaltyKick)) {
    PlayAnim(eLiveEffect::PenaltyKick);
  } else if (Is(ePlayState::Offside)) {
    PlayAnim(eLiveEffect::OffSide);
  } else if ((Is(ePlayState::Whistle) || Is(ePlayState::Injury) || Is(ePlayState::Card_Yellow) || Is(ePlayState::Card_Red)) && foul) {
    PlayAnim(eLiveEffect::Foul);
  }
  // Runs after CountGoal so that a scorer banner raised in this frame already holds back a new
  // flash.
  StepStatistics(dt);
}

void KVTPanelLive::CountGoal() {
  const sGameState& gs = KVTLiveState::m_State;
  KVTLiveManager* live = KVTLiveManager::inst();
  KVTLivePlayer* scorer = live ? live->FindPlayerModel(gs.mainPlayerIndex) : nullptr;
  // Set before the scorer is checked, so a player index that finds no model is given up after one
  // try instead of being looked up every frame.
  m_goalCounted = true;
  // Pushes a running flash past kFlashLength, so StepStatistics hides it later in this same frame
  // and makes room for the scorer banner.
  if (m_bNowPlaying) m_passedTime = 10;
  if (!scorer) return;
  ++scorer->m_iGoals;
  m_ctrlGaolPlayer->SetGoalPlayer(true, scorer, gs.iMin);
  // The log row gets the tally after the increment: a player's second goal in minute 60 is logged
  // with 60 and 2.
  m_listScorer.push_back({true, scorer, gs.iMin, scorer->m_iGoals});
  KVTLivePlayer* assister = nullptr;
  // Assists are credited for team 0 only. An index of -1 or the scorer's own index means there is
  // none, and the player found must also be on the scorer's team. The manager pointer needs no
  // test here, because a scorer was found through it.
  if (scorer->m_iTeam == 0 && gs.assistPlayerIndex != -1 && gs.assistPlayerIndex != gs.mainPlayerIndex) {
    KVTLivePlayer* a = live->FindPlayerModel(gs.assistPlayerIndex);
    if (a && a->m_iTeam == scorer->m_iTeam) {
      assister = a;
      ++a->m_iAssists;
      if (m_ctrlAssistPlayer) m_ctrlAssistPlayer->SetGoalPlayer(false, a, gs.iMin);
      m_listScorer.push_back({false, a, gs.iMin, a->m_iAssists});
    }
  }
  KVTLiveTrace::Goal(gs, scorer, assister);
}

void KVTPanelLive::Flash(int index, const char16_t* key, std::u16string home, std::u16string away) {
  // The flash counts as running even when there is no statistics object, so the timing in
  // StepStatistics stays the same.
  m_bNowPlaying = true;
  curStaticsIndex = index;
  if (!m_trmStatistics) return;
  NamedTween::PlayEvent(m_trmStatistics.Get(), "Show");
  auto set = [&](const char* name, std::u16string text) {
    if (auto* o = m_trmStatistics->FindChild(name))
      if (auto* l = o->GetComponent<engine::ui::TextLabel>()) l->text = std::move(text);
  };
  std::u16string title;
  if (KVTDataManager* dm = KVTDataManager::inst()) title = dm->GetString(u"label", key);
  set("lblTitle", engine::text::Format(u"{0}", title));
  set("lblHome", std::move(home));
  set("lblAway", std::move(away));
}

void KVTPanelLive::StepStatistics(float dt) {
  const sGameState& gs = KVTLiveState::m_State;
  using engine::text::Format;
  const bool bannerUp = m_ctrlGaolPlayer && m_ctrlGaolPlayer->sceneObject()->IsActive();
  // Flashes start from minute 16 and one at a time. A state that begins while a flash or the
  // scorer banner is up is not queued; its statistic is simply passed over.
  if (gs.iMin > 15 && !bannerUp && !m_bNowPlaying) {
    if (Began(ePlayState::PlayIng)) {
      // The user's possession is shown one higher than stored, 54 as 55%, just as
      // KVTLiveTrace::Statistics prints it; change both together.
      Flash(4, u"possession", Format(u"{0}%", gs.iPossetion[1] + 1), Format(u"{0}%", gs.iPossetion[0]));
    } else if (Began(ePlayState::GoalKick)) {
      Flash(0, u"shooting", Format(u"{0}", gs.iShootCount[1]), Format(u"{0}", gs.iShootCount[0]));
    } else if (Began(ePlayState::GK_Catch)) {
      Flash(1, u"shootot", Format(u"{0}", gs.iShootOnTarget[1]), Format(u"{0}", gs.iShootOnTarget[0]));
    } else if (Began(ePlayState::Injury) || Began(ePlayState::Offside) || Began(ePlayState::Card_Yellow) ||
               Began(ePlayState::Card_Red) || Began(ePlayState::PenaltyKick) || Began(ePlayState::IndirectFreeKick) ||
               Began(ePlayState::FreeKick)) {
      Flash(2, u"foul", Format(u"{0}", gs.iFoulCount[1]), Format(u"{0}", gs.iFoulCount[0]));
    } else if (tempCount > kFlashPause) {
      Flash(3, u"passRate", Format(u"{0}%", gs.iPassRate[1]), Format(u"{0}%", gs.iPassRate[0]));
    }
  }
  if (m_bNowPlaying) {
    m_passedTime += dt;
    // Held at zero during a flash, so the pause is measured from its end. When no state triggers a
    // flash, the pass rate returns about every 25 seconds: 5 shown and 20 of pause.
    tempCount = 0;
    if (m_passedTime > kFlashLength) {
      if (m_trmStatistics) NamedTween::PlayEvent(m_trmStatistics.Get(), "Hide");
      m_passedTime = 0;
      m_bNowPlaying = false;
      curStaticsIndex = -1;
    }
  } else {
    tempCount += dt;
  }
}

void KVTPanelLive::ResetEffect(engine::SceneObject* effect) {
  // The tween is stopped before the pose is cleared, so that it can't move the object again
  // afterwards.
  NamedTween::StopEvent(effect, "Pos");
  effect->SetActive(false);
  ResetPose(effect);
}

// Leaves oldPlayIndex as it is; the callers set it next, PlayAnim to the new effect and StepEffect
// to -1.
void KVTPanelLive::StopEffect() {
  m_effectRunning = false;
  if (oldPlayIndex >= 0 && oldPlayIndex < kEffects && m_Effects[static_cast<size_t>(oldPlayIndex)])
    ResetEffect(m_Effects[static_cast<size_t>(oldPlayIndex)].Get());
}

void KVTPanelLive::PlayAnim(eLiveEffect effect) {
  const int i = static_cast<int>(effect);
  // Tick asks for the same effect on every frame of a state, and this test turns those calls into
  // one start. Once StepEffect has reset the index after five seconds, a state that still holds
  // starts its banner afresh.
  if (i == oldPlayIndex || !IsShown()) return;
  StopEffect();
  oldPlayIndex = i;
  engine::SceneObject* obj = m_Effects[static_cast<size_t>(i)].Get();
  // With no object m_effectRunning stays false, which is why StepEffect can use the slot at
  // oldPlayIndex without a null test.
  if (!obj) return;
  obj->SetActive(true);
  m_effectRunning = true;
  m_effectAge = 0;
  m_effectTweenPlayed = false;
}

void KVTPanelLive::StepEffect(float dt) {
  if (!m_effectRunning) return;
  if (m_effectAge >= kEffectLength) {
    StopEffect();
    oldPlayIndex = -1;
    return;
  }
  m_effectAge += dt;
  if (!m_effectTweenPlayed && m_effectAge > kEffectTweenAfter) {
    // Marked as played before the visibility test: if the screen is hidden at that moment, the
    // tween is skipped for this banner, not put off.
    m_effectTweenPlayed = true;
    if (IsShown()) NamedTween::PlayEvent(m_Effects[static_cast<size_t>(oldPlayIndex)].Get(), "Pos");
  }
}

void KVTPanelLive::OnClickCamera(int index) {
  if (index < 0 || index >= static_cast<int>(eLiveCamMode::Num)) return;
  KVTLiveManager* live = KVTLiveManager::inst();
  if (live && live->m_LiveRoot) live->m_LiveRoot->SetCurCamera(static_cast<eLiveCamMode>(index));
}

void KVTPanelLive::OnClickQuickView() {
  if (!m_bIsEnableQuickView) {
    if (KVTDataManager* dm = KVTDataManager::inst()) KVTCtrlManager::inst()->ActiveMessage(dm->GetClientMessage(76));
    KVTLiveManager::m_curUseQuickview = false;
    // Puts the switch back to off, since the click has no effect without the item.
    if (m_btnQuickView) m_btnQuickView->Set(false, false);
    return;
  }
  KVTLiveManager::m_curUseQuickview = !KVTLiveManager::m_curUseQuickview;
  KVTLiveManager::m_fGameSpeed = KVTLiveManager::m_curUseQuickview ? 2.0f : 1.0f;
}

void KVTPanelLive::OnClickSquad() {
  if (!m_ctrlSquad) return;
  engine::SceneObject* popup = m_ctrlSquad->sceneObject();
  if (popup->IsShown()) {
    // The popup is told to exit before it is hidden. The speed is not restored here: the next
    // StepSlowDown finds the popup gone and does it.
    popup->Send("OnClickExit", {}, false);
    popup->SetActive(false);
    return;
  }
  popup->SetActive(true);
  popup->Send("SetPopup", {}, false);
  // Taken from the quick view flag and not from m_fGameSpeed, which may still be lowered if the
  // popup is reopened before the speed was restored.
  m_restoreSpeed = KVTLiveManager::m_curUseQuickview ? 2.0f : 1.0f;
  m_slowDown = true;
  StepSlowDown();
}

void KVTPanelLive::StepSlowDown() {
  if (m_ctrlSquad && m_ctrlSquad->sceneObject()->IsShown()) {
    // Drops by 0.1 per frame, not per second: from 1.0 the floor of 0.2 is reached in about 8
    // frames, from 2.0 in about 18.
    KVTLiveManager::m_fGameSpeed = std::max(0.2f, KVTLiveManager::m_fGameSpeed - 0.1f);
    return;
  }
  // Reached however the popup was closed, so the switch and the speed recover even when
  // OnClickSquad wasn't the one closing it.
  m_slowDown = false;
  if (m_btnSquad) m_btnSquad->Set(false, false);
  KVTLiveManager::m_fGameSpeed = m_restoreSpeed;
}

void KVTPanelLive::OnClickOption() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (auto* popup = cm ? cm->GetCtrl<KVTCtrlPopupLiveOption>(eCtrl::PopupLiveOption) : nullptr) popup->SetPopup(sceneObject());
}

void KVTPanelLive::OnExitOption() {
  if (m_btnOption) m_btnOption->Set(false, false);
}

void KVTPanelLive::OnClickGiveup() {
  if (KVTTutorialManager::inst()->IsProgress(eTutorialStage::Basic)) {
    KVTCtrlManager::inst()->ActiveMessage(KVTDataManager::inst()->GetClientMessage(u"impossible"));
    return;
  }
  KVTCtrlManager::inst()->ActivePopup(0, sceneObject(), ePopupType::Confirm,
                                      KVTDataManager::inst()->GetPopupMessage(u"giveup"));
}

void KVTPanelLive::OnPopupOK(int handle) {
  // Handle 0 is the one OnClickGiveup gave its Confirm popup; answers with another handle are
  // ignored.
  if (handle == 0) LiveExit(true);
}

// Both ways out close the squad popup and renumber the players. Giving up then reports to the
// server, ends live mode and hides the screen; a finished match keeps the screen and opens the
// result popup on top of it.
void KVTPanelLive::LiveExit(bool bIsGiveup) {
  if (m_ctrlSquad && m_ctrlSquad->sceneObject()->IsShown()) {
    m_ctrlSquad->sceneObject()->Send("OnClickExit", {}, false);
    m_ctrlSquad->sceneObject()->SetActive(false);
  }
  KVTCardManager::MakeFMTList();
  KVTLiveManager* live = KVTLiveManager::inst();
  if (live) {
    auto& models = live->m_cLiveInfo.allPlayerModel;
    for (size_t i = 0; i < models.size(); ++i)
      if (models[i]) models[i]->m_iIndex = static_cast<int32_t>(i);
  }
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (bIsGiveup) {
    const auto& opponent = KVTLiveTeam::Opponent();
    // Without a server object only the report is left out; leaving the match goes on.
    if (KVTWebServer* server = KVTWebServer::inst()) server->RequestWebServerMatchGiveup(opponent.eMatchType, opponent.iClubID);
    if (auto* back = cm ? cm->GetCtrl<KVTCtrlBackButton>(eCtrl::BackButton) : nullptr) back->OnClickBack();
    if (live) live->EndLiveMode();
    sceneObject()->SetActive(false);
    return;
  }
  KVTLiveTrace::Statistics("full time", KVTLiveState::m_State);
  if (KVTCtrl* result = cm ? cm->GetCtrl(eCtrl::PopupLiveResult) : nullptr) {
    result->sceneObject()->SetActive(true);
    result->sceneObject()->Send("SetPopup", engine::CallArg(0), false);
  }
  if (KVTLiveManager::m_bVibrationAlram)
    if (KVTAndroidManager* android = KVTAndroidManager::inst()) android->Vibrate();
  // Set even when no result popup was found, so the hand-over is not tried again until the next
  // OnShow.
  m_bHandedOver = true;
}
