/*
 * Runs two dialogs that join a target card and a source card, one to reinforce the target and one
 * to combine the pair. In both, SetTargetCard sets the price, SetSourceCard previews the result
 * and enables the apply button, OnClickApply asks through Confirm, and OnPopupOK sends the
 * request. The success handlers then update the cards, show the reveal popup and close the dialog
 * or, for reinforcing, may start another round. The cards and the common steps live in the base
 * KVTCtrlPopupCardPair.
 */
#include <algorithm>

#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "cards/growth/KVTCtrlPopupCombine.h"
#include "cards/growth/KVTCtrlPopupEnhance.h"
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

// Also covers a step past the top grade: 7 becomes 6, so looking up the next grade stays inside
// the tables.
size_t G(int grade) { return static_cast<size_t>(std::clamp(grade, 0, 6)); }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(category, key) : std::u16string{};
}
// Switches the label's object on as well, so a label hidden earlier comes back with its new text.
void SetLabel(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) {
    l->text = std::move(value);
    l->sceneObject()->SetActive(true);
  }
}
void Achieve(eKVTGPGSAchievement a) {
  if (KVTGPGSManager::HasInstance()) KVTGPGSManager::inst()->AchievementComplete(a);
}
void SendExit(engine::SceneObject* dialog) {
  if (engine::SceneObject* parent = dialog->parent()) parent->Send("OnClickExit", {}, false);
}
// A card object can exist without a player; a negative ID marks that state, and no request is made
// for it.
bool Bound(const KVTCtrlCard* c) { return c && c->GetID() >= 0; }
KVTCtrlPopupCardGet* Reveal() {
  return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reinforce

KVTCtrlPopupEnhance::KVTCtrlPopupEnhance() {
  Handle("OnClickApply", &KVTCtrlPopupEnhance::OnClickApply);
  Handle("OnPopupOK", &KVTCtrlPopupEnhance::OnPopupOK);
}

void KVTCtrlPopupEnhance::Reset() {
  KVTCtrlPopupCardPair::Reset();
  SetLabel(m_lblResult, String(u"reinforce", u"select"));
}

void KVTCtrlPopupEnhance::SetTargetCard(int targetIdx) {
  KVTCtrlPopupCardPair::SetTargetCard(targetIdx);
  if (const KVTCtrlCard* target = m_detailPlayerScr1.Get())
    if (engine::ui::TextLabel* price = m_lblPrice.Get())
      price->text = text::Format(u"{0:n0}", KVTGlobal::m_enhanceSP[G(target->GetGrade())]);
}

void KVTCtrlPopupEnhance::SetSourceCard(KVTCtrlCard* card) {
  KVTCtrlCard* src = Card(m_detailPlayerScr2, "Source");
  KVTCtrlCard* dest = Card(m_detailPlayerDest, "Dest");
  const KVTClubManager* club = KVTClubManager::inst();
  if (!card || !src || !club) return;
  // A TargetID of 0 means no target and is turned into -1, so it leaves by the same test as a
  // target no longer in the list.
  const int targetIdx = TargetID() ? club->GetPlayerIndexbyPlayerID(TargetID()) : -1;
  if (targetIdx < 0) return;  // the target left the club list: no preview, no request
  src->CopyPlayerData(eDisplayCardType::Detail, card->GetIndex());
  src->sceneObject()->SetActive(true);
  const std::shared_ptr<CPlayer> record = club->GetPlayerbyIndex(targetIdx);
  const int reinforce = record->GetInt(eKVTMSGPlayer::Enhance);
  const int grade = record->GetInt(eKVTMSGPlayer::Grade);
  if (dest) {
    dest->CopyPlayerData(eDisplayCardType::Detail, targetIdx);
    // The preview is the target's own data with the reinforcement raised by one: a target at 2 is
    // shown at 3.
    dest->SetVirtualPlayer(grade, reinforce + 1, false);
    dest->sceneObject()->SetActive(true);
  }
  if (engine::ui::ImageSwapButton* apply = m_btnApply.Get()) apply->SetIsEnabled(true);
  const bool hero = record->GetInt(eKVTMSGPlayer::CardType) == static_cast<int>(eKVTCardType::Hero);
  // The number in the text is the grade minus the reinforcement before this step, so grade 5 at 2
  // gives 3. Hero cards get a text without a number.
  SetLabel(m_lblResult, hero ? String(u"reinforce", u"hero") : text::Format(String(u"reinforce", u"normal"), grade - reinforce));
  // A source that is itself reinforced brings a warning here, and OnClickApply passes the same
  // condition to Confirm.
  if (src->GetReinforce() > 0) Warn();
}

void KVTCtrlPopupEnhance::Disable() {
  if (KVTCtrlCard* dest = m_detailPlayerDest.Get()) {
    dest->sceneObject()->SetActive(false);
    // The preview card was filled from the target, so its ID is the target's.
    ShowListRow(dest->GetID());
  }
  KVTCtrlPopupCardPair::Disable();
}

void KVTCtrlPopupEnhance::OnClickApply() {
  const KVTCtrlCard* src = m_detailPlayerScr2.Get();
  if (!Bound(src)) return;
  Confirm(KVTGlobal::m_enhanceSP[G(src->GetGrade())], src->GetReinforce() > 0);
}

void KVTCtrlPopupEnhance::OnPopupOK(int handle) {
  const KVTCtrlCard* src = m_detailPlayerScr2.Get();
  // The cards are tested again because the answer arrives later than the question, and the pair
  // may have changed in between.
  if (handle != 0 || !Bound(src) || !TargetID()) return;
  KVTWebServer::inst()->RequestWebServerEnhance(TargetID(), src->GetID());
}

void KVTCtrlPopupEnhance::OnSuccessEnhance(const CPlayer& player) {
  KVTToast::Show(KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetClientMessage(u"complete") : std::u16string{});
  Achieve(eKVTGPGSAchievement::Achievement88);
  // The toast, the achievement and the reveal come before the screen test, so they happen even
  // when there is no screen to update.
  if (KVTCtrlPopupCardGet* reveal = Reveal()) reveal->SetPopupByReinforced(player);
  KVTPanelPlayer* screen = Screen();
  if (!screen) return;
  const int shown = screen->m_ctrlView ? screen->m_ctrlView->GetVisibleChildCount() : 0;
  if (KVTCtrlCard* target = Card(m_detailPlayerScr1, "Target")) target->SetPlayerData(eDisplayCardType::Detail, player);
  // Another round needs visible cards in the list and a reinforcement that differs from the grade.
  // Grade 4 at 3 resets for the next source, while grade 4 at 4 closes the dialog.
  if (shown > 0 && player.GetInt(eKVTMSGPlayer::Grade) != player.GetInt(eKVTMSGPlayer::Enhance)) {
    Reset();
  } else {
    Disable();
    SendExit(sceneObject());
  }
}

// ---------------------------------------------------------------------------------------------
// Combine

KVTCtrlPopupCombine::KVTCtrlPopupCombine() {
  Handle("OnClickApply", &KVTCtrlPopupCombine::OnClickApply);
  Handle("OnPopupOK", &KVTCtrlPopupCombine::OnPopupOK);
}

// Both flags are written on every call, whatever the result. For grade 3, two cards at level 30
// and reinforcement 3 give Hero. If either flag fails, the grade's entry in m_gradeExp decides,
// and 0 there keeps the grade.
KVTCtrlPopupCombine::eResult KVTCtrlPopupCombine::ResultOf(int grade, int reinforceT, int reinforceS, int levelT,
                                                            int levelS, bool& maxLevel, bool& maxReinforce) {
  // The two levels must be equal as well as high enough: at grade 3, 30 with 30 passes, but 31
  // with 30 does not.
  maxLevel = levelT >= 10 * grade && levelT == levelS;
  maxReinforce = reinforceT == grade && reinforceS == grade;
  if (maxLevel && maxReinforce) return eResult::Hero;
  return KVTGlobal::m_gradeExp[G(grade)] != 0 ? eResult::NextGrade : eResult::SameGrade;
}

void KVTCtrlPopupCombine::Reset() {
  KVTCtrlPopupCardPair::Reset();
  // Hidden while a pair is being chosen; Disable switches it on again.
  if (engine::SceneObject* dest = m_destControls.Get()) dest->SetActive(false);
  SetLabel(m_lblResult, String(u"combine", u"select"));
}

void KVTCtrlPopupCombine::SetTargetCard(int targetIdx) {
  KVTCtrlPopupCardPair::SetTargetCard(targetIdx);
  if (const KVTCtrlCard* target = m_detailPlayerScr1.Get())
    if (engine::ui::TextLabel* price = m_lblPrice.Get())
      price->text = text::Format(u"{0:n0}", KVTGlobal::m_combineSP[G(target->GetGrade())]);
}

void KVTCtrlPopupCombine::SetSourceCard(KVTCtrlCard* card) {
  KVTCtrlCard* src = Card(m_detailPlayerScr2, "Source");
  if (!card || !src || !TargetID()) return;  // the target left the club list: no preview, no request
  src->CopyPlayerData(eDisplayCardType::Detail, card->GetIndex());
  // The source must be active before SetReslutPreview runs, since the preview treats an inactive
  // source as no source.
  src->sceneObject()->SetActive(true);
  if (engine::ui::TextLabel* price = m_lblPrice.Get())
    if (engine::SceneObject* parent = price->sceneObject()->parent()) parent->SetActive(true);
  if (engine::ui::ImageSwapButton* apply = m_btnApply.Get()) apply->SetIsEnabled(true);
  SetReslutPreview();
  // This has to follow the preview, which sets both flags. A pair that is at its maximum in both
  // gets no warning.
  if (src->GetReinforce() > 0 && !(isMaxReinforce && isMaxLevel)) Warn();
}

void KVTCtrlPopupCombine::SetReslutPreview() {
  engine::ui::TextLabel* label = m_lblResult.Get();
  if (label) label->sceneObject()->SetActive(false);
  // Cleared before the early returns, so flags from an earlier pair do not survive when no result
  // is worked out.
  isMaxLevel = isMaxReinforce = false;
  const KVTCtrlCard* target = m_detailPlayerScr1.Get();
  const KVTCtrlCard* src = m_detailPlayerScr2.Get();
  if (!label) return;
  // Without a complete pair the label comes back with the text it already had.
  if (!target || !src || !src->sceneObject()->IsActive()) {
    label->sceneObject()->SetActive(true);
    return;
  }
  const int g = static_cast<int>(G(target->GetGrade()));
  const std::u16string& n = KVTGlobal::m_szGradeName[static_cast<size_t>(g)];
  switch (ResultOf(g, target->GetReinforce(), src->GetReinforce(), target->GetLevel(), src->GetLevel(), isMaxLevel,
                   isMaxReinforce)) {
    case eResult::Hero: label->text = text::Format(String(u"combine", u"hero"), n); break;
    case eResult::NextGrade:
      // Grade 2 names entries 2 and 3; at grade 6 the clamp names entry 6 twice.
      label->text = text::Format(String(u"combine", u"normal2"), n, KVTGlobal::m_szGradeName[G(g + 1)]);
      break;
    case eResult::SameGrade: label->text = text::Format(String(u"combine", u"normal1"), n); break;
  }
  label->sceneObject()->SetActive(true);
}

void KVTCtrlPopupCombine::Disable() {
  if (engine::SceneObject* dest = m_destControls.Get()) dest->SetActive(true);
  KVTCtrlPopupCardPair::Disable();
}

void KVTCtrlPopupCombine::OnClickApply() {
  const KVTCtrlCard* target = m_detailPlayerScr1.Get();
  const KVTCtrlCard* src = m_detailPlayerScr2.Get();
  if (!Bound(src) || !target) return;
  // Either card being reinforced asks for caution here, unless the last preview found the pair at
  // its maximum in both.
  const bool caution = (target->GetReinforce() > 0 || src->GetReinforce() > 0) && !(isMaxReinforce && isMaxLevel);
  Confirm(KVTGlobal::m_combineSP[G(src->GetGrade())], caution);
}

void KVTCtrlPopupCombine::OnPopupOK(int handle) {
  const KVTCtrlCard* src = m_detailPlayerScr2.Get();
  if (handle != 0 || !Bound(src) || !TargetID()) return;
  KVTWebServer::inst()->RequestWebServerCombine(TargetID(), src->GetID());
}

void KVTCtrlPopupCombine::OnSuccessCombine(const CPlayer& player) {
  KVTCtrlCard* dest = Card(m_detailPlayerDest, "Dest");
  if (dest) {
    dest->SetPlayerData(eDisplayCardType::Detail, player);
    // The combined card becomes the screen's target before the dialog is disabled and left.
    // Without a result card the earlier target stays.
    KVTPanelPlayer::SetTargetCard(dest);
  }
  Disable();
  if (KVTCtrlPopupCardGet* reveal = Reveal()) reveal->SetPopup(player, false);
  Achieve(eKVTGPGSAchievement::Achievement21);
  SendExit(sceneObject());
}
