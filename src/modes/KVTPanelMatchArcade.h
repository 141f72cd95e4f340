#pragma once
// KVTPanelMatchArcade: the arcade mode screen (screen MatchArcade). Five difficulty tabs of 50
// stages against computer-made clubs, plus an event tab while an arcade event runs. A tab shows
// the stages already cleared and the next one; each stage has five missions whose rewards are
// claimed into the mailbox. A stage whose missions are all complete can be replayed
// automatically with auto-match tickets.
#include <array>
#include <optional>
#include <vector>

#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelMatchArcadeReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTCtrlTabButton.h"
#include "shell/KVTPanel.h"

// One stage row.
class KVTCtrlItemMatchArcade : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblNumber, m_lblGrade, m_lblTeamName, m_lblLevel, m_lblProgress;
  engine::Ref<engine::SceneObject> m_sprCompl;
  std::array<engine::Ref<engine::SceneObject>, 5> m_sprProgress;
  std::u16string m_szPhoto;  // the photo sprite's name
  int m_iParam = 0;          // the row's button parameter

  void SetArcadeData(const sDataArcade& data, int missionProgress, bool isEvent);
};

// One mission row.
class KVTCtrlItemMatchArcadeMission : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblTitle, m_lblReward;
  engine::Ref<engine::ui::ImageSwapButton> m_btnReward;
  int m_iClaimIndex = 0;  // the claim button's parameter

  void SetMissionData(int curTab, int missionID, bool bEnable, bool bComplete);
};

class KVTPanelMatchArcade : public KVTPanel, public KVTPanelMatchArcadeReceiver {
 public:
  enum class eTab { Beginner = 0, Amateur = 1, Expert = 2, Master = 3, PRO = 4, Event = 5, Num = 6 };
  static constexpr int kTabs = static_cast<int>(eTab::Num);
  static constexpr int kTabGroup = 2;    // the tab buttons
  static constexpr int kStageGroup = 3;  // the stage rows
  static constexpr int kStagesPerTab = 50;
  static constexpr int kMissionRows = 7;
  static constexpr int kAutoTicket = 102;  // the auto-match ticket of the inventory

  // ---- scene parts ----
  engine::Ref<KVTCtrlList> m_ctrlStages;    // the stage grid
  engine::Ref<KVTCtrlList> m_ctrlMissions;  // the mission grid
  std::vector<engine::Ref<KVTCtrlItemMatchArcade>> m_rows;               // by row index 0 to 49
  std::array<engine::Ref<KVTCtrlItemMatchArcadeMission>, kMissionRows> m_missionRows;
  std::array<engine::Ref<KVTCtrlTabButton>, kTabs> m_btnTabs;  // toggle group kTabGroup
  engine::Ref<engine::ui::ImageSwapButton> m_btnStart, m_btnAutoStart;
  engine::Ref<engine::ui::TextLabel> m_lblCool;  // under the Event tab button

  // ---- state ----
  eTab m_eCurTab = eTab::Beginner;
  eTab m_ePreTab = eTab::Num;
  int m_curSelected = 0;
  int m_iSelectedItem = 0;
  std::optional<CArcadeList> m_list;
  bool m_bJustPropertyChanged = false;
  int m_iFinalMP = 5;
  float m_eventCoolTime = 0.0f;
  bool bInitPos = false;
  int m_iReachedTab = 0;

  KVTPanelMatchArcade();

  void OnCreate() override;
  void OnShow() override;

  // ---- replies ----
  void SetArcadeData(int32_t nArcadeEventCool, const CArcadeList& list) override;
  void SetArcadeMission(const CArcadeMissionList& list) override;
  void OnSuccessGetReward(int32_t iResult, int32_t nParam) override;
  void SetOpponentTeam(const CMatchAddStatsList& stats) override;

  // ---- buttons ----
  void SetArcadeList(const CArcadeList& list);
  bool OnClickTab(int tab);
  void OnClickTabButton(int tab) { OnClickTab(tab); }
  void OnClickArcadeItem(int itemIndex);
  void OnClickGetReward(int missionIndex);
  void OnClickStart();
  void OnClickAutoMatchStart();
  void OnPopupOK(int handle);

  // The tab a stage progress list reaches: the position of the first record not cleared (or
  // missing from the list), div 50; 6 when the walk passes every stage of the table.
  static int ReachedTab(const CArcadeList& list, size_t tableSize);

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  engine::Routine BeginAutoProcess();
  engine::Routine StartCoolTime();
  void RequestOpponent();
  void OpenStartConfirm();
  int BasePosition(int tab) const;
  void ShowTabLook(eTab tab);
  void ArrangeMissions();  // the mission grid laid out from the top  // the tab's toggle on and its look applied
};
