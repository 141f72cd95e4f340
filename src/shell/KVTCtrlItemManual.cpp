/*
 * Fills one title row from a manual record. OnCreate caches the row's components and must run
 * before SetData, which skips the part belonging to a component that was not found.
 */
#include "shell/KVTCtrlItemManual.h"

#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCtrlList.h"

void KVTCtrlItemManual::OnCreate() {
  m_option = sceneObject()->GetComponent<KVTCheckboxOption>();
  m_button = sceneObject()->GetComponent<Kavetor::KVTButtonMessage>();
  if (engine::SceneObject* title = sceneObject()->FindChild("lblTitle"))
    m_lblTitle = title->GetComponent<engine::ui::TextLabel>();
}

void KVTCtrlItemManual::SetData(const sDataManual& data, engine::SceneObject* panelRoot, KVTCtrlList* checkRoot,
                                int count) {
  if (KVTCheckboxOption* option = m_option.Get(); option && checkRoot) {
    option->m_iID = count;
    engine::SceneObject* gridRoot = checkRoot->GetGridRoot();
    // Without a grid root the group is cleared, and a click on the option then selects nothing.
    option->m_listRoot = gridRoot ? gridRoot->GetComponent<KVTCheckbox>() : nullptr;
  }
  if (Kavetor::KVTButtonMessage* button = m_button.Get()) button->target = panelRoot;
  if (engine::ui::TextLabel* label = m_lblTitle.Get()) label->text = TextOf(data);
  sceneObject()->SetActive(true);
}

std::u16string KVTCtrlItemManual::TextOf(const sDataManual& data) {
  const auto lang = static_cast<size_t>(KVTDataManager::GetCurrentLang());
  // The language is an index into the texts: with two texts, index 2 yields an empty string
  // instead of reading past the end.
  return lang < data.szString.size() ? data.szString[lang] : std::u16string();
}
