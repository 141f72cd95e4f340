#pragma once
// The tutorial manager. Its creation step makes the empty 17-stage progress record that the
// data manager then fills from "Tutorial.inl", so it must be created first.
//
// Three routines drive the stages, one step at a time: the basic tour (40 steps across the
// screens, started from the home screen by StartTutorial), the stage watcher (enters each of
// the 16 short stages the first time its screen, or its screen's mode, is current) and the help
// routine (replays one short stage from a screen's help button). A step is an object under the
// tutorial control named after its step enumerator (KVTCtrlPopupTutorial).
#include <array>
#include <string>

#include "data/KVTSingleton.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shell/eKVTPanel.h"

namespace engine::ui {
class InputRouter;
}

enum class eTutorialStage {
  Basic = 0, Club, Squad, SquadTactice, SquadSetPiece, MatchArcade, MatchAmatch, MatchWorldRaking,
  MatchTalvoLeague, MatchTournament, Player, PlayerSynthesis, PlayerEnchance, PlayerCombine,
  PlayerExchange, PlayerEXP, Matchinfinity, eNum
};

enum class eTutorialState { eStateReady = 0, eStateProgress = 1, eStateComplete = 2 };

// The step enumerators of each stage, in value order (values 0 to count - 1).
#define KVT_TUTORIAL_STEPS_BASIC(X)                                                                   \
  X(eStep1) X(eStep2) X(eStep3) X(eStep4) X(eStep5) X(eStep6) X(eStep7) X(eStep8) X(eStep9)         \
  X(eStep10) X(eStep11) X(eStep12) X(eStep13) X(eStep14) X(eStep15) X(eStep16) X(eStep17) X(eStep18) \
  X(eStep19) X(eStep20) X(eStep21) X(eStep22) X(eStep26) X(eStep27) X(eStep28) X(eStep29) X(eStep30) \
  X(eStep31) X(eStep32) X(eStep33) X(eStep34) X(eStep35) X(eStep36) X(eStep37) X(eStep38) X(eStep39) \
  X(eStep40) X(eStep41) X(eStep42) X(eStepEnd)
#define KVT_TUTORIAL_STEPS_CLUB(X) \
  X(eStepClub1) X(eStepClub2) X(eStepClub3) X(eStepClub4) X(eStepClub5) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_SQUAD(X) \
  X(eStepSquad1) X(eStepSquad2) X(eStepSquad3) X(eStepSquad4) X(eStepSquad5) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_SQUADTACTICE(X) X(eStepSquadTactice1) X(eStepSquadTactice2) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_SQUADSETPIECE(X)                                                      \
  X(eStepSquadSetPiece1) X(eStepSquadSetPiece2) X(eStepSquadSetPiece3) X(eStepSquadSetPiece4) \
  X(eStepSquadSetPiece5) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_MATCHARCADE(X) \
  X(eStepMatchArcade1) X(eStepMatchArcade2) X(eStepMatchArcade3) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_MATCHAMATCH(X) \
  X(eStepMatchAmatch1) X(eStepMatchAmatch2) X(eStepMatchAmatch3) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_MATCHWORLDRAKING(X)                                                            \
  X(eStepMatchWorldRaking1) X(eStepMatchWorldRaking2) X(eStepMatchWorldRaking3) X(eStepMatchWorldRaking4) \
  X(eStepMatchWorldRaking5) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_MATCHTALVOLEAGUE(X)                                                                \
  X(eStepMatchTalvoLeague1) X(eStepMatchTalvoLeague2) X(eStepMatchTalvoLeague3) X(eStepMatchTalvoLeague4) \
  X(eStepMatchTalvoLeague5) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_MATCHTOURNAMENT(X)                                                          \
  X(eStepMatchWorldTournament1) X(eStepMatchWorldTournament2) X(eStepMatchWorldTournament3)          \
  X(eStepMatchWorldTournament4) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_PLAYER(X)                                                                  \
  X(eStepPlayer1) X(eStepPlayer2) X(eStepPlayer3) X(eStepPlayer4) X(eStepPlayer5) X(eStepPlayer6)   \
  X(eStepPlayer7) X(eStepPlayer8) X(eStepPlayer9) X(eStepPlayer10) X(eStepPlayer11) X(eStepPlayer12) \
  X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_PLAYERSYNTHESIS(X) \
  X(eStepPlayerSynthesis1) X(eStepPlayerSynthesis2) X(eStepPlayerSynthesis3) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_PLAYERENCHANCE(X) \
  X(eStepPlayerEnchance1) X(eStepPlayerEnchance2) X(eStepPlayerEnchance3) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_PLAYERCOMBINE(X) \
  X(eStepPlayerCombine1) X(eStepPlayerCombine2) X(eStepPlayerCombine3) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_PLAYEREXCHANGE(X)                                                         \
  X(eStepPlayerExchange1) X(eStepPlayerExchange2) X(eStepPlayerExchange3) X(eStepPlayerExchange4) \
  X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_PLAYEREXP(X) X(eStepPlayerEXP1) X(eStepSubEnd)
#define KVT_TUTORIAL_STEPS_MATCHINFINITY(X)                                                          \
  X(eStepMatchInfinity1) X(eStepMatchInfinity2) X(eStepMatchInfinity3) X(eStepMatchInfinity4) \
  X(eStepSubEnd)

