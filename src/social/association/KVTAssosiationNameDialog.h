#pragma once
// KVTAssosiationNameDialog: base of the association dialogs that send one typed name (found, invite,
// rename). Apply checks the name rules and the word filter, sends the name and closes; the name
// field is emptied when the dialog opens and when it is hidden.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetLayer.h"
#include "shell/KVTCtrl.h"

class KVTAssosiationNameDialog : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextField> m_inpClubName;

  void OnClickApply();
  void OnClickExit();
  void OnHide() override;

 protected:
  KVTAssosiationNameDialog();
  // Shows the dialog with an empty name field.
  void OpenEmpty();
  // The request the dialog sends with the checked name.
  virtual void Send(const std::u16string& name) = 0;

  // Adds a `Dialog` to `root` with its objects: the input "inpClubName", the buttons "btnApply"
  // (returned in `apply` when asked) and "btnExit".
  template <class Dialog>
  static Dialog* BuildDialog(engine::SceneObject* root, engine::Ref<engine::ui::ImageSwapButton>* apply = nullptr) {
    if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
    auto* popup = root->AddComponent<Dialog>();
    popup->m_inpClubName = MakeInput(root);
    auto applyButton = MakeButtons(root);
    if (apply) *apply = applyButton;
    return popup;
  }

 private:
  static engine::Ref<engine::ui::TextField> MakeInput(engine::SceneObject* root);
  // The buttons "btnApply" and "btnExit"; returns "btnApply".
  static engine::Ref<engine::ui::ImageSwapButton> MakeButtons(engine::SceneObject* root);
};
