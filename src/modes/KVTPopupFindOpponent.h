#pragma once
// KVTPopupFindOpponent (slot PopupFindOpponent): the opponent search. It counts whole seconds,
// sends the mode's opponent request once after the first second and closes in the first frame
// after the reply ended the search, whatever its result.
#include "data/eKVTMatchType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPopupFindOpponentReceiver.h"
#include "shell/KVTCtrl.h"

class KVTPopupFindOpponent : public KVTCtrl, public KVTPopupFindOpponentReceiver {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblFindCount;
  eKVTMatchType m_eType = eKVTMatchType::WorldRanking;
  int m_iParam = 0;  // the joined infinity area; 0 for the world ranking
  bool m_bFinding = true;

  // Shows the popup and (re)starts the search: Infinity sends "InfinityMatchTeamInfo" with the
  // area, WorldRanking "LeagueMatchTeamSearch".
  void StartFindGame(eKVTMatchType eType, int iJoinArea);
  void OnSuccessFindOpponent(int32_t iResult) override;

  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  engine::Routine StartGame();
};
