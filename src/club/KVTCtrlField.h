#pragma once
// KVTCtrlField: a card field, a grid of fixed slot items (KVTCtrlFieldItem) on which card
// widgets stand, with a radio group over the items whose selected option is the slot a drop
// or a click aimed at. On the squad pitch the child index of a slot item is its formation slot
// (0 goalkeeper, 1-5 DF, 6-10 DMF, 11-15 MF, 16-20 AMF, 21-25 ST, 26-32 substitutes) and so is
// its option id.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/CellGrid.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlFieldItem;

class KVTCtrlField : public KVTCtrl {
 public:
  engine::Ref<engine::ui::CellGrid> m_grid;  // set in the scene
  engine::Ref<KVTGridExtention> m_gridEx;    // on the grid's object
  engine::Ref<KVTCheckbox> m_checkbox;       // the radio group on the grid's object

  void OnCreate() override { Lookup(); }

  engine::SceneObject* GetGridRoot() const;
  engine::SceneObject* GetChild(int slot) const;        // none out of range
  KVTCtrlFieldItem* GetFieldItem(int slot) const;       // the slot item's component, or none
  // Adds an instance of the template through the grid extension; a drag-scroll part is bound
  // to the scroll view that is the parent of the grid.
  engine::SceneObject* AddItem(const KVTRowTemplate& itemTemplate);
  // Moves obj under that slot item's card anchor, unit scale and zero offset.
  void Attach(engine::SceneObject* obj, int slot);
  // Destroys the card standing in every slot (the slot items stay); the slots read as empty
  // at once.
  void DeleteAllItem();
  engine::SceneObject* GetListItem(const std::string& name) const;
  engine::SceneObject* GetListItem(int idx) const { return GetListItem(std::to_string(idx)); }

 private:
  void Lookup();
};
