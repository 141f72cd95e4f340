#pragma once
// KVTCtrlInventory: the inventory tab of the club-manage screen, with an event tab and an item
// tab; each showing asks the server for the current tab, and the club manager's new lists
// rebuild it.
#include "engine/Ref.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlInventory : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlList> m_ctrlEventView, m_ctrlItemView;
  KVTRowTemplate m_ctrlEventItem_pref, m_ctrlInvenItem_pref;
  int m_curTab = 0;  // 0 events, 1 items

  KVTCtrlInventory();

  void OnClickInvenTab(int index);
  void UpdateControl() override;
  // From the club manager after it stored a new event or inventory list.
  void OnSetEventItem();
  void OnSetInvenItem();

  // The view under `root` (the club-manage screen's "ctrlInven" object): the tab toggles
  // "btnInvenTab1" and "btnInvenTab2" and the lists "EventView" and "ItemView".
  static KVTCtrlInventory* Build(engine::SceneObject* root);
};
