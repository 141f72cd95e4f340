#pragma once
// KVTCtrlStateBar (slot StateBar): the user's GP, SP and TP, the match points (MP) and condition
// points (CP) with their maxima and refill countdowns, all from the held club record.
//
// The first refresh sets the numbers at once; every later one lets each changed number count
// from the value shown towards the new one (GP, SP, TP by a tenth of the remaining gap per step,
// MP and CP by one per frame). The countdowns run only while the bar is shown; one that reaches
// 0 asks the server for the club state once, and the reply's club record refreshes the bar.
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlStateBar : public KVTCtrl {
 public:
  static constexpr int kCPMax = 100;

  engine::Ref<engine::ui::TextLabel> m_lblMPoint;
  engine::Ref<engine::ui::TextLabel> m_lblCPoint;
  engine::Ref<engine::ui::TextLabel> m_lblMPointMax;
  engine::Ref<engine::ui::TextLabel> m_lblCPointMax;
  engine::Ref<engine::ui::TextLabel> m_lblGPoint;
  engine::Ref<engine::ui::TextLabel> m_lblSPoint;
  engine::Ref<engine::ui::TextLabel> m_lblTPoint;
  engine::Ref<engine::ui::TextLabel> m_lblMPCool;
  engine::Ref<engine::ui::TextLabel> m_lblCPCool;
  float m_fMPSec = 0;  // seconds to the next match-point refill
  float m_fCPSec = 0;  // seconds to the next condition-point refill
  // Targets last read from the club record.
  int m_curGP = 0, m_curSP = 0, m_curTP = 0, m_curMP = 0, m_curCP = 0;
  // Values the labels show now; they move towards the targets.
  int m_oldGP = 0, m_oldSP = 0, m_oldTP = 0, m_oldMP = 0, m_oldCP = 0;
  bool bInit = false;  // the first refresh has set the labels

  KVTCtrlStateBar();

  void UpdateControl() override;
  void Tick() override;
  // Opens the tip popup on the tip with that number, when the tip popup exists.
  void OnClickPopupTip(int index);

 private:
  // Counts `shown` towards `target` on `label`: a tenth of the remaining gap per step.
  engine::Routine BeginEffectCurrency(int& shown, const int& target, engine::Ref<engine::ui::TextLabel> label);
  // Counts `shown` towards `target` on `label`: one unit per frame after the first 0.02 s.
  engine::Routine BeginEffectPoint(int& shown, const int& target, engine::Ref<engine::ui::TextLabel> label);
  void RestartEffects();
  // One frame of a countdown: the label shows the time left; true when it has just run out.
  bool StepCountdown(float& seconds, const engine::Ref<engine::ui::TextLabel>& label, float dt);
};

// A status bar item that opens the tip popup on its tip number when tapped.
class KVTStateBarTip : public engine::Component {
 public:
  engine::Ref<KVTCtrlStateBar> bar;
  int tip = 0;
  KVTStateBarTip() { Handle("OnClickTip", &KVTStateBarTip::OnClickTip); }

 private:
  void OnClickTip() {
    if (KVTCtrlStateBar* b = bar.Get()) b->OnClickPopupTip(tip);
  }
};
