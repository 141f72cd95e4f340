#pragma once
// KVTPanelFriend: the friends screen (screen Friend). Four tabs: the friends with their match
// record, the requests received, clubs to add (recommended or found by name) and the messenger
// friends to invite. Every change is a server request; the screen shows what the replies bring.
#include <any>
#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelFriendReceiver.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTPanel.h"

class KVTCtrlItemFriend;
class KVTCtrlPage;

class KVTPanelFriend : public KVTPanel, public KVTPanelFriendReceiver {
 public:
  enum class eTab { List = 0, Receive = 1, Add = 2, Invite = 3 };

  // Popup handles of the screen's confirmations.
  static constexpr int kHandleDelete = 0;
  static constexpr int kHandleMatch = 1;
  static constexpr int kHandleShortCP = 11;
  static constexpr int kHandleCancel = 4;
  static constexpr int kHandleReject = 6;
  static constexpr int kHandleShortMP = 103;  // answered by the control manager (the shop)

  static constexpr int kMissionAdd = 5017;
  static constexpr int kMissionTrophy = 5018;
  static constexpr int kMissionMatch = 5019;
  static constexpr int kAchievementRows = 30;
  // The longest wait for a messenger page (game seconds); the wait then ends with the loading
  // indicator closed.
  static constexpr float kPomelPageWaitCap = 30.0f;
  static constexpr float kInviteMailDelay = 1.0f;

  // ---- scene parts ----
  std::array<engine::Ref<KVTCtrlList>, 3> m_ctrlView;  // tabs List, Receive, Add
  KVTRowTemplate m_pfItem;
  engine::Ref<engine::SceneObject> m_invitePage;
  engine::Ref<engine::ui::TextLabel> m_lblCount;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSendAll;
  engine::Ref<engine::ui::TextField> m_input;
  // The Invite tab, under m_invitePage.
  engine::Ref<KVTCtrlList> m_ctrlViewPomel;
  KVTRowTemplate m_pfPomelItem;
  engine::Ref<KVTCtrlPage> m_ctrlPage;
  engine::Ref<engine::ui::TextLabel> m_lblInviteCount;

  // ---- state ----
  eTab m_eCurTab = eTab::List;
  int m_iPressedItem = 0;
  // The next friend list of this tab only refreshes the rows shown (set by a gift reply).
  bool m_bJustPropertyChanged = false;
  eTab m_eJustPropertyChangedTab = eTab::List;
  eTab m_eTrophyTab = eTab::List;  // the tab the outstanding gift was sent from
  bool bTrophyResult = true;
  bool m_bIsGuide = false;
  int currentPage = 0;
  int maxPage = 0;
  // The last messenger page handed over; none while a page is awaited.
  std::optional<nlohmann::json> m_jsFriendsList;

  KVTPanelFriend();

  void OnUpdatePanel() override;
  void SetGuideEnter(int iCategory) override;
  void SetList(const std::any& list) override;

  void OnClickTab(int idx);
  void OnClickRefresh();
  void OnClickSubTabAdd(int idx);
  void OnClickFriendFind();
  void OnClickFriendAdd(int id);
  void OnClickFriendDetails(int id);
  void OnClickFriendCancel(int id);
  void OnClickFriendAccept(int id);
  void OnClickFriendReject(int id);
  void OnClickFriendTrophy(int id);
  void OnClickFriendMatch(int id);
  void OnClickFriendDel();
  void OnClickSendAll();
  void OnClickFriendInvitation() {}
  void OnClickPageDown();
  void OnClickPageUp();
  void OnPopupOK(int handle);

  void OnFriendResult(int32_t type, int32_t iResult) override;
  void OnFriendTrophyResult(int32_t iResult) override;
  void OnFreindMatchResult(int32_t) override {}
  void SetOpponentTeam(const CMatchAddStatsList& addStats, const CClubInfo& club, const CPlayerList& players) override;
  void OnFriendInviteSuccess(int32_t nParam) override;

  void UpdateControls();

  // The current tab's friend list; none on the Invite tab.
  KVTCtrlList* CurrentList() const;
  KVTCtrlItemFriend* FindRow(int clubId) const;  // in the current tab's list

  // A page of messenger friends as the messenger answered it; the page-load routine takes it.
  void SetFriendsList(const nlohmann::json& page) { m_jsFriendsList = page; }
  // Fills the Invite list with a messenger page, whatever tab is shown.
  void SetPomelList(const nlohmann::json& page);
  void StartPomelPageLoad();

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  engine::Routine OnSendAll();
  engine::Routine GetPomelFriendsList();
  bool m_bPomelWaiting = false;  // a page wait holds the uncounted loading indicator
  engine::Routine OnDelayMessage();
  void OnHide() override;
  void ShowTabParts();
  void RemoveRow(int clubId);
};
