/*
 * Turns a value and its pending change into fill fractions for two overlaid bars, so that the
 * difference between them shows as a strip.
 */
#include "club/KVTCtrlAbiltySlider.h"

#include "engine/SceneObject.h"

void KVTCtrlAbiltySlider::SetValue(int baseValue, int changeValue, int iMaxAblity, bool bUseColor) {
  const float max = static_cast<float>(iMaxAblity);
  const float base = static_cast<float>(baseValue) / max;
  const float changed = static_cast<float>(baseValue + changeValue) / max;
  engine::ui::ProgressBar* baseBar = m_sliderBase.Get();
  engine::ui::ProgressBar* changeBar = m_sliderChange.Get();
  if (changeBar) changeBar->sceneObject()->SetActive(changeValue != 0);
  if (changeValue == 0) {
    if (baseBar) baseBar->SetValue(base);
    return;
  }
  // With a maximum of 100, 60 and -10 fill the base bar to 0.5 and the change bar to 0.6.
  const bool loss = changeValue < 0;
  if (baseBar) baseBar->SetValue(loss ? changed : base);
  if (changeBar) changeBar->SetValue(loss ? base : changed);
  if (bUseColor)
    if (engine::ui::SheetImage* fill = m_sprChange.Get()) fill->color = loss ? kLossColor : kGainColor;
}
