#pragma once
// KVTCtrlPopupMsg (slot PopupMsg): the one message popup. Opening it replaces an open one
// (whose receiver then gets no answer). The answer reaches the receiver object by name as
// OnPopupOK(handle) (a receiver is required) or OnPopupCancel(handle) (not required), from the
// waiting routine, which runs after the frame's per-frame steps: in the frame of the click.
// The popup stays visible until the first fixed step after the answer, unless the answer
// opened a new popup.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTScaleAnimation.h"
#include "shell/ePopupType.h"

class KVTCtrlPopupMsg : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblContent;  // 0 left to right, 1 right to left
  engine::Ref<engine::SceneObject> m_btnOK;  // always shown
  engine::Ref<engine::SceneObject> m_btnCancel;
  engine::Ref<engine::SceneObject> m_btnLink;
  engine::Ref<engine::ui::SheetImage> m_sprPicture;
  ePopupResult m_eResult = ePopupResult::Wait;
  engine::Ref<engine::SceneObject> m_objRecive;  // receives the answer
  int m_handle = 0;
  engine::Ref<KVTScaleAnimation> anim;

  KVTCtrlPopupMsg();

  // `receiver` none: the control manager's object answers by handle.
  void ActivePopup(int handle, engine::SceneObject* receiver, ePopupType look, const std::u16string& text);

  // ---- buttons (bound in the scene) ----
  void OnClickOK() { m_eResult = ePopupResult::OK; }
  void OnClickCancel() { m_eResult = ePopupResult::Cancel; }
  void OnClickLink();  // the community page; the popup keeps waiting

  void FixedTick() override;  // hides an answered popup

 private:
  void ApplyLook(ePopupType look);
  engine::Routine OnPopup(int handle);
};
