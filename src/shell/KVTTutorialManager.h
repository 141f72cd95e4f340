#pragma once
// The tutorial manager. Its creation step makes the empty 17-stage progress record that the
// data manager then fills from "Tutorial.inl", so it must be created first.
#include <array>

#include "data/KVTSingleton.h"
#include "engine/Routine.h"

enum class eTutorialStage {
  Basic = 0, Club, Squad, SquadTactice, SquadSetPiece, MatchArcade, MatchAmatch, MatchWorldRaking,
  MatchTalvoLeague, MatchTournament, Player, PlayerSynthesis, PlayerEnchance, PlayerCombine,
  PlayerExchange, PlayerEXP, Matchinfinity, eNum
};

class KVTTutorialManager : public KVTSingleton<KVTTutorialManager> {
 public:
  static constexpr const char* kTypeName = "KVTTutorialManager";
  static constexpr int kStageCount = static_cast<int>(eTutorialStage::eNum);

  std::array<int, kStageCount> StageClear{};  // 1 = cleared

  void OnCreate() override { StageClear.fill(0); }

  // The guided tour of one stage, hosted by the caller (the screen manager's help buttons).
  // The tour itself comes with the tutorial work.
  engine::Routine BeginTutorial(int /*stage*/) { co_return; }
};
