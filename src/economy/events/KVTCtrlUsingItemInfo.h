#pragma once
// KVTCtrlUsingItemInfo: one time-limited item in use as a row of the home screen's list: the
// item's name and its time left, counted from the last player-list refresh.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlUsingItemInfo : public KVTCtrl {
 public:
  int m_itemType = 0;  // the club-record column of the item id; the next one holds its seconds left
  std::u16string m_strName;
  std::u16string m_strDesc;
  float m_fRemainTime = 0;  // end time on the application clock; 0 ended
  engine::Ref<engine::ui::TextLabel> m_lblName;  // may be missing on the template
  engine::Ref<engine::ui::TextLabel> m_lblDesc;

  // With the club-record column of AddExpItem (55) or QuickViewItem (57).
  void SetUsingItemInfo(int itemType);

  engine::Routine Countdown();

  // A row named `name` under `parent` with "lblName" and "lblDesc".
  static engine::SceneObject* Make(engine::SceneObject* parent, const std::string& name);
};
