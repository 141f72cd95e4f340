#pragma once
// KVTCtrlItemManual: a title row of the manual popup (a plain component, not a control): a
// radio option of the title list, a button message that tells the popup of a click, and the
// child label "lblTitle".
#include "data/sDataManual.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckboxOption.h"

class KVTCtrlList;

class KVTCtrlItemManual : public engine::Component {
 public:
  engine::Ref<KVTCheckboxOption> m_option;            // on the row, or none
  engine::Ref<Kavetor::KVTButtonMessage> m_button;    // on the row, or none
  engine::Ref<engine::ui::TextLabel> m_lblTitle;      // child "lblTitle"

  void OnCreate() override;
  // Joins the radio group of checkRoot's grid root with the id `count`, aims the button at
  // panelRoot, shows the row's text of the current language and shows the row.
  void SetData(const sDataManual& data, engine::SceneObject* panelRoot, KVTCtrlList* checkRoot, int count);
  // The row's text in the current language.
  static std::u16string TextOf(const sDataManual& data);
};
