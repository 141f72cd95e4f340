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

  // ---- scene parts ----
  std::array<engine::Ref<KVTCtrlList>, 3> m_ctrlView;  // tabs List, Receive, Add
  KVTRowTemplate m_pfItem;
  engine::Ref<engine::SceneObject> m_invitePage;
  engine::Ref<engine::ui::TextLabel> m_lblCount;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSendAll;
  engine::Ref<engine::ui::TextField> m_input;

  // ---- state ----
  eTab m_eCurTab = eTab::List;
  int m_iPressedItem = 0;
  bool m_bJustPropertyChanged = false;
  bool bTrophyResult = true;
  bool m_bIsGuide = false;
  int currentPage = 0;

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
  void OnPopupOK(int handle);

  void OnFriendResult(int32_t type, int32_t iResult) override;
  void OnFriendTrophyResult(int32_t iResult) override;
  void OnFreindMatchResult(int32_t) override {}
  void SetOpponentTeam(const CMatchAddStatsList& addStats, const CClubInfo& club, const CPlayerList& players) override;

  void UpdateControls();

  // The current tab's friend list; none on the Invite tab.
  KVTCtrlList* CurrentList() const;
  KVTCtrlItemFriend* FindRow(int clubId) const;  // in the current tab's list

  // A page of messenger friends as the messenger answered it; the Invite tab takes it.
  void SetFriendsList(const nlohmann::json& page) { m_jsonFriendsPage = page; }
  std::optional<nlohmann::json> m_jsonFriendsPage;

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  engine::Routine OnSendAll();
  void ShowTabParts();
  void RemoveRow(int clubId);
};
