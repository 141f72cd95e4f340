/*
 * Plays the reveal of newly obtained equipment as a timed routine. The opening calls store the
 * item, the number still to show and the source type, then meet in SetPopupData, which restarts
 * BeginEffectScene under its name so that a new reveal replaces a running one. The routine plays
 * the grade effects, uncovers the item, announces it and at last shows the close hint. OnClickExit
 * does nothing until that hint is active; then it closes the popup or runs the routine again for
 * the next list item. m_nOpenCount counts the items not yet closed, the current one included, and
 * yields both the next list index and the storage count on screen.
 */
#include "economy/equipment/KVTCtrlPopupEquipGet.h"

#include <algorithm>

#include "cards/KVTBoastLine.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTDataManager.h"
#include "economy/equipment/KVTEquipItemName.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/NamedTween.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTCtrlManager.h"

namespace {

using engine::SceneObject;
namespace text = engine::text;

void SetShown(const engine::Ref<SceneObject>& o, bool shown) {
  if (SceneObject* obj = o.Get()) obj->SetActive(shown);
}
void Music(bool on) {
  if (Kavetor::KVTAudioManager::HasInstance()) Kavetor::KVTAudioManager::inst()->SetBGMEnable(on);
}
void Tween(SceneObject* obj, const char* name) {
  if (obj) engine::ui::NamedTween::PlayEvent(obj, name);
}
std::u16string Number(int n) { return text::FromUtf8(std::to_string(n)); }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, key) : std::u16string{};
}

}  // namespace

// The names are the keys by which messages find their handler: the click relay made in Build sends
// "OnClickExit", so both strings must stay equal.
KVTCtrlPopupEquipGet::KVTCtrlPopupEquipGet() {
  Handle("OnClickExit", &KVTCtrlPopupEquipGet::OnClickExit);
  Handle("SetPopupByCombine", &KVTCtrlPopupEquipGet::OnCombineReveal);
}

void KVTCtrlPopupEquipGet::OnCombineReveal(const sEquipCombineReveal& reveal) {
  // An empty list while a reveal is running changes nothing, so the running one keeps the screen.
  if (reveal.list.cCabinet.empty()) {
    // The caller showed the control for the call: with nothing to reveal it closes again.
    if (!m_bRevealing) {
      sceneObject()->SetActive(false);
      // OnShow turned the music off; leaving without a reveal has to turn it on again, since
      // OnClickExit will not run.
      Music(true);
    }
    return;
  }
  SetPopupByCombine(reveal.list, reveal.targetType);
}

// Without a combination the grade decides: 5 boasts, 4 stays local. With one only the type counts:
// source type 1 giving type 2 boasts, while 2 giving 2 stays local whatever the grade.
KVTCtrlPopupEquipGet::eAnnounce KVTCtrlPopupEquipGet::Announcement(int srcItemType, int type, int grade) {
  if (srcItemType == -1) return grade > 4 ? eAnnounce::Boast : eAnnounce::Local;
  return srcItemType < type ? eAnnounce::Boast : eAnnounce::Local;
}

// With a maximum of 100, a count of 90 is already red and 89 still white. A count above the
// maximum leaves a negative remainder and is red too.
std::u16string KVTCtrlPopupEquipGet::CountColor(int current, int maximum) {
  return maximum - current <= 10 ? u"ff0000" : u"ffffff";
}

void KVTCtrlPopupEquipGet::OnShow() {
  KVTCtrl::OnShow();
  Music(false);
}

// bSkipEnable does not leave stages out; it cuts the wait after each to kSkipStage.
void KVTCtrlPopupEquipGet::SetPopup(const CCabinet& cabinet, bool bSkipEnable) {
  m_nOpenCount = 1;
  m_srcItemType = -1;
  bSkipEffect = bSkipEnable;
  SetPopupData(cabinet);
}

void KVTCtrlPopupEquipGet::SetPopup(const CCabinetList& cabinetlist) { SetPopupByCombine(cabinetlist, -1); }

