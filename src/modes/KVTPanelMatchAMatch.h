#pragma once
// KVTPanelMatchAMatch: the national-team mode screen (screen MatchAMatch). The nations with the
// stage the user reached, their stars and flags, a map picture of the selected nation and a
// ranking of clubs by wins; during an event the event team (nation 99) is listed with its time
// left. The national team's club is built here from the coach table when a match starts.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelMatchAMatchReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelMatchAMatch : public KVTPanel, public KVTPanelMatchAMatchReceiver {
 public:
  static constexpr int kEventTeam = 99;

  // ---- scene parts ----
  engine::Ref<engine::SceneObject> trmMapRoot;  // one child per nation entry; the event one named "99"
  engine::Ref<engine::SceneObject> m_listNation;  // the nation grid: rows named by their entry index
  engine::Ref<engine::SceneObject> m_ctrlView;    // the ranking grid: rows named by club id
  engine::Ref<engine::ui::TextLabel> m_lblMyLevel, m_lblRewardGP;

  // ---- state ----
  CATeamInfoList m_cATeamInfoList;
  static inline int m_iSelectedItem = 0;
  bool m_bInitPos = true;
  std::string m_eventRowName;  // the row of the event team while it is listed; empty when none

  KVTPanelMatchAMatch();

  void OnShow() override;
  void SetAMatchList(const CATeamInfoList& teams, const CATeamRankerList& rankers, int32_t iEventTimer) override;
  void OnSetList(int iEventTimer, bool bEvent);
  void OnClickSelectNation(int index);
  void OnClickStart();
  void OnPopupOK(int handle);
  void SetOpponentTeam(const CMatchAddStatsList& stats) override;

  // The event team's time left: minutes and seconds, hours and minutes, or days and hours.
  static std::u16string EventTimeText(int timer);

  static KVTPanel* Build(engine::SceneObject* root);
};
