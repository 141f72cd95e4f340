/*
 * Draws one building row in one of two states chosen by its level. At 0 or below it offers
 * learning with a description; above that it shows the level, the benefit reached so far and the
 * upgrade and adjust buttons. The remaining time is applied last, because a running buff overrides
 * what the level chose for the adjust button. Template builds the parts that SetData fills.
 */
#include "social/association/KVTCtrlItemAssosiationBuff.h"

#include <algorithm>

#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "social/association/KVTAssosiationRowWidgets.h"

namespace {

using engine::text::Format;

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, key) : std::u16string{};
}

// Hides the whole button object, whereas Enable leaves it visible and changes only whether it
// accepts taps.
void Show(const engine::Ref<Kavetor::KVTButtonMessage>& button, bool shown) {
  if (Kavetor::KVTButtonMessage* b = button.Get()) b->sceneObject()->SetActive(shown);
}

void Enable(const engine::Ref<Kavetor::KVTButtonMessage>& button, bool enabled) {
  if (engine::ui::ImageSwapButton* look = kvt::social::LookOf(button.Get())) look->SetIsEnabled(enabled);
}

}  // namespace

std::u16string KVTCtrlItemAssosiationBuff::BuffTimeText(int adjustTime) {
  // One second is taken off before splitting, and the clamp keeps 0 and negative times at zero.
  // For 90061, x is 90060, giving 1 day and 1 hour; for exactly 86400, x is 86399, giving 23 hours
  // and 59 minutes instead of one day. Only the two units from the largest non-zero one are shown.
  const int x = std::max(0, adjustTime - 1);
  const int days = x / 86400;
  const int hours = x % 86400 / 3600;
  const int minutes = x % 3600 / 60;
  const int seconds = x % 60;
  if (days != 0) return Format(Text(u"remainTime", u"day"), days, hours);
  if (hours != 0) return Format(Text(u"remainTime", u"hour"), hours, minutes);
  // Minutes are printed even when zero, so 60 seconds left reads as 0 minutes and 59 seconds.
  return Format(u"{0}{1} {2}{3}", minutes, Text(u"time", u"min"), seconds, Text(u"time", u"sec"));
}

void KVTCtrlItemAssosiationBuff::SetData(int index, int level, int adjustTime, bool bLeader) {
  iBuffLevel = level;
  for (auto* button : {&m_btnLearning, &m_btnUpgrade, &m_btnAdjust})
    if (Kavetor::KVTButtonMessage* b = button->Get()) b->parameter = index;
  Enable(m_btnLearning, bLeader);
  Enable(m_btnUpgrade, bLeader);
  // Being leader is not enough for adjusting: no buff may be running either. Learning and
  // upgrading do not depend on the time.
  Enable(m_btnAdjust, bLeader && adjustTime == 0);

  if (engine::ui::SheetImage* icon = m_sprIcon.Get()) icon->spriteName = engine::text::ToUtf8(Format(u"Icon_Buff{0}", index));
  kvt::club::SetLabel(m_lblBuffName, Text(u"label", Format(u"assBuff{0}", index)));

  const auto& benefit = KVTGlobal::m_assosiationUpgrade;
  if (level > 0) {
    Show(m_btnLearning, false);
    Show(m_btnUpgrade, true);
    Show(m_btnAdjust, true);
    kvt::club::SetLabel(m_lblBuffLevel, Format(u"[030303]Lv.[-]{0}", level));
    // Building numbers start at 1 and the table at 0, hence the subtraction. An index outside the
    // table counts as 0 per level instead of reading past it. With 0.5 per level, level 3 shows a
    // benefit of 1.5.
    const float perLevel = index >= 1 && index <= static_cast<int>(benefit.size()) ? benefit[static_cast<size_t>(index - 1)] : 0.0f;
    kvt::club::SetLabel(m_blbBuffDesc, Format(Text(u"label", Format(u"assBuff{0}Benefit", index)), static_cast<float>(level) * perLevel));
  } else {
    Show(m_btnLearning, true);
    Show(m_btnUpgrade, false);
    Show(m_btnAdjust, false);
    // Cleared explicitly, since a row filled before may still hold the level of another building.
    kvt::club::SetLabel(m_lblBuffLevel, u"");
    kvt::club::SetLabel(m_blbBuffDesc, Text(u"label", Format(u"assBuff{0}Desc", index)));
  }

  kvt::club::SetLabel(m_lblBuffTime, u"");
  // This must follow the level branch, which shows the adjust button again for any level above 0;
  // run earlier, the hiding here would be undone.
  if (adjustTime != 0) {
    kvt::club::SetLabel(m_lblBuffTime, BuffTimeText(adjustTime));
    Show(m_btnAdjust, false);
  }
}

KVTRowTemplate KVTCtrlItemAssosiationBuff::Template(engine::SceneObject* target) {
  return [target](engine::SceneObject* parent) {
    engine::SceneObject* o = parent->world().CreateObject("ItemAssosiationBuff", parent);
    auto* row = o->AddComponent<KVTCtrlItemAssosiationBuff>();
    row->m_sprIcon = parent->world().CreateObject("sprIcon", o)->AddComponent<engine::ui::SheetImage>();
    row->m_lblBuffName = kvt::club::MakeLabel(o, "lblBuffName", -200, 20);
    row->m_lblBuffLevel = kvt::club::MakeLabel(o, "lblBuffLevel", -200, -10);
    row->m_lblBuffTime = kvt::club::MakeLabel(o, "lblBuffTime", 0, -30);
    row->m_blbBuffDesc = kvt::club::MakeLabel(o, "lblBuffDesc", 0, 20);
    // Learning opens the upgrade from the current level, as the upgrade button does.
    row->m_btnLearning = kvt::social::MakeMessageButton(o, target, "btnLearning", "OnClickUpgrade", 300, 0);
    row->m_btnUpgrade = kvt::social::MakeMessageButton(o, target, "btnUpgrade", "OnClickUpgrade", 220, 0);
    // Shares its position with the learning button. They do not overlap on screen because SetData
    // shows at most one of the two.
    row->m_btnAdjust = kvt::social::MakeMessageButton(o, target, "btnAdjust", "OnClickAdjust", 300, 0);
    return o;
  };
}
