#pragma once
// KVTCtrlItemCabinet: one stored equipment item as a list row (icon, coloured name line, ability
// lines), the row template of the storage screen, the choose-equipment list and the pick list.
// The row is named by the item id; its own button and its details button carry that id.
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/ToggleSwitch.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlFieldItemEquip;
class KVTCtrlList;

class KVTCtrlItemCabinet : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblContent;  // name line
  engine::Ref<engine::ui::TextLabel> m_lblAbility;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnDesc;  // details button, or none
  engine::Ref<Kavetor::KVTButtonMessage> m_btnRow;   // the row's own button, or none
  engine::Ref<engine::ui::ToggleSwitch> m_toggle;    // shows the row as selected, or none
  engine::Ref<engine::SceneObject> m_trmAttach;      // holder of the icon
  KVTRowTemplate m_ctrlPrefabIcon;                   // makes the icon (a KVTCtrlFieldItemEquip)
  CCabinet m_data;
  int m_iType = 0;
  int m_iGrade = 0;

  void SetData(const CCabinet& data);
  int GetID() const;  // the item id (the row's record)
  KVTCtrlFieldItemEquip* Icon() const;
  // Checks or unchecks the selection toggle; unchecking also clears the "sprCheck" sprite.
  void SetChecked(bool on);

  // The row of that item id in `list`, or none.
  static KVTCtrlItemCabinet* InList(const KVTCtrlList* list, int id);
  // Adds a row made by `prefab` to `list` (inside its BeginAdd/EndAdd), named by the record's id
  // and filled from it; the new row's object, or none.
  static engine::SceneObject* AddTo(KVTCtrlList& list, const KVTRowTemplate& prefab, const CCabinet& record);
  // Fills again, in place, the rows of `list` whose item's record in `items` has changed.
  static void RefillChanged(const KVTCtrlList* list, const CCabinetList& items);

  // A row under `parent` whose buttons send `rowMessage` and `descMessage` (either may be empty)
  // with the item id to `target`: "lblContent", "lblAbility", "sprCheck", "Attach", "btnDesc".
  static engine::SceneObject* Make(engine::SceneObject* parent, engine::SceneObject* target, const std::string& rowMessage,
                                   const std::string& descMessage);
  // The equipment icon as the views lay it out: "sprIcon", "sprBack", "lblGrade", "lblLevel".
  static engine::SceneObject* MakeIcon(engine::SceneObject* parent, const std::string& name = "Icon");
};
