#include "shell/KVTLabelAnim.h"

#include "data/KVTDataManager.h"
#include "data/KVTLocalLabel.h"
#include "engine/GameObject.h"

void KVTLabelAnim::OnCreate() {
  if (!NGUILabel) NGUILabel = gameObject()->GetComponent<engine::ui::UILabel>();
}

void KVTLabelAnim::OnShow() {
  if (isStartAnimation) Antimation();
}

void KVTLabelAnim::Antimation() {
  engine::ui::UILabel* label = NGUILabel.Get();
  if (!label) return;
  Text = label->text;
  if (KVTDataManager::IsAlignRight()) {
    StopRoutine("AnimateTextTaypingReverse");
    StartRoutine(AnimateTextTaypingReverse(), "AnimateTextTaypingReverse");
  } else {
    StopRoutine("AnimateTextTayping");
    StartRoutine(AnimateTextTayping(), "AnimateTextTayping");
  }
}

void KVTLabelAnim::SendEndEvent() {
  if (engine::GameObject* target = EventTarget.Get()) target->SendMessage(FunctionName);
}

engine::Routine KVTLabelAnim::AnimateTextTayping() {
  engine::ui::UILabel* label = NGUILabel.Get();
  currentLength = 0;
  label->text.clear();
  label->pivot = engine::ui::Pivot::Left;
  if (Text.empty()) co_return;
  while (true) {
    ++currentLength;
    label->text = Text.substr(0, static_cast<size_t>(currentLength));
    if (currentLength >= static_cast<int>(Text.size())) break;
    co_await engine::WaitFrame{};
    label = NGUILabel.Get();
    if (!label) co_return;
  }
  if (TargetsEndEvent()) {
    co_await engine::WaitSeconds{EventDelayTime};
    SendEndEvent();
  }
}

engine::Routine KVTLabelAnim::AnimateTextTaypingReverse() {
  engine::ui::UILabel* label = NGUILabel.Get();
  label->text.clear();
  currentLength = 0;
  if (Text.empty()) co_return;
  // Measured with this label's own text settings, not whatever the toolkit prepared last.
  label->UpdateTextSettings();
  Text = KVTLocalLabel::WrapRightToLeft(Text, kReverseMargin, {});
  label->text.clear();
  label->pivot = engine::ui::Pivot::Right;
  currentLength = static_cast<int>(Text.size());
  while (true) {
    --currentLength;
    label->text = Text.substr(static_cast<size_t>(currentLength));
    if (currentLength <= 0) break;
    co_await engine::WaitFrame{};
    label = NGUILabel.Get();
    if (!label) co_return;
  }
  if (TargetsEndEvent()) {
    co_await engine::WaitSeconds{EventDelayTime};
    SendEndEvent();
  }
}
