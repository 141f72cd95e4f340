/*
 * Both arrows go through SetSelected, which checks the new index, shows the option's text, tells
 * the parent and hides the arrow that has nowhere to go.
 */
#include "club/KVTCtrlTacticsButton.h"

#include "data/KVTDataManager.h"
#include "engine/text/Text.h"

KVTCtrlTacticsButton::KVTCtrlTacticsButton() {
  Handle("OnClickLeft", &KVTCtrlTacticsButton::OnClickLeft);
  Handle("OnClickRight", &KVTCtrlTacticsButton::OnClickRight);
}

void KVTCtrlTacticsButton::SetSelected(int index) {
  const int count = static_cast<int>(m_strLabelParam.size());
  // With three options, left from 1 gives 0 and right from 3 gives 4; both stop here, and an empty
  // option list rejects every index.
  if (index - 1 < 0 || index - 1 >= count) return;
  m_iCurSelected = index;
  if (engine::ui::TextLabel* label = m_lblSelected.Get()) {
    const std::u16string& key = m_strLabelParam[static_cast<size_t>(index - 1)];
    const std::u16string name = KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(u"label", key) : key;
    label->text = engine::text::Format(u"[FFFFFF]{0}[-]", name);
  }
  if (engine::SceneObject* parent = m_parent.Get()) parent->Send(m_MethodName, m_iCurSelected, false);
  if (engine::SceneObject* left = m_btnLeft.Get()) left->SetActive(index != 1);
  if (engine::SceneObject* right = m_btnRight.Get()) right->SetActive(index != count);
}
