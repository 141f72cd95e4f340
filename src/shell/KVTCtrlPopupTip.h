#pragma once
// KVTCtrlPopupTip (slot PopupTip): shows one numbered tip out of the tips placed under its tip
// root. Each tip child is named with its number, a full stop and any further text ("3.Stamina");
// on creation the children are filed by that number and hidden. A number without a tip shows the
// popup empty.
#include <map>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupTip : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_trmTipRoot;  // the tips are its children
  engine::Ref<engine::SceneObject> selected;     // the tip shown now, or none
  std::map<int, engine::Ref<engine::SceneObject>> m_mapTip;

  KVTCtrlPopupTip();

  void OnCreate() override;
  void SetPopup(int number);
  void OnClickExit();
  engine::SceneObject* GetTipTransform(int number) const;  // none without a tip of that number
};
