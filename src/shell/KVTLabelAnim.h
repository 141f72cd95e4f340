#pragma once
// KVTLabelAnim: types the text of a label, one character per frame, each time the object is
// shown (isStartAnimation) or on Antimation. Left-to-right languages grow the text from its
// start; the right-to-left language re-wraps it first and grows it from its end. When the
// typing is done and EventTarget is set with a non-zero EventDelayTime, FunctionName is sent
// to EventTarget that many seconds later (a receiver is required). An empty text ends the
// typing at once, without the event.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/TextLabel.h"

class KVTLabelAnim : public engine::Component {
 public:
  float CharPerSecond = 1;                       // stored only: the speed is one character per frame
  engine::Ref<engine::ui::TextLabel> NGUILabel;  // none: the label on the same object
  std::u16string Text;                           // the full text, taken when the typing starts
  int currentLength = 0;                         // characters shown, or the start of the shown tail
  bool isStartAnimation = true;
  engine::Ref<engine::SceneObject> EventTarget;
  std::string FunctionName;
  float EventDelayTime = 0;

  // Restarts the typing from the label's current text.
  void Antimation();

  void OnCreate() override;
  void OnShow() override;

  // The margin kept free on each line when the right-to-left text is re-wrapped.
  static constexpr int kReverseMargin = 50;

 private:
  engine::Routine AnimateTextTayping();
  engine::Routine AnimateTextTaypingReverse();
  engine::Routine Typing(bool reverse);
};
