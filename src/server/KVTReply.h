#pragma once
// KVTReply: one reply as the dispatcher hands it to a kind's handler, with the vocabulary in
// which the handlers name their targets:
//   EnabledPanel   "enabled X screen": the screen only while it is the shown one
//   Panel          "X screen (shown or not)"
//   Popup          "X popup": the control whenever it exists
//   PopupIfShown   "X popup if shown"
//   ShowStandardResult  "standard": the text of code + result on the toast line
//   RequireFirst   "first record": element 0 of a list; a list without rows ends the handling
//                  like a missing record (CRecordError)
//   FirstOrLog     element 0 or null: a success that lists nothing still has its other effects
//   *Receiver      the same targets through a receiver interface (server/receivers/)
// Screens of later subsystems receive reply lists through KVTPanel::SetList, in the typed
// holder of shell/KVTReplyList.h (made with KVTMakeReplyList, read with KVTReplyListAs); a
// subsystem's own handlers, registered from its folder, call its screens and popups directly.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/text/Text.h"
#include "server/eKVTMessage.h"
#include "server/records/CRecordError.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanel.h"
#include "shell/KVTPanelManager.h"

class KVTReply {
 public:
  KVTReply(eKVTMessage eKind, int32_t iResult, int32_t iParam, const nlohmann::json& reply)
      : kind(eKind), result(iResult), param(iParam), json(reply) {}

  eKVTMessage kind;
  int32_t result;  // "ResultNumber"
  int32_t param;   // "Param"
  const nlohmann::json& json;

  template <class T = KVTPanel>
  static T* EnabledPanel(eKVTPanel panel) {
    auto* pm = KVTPanelManager::inst();
    return pm ? pm->GetEnablePanel<T>(panel) : nullptr;
  }
  template <class T = KVTPanel>
  static T* Panel(eKVTPanel panel) {
    auto* pm = KVTPanelManager::inst();
    return pm ? pm->GetPanel<T>(panel) : nullptr;
  }
  template <class T = KVTCtrl>
  static T* Popup(eCtrl ctrl) {
    auto* cm = KVTCtrlManager::inst();
    return cm ? cm->GetCtrl<T>(ctrl) : nullptr;
  }
  template <class T = KVTCtrl>
  static T* PopupIfShown(eCtrl ctrl) {
    T* c = Popup<T>(ctrl);
    return c && c->sceneObject()->IsShown() ? c : nullptr;
  }

  // The same targets as receivers: screens and popups of later subsystems take their replies
  // through receiver interfaces (server/receivers/); a target that does not implement the
  // interface (not built yet) gets nothing.
  template <class R>
  static R* EnabledReceiver(eKVTPanel panel) {
    return dynamic_cast<R*>(EnabledPanel(panel));
  }
  template <class R>
  static R* PanelReceiver(eKVTPanel panel) {
    return dynamic_cast<R*>(Panel(panel));
  }
  template <class R>
  static R* PopupReceiver(eCtrl ctrl) {
    return dynamic_cast<R*>(Popup(ctrl));
  }
  template <class R>
  static R* PopupReceiverIfShown(eCtrl ctrl) {
    return dynamic_cast<R*>(PopupIfShown(ctrl));
  }

  // The toast of the result code (code + result); a code without a text shows nothing.
  void ShowStandardResult() const;

  // Element 0 of a reply list; throws CRecordError when the list has no rows.
  template <class List>
  static decltype(auto) RequireFirst(const List& list) {
    auto first = list.First();
    if (!first) throw CRecordError(engine::text::ToUtf8(List::szIndex), "the list has no first record");
    return *first;
  }
  // Element 0 of a reply list (a pointer, null when the list has no rows, with a log line).
  template <class List>
  static auto FirstOrLog(const List& list) {
    auto first = list.First();
    if (!first) engine::Log::Warning(engine::text::ToUtf8(List::szIndex) + ": the list has no first record");
    return first;
  }
};
