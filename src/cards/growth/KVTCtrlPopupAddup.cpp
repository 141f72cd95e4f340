/*
 * Turns the cards in the feed slots into grade EXP and an SP cost, previews the resulting grade on
 * the target and sends the request once the player confirms. Tick recomputes the totals with
 * CalcAddedExp before SetObtainExp draws them, so slot changes need no notification. OnClickApply
 * opens a popup whose handle comes back to OnPopupOK, which sends only for handle 0. A success
 * reply empties the slots and sets bWait, which makes AddCard ignore cards; SetData clears it
 * again.
 */
#include "cards/growth/KVTCtrlPopupAddup.h"

#include <algorithm>
#include <cmath>

#include "cards/KVTBoastLine.h"
#include "cards/KVTPanelPlayer.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/text/Text.h"
#include "platform/KVTGPGSManager.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace {

namespace text = engine::text;

constexpr int kPlayerAddupBuff = 4;
constexpr int kWarnGrade = 4;   // fed cards of grade A and above ask first
constexpr int kBoastGrade = 5;  // a new grade of S and above is announced
constexpr int kAddupMission = 5012;
constexpr int kShortageSP = 102;

// Bounds a grade to 0..6 before it indexes the grade tables: -1 reads entry 0 and 9 reads entry 6.
size_t G(int grade) { return static_cast<size_t>(std::clamp(grade, 0, KVTCtrlPopupAddup::kGradeMax)); }

const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }
std::u16string PopupMessage(std::u16string_view key) {
  const KVTDataManager* dm = Data();
  return dm ? dm->GetPopupMessage(key) : std::u16string{};
}
bool BuffRuns() {
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  return club && club->IsEnableBuff(static_cast<eKVTBuffEventID>(kPlayerAddupBuff));
}
std::shared_ptr<CPlayer> Record(int idx) {
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  if (!club || idx < 0 || static_cast<size_t>(idx) >= club->m_cMyPlayerList.cPlayer.size()) return nullptr;
  return club->m_cMyPlayerList.cPlayer[static_cast<size_t>(idx)];
}

}  // namespace

KVTCtrlPopupAddup::KVTCtrlPopupAddup() {
  Handle("OnClickApply", &KVTCtrlPopupAddup::OnClickApply);
  Handle("OnPopupOK", &KVTCtrlPopupAddup::OnPopupOK);
  Handle("OnCompleteAnim", &KVTCtrlPopupAddup::OnCompleteAnim);
}

// Level 1 gives the table value of the grade, and each further level adds 1, so level 5 gives 4
// more.
int KVTCtrlPopupAddup::FedExp(int grade, int level) { return KVTGlobal::m_addupExp[G(grade)] + level - 1; }

KVTCtrlPopupAddup::sTotals KVTCtrlPopupAddup::Totals(const std::vector<std::pair<int, int>>& fed, bool buff) {
  sTotals t;
  for (const auto& [grade, level] : fed) {
    t.sp += KVTGlobal::m_addSP[G(grade)] * level;
    t.exp += FedExp(grade, level);
  }
  // The bonus is a tenth of the summed EXP, rounded up once for the whole batch: 101 gives 11
  // more, 112 in all. SP is left as it is.
  if (buff) t.exp += static_cast<int>(std::ceil(static_cast<float>(t.exp) * 0.1f));
  return t;
}

KVTCtrlPopupAddup::sPreview KVTCtrlPopupAddup::Preview(int grade, int gradeExp, int added) {
  const int g = static_cast<int>(G(grade));
  const int need = KVTGlobal::m_gradeExp[static_cast<size_t>(g)];
  const float total = static_cast<float>(gradeExp) + static_cast<float>(added);
  // With a need of 0 the divisor below would be 0.0001, and even a small total would jump to the
  // top grade.
  if (need == 0) return {g, static_cast<int>(total)};
  // With grade 2, a need of 100, 30 EXP held and 90 added, 120 / 100.0001 is just under 1.2, so
  // next is 3 and the remainder of about 19.9999 is cut to 19.
  const float d = static_cast<float>(need) + 0.0001f;
  const float rem = std::fmod(total, d);
  const int next = static_cast<int>(static_cast<float>(g) + total / d);
  return {std::clamp(next, g, kGradeMax), static_cast<int>(rem)};
}

