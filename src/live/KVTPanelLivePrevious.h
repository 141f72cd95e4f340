#pragma once
// KVTPanelLivePrevious: the pre-match screen (screen LivePrevious), made current when the server
// has accepted the match start. It shows both sides (names, emblems, kits, condition modifiers,
// the 18 cards of each squad with their roles, eight ability comparison bars) and, for a
// national-team match, the opposing coach and formation. The match starts on the start button
// or when the countdown (8 s, 3 s in auto-match mode) runs out; a kit swap or the stop button
// stops the countdown. Starting creates the engine game and switches to the live screen 0.1 s
// later.
//
// The ability sums read only the added-stats and player records that are there: a shorter list
// than a full squad sums what it holds.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTPanel.h"

class KVTCtrlEmblem;
class KVTCtrlField;
class KVTCtrlStatisticSlider;
class KVTCtrlUniform;

class KVTPanelLivePrevious : public KVTPanel {
 public:
  static constexpr int kAbilities = 8;

  std::array<engine::Ref<KVTCtrlEmblem>, 2> m_ctrlEmblem;
  std::array<engine::Ref<KVTCtrlUniform>, 2> m_ctrlUniform;    // outfield kits
  std::array<engine::Ref<KVTCtrlUniform>, 2> m_ctrlUniformGK;  // goalkeeper kits
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblTeame;
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblCondition;
  std::array<engine::Ref<KVTCtrlField>, 2> m_ctrlField;  // card positions 0 to 17
  // One bar per ability: attack, defense, dribble, pass, strength, technique, teamwork,
  // goalkeeping.
  std::array<engine::Ref<KVTCtrlStatisticSlider>, kAbilities> m_ctrlStatistic;
  engine::Ref<engine::ui::TextLabel> m_lblCoach, m_lblFormation;
  engine::Ref<engine::SceneObject> m_trmNoramlType, m_trmAMatchType;
  engine::Ref<engine::ui::TextLabel> m_lblTimer;
  engine::Ref<engine::SceneObject> m_btnUniformChange;
  engine::Ref<engine::ui::TextLabel> m_lblLeft, m_lblRight;  // the kit button's labels
  int m_iRemain = 0;  // the countdown's seconds left as last shown
  // The kit set of the user's side (0 home, 1 away), kept for the whole run.
  static inline int curUniform = 0;

  KVTPanelLivePrevious();

  void OnUpdateCard() override;
  void OnClickStart();
  void OnClickAutoStop();
  void OnClickUniformChange();
  void SetUniformSelected();

  engine::Routine AutoStart();
  engine::Routine StartLive();

  // The condition modifier as the label shows it: "{0}%" below 1, else "+{0}%".
  static std::u16string ConditionText(int modifier);

  // The screen's objects under `root`: "ctrlEmblem0/1", "ctrlUniform0/1", "ctrlUniformGK0/1",
  // the card fields "ctrlField0/1", "lblTeame0/1", "lblCondition0/1", the ability bars
  // "ctrlStatistic0".."ctrlStatistic7", "NormalType",
  // "AMatchType" (with "lblCoach", "lblFormation"), "lblTimer", the buttons "btnStart",
  // "btnAutoStop" and "btnUniformChange" (with "lblLeft", "lblRight").
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  bool m_bStarted = false;
};
