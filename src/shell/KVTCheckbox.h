#pragma once
// KVTCheckbox: a radio group over the KVTCheckboxOption components on its object and its shown
// descendants (the rows of a list, the cards of a field, the tabs of a title list). A change
// of selection is told by name (m_szOnChangeFunctionName with the new id) before the group
// takes it, so the receiver still reads the previous selection.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

class KVTCheckboxOption;

class KVTCheckbox : public engine::Component {
 public:
  bool m_bChanged = false;                    // an Init is pending for the next shown frame
  int m_iSelected = 0;                        // id of the selected option
  engine::Ref<KVTCheckboxOption> m_kSelected; // the selected option, or none
  engine::Ref<engine::SceneObject> m_kTarget;  // receiver of the change; none: the own object
  std::string m_szOnChangeFunctionName;       // empty: no message

  KVTCheckbox();

  // Selects the option with that id among the shown options (all of that id show their mark;
  // the last is kept). On a hidden group it is done again on the first shown frame.
  void Init(int a_iOption);
  // Makes a_kOption the selection; the input type is not used.
  void OnChecked(int a_iID, KVTCheckboxOption* a_kOption, int a_iInputType = 0);
  // Hides the selected option's mark; the selection stays.
  void ClearSelected();

  int iSelected() const { return m_iSelected; }
  void iSelected(int value) { m_iSelected = value; }
  engine::SceneObject* kSelected() const;
  // Stores the option on obj as the selection (none for none); marks, id and message untouched.
  void kSelected(engine::SceneObject* obj);

  void Tick() override;
};
