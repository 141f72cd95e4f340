/*
 * Fills a player card's widgets from a player record and passes its touches on to the card manager
 * or the squad panel. The index binding finds the record in the club's player list and hands it to
 * the record binding, which stores the fields first and then draws the look from them. A List card
 * in the training camp also runs a per-frame countdown, started by the binding or by the card
 * being shown. The preview draws over a bound card without changing its fields, so a binding has
 * to come first.
 */
#include "club/KVTCtrlCard.h"

#include <algorithm>
#include <string>

#include "club/KVTCardDropTarget.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlField.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/ColorTween.h"
#include "server/KVTWebServer.h"
#include "server/records/CPlayer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlList.h"

using engine::SceneObject;
namespace text = engine::text;

namespace {

// The slot tests below compare ranges, so they rely on the formation values rising from starters
// through bench, training camp and reserve to the special cards.
constexpr int kLastStarter = static_cast<int>(eKVTFormation::LastST);
constexpr int kLastBench = static_cast<int>(eKVTFormation::LastSquad);
constexpr int kTrainingCamp = static_cast<int>(eKVTFormation::TrainingCamp);
constexpr int kReserve = static_cast<int>(eKVTFormation::Reserve);
constexpr int kExpCard = static_cast<int>(eKVTFormation::ExpCard);

// State colours of the List look.
enum StateColor { kStateReserve = 0, kStateStarter = 2, kStateBench = 3, kStateTrainingDone = 4, kStateTraining = 5,
                  kStateSubLineup = 8 };

// Widgets are switched through their scene object, so the whole object goes on or off, children
// included.
template <class W>
void Show(const engine::Ref<W>& w, bool shown) {
  if (W* p = w.Get()) p->sceneObject()->SetActive(shown);
}
void Show(const engine::Ref<SceneObject>& o, bool shown) {
  if (SceneObject* p = o.Get()) p->SetActive(shown);
}
void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}
void SetColor(const engine::Ref<engine::ui::TextLabel>& label, engine::Color c) {
  if (engine::ui::TextLabel* l = label.Get()) l->color = c;
}
void SetColor(const engine::Ref<engine::ui::SheetImage>& sprite, engine::Color c) {
  if (engine::ui::SheetImage* s = sprite.Get()) s->color = c;
}
void SetSprite(const engine::Ref<engine::ui::SheetImage>& sprite, std::string name) {
  if (engine::ui::SheetImage* s = sprite.Get()) s->spriteName = std::move(name);
}

// The first object of that name at or below obj, depth first.
SceneObject* FindBelow(SceneObject* obj, std::string_view name) {
  if (!obj) return nullptr;
  // Tests the children and their descendants; the name of obj itself is not compared. A child's
  // whole subtree is searched before its next sibling.
  for (const auto& child : obj->children()) {
    if (child->name() == name) return child.get();
    if (SceneObject* found = FindBelow(child.get(), name)) return found;
  }
  return nullptr;
}

// The colour helpers below read their palettes through this pointer, so the card manager must
// exist before a card is bound or previewed.
const KVTCardManager* Looks() { return KVTCardManager::inst(); }
engine::Color PositionColor(eKVTPosition pos) {
  return KVTCardManager::ColorAt(Looks()->m_PositionColor, static_cast<int>(pos));
}
// Grades count from 1 and palette entries from 0: grade 1 takes entry 0, grade 5 entry 4.
engine::Color GradeColor(int grade) { return KVTCardManager::ColorAt(Looks()->m_GradeColor, grade - 1); }
engine::Color GradeBGColor(int grade) { return KVTCardManager::ColorAt(Looks()->m_GradeBGColor, grade - 1); }
engine::Color StateColor(int element) { return KVTCardManager::ColorAt(Looks()->m_StateColor, element); }

std::u16string PlayerText(std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(u"player", key) : std::u16string();
}

std::u16string Stars(int grade) {
  std::u16string s;
  for (int i = 0; i < grade; ++i) s += u"\u2605";
  return s;
}

}  // namespace

// Messages reach these handlers by name, so the strings have to match what the buttons and the
// touch input send.
KVTCtrlCard::KVTCtrlCard() {
  Handle("OnPress", &KVTCtrlCard::OnPress);
  Handle("OnDrag", &KVTCtrlCard::OnDrag);
  Handle("OnClickSwap", &KVTCtrlCard::OnClickSwap);
  Handle("OnClickTrainingComplete", &KVTCtrlCard::OnClickTrainingComplete);
}

