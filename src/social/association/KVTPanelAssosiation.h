#pragma once
// KVTPanelAssosiation: the association screen (screen Assosiation). Four tabs, each with its
// own list: 0 the association's information and its five buildings (or, without an
// association, the found button), 1 the members, 2 other associations, 3 the shop. Every change
// is a server request; the screen redraws from the replies, each reply into its own tab's list.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelAssosiationReceiver.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTPanel.h"

class DownloadTextureEmblem;

class KVTPanelAssosiation : public KVTPanel, public KVTPanelAssosiationReceiver {
 public:
  enum class eTab { Info = 0, Member = 1, Search = 2, Shop = 3 };

  // Popup handles of the screen's confirmations (their request codes).
  static constexpr int kHandleClosure = 143000000;
  static constexpr int kHandleRelease = 145000000;
  static constexpr int kHandleLeave = 154000000;

  static constexpr int kFoundClubLevel = 30;    // club level needed to found an association
  static constexpr int kBuildingMaxLevel = 30;  // the highest level offered to upgrade to

  // The emblem address (without scheme) shown for an association without emblem.
  static inline std::u16string m_szDefaultEmblem = u"cdn.kavetor.example/emblem/association_default.png";

  // ---- scene parts ----
  std::array<engine::Ref<KVTCtrlList>, 4> m_ctrlView;  // by tab
  std::array<engine::Ref<engine::SceneObject>, 2> m_objPage;  // [0] no association, [1] the association
  KVTRowTemplate m_ctrlPrefabBuff, m_pfItemList, m_pfItemMember, m_pfItemShopList;
  engine::Ref<engine::ui::TextLabel> m_lblCount, m_lblLevel, m_lblName, m_lblFoundDate, m_lblLeaderName, m_lblFunds,
      m_lblMyContribution;
  engine::Ref<engine::ui::ImageSwapButton> m_btnFound, m_btnClosure, m_btnLeave, m_btnDonate, m_btnAttendance, m_btnInvite,
      m_btnChangeName, m_btnLevelUp, m_btnMandate, m_btnRelease;
  engine::Ref<DownloadTextureEmblem> m_sprPicture;
  engine::Ref<engine::ui::TextField> m_inpIntroduce, m_inpNotice, m_inputFind;

  // ---- state ----
  bool m_bLeader = false;
  bool m_bSubLeader = false;
  int m_iCurMemberCount = 0;  // 0: no association
  std::u16string m_strEmblem;
  int m_iCurTab = 0;
  int m_targetClubID = -1;  // the member chosen on the members tab; -1: none
  int m_purcapurchasedItemID = 0;
  bool m_bPurchaseAwaited = false;  // a purchase was sent and its information reply has not come
  int m_iLevel = 0;
  int m_iContribution = 0;    // the association's fund
  int m_iMyContribution = 0;  // the user's own contribution points

  KVTPanelAssosiation();

  void OnUpdatePanel() override;

  void OnClickTab(int idx);
  void OnClickFound();
  void OnClickClosure();
  void OnClickLeave();
  void OnClickMemberList(int index);
  void OnClickMemberRelease();
  void OnClickMemberMandate();
  void OnPopupOK(int handle);
  void OnClickInvite();
  void OnClickChangeName();
  void OnClickAssosiationEmblemEdit();
  void OnClickLevelUp();
  void OnClickDonate();
  void OnClickAssociationAttendance();
  void OnClickUpgrade(int buffIndex);
  void OnClickAdjust(int buffIndex);
  void OnClickFind();
  void OnClickAssociationIntroduce();
  void OnClickAssociationNotice();
  void OnClickMemberDetails(int index);
  void OnClickContact(int index);
  void OnClickItemBuy(int index);

  void OnReceiveAssociationInfo(const CAssociationInfo* info, const CAssociationMember* me) override;
  void OnReceiveAssociationSearchList(const CAssociationInfoList& list) override;
  void OnReceiveAssociationMemberList(const CAssociationMemberList& list) override;
  void OnReceiveAssociationBuff() override;
  void OnReceiveAssociationShopList(const CShopList& list) override;

  KVTCtrlList* List(eTab tab) const { return m_ctrlView[static_cast<size_t>(tab)].Get(); }

  // The member limit of an association level (10 below level 1).
  static int GetMemberLimit(int level);

  static KVTPanel* Build(engine::SceneObject* root);

 private:
  // The member row of a selectable club: none for no selection, the own club or a club the
  // member list does not hold.
  const KVTCtrl* SelectedMemberRow() const;
  void ShowTab();
};
