/*
 * ActivePopup fills in the popup and starts the OnPopup routine, which looks at m_eResult once a
 * frame until a button has changed it. The OK and Cancel handlers only write that field; the
 * routine sends the answer and FixedTick does the hiding. The three therefore meet only in
 * m_eResult, which has to be back at Wait before each opening.
 */
#include "shell/KVTCtrlPopupMsg.h"

#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTLocalLabel.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "shell/KVTCtrlManager.h"

namespace {

// One popup look: a title key of the "msg" texts, a sprite name, and whether the Cancel and link
// buttons show. Rows are picked by position, so a new ePopupType value needs its row at the
// matching place.
struct Look {
  const char16_t* titleKey;
  const char* picture;
  bool cancel;
  bool link;
};

// By ePopupType value.
constexpr Look kLooks[] = {
    {u"warning", "iconSet_warning", false, false},                    // Warning
    {u"coution", "iconSet_coution", true, false},                     // Coution
    {u"confirm", "iconSet_Deco_Arrow", true, false},                  // Confirm
    {u"update", "iconSet_update", false, false},                      // Update
    {u"assosiationMail", "Icon_Item_Association_Mail", true, false},  // Mail_OKCancel
    {u"assosiationMail", "Icon_Item_Association_Mail", false, false}, // Mail_OK
    {u"confirm", "iconSet_Deco_Arrow", false, true},                  // Maintenance
};

}  // namespace

KVTCtrlPopupMsg::KVTCtrlPopupMsg() {
  Handle("OnClickOK", &KVTCtrlPopupMsg::OnClickOK);
  Handle("OnClickCancel", &KVTCtrlPopupMsg::OnClickCancel);
  Handle("OnClickLink", &KVTCtrlPopupMsg::OnClickLink);
}

void KVTCtrlPopupMsg::ApplyLook(ePopupType look) {
  const int index = static_cast<int>(look);
  // The table has seven rows, so 0 to 6 pass; a value of 7 would leave title, picture and buttons
  // untouched.
  if (index < 0 || index >= static_cast<int>(std::size(kLooks))) return;  // keeps the previous look
  const Look& l = kLooks[index];
  if (auto* title = m_lblTitle.Get()) title->text = KVTDataManager::inst()->GetString(u"msg", l.titleKey);
  if (auto* o = m_btnCancel.Get()) o->SetActive(l.cancel);
  if (auto* o = m_btnLink.Get()) o->SetActive(l.link);
  if (auto* picture = m_sprPicture.Get()) picture->spriteName = l.picture;
}

void KVTCtrlPopupMsg::ActivePopup(int handle, engine::SceneObject* receiver, ePopupType look,
                                  const std::u16string& text) {
  if (auto* a = anim.Get()) a->setDisable();
  sceneObject()->SetActive(false);  // ends the waiting routine of a popup still open
  m_objRecive = receiver ? receiver : KVTCtrlManager::inst()->sceneObject();
  m_handle = handle;
  ApplyLook(look);
  // Cleared before the new routine starts: an OK left from the previous opening would be sent as
  // the answer for this handle, and FixedTick would hide the popup.
  m_eResult = ePopupResult::Wait;
  sceneObject()->SetActive(true);

  // With right-to-left text shown is 1, so label 0 is hidden and label 1 gets the text.
  const size_t shown = KVTDataManager::IsAlignRight() ? 1 : 0;
  if (auto* other = m_lblContent[1 - shown].Get()) other->sceneObject()->SetActive(false);
  if (auto* content = m_lblContent[shown].Get()) {
    content->sceneObject()->SetActive(true);
    content->text = text;
    if (auto* local = content->sceneObject()->GetComponent<KVTLocalLabel>()) local->UpdateAlignRight(false);
  }
  StartRoutine(OnPopup(handle), "OnPopup");
}

engine::Routine KVTCtrlPopupMsg::OnPopup(int handle) {
  Debug::Log(engine::text::Format(u"popup handle{0}", handle));
  for (;;) {
    switch (m_eResult) {
      case ePopupResult::OK:
        // The handle is the routine's own copy, so the answer names the opening that started it
        // even if the receiver opens another popup during the call. A receiver that no longer
        // exists is skipped.
        if (engine::SceneObject* r = m_objRecive.Get()) r->Send("OnPopupOK", handle, true);
        co_return;
      case ePopupResult::Cancel:
        if (engine::SceneObject* r = m_objRecive.Get()) r->Send("OnPopupCancel", handle, false);
        co_return;
      case ePopupResult::Wait:
        co_await engine::WaitFrame{};
        break;
      default:
        co_return;
    }
  }
}

void KVTCtrlPopupMsg::OnClickLink() { KVTGlobal::GoCummunity(); }

void KVTCtrlPopupMsg::FixedTick() {
  if (m_eResult != ePopupResult::Wait && sceneObject()->IsShown()) sceneObject()->SetActive(false);
}