// Completes StartCountdown, which does nothing on a hidden card: a card bound while hidden gets
// its countdown here.
void KVTCtrlCard::OnShow() {
  KVTCtrl::OnShow();
  // A list card in a running training camp counts down whenever it is shown.
  if (m_eDisCardType == eDisplayCardType::List && m_lblState && m_eFormation == eKVTFormation::TrainingCamp &&
      m_fTrainingRemainTime > 0)
    StartCountdown();
}

// The fields are stored before anything is drawn, because IsHero, ShowMarks and ShowListState read
// the members and not the record.
void KVTCtrlCard::SetPlayerData(eDisplayCardType type, const CPlayer& player) {
  // 1-2: the object's name and the stored fields.
  m_iID = player.GetInt(eKVTMSGPlayer::ID);
  sceneObject()->SetName(std::to_string(m_iID));
  m_eFormation = static_cast<eKVTFormation>(player.GetInt(eKVTMSGPlayer::Formation));
  m_iGrade = player.GetInt(eKVTMSGPlayer::Grade);
  m_eDisCardType = type;
  m_ePosition = static_cast<eKVTPosition>(player.GetInt(eKVTMSGPlayer::Position));
  const int cool = player.GetInt(eKVTMSGPlayer::TrainingCampCool);
  // Stored as a point in engine time, not a duration: a cooldown of 120 with a last update at 50
  // gives 170. A finished cooldown stays exactly 0, which ShowListState takes as training
  // complete.
  m_fTrainingRemainTime = cool > 0 ? static_cast<float>(cool) + KVTCardManager::m_fLastUpdateTime : 0.0f;
  m_iLicense = player.GetInt(eKVTMSGPlayer::License);
  m_szItemName = KVTGlobal::GetRealPlayerCardName(player.GetText(eKVTMSGPlayer::Name), m_iLicense);
  m_eCardType = static_cast<eKVTCardType>(player.GetInt(eKVTMSGPlayer::CardType));
  m_iLevel = player.GetInt(eKVTMSGPlayer::Level);
  m_iMaxLevel = player.GetInt(eKVTMSGPlayer::MaxLevel);
  m_iReinforce = player.GetInt(eKVTMSGPlayer::Enhance);
  m_iLock = player.GetInt(eKVTMSGPlayer::Locking);
  const int slot = static_cast<int>(m_eFormation);

  // 3-5: name, lock, picture and nation.
  SetText(m_lblName, m_szItemName);
  Show(m_sprLock, m_iLock == 1);
  if (engine::ui::SheetImage* picture = m_sprPicture.Get()) {
    // Licenses with the same remainder share one picture. If the sprite name does not resolve, the
    // next line falls back to "10000".
    picture->spriteName = std::to_string(m_iLicense % KVTGlobal::iGradeRemainder);
    if (!picture->isValid()) picture->spriteName = "10000";
  }
  // Slots 1001 and 1002 hold experience and joker cards, which show no nation, level or uniform;
  // the same test returns for those parts below.
  if (slot < kExpCard) {
    Show(m_sprNation, true);
    const int nation = KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetPlayer(m_iLicense).iNation : 0;
    SetSprite(m_sprNation, std::to_string(nation));
  } else {
    Show(m_sprNation, false);
  }

  // 6: grade marks.
  if (type == eDisplayCardType::Detail) {
    ShowGradeStars(m_iGrade);
    SetColor(m_sprSkin1, GradeColor(m_iGrade));
    SetColor(m_sprSkin2, GradeColor(m_iGrade));
    SetColor(m_sprBack, GradeBGColor(m_iGrade));
  } else {
    // The List and Slot looks write the grade as text, one star character per grade, where the
    // Detail look switches star objects.
    SetText(m_lblGrade, Stars(m_iGrade));
    SetColor(m_sprState, slot < kExpCard ? PositionColor(m_ePosition) : StateColor(kStateReserve));
  }

  // 7: the reinforce label; a hero shows its reinforcement on the front mark outside the Slot look.
  Show(m_lblReinforce, m_iReinforce != 0);
  SetText(m_lblReinforce, m_iReinforce != 0 ? text::ToString(int64_t{m_iReinforce}) : std::u16string());

  if (type != eDisplayCardType::Slot) {
    if (IsHero()) Show(m_lblReinforce, false);
    // 8: position, level, marks and (List) the state.
    SetText(m_lblPosition, {});
    const int pos = static_cast<int>(m_ePosition);
    // A position outside 0-3 leaves the label empty. The text was cleared just before, so a
    // rebound card does not keep the position of its former player.
    if (slot <= kReserve && pos >= 0 && pos < static_cast<int>(m_strPosition.size())) {
      SetText(m_lblPosition, m_strPosition[static_cast<size_t>(pos)]);
      SetColor(m_lblPosition, PositionColor(m_ePosition));
    }
    Show(m_lblLevel, slot < kExpCard);
    if (slot < kExpCard) SetText(m_lblLevel, text::Format(u"[030303]Lv.[-]{0}", m_iLevel));
    ShowMarks(m_iGrade, m_iReinforce);
    if (type == eDisplayCardType::List && m_lblState) ShowListState();
  } else {
    // 9: role icon, plain level and the hero frame.
    switch (m_myRollPos) {
      // SetRollPosition stores the role without redrawing, so it has to be called before the Slot
      // binding for the icon to follow. Thrower, free kick and corner roles have no icon here, and
      // the sprite is hidden for them.
      case eKVTRollPos::Captain: SetSprite(m_sprCaptine, "iconSet_roll_Captine"); break;
      case eKVTRollPos::Striker: SetSprite(m_sprCaptine, "iconSet_roll_Striker"); break;
      case eKVTRollPos::PlayMaker: SetSprite(m_sprCaptine, "iconSet_roll_Playmaker"); break;
      default: break;
    }
    Show(m_sprCaptine, m_myRollPos == eKVTRollPos::Captain || m_myRollPos == eKVTRollPos::Striker ||
                           m_myRollPos == eKVTRollPos::PlayMaker);
    Show(m_lblLevel, slot < kExpCard);
    if (slot < kExpCard) SetText(m_lblLevel, text::ToString(int64_t{m_iLevel}));
    if (SceneObject* hero = sceneObject()->FindChild("Hero")) {
      hero->SetActive(IsHero());
      if (IsHero())
        if (SceneObject* bg = hero->FindChild("sprBG"))
          if (auto* tween = bg->GetComponent<engine::ui::ColorTween>()) {
            // The start colour is set before the rewind, so the animation begins from this card's
            // grade colour and not from that of the card bound before.
            tween->from = GradeColor(m_iGrade);
            tween->Rewind();
            tween->Play(true);
          }
    }
  }

  // 10-11: uniform, detail button.
  Show(m_sprUniform, slot < kExpCard);
  Show(m_sprUniformCover, slot < kExpCard);
  if (slot < kExpCard) {
    SetColor(m_sprUniform, PositionColor(m_ePosition));
    SetColor(m_sprUniformCover, PositionColor(m_ePosition));
  }
  // Every binding hides the detail button; Focus(true) brings it back, so a focused card that is
  // rebound needs focusing again.
  Show(m_btnDetail, false);
}

