#pragma once
// KVTCtrlNoticesItem: one notice row of the home side list (named by its notice name): two
// texts of the category "notices" and a button whose parameter is the club-manage tab the
// notice points to.
#include <string>

#include "engine/Ref.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

class KVTCtrlNoticesItem : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlList> m_parentList;

  KVTCtrlNoticesItem();

  // "lblContent1" shows ("notices", name + "1"), "lblContent2" ("notices", "goClubmanager").
  void SetNoticesData(KVTCtrlList* parentList, int iTabIndex, const std::u16string& szParam);
  // Hides the row and re-lays out its list.
  void OnClickExit();
};
