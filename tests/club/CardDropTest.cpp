// The drag of slot cards: only the squad editor's source card is picked, a tap drops nothing,
// the card always goes back where it was picked, and a drop reaches the drop target of the
// current screen by what lies under the touch: another card, a slot, nothing or the card itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardFixture.h"
#include "club/KVTCardDropTarget.h"
#include "club/KVTPanelSquad.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/TouchRay.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTPanelManager.h"

namespace {

using engine::ui::InputRouter;
using kvt::test::CardRow;

// A screen part that takes drops and writes down what it was told.
class RecordingTarget : public engine::Component, public KVTCardDropTarget {
 public:
  // Compared with the panel manager's current panel: a drop reaches this target only when the two
  // match.
  eKVTPanel panel = eKVTPanel::Squad;
  bool setPieces = false;
  bool needsSelection = true;
  KVTCheckbox* cards = nullptr;
  KVTCheckbox* slots = nullptr;
  // Each entry holds the callback's name and the index selected at that moment, such as "swap 2".
  // It therefore also shows that the selection was moved to the hit card or slot before the
  // callback ran.
  std::vector<std::string> calls;

  eKVTPanel DropPanel() const override { return panel; }
  bool IsSetPiecesDrop() const override { return setPieces; }
  KVTCheckbox* GetCardGroup() override { return cards; }
  KVTCheckbox* GetSlotGroup() override { return slots; }
  bool NeedsCardSelection() const override { return needsSelection; }
  void OnSwapCard() override { calls.push_back("swap " + std::to_string(cards->iSelected())); }
  void OnMoveField() override { calls.push_back("move " + std::to_string(slots->iSelected())); }
  void OnMoveSetPiecesField() override { calls.push_back("setpieces " + std::to_string(slots->iSelected())); }
  void OnClickSwap() override { calls.push_back("clickswap " + std::to_string(cards->iSelected())); }
};

class CardDrop : public kvt::test::CardFixture {
 protected:
  // The base SetUp has to run first, since it sets root and manager, which the lines below rely
  // on.
  void SetUp() override {
    CardFixture::SetUp();
    KVTPanelManager::inst()->m_eCurPanel = eKVTPanel::Squad;
    // Gives the Button2 sound a clip name that the drop cases can look for among the played
    // interface sounds.
    Kavetor::KVTAudioManager::inst()->m_audioClip[static_cast<size_t>(Kavetor::eKVTAudioClip::Button2)] =
        engine::AudioClip{"button2", 0.1f};
    // Cards 0 and 1 on slots 1 and 2, card 2 on slot 6.
    SetPlayers({CardRow{.id = 1, .formation = 1}, CardRow{.id = 2, .formation = 2}, CardRow{.id = 3, .formation = 6}});
    field = MakeField("Pitch", 10);
    engine::SceneObject* groupObj = w->CreateObject("CardGroup", root);
    cardGroup = groupObj->AddComponent<KVTCheckbox>();
    for (int i = 0; i < 3; ++i) {
      // Indexes 0, 1 and 2 go to slots 1, 2 and 6, so a card's index never equals its slot and a
      // mix-up of the two shows in the recorded calls.
      KVTCtrlCard* card = SlotCard(field, i, i == 2 ? 6 : i + 1);
      // Binding a slot card puts its option in the field's own group. Moving it to cardGroup keeps
      // the selected card apart from the selected slot, which the target reports separately.
      card->sceneObject()->GetComponent<KVTCheckboxOption>()->m_listRoot = cardGroup;
      cards.push_back(card);
    }
    target = w->CreateObject("Squad", root)->AddComponent<RecordingTarget>();
    target->cards = cardGroup;
    target->slots = field->m_checkbox.Get();
    // Card 0 is the selected source card.
    Select(cards[0]);
  }
  // These references are static and would otherwise still refer to cards of this test's world when
  // the next test starts.
  void TearDown() override {
    KVTPanelSquad::m_srcPlayer.Reset();
    KVTPanelSquad::m_destPlayer.Reset();
  }

