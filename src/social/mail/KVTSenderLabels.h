#pragma once
// The sender of a mail or memo row: a grey dash and the sender's name in orange, the dash
// before the name (after it in a right-to-left language). The name is another club's text, so
// its own label shows any colour markup in it as plain text.
#include <string>

#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace kvt::social {

inline constexpr engine::Color32 kSenderColor{255, 96, 43, 255};  // FF602b
inline constexpr float kSenderGap = 14;                           // from the dash to the name

// "lblDash" at (x, y) and the name label `nameObject` beside it.
inline void MakeSenderLabels(engine::SceneObject* row, const std::string& nameObject, float x, float y,
                             engine::Ref<engine::ui::TextLabel>& dash, engine::Ref<engine::ui::TextLabel>& name) {
  dash = kvt::club::MakeLabel(row, "lblDash", x, y);
  engine::ui::TextLabel* label = kvt::club::MakeLabel(row, nameObject, x, y);
  label->parseMarkup = false;
  label->color = kSenderColor.ToColor();
  name = label;
}

inline void SetSender(engine::Ref<engine::ui::TextLabel>& dash, engine::Ref<engine::ui::TextLabel>& name,
                      const std::u16string& sender) {
  engine::ui::TextLabel* d = dash.Get();
  engine::ui::TextLabel* n = name.Get();
  if (d) d->text = u"[999999]-[-]";
  if (!n) return;
  n->text = sender;
  if (!d) return;
  const bool rtl = KVTDataManager::IsAlignRight();
  const engine::Vector3 at = d->sceneObject()->transform().localPosition;
  d->pivot = rtl ? engine::ui::Pivot::Right : engine::ui::Pivot::Left;
  n->pivot = d->pivot;
  n->sceneObject()->transform().localPosition = {rtl ? at.x - kSenderGap : at.x + kSenderGap, at.y, at.z};
}

}  // namespace kvt::social
