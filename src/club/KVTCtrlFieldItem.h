#pragma once
// One slot item of a card field: the anchor the slot's card stands under (at most one card;
// the slot is empty when the anchor has no child) and the formation-fit mark, hidden when the
// item is first shown. The slot number is the item's radio option id.
#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "shell/KVTCtrl.h"

class KVTCtrlCard;

// The fit mark of a slot: its sprite's colour shows how well a card fits the slot.
class KVTCtrlFieldItemFormation : public KVTCtrl {
 public:
  engine::Ref<engine::ui::SheetImage> m_sprBG;

  static constexpr engine::Color kPoorFit{1.0f, 0.2f, 0.2f, 0.3f};
  static constexpr engine::Color kFullFit{0.0f, 0.5f, 1.0f, 1.0f};
  // Below 100 red and mostly transparent, else blue.
  void SetPercent(int percent);
};

class KVTCtrlFieldItem : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_trmCardPos;
  engine::Ref<KVTCtrlFieldItemFormation> m_itemFormation;

  void OnCreate() override { ShowFit(false); }

  KVTCtrlCard* GetCard() const;
  int GetSlot() const;  // the radio option id; the child index without an option
  // The swap button of the slot's card shows only when both are true; the fit mark hides.
  void SetEnable(bool bEnable, bool bPlayerInList);
  // Colours the fit mark for that card; a card of the starting eleven also shows the mark
  // (hides it when bPlayerInList), any other card leaves its visibility alone.
  void SetAvailable(const KVTCtrlCard* card, bool bPlayerInList);

  // The fit in percent of a card of that position on that slot: 100 in the rows of its
  // position (GK 0; DF 1-10; MF 6-20; ST 16-25), 90 elsewhere, 0 for any other position.
  static int GetFitPercent(int position, int slot);

 private:
  void ShowFit(bool shown);
};
