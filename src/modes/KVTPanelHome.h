#pragma once
// KVTPanelHome: the home screen (screen Home), the lobby. Each showing refreshes its data from
// the server and offers to report an interrupted match; the first alarm reply after it starts
// the arrival sequence (daily check-in, the season results of three modes, the review prompt,
// the notices), which then polls the club alarms every 15 s while the screen is shown. It also
// holds the four mode summaries, the side list, the rewarded-advertisement button and the
// shortcuts to the modes.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "modes/KVTCtrlHomeListItem.h"
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlContextMenu.h"
#include "shell/KVTCtrlLevel.h"
#include "shell/KVTCtrlMenu.h"
#include "shell/KVTPanel.h"

class KVTCtrlDisplayInfinityInfo;
class KVTCtrlDisplayTQLeagueInfo;
class KVTCtrlDisplayWorldRankingInfo;
class KVTCtrlDisplayTournamentInfo;

class KVTPanelHome : public KVTPanel, public KVTPanelHomeReceiver {
 public:
  static constexpr int kMatchRecovery = 10;  // handle of the interrupted-match warning
  static constexpr int kReview = 0;          // handle of the review prompt
  static constexpr float kAlarmPoll = 15.0f;  // seconds between alarm polls
  static constexpr const char* kPopupCheck = "BeginPopupCheck";

  engine::Ref<KVTCtrlLevel> m_ctrlLevel;
  engine::Ref<KVTCtrlMenu> m_ctrlMenu;
  engine::Ref<KVTCtrlContextMenu> m_ctrlContext;
  engine::Ref<KVTCtrlDisplayTQLeagueInfo> m_ctrlTQLeague;
  engine::Ref<KVTCtrlDisplayWorldRankingInfo> m_ctrlRanking;
  engine::Ref<KVTCtrlDisplayInfinityInfo> m_ctrlInfinity;
  engine::Ref<KVTCtrlDisplayTournamentInfo> m_ctrlTournament;
  engine::Ref<KVTCtrlHomeListItem> m_ctrlHomeItemList;
  std::vector<engine::Ref<engine::SceneObject>> m_trmTopButtons;
  engine::Ref<engine::SceneObject> m_trmMatchEventEmblem;
  float m_lastUpdate = 0;
  bool m_bReviewAlarm = false;
  engine::Ref<engine::ui::TextLabel> m_lblADsCooltime;
  bool bFirstUpdate = false;
  bool m_bOnetime = true;
  bool m_bInitEvent = false;
  float m_fADCooltime = 0;
  int m_nADPlayCount = 0;
  int m_nADPlayLimitCount = 0;
  int m_iShownCooltime = -1;  // the whole seconds the cool-down label shows

  KVTPanelHome();

  void OnCreate() override;
  // The basic tour on a first arrival, else the stage watcher.
  void OnShow() override;
  void Tick() override;
  // The entry requests on the first run after a showing; on every run the interrupted-match
  // warning while "currentMatch.inl" holds a match (and no result popup reports one); then the
  // next alarm reply restarts the arrival sequence.
  void OnUpdatePanel() override;
  void EnableControl(bool bEnable) override;

  // ---- replies ----
  void SetMatchInfo(const CHomeTQLeagueInfo& tqLeague, const CHomeWorldRankingInfo& worldRanking,
                    const CHomeInfinityInfo& infinity, const CHomeTournamentInfoList& tournaments) override;
  void SetEventBuffInfoList(const CBuffEventInfoList& list) override;
  void SetAssosiationBuffInfoList() override;
  void UpdateAlarm() override;
  void UpdateEventMatchCool(const CEventMatchCool& cool) override;
  void SetADsInfoList(const CAdvertisementList& list) override;
  void OnSuccessAdsReward(const CReceiveItemList& list) override;

  // ---- popup answers and buttons ----
  // OK on the warning opens the result popup in its resume form; the file stays until that
  // popup's chain has finished. OK on the review prompt opens the store page.
  void OnPopupOK(int handle);
  void OnPopupCancel(int handle);
  void OnClickMatchInfo(int idx);
  void OnClickViewADs();
  void OnClickOpenCafe();
  void OnClickGPGS();
  void OnClickPomelInvite();
  void OnClickBGM();

  // The arrival sequence, resumed once per frame while the screen is shown.
  engine::Routine BeginPopupCheck();

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  void FindMenus();
};
