#pragma once
// KVTCheckboxOption: one option of a KVTCheckbox radio group. A primary-button click selects
// it through its group; the rows that bind an option set its group and its id.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class KVTCheckbox;

class KVTCheckboxOption : public engine::Component {
 public:
  engine::Ref<KVTCheckbox> m_listRoot;             // its group
  engine::Ref<engine::SceneObject> m_trmCheckmark;  // the check mark, hidden at creation
  int m_iID = 0;

  KVTCheckboxOption();

  void OnCreate() override { TurnCheckMark(false); }
  // Selects this option through its group, as a click does.
  void OnActivateCheckMark();
  void TurnCheckMark(bool a_bSwitch);
  bool IsCheckMarkShown() const;

 private:
  void OnClick();
};
