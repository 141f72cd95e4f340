#pragma once
// KVTCtrlPopupLanguage (slot PopupLanguage): the language picker. Each time it is shown it
// lists one row per offered language, the current one first (named "0") and the others in
// language order (named by language + 1), with the language's flag and its own name in that
// language; the current one is preselected. A row's tap picks its language and enables
// Apply; Apply sets the language (every localized widget follows), writes "Option.inl",
// marks the popup changed and closes it.
#include <functional>

#include "engine/Ref.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/ScrollArea.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupLanguage : public KVTCtrl {
 public:
  // Copies the row template under `parent`.
  using RowPrefab = std::function<engine::SceneObject*(engine::SceneObject* parent)>;

  engine::Ref<engine::SceneObject> m_prefab;         // the row template, hidden at creation
  RowPrefab m_rowPrefab;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSelect;  // Apply
  engine::Ref<engine::ui::CellGrid> m_ctrlView;      // the rows, laid out by name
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

  // A row: its tap picks `language` in `popup`.
  class Row : public engine::Component {
   public:
    int language = -1;
    engine::Ref<KVTCtrlPopupLanguage> popup;
    Row() { Handle("OnClick", &Row::OnClick); }
    void OnClick() {
      if (KVTCtrlPopupLanguage* p = popup.Get()) p->OnClickLanguage(language);
    }
  };

  // The popup's objects under `root` (the slot's object): the row template "objRow" (with
  // "sprFlag", "lblTitle" and a toggle), the grid "grdLanguage" in a scroll view, and the Apply
  // button "btnApply".
  static KVTCtrl* Build(engine::SceneObject* root);
};
