#pragma once
// KVTCtrlPopupAssosiationMandate (slot PopupAssoMandate): hands the sub-leader or leader role to
// a member after a confirmation; a cancelled confirmation leaves the dialog open.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationMandate : public KVTCtrl {
 public:
  static constexpr int kTabGroup = 2;
  static constexpr int kSubLeader = 1;
  static constexpr int kLeader = 2;

  int m_iSelectIndex = 0;  // 1 sub-leader, 2 leader; also the confirmation's handle
  std::u16string m_strName;  // the member's club name
  int m_iID = 0;             // the member's club id

  KVTCtrlPopupAssosiationMandate();
  void SetPopup(int userID, const std::u16string& strName);
  void OnClickType(int idx);
  void OnClickApply();
  void OnPopupOK(int handle);
  void OnClickExit();

  // The dialog's objects under `root`: the role toggles "btnTab1" (sub-leader) and "btnTab2"
  // (leader) of group 2, the buttons "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
