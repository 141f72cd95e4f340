#pragma once
// KVTCtrlItemMemo: one row of the memo list: the time of sending, the sender, and the read and
// delete buttons, both sending the memo id to the list.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlItemMemo : public KVTCtrl {
 public:
  static constexpr int kCategory = 3;

  engine::Ref<engine::ui::TextLabel> m_lblContent1;  // time
  engine::Ref<engine::ui::TextLabel> m_lblContent2;  // sender's name, markup shown as text
  engine::Ref<engine::ui::TextLabel> m_lblDash;      // the dash beside it
  engine::Ref<Kavetor::KVTButtonMessage> m_btnGet, m_btnDel;
  std::u16string m_szSendName;

  void SetMemoData(const CMemo& memo);

  // A row whose buttons send "OnClickMemoGet" and "OnClickMemoDel" to `target`.
  static KVTRowTemplate Template(engine::SceneObject* target);
};
