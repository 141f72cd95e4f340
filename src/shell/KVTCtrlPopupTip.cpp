/*
 * At creation the tip objects are filed in a map by the number at the front of their names.
 * SetPopup looks a number up there, shows the tip and remembers it in selected, which OnClickExit
 * uses to hide that tip together with the popup.
 */
#include "shell/KVTCtrlPopupTip.h"

#include <string>

#include "data/KVTLocalLabel.h"
#include "engine/Log.h"
#include "engine/text/Text.h"

KVTCtrlPopupTip::KVTCtrlPopupTip() {
  Handle("OnClickExit", &KVTCtrlPopupTip::OnClickExit);
  Handle("SetPopup", &KVTCtrlPopupTip::SetPopup);
}

void KVTCtrlPopupTip::OnCreate() {
  engine::SceneObject* root = m_trmTipRoot.Get();
  if (!root) return;
  for (const auto& child : root->children()) {
    const std::string& name = child->name();
    // Without a full stop find gives npos and substr returns the whole name, so "12" is filed as
    // 12, just like "12.Shop.Old".
    const std::string number = name.substr(0, name.find('.'));
    int32_t value = 0;
    if (!engine::text::TryParseInt(engine::text::FromUtf8(number), value)) {
      engine::Log::Warning("KVTCtrlPopupTip: tip \"" + name + "\" has no number; left out");
      continue;
    }
    if (m_mapTip.contains(value)) engine::Log::Warning("KVTCtrlPopupTip: tip number " + number + " repeats; the last one is kept");
    m_mapTip[value] = child.get();
    child->SetActive(false);
  }
}

void KVTCtrlPopupTip::SetPopup(int number) {
  sceneObject()->SetActive(true);
  engine::SceneObject* tip = GetTipTransform(number);
  // Set even when there is no tip, so that closing an empty popup does not act on an earlier one.
  selected = tip;
  if (!tip) return;
  tip->SetActive(true);
  // Right-to-left texts are mirrored and re-wrapped now that their widths are known.
  for (const auto& child : tip->children())
    if (auto* local = child->GetComponent<KVTLocalLabel>()) local->UpdateAlignRight(true);
}

void KVTCtrlPopupTip::OnClickExit() {
  if (engine::SceneObject* tip = selected.Get()) tip->SetActive(false);
  selected.Reset();
  sceneObject()->SetActive(false);
}

engine::SceneObject* KVTCtrlPopupTip::GetTipTransform(int number) const {
  // Uses find because operator[] would add an empty entry for an unknown number.
  const auto it = m_mapTip.find(number);
  return it == m_mapTip.end() ? nullptr : it->second.Get();
}