  // Sets both things a drop depends on: the source player, without which the card is not picked,
  // and the card group's selection, which a target may demand before it takes a swap.
  void Select(KVTCtrlCard* card) {
    KVTPanelSquad::m_srcPlayer = card;
    cardGroup->OnChecked(card->GetIndex(), card->sceneObject()->GetComponent<KVTCheckboxOption>());
  }
  // Drags card 0 in two steps from its slot to that point and releases it there.
  void DragTo(engine::Vector2 point) {
    // Each step covers half the way. From slot 1 at x = 200 to slot 6 at x = 1200, that is 500
    // twice. A failed ASSERT here leaves only this helper, not the calling test.
    const engine::Vector3 from = cards[0]->sceneObject()->Position();
    ASSERT_TRUE(InputRouter::DragNow(cards[0]->sceneObject(), {(point.x - from.x) / 2, (point.y - from.y) / 2}, 2));
  }
  engine::Vector2 SlotPoint(int slot) const {
    const engine::Vector3 p = field->GetChild(slot)->Position();
    return {p.x, p.y};
  }

  KVTCtrlField* field = nullptr;
  KVTCheckbox* cardGroup = nullptr;
  std::vector<KVTCtrlCard*> cards;
  RecordingTarget* target = nullptr;
};

// Drags the same card to different points and checks the callback, the card's return and the
// sound. A swap leaves the card in place too, because the recording target only writes the call
// down and exchanges nothing.
TEST_F(CardDrop, WhatLiesUnderTheTouch) {
  struct Case {
    const char* what;
    engine::Vector2 point;
    bool setPieces;
    bool needsSelection;
    bool selectionCleared;
    std::vector<std::string> calls;
  };
  // The slots stand in one row, so a point at y = 900 is far off it and hits nothing.
  const engine::Vector2 card2 = SlotPoint(6), emptySlot = SlotPoint(4), nothing = {300, 900};
  // Slightly to the side of slot 1, so the card really moves during the drag while the touch still
  // ends over the card itself.
  const engine::Vector2 itself = {SlotPoint(1).x + 20, SlotPoint(1).y};
  const Case cases[] = {
      {"on another card", card2, false, true, false, {"swap 2"}},
      {"on an empty slot", emptySlot, false, true, false, {"move 4"}},
      {"on nothing", nothing, false, true, false, {}},
      {"on itself", itself, false, true, false, {}},
      {"on a card with no selected card", card2, false, true, true, {}},
      {"on a card, popup needs no selection", card2, false, false, true, {"swap 2"}},
      {"set pieces: on a slot", emptySlot, true, true, false, {"setpieces 4"}},
      {"set pieces: on a card's slot", card2, true, true, false, {"setpieces 6"}},
      {"set pieces: on nothing", nothing, true, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    target->calls.clear();
    target->setPieces = c.setPieces;
    target->needsSelection = c.needsSelection;
    // The previous case may have moved the selection to card 2 or cleared it, so every case starts
    // again from card 0.
    Select(cards[0]);
    // Without this, a slot chosen by an earlier case would stay selected, and "setpieces 4" could
    // pass on the leftover of "move 4".
    field->m_checkbox->iSelected(-1);
    // Comes after Select so that only the group's selection is lost. Card 0 stays the source and
    // can still be picked, which leaves the target's NeedsCardSelection to decide about the swap.
    if (c.selectionCleared) cardGroup->kSelected(nullptr);
    const engine::Vector3 before = cards[0]->transform().localPosition;
    // The sound list grows from case to case, so the check below is relative: one more sound per
    // drag, even when nothing was hit.
    const size_t played = w->audio().InterfaceSounds().size();
    DragTo(c.point);
    EXPECT_EQ(target->calls, c.calls);
    EXPECT_EQ(cards[0]->transform().localPosition, before);
    // Equal local positions would not prove the return by themselves; the card must also hang
    // under slot 1's card position again.
    EXPECT_EQ(cards[0]->sceneObject()->parent(), field->GetFieldItem(1)->m_trmCardPos.Get());
    EXPECT_FALSE(manager->IsDragging());
    // An ASSERT, because back() on an empty list would be undefined.
    ASSERT_EQ(w->audio().InterfaceSounds().size(), played + 1);
    EXPECT_EQ(w->audio().InterfaceSounds().back().clip, "button2");
    EXPECT_EQ(w->audio().InterfaceSounds().back().pitch, 1.0f);
  }
}

// The same drag is made twice and only the current panel changes in between, so the panel match
// alone decides whether "move 4" arrives.
TEST_F(CardDrop, OnlyTheCurrentScreensTargetTakesTheDrop) {
  target->panel = eKVTPanel::Live;
  DragTo(SlotPoint(4));
  EXPECT_TRUE(target->calls.empty());
  KVTPanelManager::inst()->m_eCurPanel = eKVTPanel::Live;
  DragTo(SlotPoint(4));
  EXPECT_EQ(target->calls, (std::vector<std::string>{"move 4"}));
}

TEST_F(CardDrop, ATapDropsNothing) {
  const engine::Vector3 before = cards[0]->transform().localPosition;
  // The touch is put over an empty slot that would take a drop, so the empty call list comes from
  // the missing drag and not from a missing target.
  InputRouter::SetTouchPosition(SlotPoint(4));
  manager->PickCard(cards[0]);
  EXPECT_FALSE(manager->IsDragging());
  manager->DropCard();
  EXPECT_TRUE(target->calls.empty());
  EXPECT_EQ(cards[0]->transform().localPosition, before);
}

// Card 0 is the source, so picking card 1 is refused and the DragCard that follows has nothing to
// move.
TEST_F(CardDrop, OnlyTheSourceCardIsPicked) {
  const engine::Vector3 before = cards[1]->transform().localPosition;
  manager->PickCard(cards[1]);
  manager->DragCard({30, -4});
  EXPECT_EQ(cards[1]->transform().localPosition, before);
  EXPECT_FALSE(manager->IsDragging());
  // List cards do not take part in the drag at all.
  KVTCtrlCard* listCard = Card(eDisplayCardType::List);
  listCard->SetPlayerData(eDisplayCardType::List, 0, root, nullptr);
  // Makes the list card the source, so that its display type is the only reason left for the drag
  // to have no effect.
  KVTPanelSquad::m_srcPlayer = listCard;
  ASSERT_TRUE(InputRouter::DragNow(listCard->sceneObject(), {800, 0}));
  EXPECT_TRUE(target->calls.empty());
}

TEST_F(CardDrop, TheCardFollowsTheDragInItsPlane) {
  // A start away from zero shows that the drag adds to the position: 10 + 30 = 40, 20 - 4 = 16,
  // and z stays 5.
  cards[0]->transform().localPosition = {10, 20, 5};
  manager->PickCard(cards[0]);
  EXPECT_EQ(manager->m_originParent.Get(), cards[0]->sceneObject()->parent());
  manager->DragCard({30, -4});
  EXPECT_TRUE(manager->IsDragging());
  EXPECT_EQ(cards[0]->transform().localPosition, (engine::Vector3{40, 16, 5}));
  manager->DropCard();
  EXPECT_EQ(cards[0]->transform().localPosition, (engine::Vector3{10, 20, 5}));
  EXPECT_EQ(manager->m_Selected.Get(), nullptr);
}

// The group starts with card 0 selected; the recorded "clickswap 2" shows that the selection moved
// to card 2 before the target was called.
TEST_F(CardDrop, SwapButtonSelectsTheCardFirst) {
  cards[2]->m_btnSwap->SetActive(true);
  ASSERT_TRUE(InputRouter::TapNow(cards[2]->m_btnSwap.Get()));
  EXPECT_EQ(target->calls, (std::vector<std::string>{"clickswap 2"}));
  EXPECT_EQ(cardGroup->kSelected(), cards[2]->sceneObject());
}

TEST_F(CardDrop, TouchRayTakesTheNearestHit) {
  const engine::Vector2 at = SlotPoint(6);
  // The card stands over its slot.
  EXPECT_EQ(engine::ui::TouchRay::FirstHit(at), cards[2]->sceneObject());
  // An object nearer the camera wins; a disabled or hidden hit box is not hit.
  engine::SceneObject* cover = w->CreateObject("Cover", root);
  // A smaller z is nearer the camera, so at -1 the cover lies in front of both the card and its
  // slot.
  cover->transform().localPosition = {at.x, at.y, -1};
  auto* box = cover->AddComponent<engine::ui::HitBox>();
  EXPECT_EQ(engine::ui::TouchRay::FirstHit(at), cover);
  box->SetEnabled(false);
  EXPECT_EQ(engine::ui::TouchRay::FirstHit(at), cards[2]->sceneObject());
  // With the cover's box disabled and the card hidden, the ray gets through to slot 6 itself.
  cards[2]->sceneObject()->SetActive(false);
  EXPECT_EQ(engine::ui::TouchRay::FirstHit(at), field->GetChild(6));
  EXPECT_EQ(engine::ui::TouchRay::FirstHit({at.x, at.y + 500}), nullptr);
}

}  // namespace
