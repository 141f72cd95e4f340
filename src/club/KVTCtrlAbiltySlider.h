#pragma once
// KVTCtrlAbiltySlider: a two-bar ability gauge. The base bar shows the value; the change bar
// behind it shows a gain (longer) or a loss (the base bar shortened, the change bar at the old
// value). Its callers fill the three labels.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"

class KVTCtrlAbiltySlider : public engine::Component {
 public:
  engine::Ref<engine::ui::ProgressBar> m_sliderBase, m_sliderChange;
  engine::Ref<engine::ui::SheetImage> m_sprChange;  // the change bar's fill
  engine::Ref<engine::ui::TextLabel> m_lblContent1, m_lblContent2, m_lblContent3;

  static constexpr engine::Color kLossColor{0.0f, 0.45f, 1.0f, 1.0f};
  static constexpr engine::Color kGainColor{1.0f, 0.27f, 0.0f, 1.0f};

  // Fractions of iMaxAblity; with bUseColor the change fill takes the gain or loss colour.
  void SetValue(int baseValue, int changeValue, int iMaxAblity, bool bUseColor);
};
