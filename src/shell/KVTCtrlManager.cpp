/*
 * Runs the overlay controls through a slot table, where GetCtrl gives nullptr for an empty slot
 * and its callers test for it. Modal popups are tracked in m_mapCollider: SetCollider adds a
 * blocker as a child of the popup, and ReleaseCollider takes the entry out and destroys the
 * blocker. A ColliderRelease component on the blocker calls ReleaseCollider when the blocker
 * hides, so hiding and releasing can each set off the other. IsEnableBack asks the slots first and
 * then the last map entry to decide who gets the back key. OnPopupOK acts on the numeric handle a
 * message popup was opened with.
 */
#include "shell/KVTCtrlManager.h"

#include <string>
#include <vector>

#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "shell/KVTChatTicker.h"
#include "shell/KVTCtrlBackButton.h"
#include "shell/KVTCtrlBackground.h"
#include "shell/KVTCtrlPopupMsg.h"
#include "shell/KVTCtrlSystemMsg.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTShellTrace.h"

namespace {

std::string LookName(ePopupType look) {
  switch (look) {
    case ePopupType::Warning: return "Warning";
    case ePopupType::Coution: return "Coution";
    case ePopupType::Confirm: return "Confirm";
    case ePopupType::Update: return "Update";
    case ePopupType::Mail_OKCancel: return "Mail_OKCancel";
    case ePopupType::Mail_OK: return "Mail_OK";
    case ePopupType::Maintenance: return "Maintenance";
  }
  // A value outside the listed cases is written as its number, so the trace line still tells which
  // look was asked for.
  return std::to_string(static_cast<int>(look));
}

// Sits on every blocker: when the blocker stops being shown (its popup was hidden, by any
// path, or the blocker itself), the popup's entry goes, so that no stale entry can keep the
// back key swallowed.
class ColliderRelease : public engine::Component {
 public:
  ColliderRelease(KVTCtrlManager* manager, engine::SceneObject* popup) : manager_(manager), popup_(popup) {}
  void OnHide() override {
    // Both references are read again at each hide, and nothing is called when either comes back
    // null.
    KVTCtrlManager* manager = manager_.Get();
    engine::SceneObject* popup = popup_.Get();
    if (manager && popup) manager->ReleaseCollider(popup);
  }

 private:
  engine::Ref<KVTCtrlManager> manager_;
  engine::Ref<engine::SceneObject> popup_;
};

}  // namespace

// Registered by name because the message popup sends its answer as the text "OnPopupOK"; the two
// spellings must stay equal.
KVTCtrlManager::KVTCtrlManager() { Handle("OnPopupOK", &KVTCtrlManager::OnPopupOK); }

void KVTCtrlManager::OnCreate() {
  for (int i = 0; i < kCtrlCount; ++i) SetShown(static_cast<eCtrl>(i), false);
  // Emptied after the hiding, so that a release set off by it still finds its entry.
  m_mapCollider.Clear();
  if (engine::SceneObject* t = m_collider.Get()) t->SetActive(false);
}

// ---------------------------------------------------------------- controls

KVTCtrl* KVTCtrlManager::GetCtrl(eCtrl ctrl) const {
  // The slot check comes before the cast: a negative value turned into size_t would index far
  // outside the array.
  return IsCtrlSlot(ctrl) ? m_ctrlList[static_cast<size_t>(ctrl)].Get() : nullptr;
}

bool KVTCtrlManager::IsShown(eCtrl ctrl) const {
  KVTCtrl* c = GetCtrl(ctrl);
  return c && c->sceneObject()->IsShown();
}

void KVTCtrlManager::SetShown(eCtrl ctrl, bool shown) {
  KVTCtrl* c = GetCtrl(ctrl);
  if (!c) return;
  // Only the step from inactive to active is traced, and only for controls whose name holds
  // "Popup", so repeated SetShown(true) calls add no lines.
  if (shown && !c->sceneObject()->IsActive() && CtrlName(ctrl).find("Popup") != std::string_view::npos)
    KVTShellTrace::Write("show " + std::string(CtrlName(ctrl)));
  c->sceneObject()->SetActive(shown);
}

void KVTCtrlManager::ToggleCtrl(eCtrl ctrl) {
  // Goes to the object directly and not through SetShown, so a popup opened this way leaves no
  // "show" trace line.
  if (KVTCtrl* c = GetCtrl(ctrl)) c->sceneObject()->SetActive(!c->sceneObject()->IsActive());
}

void KVTCtrlManager::UpdateCtrl(eKVTPanel screen) {
  // Rests on the order of eKVTPanel: the background belongs to the screens declared after Login,
  // except Live.
  SetShown(eCtrl::Background, screen > eKVTPanel::Login && screen != eKVTPanel::Live);
  SetShown(eCtrl::PopupDetail, false);
  bool active = screen == eKVTPanel::Home;
  if (auto* back = GetCtrl<KVTCtrlBackButton>(eCtrl::BackButton)) {
    back->UpdateBackButton(screen);
    // m_bActive is read after UpdateBackButton, so it is the answer for the new screen. Home stays
    // active whatever the button says; on Live the chat shows even when this is false, while the
    // state bar does not.
    active = back->m_bActive || active;
  }
  SetShown(eCtrl::BackButton, active);
  SetShown(eCtrl::StateBar, active);
  SetShown(eCtrl::Chat, active || screen == eKVTPanel::Live);
}

