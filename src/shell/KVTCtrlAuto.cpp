#include "shell/KVTCtrlAuto.h"

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "shell/KVTPanelManager.h"

void KVTCtrlAuto::SetAutoEnable(bool enable) {
  StopRoutine("LoadingUpdateForce");
  gameObject()->SetActive(enable);
  if (enable) StartRoutine(LoadingUpdateForce(), "LoadingUpdateForce");
}

engine::Routine KVTCtrlAuto::LoadingUpdateForce() {
  eKVTPanel remembered = eKVTPanel::Match;
  float elapsed = 0;
  for (;;) {
    if (elapsed >= m_fSpeed) {
      RotateIcon();
      elapsed = 0;
    } else {
      elapsed += world().time().deltaTime;
    }
    const eKVTPanel cur = KVTPanelManager::inst()->GetCurPanel();
    if (cur != remembered) {
      remembered = cur;
      const bool arcade = cur == eKVTPanel::MatchArcade;
      if (auto* o = m_objMode[1].Get()) o->SetActive(arcade);
      if (auto* o = m_objMode[0].Get()) o->SetActive(!arcade);
      if (arcade)
        if (auto* count = m_lblCount[1].Get())
          count->text = engine::text::Format(KVTDataManager::inst()->GetString(u"label", u"autoMatchIng"),
                                             KVTClubManager::inst()->GetInvenCount(102));
    }
    co_await engine::WaitFrame{};
  }
}

void KVTCtrlAuto::RotateIcon() {
  float angle = m_fRotate + static_cast<float>(m_iDegree);
  if (angle >= 360.0f) angle = 0;
  m_fRotate = angle;
  for (auto& ref : m_sprLoading)
    if (auto* icon = ref.Get()) icon->gameObject()->transform().localEulerAngles = engine::Vector3{0, 0, -angle};
}
