#pragma once
// KVTCtrlPopupLanguage (slot PopupLanguage): the language picker. Each time it is shown it
// lists one row per offered language, the current one first (named "0") and the others in
// language order (named by language + 1), with the language's flag and its own name in that
// language; the current one is preselected. A row's tap picks its language and enables
// Apply; Apply sets the language (every localized widget follows), writes "Option.inl",
// marks the popup changed and closes it.
#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

class KVTCtrlPopupLanguage : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_prefab;         // the row template, hidden at creation
  KVTRowTemplate m_rowPrefab;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSelect;  // Apply
  engine::Ref<KVTCtrlList> m_ctrlView;               // the rows, laid out by name
  int m_iSelectedNation = -1;
  int m_iCurNation = -1;
  bool m_bChanged = false;

  KVTCtrlPopupLanguage();

  void OnCreate() override;
  void UpdateControl() override;
  void OnClickLanguage(int idx);
  void OnClickApply();
  bool IsChanged() const { return m_bChanged; }
  int GetSelected() const { return m_iSelectedNation; }

  // The popup's objects under `root` (the slot's object): the row template "objRow" (with
  // "sprFlag", "lblTitle", a toggle and a button message that sends "OnClickLanguage" with the
  // row's language to the popup), the list "lstLanguage", and the Apply button "btnApply".
  static KVTCtrl* Build(engine::SceneObject* root);
};
