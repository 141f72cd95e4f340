/*
 * Shows a random two-digit number and closes only when the player has entered it on the number
 * pad. SetPopup has to run first, as it picks the number, empties the input and sets the collider
 * that a correct entry releases. The pad buttons share one message, with the digit as its
 * parameter or -1 to clear.
 */
#include "modes/KVTCtrlPopupCheckMacro.h"

#include <string>

#include "data/KVTDataManager.h"
#include "engine/Random.h"
#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"
#include "shell/KVTCtrlManager.h"

KVTCtrlPopupCheckMacro::KVTCtrlPopupCheckMacro() {
  Handle("OnClickNumberPad", &KVTCtrlPopupCheckMacro::OnClickNumberPad);
}

void KVTCtrlPopupCheckMacro::SetPopup() {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->SetCollider(sceneObject());
  // Starting at 10 rules out a leading zero, so the number always has the two digits that
  // OnClickNumberPad waits for.
  m_iRandNumber = engine::Random::Range(10, 99);
  if (auto* label = m_lblText.Get()) label->text = engine::text::Format(u"{0}", m_iRandNumber);
  if (auto* input = m_lblInput.Get()) input->text.clear();
}

void KVTCtrlPopupCheckMacro::OnClickNumberPad(int index) {
  engine::ui::TextLabel* input = m_lblInput.Get();
  if (!input) return;
  if (index == -1) {
    input->text.clear();
    return;
  }
  // For 47, pressing 4 gives one character and returns; pressing 7 makes "47", which is compared.
  // A wrong pair such as "74" clears the input, and the same number stays for the next try.
  input->text += engine::text::Format(u"{0}", index);
  if (input->text.size() < 2) return;
  int typed = -1;
  try {
    typed = std::stoi(engine::text::ToUtf8(input->text));
  } catch (...) {
    // Text that is not a number counts as a wrong entry, since -1 never equals the number shown.
    typed = -1;
  }
  if (typed != m_iRandNumber) {
    input->text.clear();
    return;
  }
  if (KVTDataManager* data = KVTDataManager::inst()) data->ClearCheckingMacroRecord();
  KVTDataManager::m_bMacroChecking = false;
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupCheckMacro::Build(engine::SceneObject* root) {
  auto* pad = root->AddComponent<KVTCtrlPopupCheckMacro>();
  pad->m_lblText = modes_scene::Label(root, "lblText", {0, 120, 0});
  pad->m_lblInput = modes_scene::Label(root, "lblInput", {0, 60, 0});
  // Two rows of five: digits 0 to 4 at y = -20, 5 to 9 at y = -100. Digit 7 stands at x = -200 + 2
  // * 100 = 0.
  for (int digit = 0; digit <= 9; ++digit)
    modes_scene::ParamButton(root, root, "btnNum" + std::to_string(digit), "OnClickNumberPad", digit,
                             {static_cast<float>(-200 + (digit % 5) * 100), static_cast<float>(-20 - (digit / 5) * 80), 0});
  modes_scene::ParamButton(root, root, "btnClear", "OnClickNumberPad", -1, {300, -60, 0});
  return pad;
}
