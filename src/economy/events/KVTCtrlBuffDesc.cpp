/*
 * Fills a buff notice and runs its timed display. The three setters differ in icon, title and
 * description but all end in Show, which stores the timers and the parent and then starts the
 * Display routine. Display works on those members frame by frame, so they must be set before it
 * starts.
 */
#include "economy/events/KVTCtrlBuffDesc.h"

#include <algorithm>

#include "data/KVTGlobal.h"
#include "economy/equipment/KVTEquipText.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "shell/KVTAudioManager.h"

namespace {

namespace text = engine::text;
using kvt::economy::Text;

constexpr int kAssociationBase = 10000;

}  // namespace

void KVTCtrlBuffDesc::SetEventBuff(int index, const std::u16string& szDecs, float delayTime, engine::SceneObject* parent) {
  if (engine::ui::TextLabel* l = m_lblDesc.Get()) l->text = szDecs;
  Show(text::ToUtf8(text::Format(u"Icon_Item_BuffEvent{0}", index)), Text(u"buffEvent", index), delayTime, parent);
}

void KVTCtrlBuffDesc::SetAssosiationBuff(int index, const std::u16string& szDecs, int iBuffLevel, float deleTime,
                                         engine::SceneObject* parent) {
  // Id 10002 gives building 2, which reads factor entry 1; at buff level 3 the title shows three
  // times that factor.
  const int building = index - kAssociationBase;
  const std::u16string benefit = Text(u"label", text::Format(u"assBuff{0}Benefit", building));
  const auto& factors = KVTGlobal::m_assosiationUpgrade;
  std::u16string title;
  // The lower bound is tested first, since a negative building would become a huge number in the
  // cast.
  if (building >= 1 && static_cast<size_t>(building) <= factors.size())
    title = text::Format(benefit, static_cast<float>(iBuffLevel) * factors[static_cast<size_t>(building - 1)]);
  else
    title = text::Format(benefit, u"");
  if (engine::ui::TextLabel* l = m_lblDesc.Get()) l->text = szDecs;
  Show(text::ToUtf8(text::Format(u"Icon_Buff{0}", building)), std::move(title), deleTime, parent);
}

void KVTCtrlBuffDesc::SetNewPlayerData(engine::SceneObject* parent) {
  Show("Icon_Item_card",
       text::Format(u"{0}!\n{1}", Text(u"notices", u"newRegister1"), Text(u"notices", u"goClubmanager")),
       kNewPlayerDelay, parent);
}

void KVTCtrlBuffDesc::Show(const std::string& icon, std::u16string title, float delayTime, engine::SceneObject* parent) {
  sceneObject()->SetActive(true);
  if (engine::ui::SheetImage* s = m_sprIcon.Get()) s->spriteName = icon;
  if (engine::ui::TextLabel* l = m_lblTitle.Get()) l->text = std::move(title);
  m_popupTime = kDisplaySeconds;
  m_delayTime = delayTime;
  m_parent = parent;
  // A refill restarts the display; two routines running together would both subtract from the same
  // timers and fade the notice twice as fast.
  StopRoutine("Display");
  StartRoutine(Display(), "Display");
}

// The alpha test excludes the last frame of the fade, when the object is still active but already
// at alpha 0.
bool KVTCtrlBuffDesc::IsVisibleNow() const { return IsShown() && m_delayTime <= 0 && m_alpha > 0; }

void KVTCtrlBuffDesc::ApplyAlpha(float alpha) {
  m_alpha = alpha;
  engine::ui::WidgetLayer* layer = sceneObject()->GetComponent<engine::ui::WidgetLayer>();
  // A notice that has no layer gains one here, so the fade does not depend on how the object was
  // built.
  if (!layer) layer = sceneObject()->AddComponent<engine::ui::WidgetLayer>();
  layer->alpha = alpha;
}

engine::Routine KVTCtrlBuffDesc::Display() {
  ApplyAlpha(0);
  while (m_delayTime > 0) {
    m_delayTime = std::max(0.0f, m_delayTime - world().time().deltaTime);
    co_await engine::WaitFrame{};
  }
  ApplyAlpha(1);
  if (Kavetor::KVTAudioManager::HasInstance())
    Kavetor::KVTAudioManager::inst()->PlayAudioClip(Kavetor::eKVTAudioClip::Button1, 1.0f, 1.0f);
  // The parent hears of the notice only once the delay is over, and a notice opened without a
  // parent skips this.
  if (engine::SceneObject* parent = m_parent.Get()) parent->Send("OnArrangeList", {}, false);
  float alpha = 1;
  for (;;) {
    m_popupTime = std::max(0.0f, m_popupTime - world().time().deltaTime);
    // The timer only starts the fade. From then on alpha drops once per frame through 0.8, 0.6,
    // 0.4 and 0.2 to 0, so the end is set by frame count and not by the timer reaching 0.
    if (m_popupTime < 1) {
      alpha = alpha - kFadeStep > 1e-4f ? alpha - kFadeStep : 0.0f;  // five steps, whatever the rounding
      ApplyAlpha(alpha);
    }
    // Waiting before the test gives the alpha 0 state a frame of its own before the object is
    // hidden.
    co_await engine::WaitFrame{};
    if (alpha <= 0) {
      sceneObject()->SetActive(false);
      co_return;
    }
  }
}

engine::SceneObject* KVTCtrlBuffDesc::Make(engine::SceneObject* parent, const std::string& name, bool withDesc) {
  engine::World& w = parent->world();
  engine::SceneObject* o = w.CreateObject(name, parent);
  o->AddComponent<engine::ui::WidgetLayer>();
  auto* notice = o->AddComponent<KVTCtrlBuffDesc>();
  notice->m_sprIcon = w.CreateObject("sprIcon", o)->AddComponent<engine::ui::SheetImage>();
  notice->m_lblTitle = w.CreateObject("lblTitle", o)->AddComponent<engine::ui::TextLabel>();
  if (withDesc) notice->m_lblDesc = w.CreateObject("lblDesc", o)->AddComponent<engine::ui::TextLabel>();
  return o;
}
