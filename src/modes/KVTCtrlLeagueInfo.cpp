/*
 * Turns daily league points into target fills for a row of sliders and animates them. SetData
 * writes the targets to m_destValue and starts StartDraw, which moves index along the bars and
 * raises them in turn. The animation starts only if the control is shown, and hiding it stops the
 * routine and clears bars and targets, so SetData has to be called again after each showing.
 */
#include "modes/KVTCtrlLeagueInfo.h"

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"

namespace {

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetString(category, key) : std::u16string{};
}

}  // namespace

// Linear between the two limits and clamped outside them: 1450 points give (1450 - 800) / 1300 =
// 0.5.
float KVTCtrlLeagueInfo::Fill(int points) {
  if (points < kLowPoints) return 0.0f;
  if (points > kHighPoints) return 1.0f;
  return static_cast<float>(points - kLowPoints) / static_cast<float>(kHighPoints - kLowPoints);
}

void KVTCtrlLeagueInfo::OnCreate() {
  m_destValue.assign(m_ctrlSlider.size(), 0.0f);
  Reset();
}

void KVTCtrlLeagueInfo::OnHide() {
  StopRoutine("StartDraw");
  Reset();
}

void KVTCtrlLeagueInfo::Reset() {
  m_destValue.assign(m_ctrlSlider.size(), 0.0f);
  for (const auto& bar : m_ctrlSlider)
    if (auto* b = bar.Get()) {
      b->SetValueSilently(0.0f);
      b->sceneObject()->SetActive(false);
    }
}

void KVTCtrlLeagueInfo::SetData(const CLeagueDailyList& daily) {
  using D = eKVTMSGLeagueDaily;
  // Stopped before the targets change, because a running StartDraw reads m_destValue every frame.
  StopRoutine("StartDraw");
  m_destValue.resize(m_ctrlSlider.size(), 0.0f);
  int lastDay = 0;
  for (size_t i = 0; i < m_ctrlSlider.size(); ++i) {
    // A day without a record keeps this target, but it has no effect while the bar is inactive,
    // since StartDraw passes over such bars.
    m_destValue[i] = 1.0f;
    for (const CLeagueDaily& day : daily.cLeagueDailyList) {
      if (day.GetInt(D::Daily) != static_cast<int>(i) + 1) continue;
      if (auto* b = m_ctrlSlider[i].Get()) b->sceneObject()->SetActive(true);
      m_destValue[i] = Fill(day.GetInt(D::Point));
      // The bars are visited in day order, so this ends as the highest recorded day that has a
      // bar, or 0 without records.
      lastDay = day.GetInt(D::Daily);
    }
  }
  if (lastDay > kWeek - 1) {
    if (auto* l = m_lblDay.Get()) l->text = Text(u"tqleague", u"comingsoon");
    return;
  }
  if (auto* l = m_lblDay.Get()) l->text = engine::text::Format(Text(u"label", u"days"), lastDay + 1);
  // Days count from 1 and bars from 0, so the last recorded day is also the index of today's bar:
  // after days 1 to 3 the label says day 4 and m_ctrlSlider[3] gets the current points.
  const size_t today = static_cast<size_t>(lastDay);
  if (today < m_ctrlSlider.size()) {
    if (auto* b = m_ctrlSlider[today].Get()) b->sceneObject()->SetActive(true);
    const KVTClubManager* club = KVTClubManager::inst();
    m_destValue[today] = Fill(club ? club->GetWorldRankingPoint() : 0);
  }
  if (sceneObject()->IsShown()) StartRoutine(StartDraw(), "StartDraw");
}

engine::Routine KVTCtrlLeagueInfo::StartDraw() {
  index = 0;
  for (const auto& bar : m_ctrlSlider)
    if (auto* b = bar.Get()) b->SetValue(0.0f);
  while (true) {
    if (index >= static_cast<int>(m_ctrlSlider.size())) {
      // The targets are used up by one run; another run needs SetData first.
      for (float& target : m_destValue) target = 0.0f;
      index = 0;
      co_return;
    }
    const size_t i = static_cast<size_t>(index);
    engine::ui::Slider* bar = m_ctrlSlider[i].Get();
    if (bar && bar->sceneObject()->IsActive()) {
      const float step = world().time().deltaTime;
      // The step is the frame time in seconds. The last step lands exactly on the target: at 0.49
      // with a step of 0.02 and a target of 0.5, the bar is set to 0.5 and the next bar follows.
      if (m_destValue[i] > bar->value() + step) {
        bar->SetValue(bar->value() + step);
      } else {
        bar->SetValue(m_destValue[i]);
        ++index;
      }
    } else {
      ++index;
    }
    co_await engine::WaitFrame{};
  }
}
