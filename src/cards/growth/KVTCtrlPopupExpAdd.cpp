/*
 * Previews and requests the transfer of EXP from fed cards to one target card. AddCard and
 * DeleteCard keep m_AddedExp and m_AddedSP in step with the slots, and SetObtainExp turns those
 * totals into the level, EXP and price shown. OnClickApply checks the SP and asks, OnPopupOK sends
 * the request, and OnSuccessExpAdd empties the dialog and blocks feeding until SetData runs again.
 */
#include "cards/growth/KVTCtrlPopupExpAdd.h"

#include <algorithm>

#include "cards/KVTPanelPlayer.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace {

namespace text = engine::text;

constexpr int kShortageSP = 102;
constexpr int kNormal = 1;
constexpr int kHero = 2;

// Bounds a grade to an index of the per-grade tables: -1 reads entry 0 and 9 reads entry 6.
size_t G(int grade) { return static_cast<size_t>(std::clamp(grade, 0, 6)); }
const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }
std::u16string PopupMessage(std::u16string_view key) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetPopupMessage(key) : std::u16string{};
}
// Null for an index outside the club list, including the -1 that m_targetIdx starts with, so
// callers test the result before reading it.
std::shared_ptr<CPlayer> Record(int idx) {
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  if (!club || idx < 0 || static_cast<size_t>(idx) >= club->m_cMyPlayerList.cPlayer.size()) return nullptr;
  return club->m_cMyPlayerList.cPlayer[static_cast<size_t>(idx)];
}

}  // namespace

KVTCtrlPopupExpAdd::KVTCtrlPopupExpAdd() {
  Handle("OnClickApply", &KVTCtrlPopupExpAdd::OnClickApply);
  Handle("OnPopupOK", &KVTCtrlPopupExpAdd::OnPopupOK);
  Handle("OnCompleteAnim", &KVTCtrlPopupExpAdd::OnCompleteAnim);
  // The message bears the routine's name but goes to the starter, which stops a running copy
  // first.
  Handle("BeginEffectScroll", &KVTCtrlPopupExpAdd::StartEffectScroll);
}

// The level is the one to be reached, so callers pass the current level + 1. Other card types, or
// no data manager, give 0.
int KVTCtrlPopupExpAdd::Need(int cardType, int level) {
  const KVTDataManager* dm = Data();
  if (!dm || (cardType != kNormal && cardType != kHero)) return 0;
  const sDataPlayerLevel row = dm->GetPlayerLevel(level);
  return cardType == kHero ? row.iNeedHeroExp : row.iNeedExp;
}

// Pays for one level after another and keeps the rest. From level 5 with 350 EXP and needs of 100,
// 200 and 300, it goes 350, 250, 50 and stops, giving level 7 with 50 left. A need of 0 costs
// nothing and lets the walk pass.
void KVTCtrlPopupExpAdd::CalcExpectedLevel(const std::function<int(int)>& need, int curLevel, int maxLevel, int addedExp,
                                           int& nextLevel, int& remainExp) {
  int level = curLevel;
  int remain = addedExp;
  while (level < maxLevel) {
    const int n = need(level + 1);
    // EXP equal to the need still buys the level and leaves 0.
    if (remain - n < 0) break;
    remain -= n;
    ++level;
  }
  nextLevel = level;
  remainExp = remain;
}

void KVTCtrlPopupExpAdd::CalcExpectedLevel(int curCardType, int curLevel, int maxLevel, int addedExp, int& nextLevel,
                                           int& remainExp) {
  CalcExpectedLevel([curCardType](int n) { return Need(curCardType, n); }, curLevel, maxLevel, addedExp, nextLevel,
                    remainExp);
}

void KVTCtrlPopupExpAdd::SetData(int targetIdx) {
  // The base stores m_targetIdx, which SetObtainExp reads, so it has to run first. Clearing bWait
  // afterwards lets cards be fed again after a finished transfer.
  KVTCtrlPopupFeed::SetData(targetIdx);
  SetObtainExp();
  bWait = false;
  m_bIsMax = false;
}

void KVTCtrlPopupExpAdd::OnShow() {
  KVTCtrlPopupFeed::OnShow();
  UpdateButton();
  OnCompleteAnim();
}

