#pragma once
// The large card of a dialog, made from the card manager's template on first use when the
// scene was built before the card manager.
#include <string>

#include "club/KVTCardManager.h"
#include "club/KVTCtrlCard.h"
#include "engine/Ref.h"
#include "engine/World.h"

inline KVTCtrlCard* EnsureDetailCard(engine::Ref<KVTCtrlCard>& card, engine::SceneObject* parent, const std::string& name) {
  if (!card && KVTCardManager::HasInstance()) {
    engine::SceneObject* holder = parent->FindChild(name);
    if (!holder) holder = parent->world().CreateObject(name, parent);
    card = KVTCardManager::inst()->MakeCard(eDisplayCardType::Detail, holder);
  }
  return card.Get();
}