// Star objects are named by number from 0, so grade 3 lights "0", "1" and "2". A name that is not
// a number counts as 0 and lights from grade 1. The two light decorations join at grades 4 and 5.
void KVTCtrlCard::ShowGradeStars(int grade) {
  if (SceneObject* stars = m_trmGrade.Get())
    for (const auto& star : stars->children()) star->SetActive(text::ParseIntOr(text::FromAscii(star->name()), 0) < grade);
  Show(m_trmLightDeco[0], grade > 3);
  Show(m_trmLightDeco[1], grade > 4);
  Show(m_sprBack2, false);
}

// Whether the front mark shows depends on the bound card type, while grade and reinforcement come
// as arguments, so the preview can pass its own values.
void KVTCtrlCard::ShowMarks(int grade, int reinforce) {
  SetSprite(m_sprMark, "iconSet_mark" + std::to_string(grade));
  Show(m_sprMarkFront, IsHero());
  if (!IsHero()) return;
  SetSprite(m_sprMarkFront, "iconSet_mark10");
  // A hero reinforced to 3 reads "HERO" with "'3" on the second line; without reinforcement the
  // second line is empty.
  if (engine::ui::SheetImage* front = m_sprMarkFront.Get())
    if (SceneObject* typeLabel = FindBelow(front->sceneObject(), "lblCardType"))
      if (auto* label = typeLabel->GetComponent<engine::ui::TextLabel>())
        label->text = text::Format(u"HERO\n{0}", reinforce != 0 ? text::Format(u"'{0}", reinforce) : std::u16string());
}

