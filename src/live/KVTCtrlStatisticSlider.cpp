/*
 * Turns a pair of values into two labels and the home side's share of their sum, which sets the
 * slider between 0 and 1 for non-negative input.
 */
#include "live/KVTCtrlStatisticSlider.h"

#include "engine/World.h"
#include "engine/text/Text.h"

namespace {
void Set(const engine::Ref<engine::ui::TextLabel>& label, std::u16string text) {
  if (label) label->text = std::move(text);
}
}  // namespace

void KVTCtrlStatisticSlider::SetStatistic(float homeStat, float awayStat, float homeCondi, float awayCondi) {
  using engine::text::Format;
  Set(m_lblStats[0], Format(u"{0:F1}", homeStat));
  Set(m_lblStats[1], Format(u"{0:F1}", awayStat));
  const float bonus[2] = {homeCondi, awayCondi};
  // Only a positive bonus needs an added plus; a negative one carries its own sign and zero shows
  // as 0.0.
  for (size_t i = 0; i < 2; ++i) Set(m_lblCondition[i], Format(bonus[i] > 0 ? u"+{0:F1}" : u"{0:F1}", bonus[i]));
  const float total = homeStat + awayStat + homeCondi + awayCondi;
  // Bonuses count towards the share: 80 and 70 with bonuses 5 and -5 give 85 of 150, about 0.57. A
  // zero total would divide by zero, so the bar rests in the middle.
  const float bar = total == 0 ? 0.5f : (homeStat + homeCondi) * (100 / total) * 0.01f;
  if (m_sliderBase) m_sliderBase->SetValue(bar);
}

void KVTCtrlStatisticSlider::SetReaultStatistic(int home, int away, bool bIsPercent) {
  using engine::text::Format;
  const std::u16string unit = bIsPercent ? u"%" : u"";
  Set(m_lblStats[0], Format(u"{0}{1}", home, unit));
  Set(m_lblStats[1], Format(u"{0}{1}", away, unit));
  const int total = home + away;
  // The casts keep the division fractional: 6 against 4 gives 0.6. With both at 0 the bar is
  // centred.
  const float bar = total != 0 ? static_cast<float>(home) * (100.0f / static_cast<float>(total)) * 0.01f : 0.5f;
  if (m_sliderBase) m_sliderBase->SetValue(bar);
}

KVTCtrlStatisticSlider* KVTCtrlStatisticSlider::Build(engine::SceneObject* root) {
  engine::World& w = root->world();
  auto* bar = root->AddComponent<KVTCtrlStatisticSlider>();
  bar->m_sliderBase = w.CreateObject("sliderBase", root)->AddComponent<engine::ui::Slider>();
  bar->m_sprOver = w.CreateObject("sprOver", root);
  auto label = [&](const char* n) { return w.CreateObject(n, root)->AddComponent<engine::ui::TextLabel>(); };
  bar->m_lblStats = {label("lblStats0"), label("lblStats1")};
  bar->m_lblCondition = {label("lblCondition0"), label("lblCondition1")};
  return bar;
}