void KVTCtrlPopupExpAdd::SetObtainExp() {
  const std::shared_ptr<CPlayer> record = Record(m_targetIdx);
  if (!record) return;
  const int type = record->GetInt(eKVTMSGPlayer::CardType);
  const int level = record->GetInt(eKVTMSGPlayer::Level);
  const int maxLevel = record->GetInt(eKVTMSGPlayer::MaxLevel);
  const int exp = record->GetInt(eKVTMSGPlayer::LevelExp);
  int next = level, remain = 0;
  // The EXP already gained inside the current level is added to the fed EXP, because the table's
  // needs count from the start of a level.
  CalcExpectedLevel(type, level, maxLevel, exp + m_AddedExp, next, remain);
  // The walk returns a level above the maximum unchanged, so the shown level is capped here.
  const int shown = std::min(maxLevel, next);
  if (engine::ui::TextLabel* l = m_lblCurLevel.Get()) l->text = text::Format(u"{0}", level);
  const std::u16string shownText = text::Format(u"{0}", shown);
  if (engine::ui::TextLabel* l = m_lblNextLevel.Get()) l->text = shownText;
  const int needNext = Need(type, shown + 1);
  if (engine::ui::TextLabel* l = m_lblCurExp.Get())
    l->text = next < maxLevel ? text::Format(u"Lv.{0} (EXP {1}/{2})", shownText, remain, needNext)
                              : text::Format(u"Lv.{0} (MAX)", shownText);
  m_bIsMax = next >= maxLevel;
  // The first two values add up to remain: with 40 EXP and 30 fed, short of a level, they are 40
  // and 30. The lower bound of 1 keeps the third value above 0 where Need gives 0.
  if (KVTCtrlAbiltySlider* slider = m_ctrlSliderExp.Get()) slider->SetValue(exp, remain - exp, std::max(needNext, 1), false);
  if (engine::ui::TextLabel* l = m_lblPrice.Get()) l->text = text::Format(u"{0:n0}", m_AddedSP);
}

void KVTCtrlPopupExpAdd::AddCard(KVTCtrlCard* card, KVTPanelPlayer* screen) {
  if (bWait || !card) return;
  if (m_bIsMax) {
    const KVTDataManager* dm = Data();
    KVTToast::Show(dm ? dm->GetString(u"serverMsg", u"2") : std::u16string{});
    return;
  }
  // A card already fed has its list card hidden, so a further call with that list card ends here.
  if (!card->sceneObject()->IsActive()) return;
  // The base returns nothing, so the slot count tells whether the card was taken. A full field or
  // a card already held leaves it unchanged, and then the totals must not grow.
  const int before = m_slots.Count();
  KVTCtrlPopupFeed::AddCard(card, screen);
  if (m_slots.Count() == before) return;
  const size_t g = G(card->GetGrade());
  m_AddedExp += KVTGlobal::m_transferExp[g];
  m_AddedSP += KVTGlobal::m_transferSP[g];
  ShowNotice(text::Format(u"+{0}", KVTGlobal::m_transferExp[g]), {0.5f, 1, 0, 1});
  SetObtainExp();
  UpdateButton();
}

void KVTCtrlPopupExpAdd::DeleteCard(KVTCtrlCard* card, KVTPanelPlayer* screen) {
  if (!card || !m_slots.IsSlotCard(card)) return;
  // The grade is read and the totals are lowered before the base call, because that call destroys
  // the slot card. SetObtainExp can run this early since it works from the totals and not from the
  // slots.
  const size_t g = G(card->GetGrade());
  m_AddedExp -= KVTGlobal::m_transferExp[g];
  m_AddedSP -= KVTGlobal::m_transferSP[g];
  ShowNotice(text::Format(u"-{0}", KVTGlobal::m_transferExp[g]), {1, 0.5f, 0, 1});
  SetObtainExp();
  KVTCtrlPopupFeed::DeleteCard(card, screen);
  UpdateButton();
}

void KVTCtrlPopupExpAdd::ClearCard() {
  m_AddedExp = 0;
  m_AddedSP = 0;
  KVTCtrlPopupFeed::ClearCard();
  // The button depends on m_AddedSP, so it is refreshed after the total is zeroed and goes
  // disabled.
  UpdateButton();
}

