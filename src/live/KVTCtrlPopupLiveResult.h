#pragma once
// KVTCtrlPopupLiveResult (slot PopupLiveResult): the end of a match. Page 1 shows both sides,
// the score and ten match statistics; page 2 the club's level and experience and, for each
// squad player, the rating, level and experience gained. While it is open it reports the match
// in a chain of four requests, each sent once the one before has been answered: MatchResult,
// MatchResultClubExp, MatchResultPlayerExp, MatchResultRewardList. Type 0 is opened by the live
// screen at the end of a match; type 1 by the resume file, with no engine game in this run.
//
// The resume file "currentMatch.inl" is written when the chain starts and emptied on Confirm
// only once the chain has finished. When a step is answered without success (refused, failed,
// given up), the chain stops there and Confirm is offered as the way out: it goes back to the
// mode screen and keeps the file, so the home screen offers the report again.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "club/KVTClubTypes.h"
#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/KVTWebServerMessage.h"
#include "server/receivers/KVTCtrlPopupLiveResultReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlAbiltySlider;
class KVTCtrlEmblem;
class KVTCtrlField;
class KVTCtrlStatisticSlider;

class KVTCtrlPopupLiveResult : public KVTCtrl, public KVTCtrlPopupLiveResultReceiver {
 public:
  static constexpr int kBars = 10;

  // ---- scene parts ----
  engine::Ref<engine::SceneObject> m_sprWinner;
  engine::Ref<engine::ui::TextLabel> m_lblScore;
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblTeamName;  // 0 the user, 1 the opponent
  std::array<engine::Ref<KVTCtrlEmblem>, 2> m_ctrlEmblem;
  // Shots, shots on target, possession, passes, tackles, interceptions, fouls, corners, free
  // kicks, penalties.
  std::array<engine::Ref<KVTCtrlStatisticSlider>, kBars> m_resulBar;
  std::array<engine::Ref<engine::SceneObject>, 2> m_trmPage;
  engine::Ref<KVTCtrlField> m_ctrlField;  // page 2: squad position i on card position i
  engine::Ref<engine::ui::TextLabel> m_lblClubLevel, m_lblClubExp;
  engine::Ref<KVTCtrlAbiltySlider> m_ctrlSliderClub;
  std::vector<bool> m_bSetPage;
  std::array<engine::Ref<engine::SceneObject>, 3> m_btnButtons;  // Prev, Next, Confirm
  std::array<engine::Ref<engine::SceneObject>, 2> m_buttonRoot;  // one row per type

  // ---- the chain ----
  CClubInfo m_newClubInfo;
  CPlayerList m_newPlayerList;
  CMatchExp m_cMatchExp;
  bool bSuccessMatchResult = false;
  bool bSuccessRewardListResult = false;
  bool bSuccessClubExpResult = false;
  bool bSuccessPlayerExpResult = false;
  bool m_bChainFailed = false;       // a step was answered without success; the chain stopped
  bool m_bRewardListFailed = false;  // the reward list was asked for and answered without success
  int32_t nMatchResultTime = 0;
  int32_t nRecordCount = 0;
  std::vector<int32_t> listRecordPlayerID, listRecordGoal, listRecordAssist;
  int m_iType = 0;

  KVTCtrlPopupLiveResult();

  void SetPopup(int type);
  void OnHide() override;

  void OnSetMatchResult(int32_t nParam) override;
  void OnSetMatchClubExp(const CClubInfo& newClubInfo, const CMatchExp& cMatchExp) override;
  void OnSetMatchPlayerExp(const CPlayerList& newPlayerList, const CMatchExp& cMatchExp) override;
  void OnSetMatchRewardList() override;

  void OnClickPrev();
  void OnClickNext();
  void OnClickScorer();
  void OnClickConfirm();

  static bool IsMissionClear(const sDataArcadeMission& data);

  engine::Routine SendResult(int type);
  engine::Routine BeginAutoProcess();
  engine::Routine BeginRequestReward();

  void SetPage1();
  void SetPage2();

  // The user won: fewer goals for the opponent.
  static bool IsWin();

  // The experience gauge of the card standing on a page-2 card position: "Ctrl_SliderExp" of
  // its slot item (labels: rating, experience, level-up mark); null for an empty position.
  KVTCtrlAbiltySlider* GetPlayerGauge(int cardPos) const;

  // The popup's objects under `root`: "sprWinner", "lblScore", "lblTeamName0/1",
  // "ctrlEmblem0/1", the pages "Page1" (the statistic bars "Bar0".."Bar9") and
  // "Page2" ("lblClubLevel", "lblClubExp", "SliderClub", the card field "ctrlField"), the
  // buttons "btnPrev", "btnNext" and "btnConfirm", and the button rows "Buttons0" (with
  // "btnScorer") and "Buttons1".
  static KVTCtrl* Build(engine::SceneObject* root);

 private:
  void ShowWayOut();
  void GoBack();
};