void KVTCtrlManager::UpdateVisible() {
  for (auto& ref : m_ctrlList)
    if (KVTCtrl* c = ref.Get(); c && c->sceneObject()->IsShown()) c->bUpdateCtrl(true);
  // The number logged is the size of the table, not how many controls were shown and updated.
  Debug::Log(engine::text::Format(u"Update Controls : {0}", kCtrlCount));
}

void KVTCtrlManager::SetBackgroundColor(engine::Color color) {
  if (auto* bg = GetCtrl<KVTCtrlBackground>(eCtrl::Background)) bg->SetColor(color);
}

// ---------------------------------------------------------------- message popup and toast

void KVTCtrlManager::ActivePopup(int handle, engine::SceneObject* receiver, ePopupType look,
                                 const std::u16string& text) {
  // Written before the slot is looked up, so the trace has the request even when there is no popup
  // to open.
  KVTShellTrace::Write("popup " + LookName(look) + " handle " + std::to_string(handle) + ": " +
                       engine::text::ToUtf8(text));
  if (auto* popup = GetCtrl<KVTCtrlPopupMsg>(eCtrl::PopupMsg)) popup->ActivePopup(handle, receiver, look, text);
}

void KVTCtrlManager::ActivePopup(int handle, engine::SceneObject* receiver, ePopupType look,
                                 const std::u16string& text, const std::u16string& title) {
  ActivePopup(handle, receiver, look, text);
  // The title is set after the opening call, so it replaces whatever that call may have left in
  // the label.
  if (auto* popup = GetCtrl<KVTCtrlPopupMsg>(eCtrl::PopupMsg))
    if (auto* label = popup->m_lblTitle.Get()) label->text = title;
}

bool KVTCtrlManager::IsActivePopup() const { return IsShown(eCtrl::PopupMsg); }

void KVTCtrlManager::ActiveMessage(const std::u16string& text) {
  // An empty text is not traced but is still handed to the toast control.
  if (!text.empty()) KVTShellTrace::Write("toast: " + engine::text::ToUtf8(text));
  if (auto* toast = GetCtrl<KVTCtrlSystemMsg>(eCtrl::SystemMsg)) toast->ActiveMessage(text);
}

// ---------------------------------------------------------------- back key and blockers

bool KVTCtrlManager::IsEnableBack() {
  // Checked ahead of the blockers, so one key press closes the message alone and leaves a popup
  // beneath it open.
  if (IsShown(eCtrl::PopupMsg)) {
    SetShown(eCtrl::PopupMsg, false);  // ends its waiting routine: no answer
    return false;
  }
  // These swallow the key and stay open.
  if (IsShown(eCtrl::PopupLiveResult) || IsShown(eCtrl::PopupTutorial) || IsShown(eCtrl::Loading) ||
      IsShown(eCtrl::PopupCheckMacro))
    return false;
  if (IsShown(eCtrl::PopupWebView)) {
    // The web view handles the key itself; the screen below must not react to the same press.
    GetCtrl(eCtrl::PopupWebView)->OnBackKey();
    return false;
  }
  // Has to run before Last() is read: afterwards the last entry belongs to a popup that is on
  // screen, or the map is empty and the key is free.
  DropStaleColliders();
  const auto* last = m_mapCollider.Last();
  if (!last) return true;
  engine::SceneObject* blocker = last->second.Get();
  if (blocker && blocker->IsShown()) {
    engine::SceneObject* popup = blocker->parent();
    // Tells whether the blocked popup is the object held by a given slot; an empty slot never
    // matches.
    auto is = [this, popup](eCtrl c) {
      KVTCtrl* ctrl = GetCtrl(c);
      return ctrl && ctrl->sceneObject() == popup;
    };
    // The three popups named here are not closed by the key, but the key is still swallowed
    // because their entry stays in the map.
    if (popup && !is(eCtrl::PopupCardGet) && !is(eCtrl::PopupEquipGet) && !is(eCtrl::PopupEquipUpgrade)) {
      popup->SetActive(false);  // the popup's own exit operation does not run
      // Hiding the popup normally releases a shown blocker through ColliderRelease; this call then
      // finds no entry and returns.
      ReleaseCollider(popup);
    }
  }
  return false;
}