// The check comes before any member changes, so an empty list leaves a running reveal and its list
// intact, and front() below has an element to return.
void KVTCtrlPopupEquipGet::SetPopupByCombine(const CCabinetList& cabinetlist, int srcItemType) {
  if (cabinetlist.cCabinet.empty()) return;
  m_cabinetlist = cabinetlist;
  m_nOpenCount = static_cast<int>(cabinetlist.cCabinet.size());
  m_srcItemType = srcItemType;
  // Cleared because a single item shown earlier may have left it set, which would shorten this
  // list's effects too.
  bSkipEffect = false;
  SetPopupData(cabinetlist.cCabinet.front());
}

void KVTCtrlPopupEquipGet::SetPopupData(const CCabinet& cabinet) {
  // A reveal still running gives way to the new one.
  StopRoutine("BeginEffectScene");
  sceneObject()->SetActive(true);
  if (KVTCtrlFieldItemEquip* icon = m_Equip.Get()) icon->sceneObject()->SetActive(false);
  m_cabinet = cabinet;
  m_bRevealing = true;
  StartRoutine(BeginEffectScene(), "BeginEffectScene");
}

// The clamp keeps the loops over effectGrade in range: with six effects a grade of 8 gives 6
// stages, and a negative grade gives none.
int KVTCtrlPopupEquipGet::Stages() const { return std::clamp(cardGrade, 0, static_cast<int>(effectGrade.size())); }

engine::Routine KVTCtrlPopupEquipGet::BeginEffectScene() {
  SetShown(m_trmContent, false);
  SetShown(m_trmSkipText, false);
  // The values are read before the first wait and kept in locals, so the announcement at the end
  // speaks of the same item as the icon.
  const int type = m_cabinet.GetInt(eKVTMSGCabinet::Type);
  const int wear = m_cabinet.GetInt(eKVTMSGCabinet::WearType);
  const int pos = m_cabinet.GetInt(eKVTMSGCabinet::PosType);
  const int grade = m_cabinet.GetInt(eKVTMSGCabinet::Grade);
  const int level = m_cabinet.GetInt(eKVTMSGCabinet::Level);
  KVTCtrlFieldItemEquip* icon = m_Equip.Get();
  if (icon) {
    if (SceneObject* parent = icon->sceneObject()->parent()) parent->transform().localAngles = {};
    icon->SetData(type, wear, pos, grade, level, -1, 0);
  }
  // A non-zero TestGrade changes the number of effect stages only; the icon, the name and the
  // announcement keep the item's real grade.
  cardGrade = TestGrade != 0 ? TestGrade : grade;
  const int stages = Stages();
  for (int i = 0; i < stages; ++i)
    if (KVTEffectUI* e = effectGrade[static_cast<size_t>(i)].Get()) e->ReadyEffect();
  if (SceneObject* rotate = m_sprCardRotate.Get()) {
    rotate->transform().localScale = engine::Vector3::One();
    rotate->SetActive(true);
    Tween(rotate, "ScaleFrom");
  }
  for (int i = 0; i < stages; ++i) {
    KVTEffectUI* e = effectGrade[static_cast<size_t>(i)].Get();
    if (e) e->PlayEffect();
    // A normal reveal waits out the effect's lifeTime for every stage but the last, which gets
    // kLastStage. With the 0.5 s set in Build, grade 3 takes 0.5 + 0.5 + 1.0 = 2 s; with
    // bSkipEffect it takes 3 x 0.2 = 0.6 s.
    const float wait = bSkipEffect ? kSkipStage : i == stages - 1 ? kLastStage : (e ? e->lifeTime : 0.0f);
    co_await engine::WaitSeconds{wait};
  }
  if (Kavetor::KVTAudioManager::HasInstance())
    Kavetor::KVTAudioManager::inst()->PlayAudioClip(Kavetor::eKVTAudioClip::GetEnd, 1.0f, 1.0f);
  SetShown(m_trmContent, true);
  // Fetched again because other code has run during the waits and the earlier pointer may be out
  // of date.
  icon = m_Equip.Get();
  if (icon) {
    icon->sceneObject()->SetActive(true);
    Tween(icon->sceneObject()->parent(), "CardScale");
  }
  SetShown(m_sprCardRotate, false);

  const std::u16string tag = kvt::economy::EquipPositionTag(pos);
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  // Counts up to the stored total as the list is worked off: with 50 items stored and three to
  // show, the reveals read 48, 49 and 50. This takes the club's count to include the whole list
  // already.
  const int current = (club ? club->GetClubCabinetCount() : 0) - m_nOpenCount + 1;
  const int maximum = club ? club->GetClubCabinetMaxCount() : 0;
  if (engine::ui::TextLabel* count = m_lblCount.Get())
    count->text = text::Format(String(u"getEquip", u"count"), CountColor(current, maximum), current, maximum);
  const std::u16string name = kvt::economy::EquipItemName(type, grade);
  if (Announcement(m_srcItemType, type, grade) == eAnnounce::Boast) {
    kvt::cards::SendBoastLine(3, {club ? club->GetClubName() : u"", name, Number(pos), Number(wear)});
  } else if (KVTCtrlManager::HasInstance() && KVTDataManager::HasInstance()) {
    KVTCtrlManager::inst()->AddSystemChatList(text::Format(KVTDataManager::inst()->GetClientMessage(u"equipGet"),
                                                           text::Format(u"[ff3c00]{0}[-]", name), tag,
                                                           text::Format(u"[e4ff00]{0}[-]", String(u"item", Number(wear)))));
  }
  // Sent once per reveal, so a list of three items sends it three times.
  if (KVTWebServer* server = KVTWebServer::inst()) server->RequestWebServerMissionTutorialClear(kEquipGetMission);
  const float hint = kHintDelay;
  co_await engine::WaitSeconds{hint};
  // Opens the gate that OnClickExit tests; from here on a click has an effect.
  SetShown(m_trmSkipText, true);
}

