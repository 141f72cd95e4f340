#pragma once
// KVTCtrlHistory: the season-history tab of the club screen: the product-league seasons (tab
// 0), the world-ranking seasons (tab 1) and the tournament wins (tab 2). Tabs 0 and 1 request
// their list each time they are chosen; a list is built as the kind of its reply, and one that
// no longer matches the tab shown (a quick tab switch) is dropped, since the shown tab's own
// list is on its way.
#include <array>
#include <string>
#include <variant>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlHistoryReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

// A season row: world-ranking rows use six labels, product-league rows five.
class KVTCtrlItemHistory : public KVTCtrl {
 public:
  std::array<engine::Ref<engine::ui::TextLabel>, 6> m_lblLabels;
  engine::Ref<engine::ui::TextLabel> m_lblDesc;

  void SetDataLeague(const CTQLeagueSeasonHistory& data);
  void SetDataRanking(const CLeagueSeasonHistory& data);

  // A row `name` under `parent` with the labels "lblLabel0".."lblLabel5" and "lblDesc".
  static KVTCtrlItemHistory* Build(engine::SceneObject* parent, const std::string& name);
};

// The tournament-wins item: fills itself from the club record each time it is shown.
class KVTCtrlItemTourHistory : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lbl512, m_lbl1024;

  void OnShow() override;
};

class KVTCtrlHistory : public KVTCtrl, public KVTCtrlHistoryReceiver {
 public:
  enum class eListKind { TQLeague, WorldRanking };

  KVTRowTemplate m_templateWorldRaking;  // KVTCtrlItemHistory rows
  KVTRowTemplate m_templateTalvoLeague;  // KVTCtrlItemHistory rows
  engine::Ref<KVTCtrlList> m_ctrlViewHistory;
  engine::Ref<engine::SceneObject> m_objZeroHistory;
  int m_curTab = 0;  // 0 product-league seasons, 1 world-ranking seasons, 2 tournament wins
  engine::Ref<engine::SceneObject> m_objTourHistory;

  KVTCtrlHistory();

  void OnHide() override;
  void UpdateControl() override { OnClickHitoryTab(m_curTab); }

  void OnClickHitoryTab(int idx);
  void SetTQLeagueSeasonList(const CTQLeagueSeasonHistoryList& list) override;
  void SetWorldRankingSeasonList(const CWorldRankingSeasonHistoryList& list) override;

  // The tab a list kind belongs to.
  static int TabOf(eListKind kind) { return kind == eListKind::TQLeague ? 0 : 1; }

  // Makes `root` (the club screen's history tab object) the control: the list "HistoryList",
  // the marker "objZeroHistory", the node "objTourHistory" with its item and the tab buttons
  // "btnTab1".."btnTab3" (tabs 0 to 2).
  static KVTCtrlHistory* Build(engine::SceneObject* root);

 private:
  using SeasonList = std::variant<CTQLeagueSeasonHistoryList, CWorldRankingSeasonHistoryList>;
  engine::Routine OnSetListItem(SeasonList list);
  void StartRebuild(SeasonList list);
};
