#pragma once
// KVTCtrlPopupEMailReceiver: the memo compose popup (slot PopupMemoSend).
class KVTCtrlPopupEMailReceiver {
 public:
  // SendMemo succeeded.
  virtual void OnSuccessSend() {}

 protected:
  ~KVTCtrlPopupEMailReceiver() = default;
};