void KVTCtrlPopupEquipGet::OnClickExit() {
  if (!m_trmSkipText || !m_trmSkipText->IsActive()) return;
  // cardGrade still belongs to the item being closed, so this ends the same stages that its reveal
  // played.
  const int stages = Stages();
  for (int i = 0; i < stages; ++i)
    if (KVTEffectUI* e = effectGrade[static_cast<size_t>(i)].Get()) e->EndEffect();
  if (m_nOpenCount <= 1) {
    Music(true);
    sceneObject()->SetActive(false);
    m_bRevealing = false;
    return;
  }
  const int n = static_cast<int>(m_cabinetlist.cCabinet.size());
  const int previous = m_nOpenCount;
  m_nOpenCount = previous - 1;
  // For a list of three, the first close has previous = 3 and gives index 1, the second has
  // previous = 2 and gives index 2; the third ends in the branch above. Index 0 was shown by
  // SetPopupByCombine.
  const int next = n - previous + 1;
  if (next >= 0 && next < n) m_cabinet = m_cabinetlist.cCabinet[static_cast<size_t>(next)];
  StopRoutine("BeginEffectScene");
  StartRoutine(BeginEffectScene(), "BeginEffectScene");
}

KVTCtrl* KVTCtrlPopupEquipGet::Build(SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupEquipGet>();
  auto node = [root](SceneObject* parent, const std::string& name) { return root->world().CreateObject(name, parent); };
  // The hit box and relay sit on the root, so clicks arrive during the effects as well;
  // OnClickExit has to turn those away itself.
  root->AddComponent<engine::ui::HitBox>()->size = {720, 1280, 0};
  auto* relay = root->AddComponent<engine::ui::ClickRelay>();
  relay->target = root;
  relay->functionName = "OnClickExit";
  popup->m_sprCardRotate = node(root, "sprCardRotate");
  SceneObject* content = node(root, "Content");
  popup->m_trmContent = content;
  SceneObject* equip = node(node(content, "EquipRoot"), "Equip");
  popup->m_Equip = equip->AddComponent<KVTCtrlFieldItemEquip>();
  popup->m_Equip->m_sprIcon = node(equip, "sprIcon")->AddComponent<engine::ui::SheetImage>();
  popup->m_Equip->m_lblTitle = node(equip, "lblTitle")->AddComponent<engine::ui::TextLabel>();
  popup->m_lblCount = node(content, "lblCount")->AddComponent<engine::ui::TextLabel>();
  popup->m_trmSkipText = node(root, "SkipText");
  for (int i = 0; i < 6; ++i) {
    auto* e = node(root, "effectGrade" + std::to_string(i + 1))->AddComponent<KVTEffectUI>();
    e->lifeTime = 0.5f;
    popup->effectGrade.push_back(e);
  }
  root->SetActive(false);
  return popup;
}
