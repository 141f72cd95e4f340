#pragma once
// KVTGrowthSlots: the material slots of the grade-up and experience-transfer dialogs: a card
// field whose slot items are named "Slot1" to "Slot20" in slot order. A fed card is a slot card
// bound to the same club record as the list card and joined to the card screen's radio group,
// so a tap on it reaches the screen like a tap on a list card.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "club/KVTCtrlField.h"
#include "engine/SceneObject.h"

class KVTCtrl;
class KVTCtrlCard;
class KVTCtrlField;

class KVTGrowthSlots {
 public:
  static constexpr int kMaxSlots = 20;

  engine::Ref<KVTCtrlField> m_field;

  // A card field of kMaxSlots slot items under parent.
  static KVTCtrlField* BuildField(engine::SceneObject* parent, const std::string& name);

  // Feeds the list card into the first free slot; none when every slot is taken or the card
  // is already fed.
  KVTCtrlCard* Add(const KVTCtrlCard& listCard, engine::SceneObject* screenRoot, KVTCtrl* checkRoot);
  // Takes the slot card out of its slot; false when it is no card of these slots.
  bool Remove(KVTCtrlCard* slotCard);
  void Clear();
  // Drops every fed card whose player is no longer in the club list (a grade-up whose reply
  // was lost took them on the server); true when one was dropped.
  bool DropGone();

  std::vector<KVTCtrlCard*> Cards() const;  // in slot order
  std::vector<int> Ids() const;             // the fed players' ids in slot order
  bool Holds(int playerID) const;
  int Count() const { return static_cast<int>(Cards().size()); }
  // A slot card of this field: its third ancestor is the field's grid root.
  bool IsSlotCard(const KVTCtrlCard* card) const;
};
