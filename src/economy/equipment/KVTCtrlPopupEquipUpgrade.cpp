/*
 * Shows the outcome of an equipment upgrade as a timed reveal. SetPopup puts the old item on the
 * icon, keeps the new item and the result in members, and starts BeginEffectScene. The routine
 * waits out the opening effect, then shows the result text and effect, changes the icon to the new
 * item and, after a short delay, activates the skip object that carries the click area.
 * OnClickExit then ends the effects and hides the popup. The music is off from OnShow until that
 * close.
 */
#include "economy/equipment/KVTCtrlPopupEquipUpgrade.h"

#include <string>

#include "cards/KVTBoastLine.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTDataManager.h"
#include "economy/equipment/KVTEquipItemName.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "shell/KVTAudioManager.h"

namespace {

using engine::SceneObject;
namespace text = engine::text;

void SetShown(const engine::Ref<SceneObject>& o, bool shown) {
  if (SceneObject* obj = o.Get()) obj->SetActive(shown);
}
void Music(bool on) {
  if (Kavetor::KVTAudioManager::HasInstance()) Kavetor::KVTAudioManager::inst()->SetBGMEnable(on);
}
std::u16string Number(int n) { return text::FromUtf8(std::to_string(n)); }

}  // namespace

KVTCtrlPopupEquipUpgrade::KVTCtrlPopupEquipUpgrade() {
  Handle("OnClickExit", &KVTCtrlPopupEquipUpgrade::OnClickExit);
  // The message "SetPopup" leads to OnUpgradeReveal, which unpacks the record into the arguments
  // of the real SetPopup.
  Handle("SetPopup", &KVTCtrlPopupEquipUpgrade::OnUpgradeReveal);
}

void KVTCtrlPopupEquipUpgrade::OnUpgradeReveal(const sEquipUpgradeReveal& r) {
  SetPopup(r.type, r.wearType, r.grade, r.level, r.posType, r.result, r.param);
}

void KVTCtrlPopupEquipUpgrade::OnShow() {
  KVTCtrl::OnShow();
  Music(false);
}

// The single values describe the item before the attempt and go straight to the icon; cabinet is
// the item after it and waits in m_cabinet until the opening effect is over.
void KVTCtrlPopupEquipUpgrade::SetPopup(int type, int weartype, int grade, int level, int postype, const CCabinet& cabinet,
                                        int iUpgradeResult) {
  // Stopped first, so that a reveal still waiting cannot wake up later and write its result over
  // the new one.
  StopRoutine("BeginEffectScene");
  sceneObject()->SetActive(true);
  // Both result labels are hidden here because the routine activates one and never hides the
  // other; a failure after a success would otherwise show both texts.
  if (engine::ui::TextLabel* l = m_lblResultSuccess.Get()) l->sceneObject()->SetActive(false);
  if (engine::ui::TextLabel* l = m_lblResultFail.Get()) l->sceneObject()->SetActive(false);
  m_cabinet = cabinet;
  bSuccess = iUpgradeResult == 0;
  if (KVTCtrlFieldItemEquip* icon = m_Equip.Get()) icon->SetData(type, weartype, postype, grade, level, -1, 0);
  StartRoutine(BeginEffectScene(), "BeginEffectScene");
}

