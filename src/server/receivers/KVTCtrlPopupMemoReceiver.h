#pragma once
// KVTCtrlPopupMemoReceiver: the memo list popup (slot PopupMemoList).
#include <any>

class KVTCtrlPopupMemoReceiver {
 public:
  // MemoList: a CMemoList in the typed holder of shell/KVTReplyList.h.
  virtual void SetList(const std::any& /*list*/) {}

 protected:
  ~KVTCtrlPopupMemoReceiver() = default;
};