void KVTCtrlPopupExpAdd::OnClickApply() {
  const KVTClubManager* club = KVTClubManager::inst();
  KVTCtrlManager* controls = KVTCtrlManager::inst();
  // A missing club counts as a shortage, and SP equal to the cost is enough. The handle separates
  // the two popups: OnPopupOK acts on 0 and ignores kShortageSP.
  if (!club || club->GetSP() < m_AddedSP)
    controls->ActivePopup(kShortageSP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughSP"));
  else
    controls->ActivePopup(0, sceneObject(), ePopupType::Confirm, PopupMessage(u"continue"));
}

void KVTCtrlPopupExpAdd::OnPopupOK(int handle) {
  if (handle != 0) return;
  const KVTTargetCard* target = KVTPanelPlayer::GetTargetCard();
  if (!target) return;
  // The list has a fixed length of kMaxSlots with zeros behind the fed IDs. Cards 31 and 47 give a
  // count of 2 and the list 31, 47, 0 and so on.
  std::vector<int32_t> ids(KVTGrowthSlots::kMaxSlots, 0);
  const std::vector<int> fed = m_slots.Ids();
  const int count = static_cast<int>(std::min(fed.size(), ids.size()));
  for (int i = 0; i < count; ++i) ids[static_cast<size_t>(i)] = fed[static_cast<size_t>(i)];
  KVTWebServer::inst()->RequestWebServerExpTransfer(target->GetID(), count, ids);
}

void KVTCtrlPopupExpAdd::OnSuccessExpAdd(const CPlayer&) {
  // The slots are emptied directly and not through ClearCard, so the list cards of the spent cards
  // are not shown again.
  m_slots.Clear();
  m_AddedExp = 0;
  m_AddedSP = 0;
  bWait = true;
}

void KVTCtrlPopupExpAdd::OnCompleteAnim() {
  if (engine::ui::TextLabel* notice = m_lblExpUp.Get()) notice->sceneObject()->SetActive(false);
}

void KVTCtrlPopupExpAdd::StartEffectScroll() {
  // Stops a routine still running under that name, so two copies do not write the same label and
  // gauge in turn.
  StopRoutine("BeginEffectScroll");
  StartRoutine(BeginEffectScroll(), "BeginEffectScroll");
}

engine::Routine KVTCtrlPopupExpAdd::BeginEffectScroll() {
  const std::shared_ptr<CPlayer> record = Record(m_targetIdx);
  if (!record) co_return;
  const int type = record->GetInt(eKVTMSGPlayer::CardType);
  const int level0 = record->GetInt(eKVTMSGPlayer::Level);
  const int maxLevel = record->GetInt(eKVTMSGPlayer::MaxLevel);
  const int exp0 = record->GetInt(eKVTMSGPlayer::LevelExp);
  int remain = exp0 + m_AddedExp;
  int rise = 0;
  for (;;) {
    const int t = level0 + rise;
    if (t >= maxLevel) co_return;
    const int n = Need(type, t + 1);
    // With too little EXP for one level the routine ends before it touches the label or the gauge.
    if (remain - n < 0) co_return;
    remain -= n;
    ++rise;
    const int shown = t;
    const int nextNeed = Need(type, shown + 1);
    const int goal = remain < nextNeed ? remain : nextNeed;
    for (int counter = 0;; ++counter) {
      if (engine::ui::TextLabel* l = m_lblCurExp.Get())
        l->text = shown == maxLevel ? std::u16string(u"MAX") : text::Format(u"{0} (EXP {1}/{2})", shown, counter, nextNeed);
      // The starting level begins from the EXP it already had, later levels from 0.
      if (KVTCtrlAbiltySlider* slider = m_ctrlSliderExp.Get())
        slider->SetValue(shown == level0 ? exp0 : 0, counter, std::max(nextNeed, 1), false);
      // The wait comes before the end test, so the goal itself is shown for a frame: a goal of 3
      // shows 0, 1, 2 and 3 over four frames.
      co_await engine::WaitFrame{};
      if (counter >= goal) break;
    }
  }
}
