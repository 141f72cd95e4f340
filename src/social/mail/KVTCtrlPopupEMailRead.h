#pragma once
// KVTCtrlPopupEMailRead (slot PopupMemoRead): one memo with its sender; reply opens the compose
// popup to the sender, delete goes through the memo list. The text label reads no colour markup:
// another club's memo shows as typed and cannot restyle what is around it.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupEMailReadReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupEMailRead : public KVTCtrl, public KVTCtrlPopupEMailReadReceiver {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblSendName;
  engine::Ref<engine::ui::TextLabel> m_lblContents;
  int m_sendClubID = 0;
  int m_memoID = 0;
  std::u16string m_szSendName;  // the sender's name as received

  KVTCtrlPopupEMailRead();
  void SetPopup(const CMemoDetail& memo) override;
  void OnClickReply();
  void OnClickDelete();
  void OnClickExit();

  // The popup's objects under `root`: the labels "lblSendName" and "lblContents", the buttons
  // "btnReply", "btnDelete" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
