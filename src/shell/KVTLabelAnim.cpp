/*
 * Retypes a label from its own text: Antimation saves the text and starts a routine, which clears
 * the label and then shows a growing slice of the saved copy. Both directions share Typing, with
 * currentLength as the point where the text is cut.
 */
#include "shell/KVTLabelAnim.h"

#include "data/KVTDataManager.h"
#include "data/KVTLocalLabel.h"
#include "engine/SceneObject.h"

void KVTLabelAnim::OnCreate() {
  if (!NGUILabel) NGUILabel = sceneObject()->GetComponent<engine::ui::TextLabel>();
}

void KVTLabelAnim::OnShow() {
  if (isStartAnimation) Antimation();
}

void KVTLabelAnim::Antimation() {
  engine::ui::TextLabel* label = NGUILabel.Get();
  if (!label) return;
  // Saved before the routine starts, because Typing clears the label first.
  Text = label->text;
  if (KVTDataManager::IsAlignRight()) {
    StopRoutine("AnimateTextTaypingReverse");
    StartRoutine(AnimateTextTaypingReverse(), "AnimateTextTaypingReverse");
  } else {
    StopRoutine("AnimateTextTayping");
    StartRoutine(AnimateTextTayping(), "AnimateTextTayping");
  }
}

engine::Routine KVTLabelAnim::AnimateTextTayping() { return Typing(false); }

engine::Routine KVTLabelAnim::AnimateTextTaypingReverse() { return Typing(true); }

engine::Routine KVTLabelAnim::Typing(bool reverse) {
  engine::ui::TextLabel* label = NGUILabel.Get();
  label->text.clear();
  currentLength = 0;
  if (Text.empty()) co_return;
  if (reverse) {
    // Measured with this label's own text settings, not whatever the toolkit prepared last.
    label->UpdateTextSettings();
    Text = KVTLocalLabel::WrapRightToLeft(Text, kReverseMargin, {});
    // Read after the wrapping, which can change the length.
    currentLength = static_cast<int>(Text.size());
  }
  label->pivot = reverse ? engine::ui::Pivot::Right : engine::ui::Pivot::Left;
  const auto length = static_cast<int>(Text.size());
  while (true) {
    // Forward: the first currentLength characters; reverse: the tail from currentLength.
    if (reverse) {
      // For "abcd" the reverse cut goes from 4 to 3 and shows "d", then "cd", and ends at 0 with
      // the whole text. Forward shows "a", then "ab", and ends at 4.
      --currentLength;
      label->text = Text.substr(static_cast<size_t>(currentLength));
    } else {
      ++currentLength;
      label->text = Text.substr(0, static_cast<size_t>(currentLength));
    }
    if (currentLength == (reverse ? 0 : length)) break;
    co_await engine::WaitFrame{};
    // The label can be destroyed during the wait, so the pointer is fetched again after each
    // frame.
    label = NGUILabel.Get();
    if (!label) co_return;
  }
  if (EventTarget && EventDelayTime != 0) {
    co_await engine::WaitSeconds{EventDelayTime};
    if (engine::SceneObject* target = EventTarget.Get()) target->Send(FunctionName);
  }
}
