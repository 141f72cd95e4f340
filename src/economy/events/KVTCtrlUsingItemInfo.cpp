/*
 * Shows one running item with its name and a countdown that hides the row at the end.
 * SetUsingItemInfo turns the seconds in the club record into an end time and starts the Countdown
 * routine, which reads that shared end time every frame. Calling it again moves the end and
 * restarts the routine.
 */
#include "economy/events/KVTCtrlUsingItemInfo.h"

#include <algorithm>

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "economy/equipment/KVTEquipText.h"
#include "economy/events/KVTTimeLeft.h"
#include "engine/World.h"

void KVTCtrlUsingItemInfo::SetUsingItemInfo(int itemType) {
  m_itemType = itemType;
  const KVTClubManager* club = KVTClubManager::inst();
  const CClubInfo* info = club ? &club->m_cMyClubInfo : nullptr;
  const int itemID = info ? info->GetInt(itemType) : 0;
  const int seconds = info ? info->GetInt(itemType + 1) : 0;
  // The seconds count from the last update, not from now: 90 seconds with an update at 200 end at
  // 290, so at clock 250 the row shows 40.
  m_fRemainTime = static_cast<float>(seconds) + KVTCardManager::m_fLastUpdateTime;
  if (std::max(0.0, static_cast<double>(m_fRemainTime) - world().time().time) == 0) {
    sceneObject()->SetActive(false);
    m_fRemainTime = 0;
    return;
  }
  // Time left without an item id returns here, before name, visibility and routine are touched.
  if (itemID == 0) return;
  const KVTDataManager* dm = KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr;
  m_strName = dm ? kvt::economy::Text(u"item", dm->GetItem(itemID).szKeyName) : std::u16string{};
  if (engine::ui::TextLabel* l = m_lblName.Get()) l->text = m_strName;
  sceneObject()->SetActive(true);
  // The old routine is stopped first, so a refill does not leave two countdowns writing the same
  // label.
  StopRoutine("Countdown");
  StartRoutine(Countdown(), "Countdown");
}

engine::Routine KVTCtrlUsingItemInfo::Countdown() {
  for (;;) {
    if (m_fRemainTime <= 0) {
      sceneObject()->SetActive(false);
      co_return;
    }
    const double r = std::max(0.0, static_cast<double>(m_fRemainTime) - world().time().time);
    // Clearing the end time lets this frame still write the zero text; the next pass hides the row
    // and ends the routine.
    if (r == 0) m_fRemainTime = 0;
    m_strDesc = kvt::economy::TimeLeftText(r);
    if (engine::ui::TextLabel* l = m_lblDesc.Get()) l->text = m_strDesc;
    co_await engine::WaitFrame{};
  }
}

engine::SceneObject* KVTCtrlUsingItemInfo::Make(engine::SceneObject* parent, const std::string& name) {
  engine::World& w = parent->world();
  engine::SceneObject* o = w.CreateObject(name, parent);
  auto* row = o->AddComponent<KVTCtrlUsingItemInfo>();
  row->m_lblName = w.CreateObject("lblName", o)->AddComponent<engine::ui::TextLabel>();
  row->m_lblDesc = w.CreateObject("lblDesc", o)->AddComponent<engine::ui::TextLabel>();
  return o;
}
