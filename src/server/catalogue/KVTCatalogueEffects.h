#pragma once
// The effects that the catalogue's reply handlers share: toasts of client messages and string
// texts, the targets that are found below a screen or in the world rather than in a slot, and
// the start of a routine on the server client's object.
#include <cstdint>
#include <string>
#include <string_view>

#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "server/KVTReply.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::catalogue {

inline void Toast(const std::u16string& text) {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ActiveMessage(text);
}
// Client message by key or number on the toast line.
inline void ToastClientMessage(std::u16string_view key) {
  if (const KVTDataManager* dm = KVTDataManager::inst()) Toast(dm->GetClientMessage(key));
}
inline void ToastClientMessage(int number) {
  if (const KVTDataManager* dm = KVTDataManager::inst()) Toast(dm->GetClientMessage(number));
}
// A string-table text on the toast line.
inline void ToastText(std::u16string_view category, std::u16string_view key) {
  if (const KVTDataManager* dm = KVTDataManager::inst()) Toast(dm->GetString(category, key));
}

// A receiver held by the enabled screen: the first one below the screen's object, hidden or not.
template <class R>
R* EnabledPanelPart(eKVTPanel panel) {
  KVTPanel* p = KVTReply::EnabledPanel(panel);
  return p ? p->sceneObject()->GetComponentBelow<R>(true) : nullptr;
}

// A receiver that is a manager of the world rather than a screen or a control: the first shown.
template <class R>
R* WorldReceiver() {
  engine::World* world = engine::World::Current();
  return world ? world->FindFirstShown<R>() : nullptr;
}

// Starts a routine on the server client's object, so that it runs whatever screen or popup is
// shown; an empty routine starts nothing.
inline void StartOnServerClient(engine::Routine routine, std::string name) {
  if (!routine.IsValid()) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->StartRoutine(std::move(routine), std::move(name));
}

}  // namespace kvt::catalogue
