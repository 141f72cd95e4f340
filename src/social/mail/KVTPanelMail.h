#pragma once
// KVTPanelMail (screen Mail): the mailbox. Lists the server's mails in the stored order, filters
// them by category, receives one mail at a time (the pending one in m_Msg), asks before using a
// consumable the club does not lack, answers association mails, deletes mails, receives every
// consumable in turn, flips the order and opens the memo list.
#include <any>
#include <array>
#include <cstdint>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelMailReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTPanel.h"

class KVTCtrlItemMail;

class KVTPanelMail : public KVTPanel, public KVTPanelMailReceiver {
 public:
  static constexpr int kCapacity = 80;  // the capacity shown beside the count

  KVTRowTemplate m_pfItem;
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::ui::TextLabel> m_lblCount;
  engine::Ref<engine::ui::ImageSwapButton> m_btnGetAll;
  std::array<engine::Ref<engine::SceneObject>, 2> m_btnOrder;
  int m_iCurCategory = 0;
  bool bIsDelete = false;
  int m_iFailCount = 0;
  bool m_bLockControls = false;

  KVTPanelMail();
  void Tick() override;  // also lets go of a pending request whose reply was lost
  void OnUpdatePanel() override;
  void OnHide() override;
  void SetList(const std::any& list) override;

  void OnClickTab(int tabIdx);
  void OnClickRefresh();
  void OnClickListOrder();
  void OnClickGetAll();
  void OnClickMemo();
  bool OnClickMailGet(int idx);
  void OnClickMailDel(int idx);
  void OnPopupOK(int handle);
  void OnPopupCancel(int handle);  // a cancelled delete question clears the delete flag
  void OnSuccessMail(int32_t iResult, bool bGet, const CReceiveItemList& data) override;
  void UpdateControls(bool bOnce);

  // The screen's objects under `root`: the list "List", the count "lblCount", the buttons
  // "btnTab1".."btnTab4", "btnOrder0", "btnOrder1", "btnGetAll", "btnRefresh", "btnMemo".
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  engine::Routine OnSetList(CMailList list);
  engine::Routine OnGetAll();
  KVTCtrlItemMail* Row(int id) const;
  void Receive(int id);
  void Pending(int id, uint64_t before);  // m_Msg for the request sent after `before`
  void ShowOrder();
  void OnClickMailGetButton(int idx);
  bool m_bShown = false;  // the refresh of this showing has run
  uint64_t m_nPending = 0;  // the transport's number of the pending request
};