// Every stage: (stage, step enumeration's suffix, step list).
#define KVT_TUTORIAL_STAGES(S)                                                \
  S(Basic, Basic, KVT_TUTORIAL_STEPS_BASIC)                                   \
  S(Club, Club, KVT_TUTORIAL_STEPS_CLUB)                                      \
  S(Squad, Squad, KVT_TUTORIAL_STEPS_SQUAD)                                   \
  S(SquadTactice, SquadTactice, KVT_TUTORIAL_STEPS_SQUADTACTICE)              \
  S(SquadSetPiece, SquadSetPiece, KVT_TUTORIAL_STEPS_SQUADSETPIECE)           \
  S(MatchArcade, MatchArcade, KVT_TUTORIAL_STEPS_MATCHARCADE)                 \
  S(MatchAmatch, MatchAmatch, KVT_TUTORIAL_STEPS_MATCHAMATCH)                 \
  S(MatchWorldRaking, MatchWorldRaking, KVT_TUTORIAL_STEPS_MATCHWORLDRAKING)  \
  S(MatchTalvoLeague, MatchTalvoLeague, KVT_TUTORIAL_STEPS_MATCHTALVOLEAGUE)  \
  S(MatchTournament, MatchTournament, KVT_TUTORIAL_STEPS_MATCHTOURNAMENT)     \
  S(Player, Player, KVT_TUTORIAL_STEPS_PLAYER)                                \
  S(PlayerSynthesis, PlayerSynthesis, KVT_TUTORIAL_STEPS_PLAYERSYNTHESIS)     \
  S(PlayerEnchance, PlayerEnchance, KVT_TUTORIAL_STEPS_PLAYERENCHANCE)        \
  S(PlayerCombine, PlayerCombine, KVT_TUTORIAL_STEPS_PLAYERCOMBINE)           \
  S(PlayerExchange, PlayerExchange, KVT_TUTORIAL_STEPS_PLAYEREXCHANGE)        \
  S(PlayerEXP, PlayerEXP, KVT_TUTORIAL_STEPS_PLAYEREXP)                       \
  S(Matchinfinity, MatchInfinity, KVT_TUTORIAL_STEPS_MATCHINFINITY)

class KVTTutorialManager : public KVTSingleton<KVTTutorialManager> {
 public:
  static constexpr const char* kTypeName = "KVTTutorialManager";
  static constexpr int kStageCount = static_cast<int>(eTutorialStage::eNum);
  static constexpr int kEndedStep = 100;  // the step of a stage that has been ended

  // eTutorialStepBasic, eTutorialStepClub, ... eTutorialStepMatchInfinity; each ends with eEnd,
  // the stage's step count.
#define KVT_TUTORIAL_STEP_ENUM(name) name,
#define KVT_TUTORIAL_STAGE_ENUM(stage, suffix, steps) \
  enum class eTutorialStep##suffix { steps(KVT_TUTORIAL_STEP_ENUM) eEnd };
  KVT_TUTORIAL_STAGES(KVT_TUTORIAL_STAGE_ENUM)
#undef KVT_TUTORIAL_STAGE_ENUM
#undef KVT_TUTORIAL_STEP_ENUM

  std::array<int, kStageCount> StageClear{};  // 1 = cleared
  eTutorialState m_tutorialState = eTutorialState::eStateReady;
  eTutorialStage m_tutorialStage = eTutorialStage::Basic;
  int m_tutorialStep = kEndedStep;
  bool m_bActive = false;                             // the current step object is shown
  engine::Ref<engine::ui::InputRouter> m_2DCamera;    // the interface camera the steps' anchors use
  eKVTPanel eCurPanel = eKVTPanel::Home;              // the screen remembered by the basic tour

  void OnCreate() override { StageClear.fill(0); }

  // Ready state only: the basic tour when Basic is not cleared (true), else the stage watcher
  // when none runs (false).
  bool StartTutorial();
  // The help routine of one short stage (1 to 16), cleared or not; hosted by the caller (the
  // screen manager's help buttons). Refused while another stage runs.
  engine::Routine BeginTutorial(eTutorialStage eStage);
  bool IsProgress(eTutorialStage eStage) const;

  void AddStep();   // the next step; nothing once the stage has ended
  void SubStep();   // the previous step; nothing at step 0
  void Skip();      // ends the running stage, clears it, writes the file, then StartTutorial
  void BaseSkip();  // as Skip, without StartTutorial
  void MarkAllClear();  // once: every stage cleared, the file written, the club alarm reported
  void EnableStep(int iStep, bool bEnable);
  static int GetCount(eTutorialStage eStage);  // 0 outside 0..16
  void Begin(eTutorialStage eStage);

  // The member name of `step` in the stage's step enumeration; the decimal number when no
  // member has that value.
  static std::string GetStepName(eTutorialStage eStage, int step);
  bool IsClear(eTutorialStage eStage) const;
  bool IsWatching() const { return m_watcher.IsRunning(); }

 private:
  engine::Routine BasicTour();
  engine::Routine StageWatcher();
  // The short stage that the current screen (and its mode) enters and that is not cleared.
  bool FindEnteredStage(eTutorialStage& stage) const;
  void EndStage(bool thenStart);
  static eKVTPanel CurrentPanel();

  engine::RoutineHandle m_watcher;
  bool m_bAllClearReported = false;  // MarkAllClear has written the file and reported the alarm
};
