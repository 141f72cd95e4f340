#pragma once
// What the slot dialogs of the detail popup share: the effect lines of a slot, the pay-GP
// confirmation they open and the socket parts of their records.
#include <string>

#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"

namespace kvt::cards {

enum class eKVTSocketType { Item = 0, Skill = 1, Training = 2 };

constexpr int kSocketItem = 101;  // the inventory item a socket expansion spends

// One line per non-zero ability in ability order: its name, a space, "+" for 0 or more and the
// value with one decimal.
std::u16string EffectLines(const KVTGlobal::Ability& abil);

// What the pay-GP confirmation is opened with: on Buy it calls `method` by name on `opener`.
struct KVTPriceGPRequest {
  engine::SceneObject* opener = nullptr;
  std::u16string title, desc;
  int price = 0;
  std::string method;
};
// Opens the pay-GP confirmation (control PopupPriceGP) with the request, as its "SetPopup".
void OpenPriceGP(const KVTPriceGPRequest& request);

// The socket bonus factor of a card type: 1.0 for a hero, 0.5 for every other card.
float SocketFactor(int cardType);

}  // namespace kvt::cards
