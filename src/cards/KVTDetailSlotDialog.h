#pragma once
// KVTDetailSlotDialog: a dialog the player detail popup opens from one of the shown card's
// slots: the skill details (control PopupSkillDesc), the choose-equipment dialog (PopupCabinet),
// the equipment details (PopupItemDesc), the camp choice (PopupTraining) and the training
// details (PopupTrainingDesc), and the trade chooser (PopupTrade). The dialog's control implements it beside KVTCtrl; the popup
// finds the control of the slot with KVTCtrlManager::GetCtrl, and a slot whose control is
// missing or does not implement it does nothing.
namespace engine {
class SceneObject;
}
class KVTCtrlCard;

class KVTDetailSlotDialog {
 public:
  struct Opening {
    engine::SceneObject* opener = nullptr;  // the detail popup's object (the dialogs place themselves by it)
    int playerID = -1;
    int index = 0;            // the slot index; the camp type for the training details
    int fixedFormation = 0;   // the card's fixed formation slot (999 camp, 1000 reserve)
    const KVTCtrlCard* card = nullptr;  // the popup's own card control, bound to the shown card
  };

  // Opens the dialog for that slot of that card (the dialog's own SetPopup).
  virtual void OpenFromDetail(const Opening& opening) = 0;

 protected:
  ~KVTDetailSlotDialog() = default;
};
