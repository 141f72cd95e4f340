#pragma once
// The card fields of the match screens (pre-match sides, result page, in-match pitch): slot items
// on a grid of five per line, each item named and optioned by its slot number, cards made from
// the card manager's slot-card template.
#include <string>

#include "club/KVTClubTypes.h"
#include "engine/SceneObject.h"
#include "shell/KVTGridExtention.h"

class CPlayer;
class KVTCtrlCard;
class KVTCtrlField;

namespace kvt::live {

// A field `name` under `parent` with `slots` slot items made by `item` (the squad editor's slot
// item when none is given).
KVTCtrlField* BuildCardField(engine::SceneObject* parent, const std::string& name, int slots,
                             const KVTRowTemplate& item = {});

// A new slot card standing on `slot` of the field, with that role, bound to the record; null
// without a card template or without that slot.
KVTCtrlCard* AddSlotCard(KVTCtrlField& field, int slot, eKVTRollPos role, const CPlayer& player);

// The card standing on that slot, or null.
KVTCtrlCard* CardOn(const KVTCtrlField& field, int slot);

}  // namespace kvt::live
