#pragma once
// KVTPanelLive: the live match screen (screen Live). Its show and per-frame steps replace the
// base ones without calling them: showing it raises no refresh flags and it never runs
// OnUpdateCard or OnUpdatePanel. Each frame it fills the score board, plays the banner effect of
// the play state, counts goals and assists on the player models (once per Goal state, however
// long the engine holds it), keeps the scorer log, flashes a statistic now and then and hands
// over to the result popup at the end of the match.
#include <array>
#include <list>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ToggleSwitch.h"
#include "live/KVTCtrlGoalPlayer.h"
#include "live/KVTCtrlScore.h"
#include "live/KVTScorerSave.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTPanel.h"

class KVTPanelLive : public KVTPanel {
 public:
  enum class eLiveEffect { Goal = 0, Foul, FirstHalf, SecondHalf, OffSide, PenaltyKick, HalfTime, Num };
  static constexpr int kEffects = static_cast<int>(eLiveEffect::Num);

  KVTPanelLive();

  engine::Ref<KVTCtrlScore> m_ctrlScore;
  engine::Ref<KVTCtrl> m_ctrlSquad;  // the in-match squad popup
  std::array<engine::Ref<engine::SceneObject>, kEffects> m_Effects;
  engine::Ref<engine::SceneObject> m_trmStatistics;
  std::array<engine::Ref<engine::ui::ToggleSwitch>, 3> m_btnCamera;
  engine::Ref<engine::ui::ToggleSwitch> m_btnQuickView, m_btnSquad, m_btnOption;
  float m_passedTime = 0;
  bool m_bNowPlaying = false;
  int32_t curStaticsIndex = -1;
  float tempCount = 0;
  bool m_bIsEnableQuickView = false;
  engine::Ref<KVTCtrlGoalPlayer> m_ctrlGaolPlayer, m_ctrlAssistPlayer;
  std::list<KVTScorerSave> m_listScorer;
  int32_t oldPlayIndex = -1;

  void OnCreate() override;
  void OnShow() override;
  void Tick() override;

  void OnClickCamera(int index);
  void OnClickQuickView();
  void OnClickSquad();
  void OnClickOption();
  // Asks "giveup" in a Confirm popup with handle 0 and this screen as receiver; during the
  // basic tutorial only the toast "impossible".
  void OnClickGiveup();
  void OnExitOption();
  void OnPopupOK(int handle);
  void MatchGiveup() { OnClickGiveup(); }
  void LiveExit(bool bIsGiveup);
  void PlayAnim(eLiveEffect effect);

 private:
  void ResetEffect(engine::SceneObject* effect);
  void StopEffect();
  void StepEffect(float dt);
  void CountGoal();
  void StepStatistics(float dt);
  void Flash(int index, const char16_t* key, std::u16string home, std::u16string away);
  void StepSlowDown();
  void BuildDefaultParts();

  float m_effectAge = 0;
  bool m_effectRunning = false;
  bool m_effectTweenPlayed = false;
  bool m_goalCounted = false;   // the current Goal state's goal has been counted
  bool m_slowDown = false;      // the squad popup's slow-down runs
  float m_restoreSpeed = 1;
  bool m_bHandedOver = false;   // the end of the match went to the result popup (once per showing)
};