void KVTCtrlPopupAddup::SetData(int targetIdx) {
  bWait = false;
  KVTCtrlPopupFeed::SetData(targetIdx);
}

void KVTCtrlPopupAddup::OnShow() {
  KVTCtrlPopupFeed::OnShow();
  OnCompleteAnim();
}

void KVTCtrlPopupAddup::Tick() {
  KVTCtrlPopupFeed::Tick();
  CalcAddedExp();
  SetObtainExp();
  UpdateButton();
}

void KVTCtrlPopupAddup::CalcAddedExp() {
  std::vector<std::pair<int, int>> fed;
  for (const KVTCtrlCard* card : m_slots.Cards()) fed.emplace_back(card->GetGrade(), card->GetLevel());
  const sTotals t = Totals(fed, BuffRuns());
  m_AddedExp = t.exp;
  m_AddedSP = t.sp;
}

void KVTCtrlPopupAddup::SetObtainExp() {
  const std::shared_ptr<CPlayer> record = Record(m_targetIdx);
  if (!record) return;
  // Grade and EXP come from the club record, not from the detail card, since that card may be
  // showing the virtual player set below.
  const int g = static_cast<int>(G(record->GetInt(eKVTMSGPlayer::Grade)));
  const int c = record->GetInt(eKVTMSGPlayer::GradeExp);
  const sPreview p = Preview(g, c, m_AddedExp);
  const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  auto gradeText = [cards](engine::ui::TextLabel* label, int grade) {
    if (!label) return;
    label->text = KVTGlobal::m_szGradeName[G(grade)];
    if (cards) label->color = KVTCardManager::ColorAt(cards->m_GradeColor, grade - 1);
  };
  gradeText(m_lblGradeCur.Get(), g);
  gradeText(m_lblGradeNext.Get(), p.next);
  if (KVTCtrlCard* card = m_fpCardDetail.Get()) {
    if (p.next == g)
      card->CopyPlayerData(eDisplayCardType::Detail, m_targetIdx);
    else
      card->SetVirtualPlayer(p.next, 0, true);
  }
  const int needNext = KVTGlobal::m_gradeExp[G(p.next)];
  if (engine::ui::TextLabel* label = m_lblGradeExp.Get())
    label->text = needNext != 0 ? text::Format(u"EXP {0}/{1}", p.rem, needNext) : std::u16string(u"MAX");
  // When the preview moves to another grade, the slider starts from 0 instead of the EXP held. The
  // maximum is kept at 1 or more for a grade whose need is 0.
  if (KVTCtrlAbiltySlider* slider = m_ctrlSliderExp.Get()) slider->SetValue(p.next == g ? c : 0, m_AddedExp, std::max(needNext, 1), false);
  if (engine::ui::TextLabel* price = m_lblPrice.Get()) price->text = text::Format(u"{0:n0}", m_AddedSP);
}

void KVTCtrlPopupAddup::AddCard(KVTCtrlCard* card, KVTPanelPlayer* screen) {
  if (bWait || !card || !card->sceneObject()->IsActive()) return;
  if (m_slots.Count() >= KVTGrowthSlots::kMaxSlots) return;
  const KVTCtrlCard* target = m_fpCardDetail.Get();
  if (!target || KVTGlobal::m_gradeExp[G(target->GetGrade())] == 0) return;
  // The base call returns nothing and may decline the card, so an unchanged count is the sign to
  // show no notice or warning.
  const int before = m_slots.Count();
  KVTCtrlPopupFeed::AddCard(card, screen);
  if (m_slots.Count() == before) return;
  // FedExp leaves out the buff, so the notice can show less than the total grows by.
  ShowNotice(text::Format(u"+{0}", FedExp(card->GetGrade(), card->GetLevel())), {0.5f, 1, 0, 1});
  if (card->GetGrade() >= kWarnGrade)
    KVTCtrlManager::inst()->ActivePopup(kWarningHandle, sceneObject(), ePopupType::Warning, PopupMessage(u"cautionAddup"));
}

