/*
 * Implements the steps that dialogs pairing a target card with a consumed one have in common.
 * Reset opens a round: the consumed and result cards are hidden, list taps are allowed and the
 * apply button stays off until a derived dialog enables it. Disable ends the round and gives the
 * consumed card's row back to the list. Confirm weighs the price against the club's balance before
 * asking the player to go on.
 */
#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupCardPair.h"
#include "cards/growth/KVTDetailCard.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "shell/KVTCtrlManager.h"

namespace {

constexpr int kShortageSP = 102;

std::u16string PopupMessage(std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetPopupMessage(key) : std::u16string{};
}

}  // namespace

KVTCtrlPopupCardPair::KVTCtrlPopupCardPair() {
  SetHandler("OnPopupCancel", [](const engine::CallArg&) {});
}

KVTCtrlCard* KVTCtrlPopupCardPair::Card(engine::Ref<KVTCtrlCard>& ref, const char* name) {
  return EnsureDetailCard(ref, sceneObject(), name);
}

// The dialog has to sit directly under the object that carries the card screen; anywhere else this
// gives null and ShowListRow does nothing.
KVTPanelPlayer* KVTCtrlPopupCardPair::Screen() const {
  engine::SceneObject* parent = sceneObject()->parent();
  return parent ? parent->GetComponent<KVTPanelPlayer>() : nullptr;
}

void KVTCtrlPopupCardPair::ShowListRow(int playerID) {
  if (playerID <= 0) return;
  if (KVTPanelPlayer* screen = Screen())
    if (KVTCtrlCard* row = screen->GetListCard(playerID)) row->sceneObject()->SetActive(true);
}

void KVTCtrlPopupCardPair::SetTargetCard(int targetIdx) {
  if (KVTCtrlCard* card = Card(m_detailPlayerScr1, "Target")) card->CopyPlayerData(eDisplayCardType::Detail, targetIdx);
}

void KVTCtrlPopupCardPair::Reset() {
  if (engine::SceneObject* src = m_srcControls.Get()) src->SetActive(true);
  if (KVTCtrlCard* c = Card(m_detailPlayerScr2, "Source")) c->sceneObject()->SetActive(false);
  if (KVTCtrlCard* c = Card(m_detailPlayerDest, "Dest")) c->sceneObject()->SetActive(false);
  m_bReady = true;
  if (engine::ui::ImageSwapButton* apply = m_btnApply.Get()) apply->SetIsEnabled(false);
}

void KVTCtrlPopupCardPair::Disable() {
  if (engine::SceneObject* src = m_srcControls.Get()) src->SetActive(false);
  m_bReady = false;
  if (KVTCtrlCard* c = m_detailPlayerScr2.Get()) {
    c->sceneObject()->SetActive(false);
    // The id must be read before Clear empties the card, or the row hidden for it could not be
    // found again. An unbound card's id of -1 is ignored by ShowListRow.
    ShowListRow(c->GetID());
    c->Clear();
  }
}

int KVTCtrlPopupCardPair::SourceID() const {
  const KVTCtrlCard* src = m_detailPlayerScr2.Get();
  return src && src->GetID() > 0 ? src->GetID() : 0;
}

// Checks the screen's target against the club list on each call, so a target that has left the
// club yields 0, the same as no target.
int KVTCtrlPopupCardPair::TargetID() const {
  const KVTTargetCard* target = KVTPanelPlayer::GetTargetCard();
  const KVTClubManager* club = KVTClubManager::inst();
  if (!target || !club || club->GetPlayerIndexbyPlayerID(target->GetID()) < 0) return 0;
  return target->GetID();
}

void KVTCtrlPopupCardPair::Warn() {
  KVTCtrlManager::inst()->ActivePopup(kWarningHandle, sceneObject(), ePopupType::Warning, PopupMessage(u"cautionEnchanced"));
}

void KVTCtrlPopupCardPair::Confirm(int price, bool caution) {
  const KVTClubManager* club = KVTClubManager::inst();
  KVTCtrlManager* controls = KVTCtrlManager::inst();
  // A balance equal to the price passes: 500 SP against a price of 500 goes on to the
  // confirmation. With no club loaded the shortage popup appears.
  if (!club || club->GetSP() < price) {
    controls->ActivePopup(kShortageSP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughSP"));
    return;
  }
  std::u16string message = PopupMessage(u"continue");
  if (caution) message = engine::text::Format(u"{0} {1}", PopupMessage(u"cautionEnchanced"), message);
  controls->ActivePopup(0, sceneObject(), ePopupType::Confirm, message);
}
