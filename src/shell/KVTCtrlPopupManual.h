#pragma once
// KVTCtrlPopupManual: the manual popup. It lists the titles of the manual table (top-level
// titles and sub-titles, rebuilt at each refresh) and shows the content lines of the chosen
// title: the table's level-0 rows of the same ten-thousands category, in table order, at most
// 30 of them (lines with "※" in cyan). SetPopup(category) opens it on that title under a modal
// blocker. It is not one of the control manager's slots.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"

class KVTCtrlPopupManual : public KVTCtrl {
 public:
  // A content line row: its output label shows one line.
  class ItemChat : public KVTCtrl {
   public:
    engine::Ref<engine::ui::TextLabel> m_lblOutput;
  };

  static constexpr unsigned nLineMAX = 30;

  engine::Ref<KVTCtrlList> m_ctrlViewTitle;
  engine::Ref<KVTCtrlList> m_ctrlViewContent;
  KVTRowTemplate m_ctrlPrefabTitleRoot;  // a top-level title row (KVTCtrlItemManual)
  KVTRowTemplate m_ctrlPrefabTitleSub;   // a sub-title row (KVTCtrlItemManual)
  KVTRowTemplate m_ctrlPrefabContent;    // a content line row (ItemChat)
  int m_curTitleindex = 0;
  unsigned nLineCount = 0;
  bool bInit = false;

  KVTCtrlPopupManual();

  void SetPopup(int category);
  void OnClickExit();
  void UpdateControl() override;
  void OnClickTitle();
  void ClearText();
  void InsertText(const std::u16string& line, unsigned color = 0);  // the colour is not used

  // The popup's objects under `root` (hidden): the title list "TitleList", the content list
  // "ContentList" and the exit button "btnExit"; title rows send "OnClickTitle" to the popup.
  static KVTCtrlPopupManual* Build(engine::SceneObject* root);
};
