#pragma once
// KVTCtrlPopupWorldRankingResult (slot PopupLeagueResult): the world-ranking season result shown
// on arrival at home: the season, the final rank and points, and the GP and SP it pays.
#include <optional>

#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupWorldRankingResult : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblSeason, m_lblRank, m_lblResult, m_lblTitle1, m_lblContent1, m_lblTitle2,
      m_lblContent2;

  KVTCtrlPopupWorldRankingResult();

  void SetPopup(const CNewSeason& cNewSeason, int nParam);
  void OnClickExit();

  // The row of the world-ranking reward table that a final rank is paid from; none below 1.
  static std::optional<size_t> RewardRow(int rank);

  static KVTCtrl* Build(engine::SceneObject* root);
};
