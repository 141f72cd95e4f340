#pragma once
// KVTCtrlPopupChangeClubNameReceiver: the rename popup (slot PopupChangeClubName).
class KVTCtrlPopupChangeClubNameReceiver {
 public:
  // ChangeClubName succeeded: the popup shows "save" and closes.
  virtual void OnSuccessChangeClubName() {}

 protected:
  ~KVTCtrlPopupChangeClubNameReceiver() = default;
};
