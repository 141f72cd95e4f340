/*
 * Moves cards between the screen's card list and the material slots, keeping a card visible in one
 * of the two places. The slots change first and the list card's visibility follows, then
 * OnChangedSlots tells the derived dialog. The EXP and SP totals are not touched here; derived
 * classes keep them and call UpdateButton after a change.
 */
#include "cards/growth/KVTCtrlPopupFeed.h"

#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTDetailCard.h"
#include "club/KVTCtrlCard.h"

using engine::SceneObject;

void KVTCtrlPopupFeed::SetData(int targetIdx) {
  m_targetIdx = targetIdx;
  if (KVTCtrlCard* card = EnsureDetailCard(m_fpCardDetail, sceneObject(), "Target")) card->CopyPlayerData(eDisplayCardType::Detail, targetIdx);
  m_slots.DropGone();
  OnChangedSlots();
}

void KVTCtrlPopupFeed::UpdateButton() {
  if (engine::ui::ImageSwapButton* apply = m_btnApply.Get()) apply->SetIsEnabled(m_AddedSP != 0);
}

void KVTCtrlPopupFeed::ShowNotice(const std::u16string& value, engine::Color color) {
  engine::ui::TextLabel* notice = m_lblExpUp.Get();
  if (!notice) return;
  // Hiding and showing the label restarts whatever hangs on its activation, even when a notice is
  // still up.
  notice->sceneObject()->SetActive(false);
  notice->transform().localScale = engine::Vector3::One();
  notice->text = value;
  notice->color = color;
  notice->sceneObject()->SetActive(true);
}

void KVTCtrlPopupFeed::ShowListCard(KVTPanelPlayer* screen, int playerID, bool shown) {
  if (!screen) return;
  if (KVTCtrlCard* card = screen->GetListCard(playerID)) card->sceneObject()->SetActive(shown);
}

void KVTCtrlPopupFeed::AddCard(KVTCtrlCard* card, KVTPanelPlayer* screen) {
  if (!card || !screen) return;
  // A refused card, for a full field or a duplicate, leaves the list as it was.
  if (!m_slots.Add(*card, screen->sceneObject(), screen->m_ctrlView.Get())) return;
  ShowListCard(screen, card->GetID(), false);
  screen->ArrangeList(true);
  OnChangedSlots();
}

void KVTCtrlPopupFeed::DeleteCard(KVTCtrlCard* card, KVTPanelPlayer* screen) {
  if (!card) return;
  // Read before Remove, which destroys the card.
  const int id = card->GetID();
  if (!m_slots.Remove(card)) return;
  ShowListCard(screen, id, true);
  if (screen) screen->ArrangeList(true);
  OnChangedSlots();
}

void KVTCtrlPopupFeed::ClearCard() {
  SceneObject* parent = sceneObject()->parent();
  KVTPanelPlayer* screen = parent ? parent->GetComponent<KVTPanelPlayer>() : nullptr;
  // The IDs come from the slots, so the list cards are shown before the slots are cleared.
  for (int id : m_slots.Ids()) ShowListCard(screen, id, true);
  m_slots.Clear();
  OnChangedSlots();
}
