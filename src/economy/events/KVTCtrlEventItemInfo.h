#pragma once
// KVTCtrlEventItemInfo: one row of the inventory view (an event or an inventory item), also the
// event row of the home screen's side list. An event row's detail button opens the event dialog
// with the dates the row keeps.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"

class KVTCtrlEventItemInfo : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblItemName, m_lblItemDesc;
  engine::Ref<engine::ui::SheetImage> m_sprIcon;
  engine::Ref<engine::ui::TextLabel> m_lblCount, m_lblTotal;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnDetail;  // parameter: the event id
  std::u16string szEventStartDate, szEventEndDate, szEventExchangeDate;

  KVTCtrlEventItemInfo();

  void SetEventData(const CEvent& eventInfo);  // shown exactly when the flag is not 0
  void SetInvenData(int itemID, int itemCount, int maxCount);
  void SetData(const CEvent& eventInfo);  // the home side list's row
  void OnClickEventDetail(int eventID);

  static engine::SceneObject* BuildRow(engine::SceneObject* parent);
};