engine::Routine KVTCtrlPopupEquipUpgrade::BeginEffectScene() {
  SetShown(m_trmSkip, false);
  SetShown(m_trmContent, false);
  if (KVTEffectUI* start = effectStart.Get()) start->PlayEffect();
  // Without an opening effect the wait is zero and the result follows directly.
  const float life = effectStart ? effectStart->lifeTime : 0.0f;
  co_await engine::WaitSeconds{life};
  if (KVTEffectUI* start = effectStart.Get()) start->EndEffect();
  const auto label = [](const engine::Ref<engine::ui::TextLabel>& ref, std::u16string_view key) {
    if (engine::ui::TextLabel* l = ref.Get()) {
      l->text = KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(u"upgrade", key) : u"";
      l->sceneObject()->SetActive(true);
    }
  };
  if (bSuccess) {
    label(m_lblResultSuccess, u"success");
  } else {
    label(m_lblResultFail, u"fail");
  }
  // Index 0 is success and 1 failure, the order in which Build fills the array.
  if (KVTEffectUI* result = effectResult[bSuccess ? 0 : 1].Get()) result->PlayEffect();
  SetShown(m_trmContent, true);

  const int type = m_cabinet.GetInt(eKVTMSGCabinet::Type);
  const int wear = m_cabinet.GetInt(eKVTMSGCabinet::WearType);
  const int pos = m_cabinet.GetInt(eKVTMSGCabinet::PosType);
  const int grade = m_cabinet.GetInt(eKVTMSGCabinet::Grade);
  const int level = m_cabinet.GetInt(eKVTMSGCabinet::Level);
  // Replaces the old item on the same icon, so the change appears together with the result.
  if (KVTCtrlFieldItemEquip* icon = m_Equip.Get()) icon->SetData(type, wear, pos, grade, level, -1, 0);
  // The level is the one after the upgrade: going from 9 to 10 is boasted, from 8 to 9 is not.
  if (bSuccess && level > kBoastLevel) {
    const std::u16string club = KVTClubManager::HasInstance() ? KVTClubManager::inst()->GetClubName() : u"";
    kvt::cards::SendBoastLine(1, {club, kvt::economy::EquipItemName(type, grade), Number(pos), Number(wear), Number(level)});
  }
  const float close = kCloseDelay;
  co_await engine::WaitSeconds{close};
  SetShown(m_trmSkip, true);
}

void KVTCtrlPopupEquipUpgrade::OnClickExit() {
  // The skip object is hidden when the routine starts and shown as its last step, so a close
  // cannot cut the reveal short.
  if (!m_trmSkip || !m_trmSkip->IsActive()) return;
  // Ends both effects without asking which one was played.
  for (const auto& effect : effectResult)
    if (KVTEffectUI* e = effect.Get()) e->EndEffect();
  Music(true);
  sceneObject()->SetActive(false);
}

KVTCtrl* KVTCtrlPopupEquipUpgrade::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupEquipUpgrade>();
  auto node = [root](SceneObject* parent, const std::string& name) { return root->world().CreateObject(name, parent); };
  SceneObject* equipRoot = node(root, "EquipRoot");
  SceneObject* equip = node(equipRoot, "Equip");
  popup->m_Equip = equip->AddComponent<KVTCtrlFieldItemEquip>();
  popup->m_Equip->m_sprIcon = node(equip, "sprIcon")->AddComponent<engine::ui::SheetImage>();
  popup->m_Equip->m_lblTitle = node(equip, "lblTitle")->AddComponent<engine::ui::TextLabel>();
  SceneObject* content = node(root, "Content");
  popup->m_trmContent = content;
  popup->m_lblResultSuccess = node(content, "lblResultSuccess")->AddComponent<engine::ui::TextLabel>();
  popup->m_lblResultFail = node(content, "lblResultFail")->AddComponent<engine::ui::TextLabel>();
  SceneObject* skip = node(root, "Skip");
  popup->m_trmSkip = skip;
  // The hit box belongs to the skip object, not to the root, and so comes and goes with it. The
  // relay still targets the root, where the popup's handlers are.
  skip->AddComponent<engine::ui::HitBox>()->size = {720, 1280, 0};
  auto* relay = skip->AddComponent<engine::ui::ClickRelay>();
  relay->target = root;
  relay->functionName = "OnClickExit";
  popup->effectStart = node(root, "effectStart")->AddComponent<KVTEffectUI>();
  // The routine waits for this time before it shows the result; the two result effects are not
  // waited for and get no lifeTime here.
  popup->effectStart->lifeTime = 1.2f;
  popup->effectResult[0] = node(root, "effectSuccess")->AddComponent<KVTEffectUI>();
  popup->effectResult[1] = node(root, "effectFail")->AddComponent<KVTEffectUI>();
  root->SetActive(false);
  return popup;
}
