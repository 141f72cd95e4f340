#pragma once
// KVTCtrlPopupEMail (slot PopupMemoSend): composes a memo. A fixed recipient (a profile's club,
// a memo's sender, or everyone for a sender id of 0) is shown locked; without one the recipient
// is typed freely. Only an empty text is refused before sending.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/TextField.h"
#include "server/receivers/KVTCtrlPopupEMailReceiver.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupEMail : public KVTCtrl, public KVTCtrlPopupEMailReceiver {
 public:
  static constexpr const char16_t* kEveryone = u"모두에게";

  engine::Ref<engine::ui::TextField> m_inpClubName;
  engine::Ref<engine::ui::TextField> m_inpContents;

  KVTCtrlPopupEMail();
  // targetID -1: a free recipient; 0: everyone, locked; any other: targetName, locked.
  void SetPopup(int targetID, const std::u16string& targetName);
  void OnClickSend();
  void OnSuccessSend() override;
  void OnClickExit();
  void OnHide() override;  // both fields emptied

  // The popup's objects under `root`: the inputs "inpClubName" and "inpContents", the buttons
  // "btnSend" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