// Chooses the state text and colour from the slot range. The complete button and any running
// countdown are reset first, since the former binding may have left them on and the branches only
// switch them on again.
void KVTCtrlCard::ShowListState() {
  Show(m_lblState, true);
  Show(m_btnTrainingComplete, false);
  StopRoutine("CalcTraining");
  const int slot = static_cast<int>(m_eFormation);
  std::u16string_view key = u"state3";
  // These defaults stay for slots no branch takes, such as the experience card's 1001.
  int color = kStateReserve;
  if (slot >= 0 && slot <= kLastStarter) {
    key = u"state0";
    color = kStateStarter;
  } else if (slot > kLastStarter && slot <= kLastBench) {
    key = u"state1";
    color = kStateBench;
  } else if (slot == kReserve) {
    // A reserve card used in a squad preset borrows the bench text but has a colour of its own.
    // m_bSubLineup is read here, so it must be set before the List binding.
    key = m_bSubLineup ? u"state1" : u"state2";
    color = m_bSubLineup ? kStateSubLineup : kStateReserve;
  } else if (slot == kTrainingCamp && m_fTrainingRemainTime != 0) {
    key = u"training";
    color = kStateTraining;
    StartCountdown();
  } else if (slot == kTrainingCamp) {
    key = u"trainingcomplete";
    color = kStateTrainingDone;
    Show(m_btnTrainingComplete, true);
  }
  SetText(m_lblState, PlayerText(key));
  SetColor(m_lblState, StateColor(color));
}

void KVTCtrlCard::StartCountdown() {
  if (!IsShown()) return;  // starts when the card is shown
  // Stops an earlier countdown under the same name, so that rebinding or showing the card again
  // does not leave two running.
  StopRoutine("CalcTraining");
  StartRoutine(CalcTraining(), "CalcTraining");
}

// Waits frame by frame until the stored end time. It reads the members on each pass, so a card
// rebound to another slot ends the loop and a new end time is picked up.
engine::Routine KVTCtrlCard::CalcTraining() {
  while (m_eFormation == eKVTFormation::TrainingCamp && m_fTrainingRemainTime > 0) {
    const float now = static_cast<float>(world().time().time);
    // An end time of 170 at engine time 168.5 leaves 1.5 seconds; once past the end the result is
    // held at 0.
    const float remaining = std::max(0.0f, m_fTrainingRemainTime - now);
    if (remaining > 0) {
      co_await engine::WaitFrame{};
      continue;
    }
    // Zero marks the training as over, so OnShow does not start the countdown again and the button
    // stays available.
    m_fTrainingRemainTime = 0;
    SetText(m_lblState, PlayerText(u"trainingcomplete"));
    Show(m_btnTrainingComplete, true);
    co_return;
  }
}

void KVTCtrlCard::SetPlayerData(eDisplayCardType type, int index, SceneObject* panelRoot, KVTCtrl* checkRoot) {
  m_iIdx = index;
  // The option's m_iID takes the list index, not the player's record id. The radio group is the
  // checkbox on the grid root of the list or field; with any other kind of root the option keeps
  // the group it had.
  if (auto* option = sceneObject()->GetComponent<KVTCheckboxOption>(); option && checkRoot) {
    option->m_iID = index;
    SceneObject* groupRoot = nullptr;
    if (auto* list = dynamic_cast<KVTCtrlList*>(checkRoot))
      groupRoot = list->GetGridRoot();
    else if (auto* field = dynamic_cast<KVTCtrlField*>(checkRoot))
      groupRoot = field->GetGridRoot();
    if (groupRoot) option->m_listRoot = groupRoot->GetComponent<KVTCheckbox>();
  }
  if (auto* msg = sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) msg->target = panelRoot;
  // An index outside the club's list leaves the fields and look as they were, although m_iIdx has
  // already changed.
  CopyPlayerData(type, index);
  SetButtonTarget(panelRoot);
  transform().localScale = engine::Vector3::One();
  transform().localPosition = {};
}

void KVTCtrlCard::CopyPlayerData(eDisplayCardType type, int index) {
  if (!KVTClubManager::HasInstance()) return;
  const auto& cards = KVTClubManager::inst()->m_cMyPlayerList.cPlayer;
  if (index < 0 || static_cast<size_t>(index) >= cards.size() || !cards[static_cast<size_t>(index)]) return;
  SetPlayerData(type, *cards[static_cast<size_t>(index)]);
}

