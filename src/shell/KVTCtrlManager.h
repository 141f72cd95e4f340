#pragma once
// KVTCtrlManager: the table of the 72 overlay controls (filled with the scene), the standing
// controls of each screen, the back-key arbitration, the modal blockers under open popups, the
// answers to message popups opened without a receiver, and the forwards to the chat ticker.
// It has no per-frame work of its own. Every operation copes with an empty slot.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/KVTSingleton.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTSlotMap.h"
#include "shell/eCtrl.h"
#include "shell/eKVTPanel.h"
#include "shell/ePopupType.h"

class CChatList;
class KVTChatTicker;

class KVTCtrlManager : public KVTSingleton<KVTCtrlManager> {
 public:
  static constexpr const char* kTypeName = "KVTCtrlManager";

  // Makes one blocker: a fresh copy of the blocker template as a child of `popup`, hidden,
  // whose button message is still to be aimed.
  using ColliderPrefab = std::function<engine::SceneObject*(engine::SceneObject* popup)>;

  std::array<engine::Ref<KVTCtrl>, kCtrlCount> m_ctrlList;  // indexed by eCtrl; a slot may be empty
  engine::Ref<engine::SceneObject> m_collider;              // the blocker template (hidden)
  ColliderPrefab m_colliderPrefab;                          // copies the template
  // Popup object's name (string hash) -> its blocker, enumerated by slot (see KVTSlotMap).
  KVTSlotMap<int32_t, engine::Ref<engine::SceneObject>> m_mapCollider;

  KVTCtrlManager();

  void OnCreate() override;  // hides all 72 controls and the template, empties the blocker map

  // ---- controls ----
  KVTCtrl* GetCtrl(eCtrl ctrl) const;  // shown or not; nullptr for an empty slot
  template <class T>
  T* GetCtrl(eCtrl ctrl) const {
    return dynamic_cast<T*>(GetCtrl(ctrl));
  }
  bool IsShown(eCtrl ctrl) const;           // the slot holds a control and it is shown
  void SetShown(eCtrl ctrl, bool shown);    // nothing for an empty slot
  void ToggleCtrl(eCtrl ctrl);
  void UpdateCtrl(eKVTPanel screen);        // standing controls, back history and title
  void UpdateVisible();                     // reserved update of every shown control
  void SetBackgroundColor(engine::Color color);

  // ---- message popup and toast line ----
  // Opens the message popup; the answer reaches `receiver` (the control manager when none)
  // as OnPopupOK(handle) or OnPopupCancel(handle) in the frame of the click. An open popup is
  // replaced and its receiver gets no answer.
  void ActivePopup(int handle, engine::SceneObject* receiver, ePopupType look, const std::u16string& text);
  void ActivePopup(int handle, engine::SceneObject* receiver, ePopupType look, const std::u16string& text,
                   const std::u16string& title);
  bool IsActivePopup() const;
  void ActiveMessage(const std::u16string& text);

  // ---- back key and modal blockers ----
  // True only when the current screen's back action may run. Closes, in this order, the
  // message popup (no answer) or the most recently opened popup with a blocker, and swallows
  // the key while a result, tutorial, loading, anti-macro or web-view control is shown. A
  // blocker whose popup is no longer on screen is dropped first, so it never keeps the key.
  bool IsEnableBack();
  // Once per popup; a second call does nothing. The blocker lives until ReleaseCollider or
  // until the popup is hidden, by whatever path.
  void SetCollider(engine::SceneObject* popup);
  void ReleaseCollider(engine::SceneObject* popup);  // nothing when it has no blocker

  // Answer of the message popups opened without a receiver: 10000 and 30000 to 60000 quit,
  // 20000 opens the store page and quits, 101 to 103 close every popup and open the shop on
  // tab 1 to 3.
  void OnPopupOK(int handle);

  // ---- chat ticker forwards (nothing while the Chat slot holds no KVTChatTicker) ----
  void IncreseChatTimer();
  void ResetChatTimer();
  void AddChat(const CChatList& list);
  void AddChatList(const std::u16string& text, engine::Color32 color);
  void AddSystemChatList(const std::u16string& text);  // "(SYS) " + text, grey

 private:
  static int32_t ColliderKey(const engine::SceneObject* popup);
  // Drops the entries enumerated last whose popup is no longer on screen (hidden before its
  // blocker ever showed, or removed), with a log line each, up to the first whose popup is.
  void DropStaleColliders();
  void HideAllPopups();  // every control whose object name holds "Popup", with its blocker
  KVTChatTicker* ChatTicker() const;
};