void KVTCtrlManager::DropStaleColliders() {
  // Last() is asked again on each pass because the entry just seen has been removed. The loop ends
  // at the first entry whose popup is shown, so stale entries before that one stay for a later
  // call.
  for (const auto* last = m_mapCollider.Last(); last; last = m_mapCollider.Last()) {
    engine::SceneObject* blocker = last->second.Get();
    engine::SceneObject* popup = blocker ? blocker->parent() : nullptr;
    if (popup && popup->IsShown()) return;
    engine::Log::Warning("Back key: the blocker of " + (popup ? "\"" + popup->name() + "\"" : std::string("a removed popup")) +
                         " outlived its popup; dropped");
    // Removed before the blocker is hidden: the hide calls ReleaseCollider, which then finds
    // nothing and does not destroy the blocker a second time.
    m_mapCollider.Remove(last->first);
    if (blocker) {
      blocker->SetActive(false);
      world().Destroy(blocker);
    }
  }
}

int32_t KVTCtrlManager::ColliderKey(const engine::SceneObject* popup) {
  // The key comes from the name alone, so a popup must keep its name while it has a blocker, and
  // two popups of the same name share one entry.
  return engine::text::StringHash(engine::text::FromUtf8(popup->name()));
}

void KVTCtrlManager::SetCollider(engine::SceneObject* popup) {
  if (!popup || !m_colliderPrefab) return;
  const int32_t key = ColliderKey(popup);
  if (m_mapCollider.ContainsKey(key)) return;
  engine::SceneObject* blocker = m_colliderPrefab(popup);
  if (!blocker) return;
  // Drops any placement copied from the template, so the blocker sits at the popup's own origin.
  blocker->transform() = engine::Transform{};
  if (auto* msg = blocker->GetComponent<engine::ui::ClickRelay>()) msg->target = popup;
  m_mapCollider.Add(key, blocker);
  // The entry and this component are both in place before the blocker is shown, so even an
  // immediate hide is cleaned up.
  blocker->AddComponent<ColliderRelease>(this, popup);
  blocker->SetActive(true);
}

void KVTCtrlManager::ReleaseCollider(engine::SceneObject* popup) {
  if (!popup) return;
  const int32_t key = ColliderKey(popup);
  engine::Ref<engine::SceneObject>* entry = m_mapCollider.Find(key);
  if (!entry) return;
  // Gone from the map, then from the screen (hiding it comes back here and finds no entry);
  // the object itself goes at the end of the frame, since this may run inside the blocker's
  // own click.
  const engine::Ref<engine::SceneObject> blocker = *entry;
  // The reference was copied first because entry points into the map and must not be read after
  // this removal.
  m_mapCollider.Remove(key);
  if (engine::SceneObject* o = blocker.Get()) {
    o->SetActive(false);
    world().Destroy(o);
  }
}

// ---------------------------------------------------------------- answers without a receiver

void KVTCtrlManager::HideAllPopups() {
  for (auto& ref : m_ctrlList) {
    KVTCtrl* c = ref.Get();
    if (!c) continue;
    engine::SceneObject* obj = c->sceneObject();
    // Matches the scene object's name, not CtrlName, so renaming an object can take it out of this
    // sweep.
    if (obj->name().find("Popup") == std::string::npos) continue;
    obj->SetActive(false);  // its own exit does not run; a shown blocker goes with it
    ReleaseCollider(obj);   // and so does the entry of one that was not shown
  }
}

void KVTCtrlManager::OnPopupOK(int handle) {
  switch (handle) {
    case 10000:
    case 30000:
    case 40000:
    case 50000:
    case 60000:
      world().app().Quit();
      break;
    case 20000:
      KVTGlobal::GoMarket();
      world().app().Quit();
      break;
    case 101:
    case 102:
    case 103:
      HideAllPopups();
      // The popups are closed first, then the shop is entered with the tab number: handle 102
      // gives SetGuideEnter(2).
      if (auto* pm = KVTPanelManager::inst())
        if (KVTPanel* shop = pm->GetPanel(eKVTPanel::Shop)) shop->SetGuideEnter(handle - 100);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- chat forwards

KVTChatTicker* KVTCtrlManager::ChatTicker() const { return dynamic_cast<KVTChatTicker*>(GetCtrl(eCtrl::Chat)); }

// The forwards look the ticker up on every call and keep no pointer, so they follow whatever the
// Chat slot holds at that moment.
void KVTCtrlManager::IncreseChatTimer() {
  if (KVTChatTicker* chat = ChatTicker()) chat->IncreseChatTimer();
}

void KVTCtrlManager::ResetChatTimer() {
  if (KVTChatTicker* chat = ChatTicker()) chat->ResetChatTimer();
}

void KVTCtrlManager::AddChat(const CChatList& list) {
  if (KVTChatTicker* chat = ChatTicker()) chat->AddChatListCtrl(list);
}

void KVTCtrlManager::AddChatList(const std::u16string& text, engine::Color32 color) {
  if (KVTChatTicker* chat = ChatTicker()) chat->AddChatListCtrl(text, color);
}

void KVTCtrlManager::AddSystemChatList(const std::u16string& text) {
  // In a right-aligned language the tag goes last: "hello" becomes "hello (SYS)", otherwise "(SYS)
  // hello".
  const std::u16string line = KVTDataManager::IsAlignRight() ? text + u" (SYS)" : u"(SYS) " + text;
  AddChatList(line, engine::Color32{220, 220, 220, 255});
}
