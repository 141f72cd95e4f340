#pragma once
// KVTCtrlPopupPlayerRank (slot PopupPlayerRank): the goals and assists ranking of the players
// of a league season, opened by the product-league screen (type 0) and the world-ranking
// screen (type 1). Each tab asks the server for its list; the list's reply opens the popup.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupPlayerRankReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class CPlayer;
class KVTCtrlCard;

// A player ranking row: the card, its place, its figure and its club.
class KVTCtrlItemPlayerRank : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlCard> m_ctrlPlayer;
  engine::Ref<engine::ui::TextLabel> m_lblRank, m_lblPoint, m_lblClubName;

  // rank from 0; leaugeType 0 product league, 1 world ranking; rankType 0 goals, 1 assists.
  void SetData(const CPlayer& data, int rank, int leaugeType, int rankType);

  static KVTCtrlItemPlayerRank* Build(engine::SceneObject* parent, const std::string& name);
};

class KVTCtrlPopupPlayerRank : public KVTCtrl, public KVTCtrlPopupPlayerRankReceiver {
 public:
  static constexpr int kTabGroup = 88;

  engine::Ref<KVTCtrlList> m_ctrlView;
  KVTRowTemplate m_template;  // KVTCtrlItemPlayerRank rows
  std::array<engine::Ref<engine::SceneObject>, 2> m_btnTabs;
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  int m_iLeagueType = 0;       // 0 product league, 1 world ranking
  int m_iCurrentMainTab = 0;   // 0 goals, 1 assists

  KVTCtrlPopupPlayerRank();

  void SetPopup(int iLeagueType);
  void OnClickTab(int idx);
  void OnSetList(const CRecordPlayerList& list) override;
  void OnClickExit();

  // The popup's objects under the slot's object: the list "RankList", the title "lblTitle",
  // the tabs "btnTab1" (goals) and "btnTab2" (assists) in toggle group 88, and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
