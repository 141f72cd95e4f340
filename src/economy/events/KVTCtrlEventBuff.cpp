/*
 * Runs a buff icon that counts down to its end and opens a description when clicked. Both setters
 * store the buff id and hand the icon name and duration to Start, which fixes the end time and
 * restarts the Countdown routine. Countdown refreshes the time text each frame, and a click passes
 * the current text to the notice.
 */
#include "economy/events/KVTCtrlEventBuff.h"

#include <algorithm>

#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTTimeLeft.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"

namespace {

namespace text = engine::text;
constexpr int kAssociationBase = 10000;

}  // namespace

KVTCtrlEventBuff::KVTCtrlEventBuff() { Handle("OnClickBuffInfo", &KVTCtrlEventBuff::OnClickBuffInfo); }

void KVTCtrlEventBuff::SetEventBuffData(const CBuffEventInfo& info) {
  m_iBuffType = info.GetInt(eKVTMSGBuffEventInfo::BuffEventID);
  Start(text::ToUtf8(text::Format(u"Icon_Item_BuffEvent{0}", m_iBuffType)), info.GetInt(eKVTMSGBuffEventInfo::BuffEventCool));
}

void KVTCtrlEventBuff::SetAssosiationBuffData(int iBuffID, int level, int adjustTime) {
  m_iBuffType = iBuffID;
  m_iBuffLevel = level;
  // Id 10003 selects Icon_Buff3.
  Start(text::ToUtf8(text::Format(u"Icon_Buff{0}", iBuffID - kAssociationBase)), adjustTime);
}

void KVTCtrlEventBuff::Start(const std::string& icon, double seconds) {
  sceneObject()->SetActive(true);
  if (engine::ui::SheetImage* s = m_sprIcon.Get()) s->spriteName = icon;
  // Holds the moment of expiry on the world clock, not a duration: 60 seconds started at time 100
  // are stored as 160.
  m_fRemainTime = static_cast<float>(seconds + world().time().time);
  StopRoutine("Countdown");
  StartRoutine(Countdown(), "Countdown");
}

engine::Routine KVTCtrlEventBuff::Countdown() {
  for (;;) {
    if (m_fRemainTime <= 0) {
      sceneObject()->SetActive(false);
      co_return;
    }
    const double r = std::max(0.0, static_cast<double>(m_fRemainTime) - world().time().time);
    // Zero marks the buff as expired. The text for no time left is still written, and the next
    // pass hides the icon and ends the routine.
    if (r == 0) m_fRemainTime = 0;
    m_strDesc = kvt::economy::TimeLeftText(r);
    co_await engine::WaitFrame{};
  }
}

void KVTCtrlEventBuff::OnClickBuffInfo() {
  KVTCtrlBuffDesc* notice = m_popupBuffDesc.Get();
  if (!notice) return;
  // Ids below 10000 are event buffs, the rest association buffs, which also need their level for
  // the title. Delay 0 shows the notice without a wait, and the null parent means no list is told
  // to rearrange.
  if (m_iBuffType < kAssociationBase)
    notice->SetEventBuff(m_iBuffType, m_strDesc, 0, nullptr);
  else
    notice->SetAssosiationBuff(m_iBuffType, m_strDesc, m_iBuffLevel, 0, nullptr);
}

engine::SceneObject* KVTCtrlEventBuff::Make(engine::SceneObject* parent, const std::string& name) {
  engine::World& w = parent->world();
  engine::SceneObject* o = w.CreateObject(name, parent);
  o->AddComponent<engine::ui::HitBox>()->size = {80, 80, 0};
  auto* relay = o->AddComponent<engine::ui::ClickRelay>();
  relay->target = o;
  // Must match the name registered in the constructor, as the click arrives by that name on this
  // same object.
  relay->functionName = "OnClickBuffInfo";
  auto* icon = o->AddComponent<KVTCtrlEventBuff>();
  icon->m_sprIcon = w.CreateObject("sprIcon", o)->AddComponent<engine::ui::SheetImage>();
  engine::SceneObject* desc = KVTCtrlBuffDesc::Make(o, "BuffDesc", true);
  icon->m_popupBuffDesc = desc->GetComponent<KVTCtrlBuffDesc>();
  // Stays hidden until a click, when the notice activates itself.
  desc->SetActive(false);
  return o;
}
