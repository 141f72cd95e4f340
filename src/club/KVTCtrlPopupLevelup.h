#pragma once
// KVTCtrlPopupLevelup (slot PopupLevelup): what a new club level brings. It compares the club
// record still held with the new one, so it is filled before the new record is stored: card
// capacity, stamina, condition cool-down and, when it changes, the facility level limit.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupLevelup : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblLevel;
  engine::Ref<engine::ui::TextLabel> m_lblContent1;  // card capacity
  engine::Ref<engine::ui::TextLabel> m_lblContent2;  // stamina
  engine::Ref<engine::ui::TextLabel> m_lblContent3;  // condition cool-down
  engine::Ref<engine::ui::TextLabel> m_lblContent4;  // facility level limit
  engine::Ref<engine::SceneObject> m_objSubContent;  // the line of m_lblContent4

  KVTCtrlPopupLevelup();

  void SetPopup(const CClubInfo& newClubInfo);
  void OnClickExit();

  // The popup's objects under `root`: the labels "lblLevel", "lblContent1".."lblContent3", the
  // line "objSubContent" with "lblContent4", and the button "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