// Uses the bound formation, level and card type together with the preview's grade and
// reinforcement. Binding the card again restores its real look.
void KVTCtrlCard::SetVirtualPlayer(int grade, int reinforce, bool isAddup) {
  ShowGradeStars(grade);
  SetColor(m_sprSkin1, GradeColor(grade));
  SetColor(m_sprSkin2, GradeColor(grade));
  SetColor(m_sprBack, GradeColor(grade));
  const bool hasLevel = static_cast<int>(m_eFormation) < kExpCard;
  Show(m_lblLevel, hasLevel);
  // With isAddup the level is capped at ten per grade: level 35 previewed at grade 3 shows 30,
  // while level 25 stays 25.
  if (hasLevel) SetText(m_lblLevel, text::Format(u"[030303]Lv.[-]{0}", isAddup ? std::min(m_iLevel, grade * 10) : m_iLevel));
  ShowMarks(grade, reinforce);
  Show(m_lblReinforce, reinforce != 0);
  if (reinforce != 0) SetText(m_lblReinforce, text::ToString(int64_t{reinforce}));
}

void KVTCtrlCard::SetChanged(bool changed) { Show(m_sprChanged, changed); }

void KVTCtrlCard::Focus(bool focus) {
  SceneObject* detail = m_btnDetail.Get();
  if (!detail) return;
  // Losing focus also hides the check mark below; gaining it leaves the mark alone. A template
  // without a detail button returns before either step.
  detail->SetActive(focus);
  if (!focus)
    if (SceneObject* mark = FindBelow(sceneObject(), "sprCheckMark")) mark->SetActive(false);
}

void KVTCtrlCard::SetParent(SceneObject* parent) {
  sceneObject()->SetParent(parent);
  transform().localScale = engine::Vector3::One();
  transform().localPosition = {};
}

void KVTCtrlCard::SwapParent(KVTCtrlCard* other) {
  if (!other || other == this) return;
  // Both parents are read before the first move, because SetParent would overwrite the one the
  // other card needs.
  SceneObject* mine = sceneObject()->parent();
  SceneObject* theirs = other->sceneObject()->parent();
  SetParent(theirs);
  other->SetParent(mine);
  // Swaps the edited slots only; m_eFormation keeps the bound slot, so GetFormation and
  // GetFixedFormation can differ afterwards.
  KVTCardManager::SwapFMT(m_iIdx, other->m_iIdx);
}

void KVTCtrlCard::SetButtonTarget(SceneObject* target) {
  if (auto* msg = sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) msg->target = target;
  if (SceneObject* detail = m_btnDetail.Get()) {
    if (auto* relay = detail->GetComponent<engine::ui::ClickRelay>()) relay->target = target;
    if (auto* msg = detail->GetComponent<Kavetor::KVTButtonMessage>()) msg->target = target;
  }
}

// The formation list shares its index with the club's player list, so m_iIdx selects the entry. An
// unbound index of -1 falls back to the bound slot.
eKVTFormation KVTCtrlCard::GetFormation() const {
  const auto& fmt = KVTCardManager::m_listFMT;
  if (m_iIdx < 0 || static_cast<size_t>(m_iIdx) >= fmt.size()) return m_eFormation;
  return static_cast<eKVTFormation>(fmt[static_cast<size_t>(m_iIdx)]);
}

void KVTCtrlCard::OnClickSwap() {
  KVTCardDropTarget* squad = KVTCardManager::FindDropTarget(eKVTPanel::Squad);
  if (!squad) return;
  // The card is reported to the squad's radio group before the swap starts. Without a registered
  // squad panel the tap does nothing.
  if (KVTCheckbox* cards = squad->GetCardGroup())
    if (auto* option = sceneObject()->GetComponent<KVTCheckboxOption>()) cards->OnChecked(option->m_iID, option);
  squad->OnClickSwap();
}

void KVTCtrlCard::OnClickTrainingComplete() {
  if (KVTWebServer* server = KVTWebServer::inst())
    server->RequestWebServerTrainingCampComplete(m_iID);
  // The card does not redraw itself here; its state changes with the next binding.
  KVTCardManager::bChangedJustProperty = true;
}

void KVTCtrlCard::OnPress(bool pressed) {
  if (m_eDisCardType != eDisplayCardType::Slot) return;
  KVTCardManager* manager = KVTCardManager::inst();
  if (pressed) {
    manager->PickCard(this);
    return;
  }
  // The drop may rebuild the field and take this card off it, so nothing of the card is used after
  // this call.
  manager->DropCard();
  if (Kavetor::KVTAudioManager::HasInstance())
    Kavetor::KVTAudioManager::inst()->PlayAudioClip(Kavetor::eKVTAudioClip::Button2, 1.0f, 1.0f);
}

void KVTCtrlCard::OnDrag(engine::Vector2 delta) {
  if (m_eDisCardType != eDisplayCardType::Slot) return;
  KVTCardManager::inst()->DragCard(delta);
}
