#pragma once
// KVTCtrlItemMail: one row of the mailbox: the attached item's text, the sender, the remaining
// time as received, the item icon, and the receive and delete buttons with the mail id.
#include <string>

#include "data/sDataRecords.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlItemMail : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblContent1, m_lblLimit;
  engine::Ref<engine::ui::TextLabel> m_lblContent2;  // sender, markup shown as text
  engine::Ref<engine::ui::TextLabel> m_lblDash;      // the dash beside it
  engine::Ref<engine::ui::SheetImage> m_sprItem;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnGet, m_btnDel;
  std::u16string m_szSendName;  // the sender text shown
  int m_iParam = 0;
  int m_iTilte = 0;
  bool m_bIsSkipEnable = false;
  sDataItem sItem;

  void SetData(const CMail& mail);
  const sDataItem& GetMailData() const { return sItem; }

  // The mail category of an item row: 1 cards and equipment, 2 consumables, 3 the rest.
  static int Category(const sDataItem& item);
  // "remainTime" day or hour form, or minutes, of a number of seconds.
  static std::u16string RemainTime(int seconds);

  // A row whose buttons send "OnClickMailGet" and "OnClickMailDel" to `target`.
  static KVTRowTemplate Template(engine::SceneObject* target);
};
