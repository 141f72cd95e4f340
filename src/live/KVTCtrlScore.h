#pragma once
// KVTCtrlScore: the live screen's score board: both clubs' emblems, names and scores, the half
// and the clock. Element 0 is the user's club, element 1 the opponent.
#include <array>

#include "club/KVTCtrlEmblem.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "live/KVTLiveEngineTypes.h"
#include "shell/KVTCtrl.h"

class KVTCtrlScore : public KVTCtrl {
 public:
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblName, m_lblScore;
  engine::Ref<engine::ui::TextLabel> m_lblTime1, m_lblTime2;
  std::array<engine::Ref<KVTCtrlEmblem>, 2> m_ctrlEmblem;

  void SetData(const sGameState& state);
  // The opponent's emblem: a national team's club id as the background sprite, else its emblem.
  static void SetOpponentEmblem(KVTCtrlEmblem& emblem);
  static KVTCtrlScore* Build(engine::World& world, engine::SceneObject* parent);
};