void KVTCtrlPopupAddup::DeleteCard(KVTCtrlCard* card, KVTPanelPlayer* screen) {
  if (!card) return;
  ShowNotice(text::Format(u"-{0}", FedExp(card->GetGrade(), card->GetLevel())), {1, 0.5f, 0, 1});
  KVTCtrlPopupFeed::DeleteCard(card, screen);
}

void KVTCtrlPopupAddup::OnClickApply() {
  // The totals are refreshed at the click so that the SP test uses the slots and the buff as they
  // are now.
  CalcAddedExp();
  const KVTClubManager* club = KVTClubManager::inst();
  KVTCtrlManager* controls = KVTCtrlManager::inst();
  if (club && club->GetSP() >= m_AddedSP) {
    std::u16string message = PopupMessage(u"continue");
    const std::vector<KVTCtrlCard*> fed = m_slots.Cards();
    if (std::any_of(fed.begin(), fed.end(), [](const KVTCtrlCard* c) { return c->GetGrade() >= kWarnGrade; }))
      message = text::Format(u"{0} {1}", PopupMessage(u"cautionAddup"), message);
    controls->ActivePopup(0, sceneObject(), ePopupType::Confirm, message);
  } else {
    // This handle is not 0, so confirming the shortage cannot start the request in OnPopupOK.
    controls->ActivePopup(kShortageSP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughSP"));
  }
}

void KVTCtrlPopupAddup::OnPopupOK(int handle) {
  if (handle != 0) return;
  const KVTTargetCard* target = KVTPanelPlayer::GetTargetCard();
  if (!target) return;
  // The id list keeps its full length of kMaxSlots, with zeros after the fed cards; count says how
  // many entries are real. Three cards fill entries 0 to 2.
  std::vector<int32_t> ids(KVTGrowthSlots::kMaxSlots, 0);
  const std::vector<int> fed = m_slots.Ids();
  const int count = static_cast<int>(std::min(fed.size(), ids.size()));
  for (int i = 0; i < count; ++i) ids[static_cast<size_t>(i)] = fed[static_cast<size_t>(i)];
  KVTWebServer::inst()->RequestWebServerAddup(target->GetID(), count, ids);
}

void KVTCtrlPopupAddup::OnSuccessAddup(const CPlayer& player) {
  const KVTDataManager* dm = Data();
  KVTToast::Show(dm ? dm->GetClientMessage(u"complete") : std::u16string{});
  m_slots.Clear();
  bWait = true;
  KVTWebServer::inst()->RequestWebServerMissionTutorialClear(kAddupMission);
  if (KVTGPGSManager::HasInstance()) KVTGPGSManager::inst()->AchievementComplete(eKVTGPGSAchievement::Achievement20);
  // The announced grade is the one in the reply, not the previewed one.
  const int grade = player.GetInt(eKVTMSGPlayer::Grade);
  if (grade >= kBoastGrade) {
    const KVTClubManager* club = KVTClubManager::inst();
    kvt::cards::SendBoastLine(2, {club ? club->GetClubName() : std::u16string{}, KVTGlobal::m_szGradeName[G(grade)],
                                  text::FromUtf8(std::to_string(player.GetInt(eKVTMSGPlayer::License)))});
  }
}

void KVTCtrlPopupAddup::OnCompleteAnim() {
  if (engine::ui::TextLabel* notice = m_lblExpUp.Get()) notice->sceneObject()->SetActive(false);
}
