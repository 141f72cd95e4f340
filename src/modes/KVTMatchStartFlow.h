#pragma once
// KVTMatchStartFlow: what every mode screen does when the user starts a match. The start
// confirmation names the match-point and condition-point costs; its OK checks the club's
// points (a shortage of match points leads to the shop, a shortage of condition asks again);
// then the screen requests its opponent, whose reply begins the live match. The game server
// checks the points again and has the last word.
#include <functional>

#include "engine/Routine.h"
#include "engine/SceneObject.h"

// The modes that start a match through this flow.
enum class eStartMode { Arcade = 0, AMatch = 1, World = 2, Talvo = 3, Infinity = 4, Num = 5 };

class KVTMatchStartFlow {
 public:
  // The popup handles of the start flow.
  static constexpr int kHandleStart = 0;        // "startMatch"
  static constexpr int kHandleShortCP = 2;      // "notEnoughCP": OK plays short of condition
  static constexpr int kHandleAutoStart = 3;    // the arcade auto-play confirmation
  static constexpr int kHandleJoinArea = 5;     // the infinity area join confirmation
  static constexpr int kHandleShortMP = 103;    // "notEnoughMP", answered by the control manager

  struct sCost {
    int matchPoint;      // shown cost and the least match points that start (the arcade adds its tab)
    int conditionShown;  // condition cost shown in the confirmation
    int conditionMin;    // the least condition points that start without the shortage question
  };
  static const sCost& Cost(eStartMode mode);

  // The start confirmation (handle 0) with the two costs, answered to `receiver`.
  static void OpenConfirm(engine::SceneObject* receiver, int matchPointCost, int conditionCost);
  // OK of the start confirmation: true when the opponent may be requested now. Otherwise it
  // opened "notEnoughMP" (handle 103, no receiver) or "notEnoughCP" (handle 2, to `receiver`).
  static bool CheckPoints(engine::SceneObject* receiver, int matchPointMin, int conditionMin);

  // The auto-play check before a start: when the start pattern looks automated, the number pad
  // opens and the routine waits for its right answer; then `openConfirm` runs.
  static engine::Routine CheckMacroAndStart(std::function<void()> openConfirm);
};
