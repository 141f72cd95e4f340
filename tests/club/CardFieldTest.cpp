// Card fields and slot items: the formation-fit table and its mark, the swap button, cards
// attached to slots and removed from them.
#include <gtest/gtest.h>

#include <string>

#include "CardFixture.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTListBuilder.h"

namespace {

using kvt::test::CardRow;
using kvt::test::Shown;

class CardField : public kvt::test::CardFixture {};

// Position 1 fits slots 1 to 10 and position 2 fits 6 to 20, so slot 8 gives 100 for both, while
// slot 12 gives 90 for position 1 and 100 for position 2. The function is static, so no fixture is
// needed.
TEST(FormationFit, ByPositionAndSlot) {
  // Slots where each position fits fully; elsewhere 90, and 0 for an unknown position.
  struct Row {
    int position;
    int first, last;
  };
  const Row rows[] = {{0, 0, 0}, {1, 1, 10}, {2, 6, 20}, {3, 16, 25}};
  for (const Row& r : rows)
    for (int slot = 0; slot <= 32; ++slot)
      EXPECT_EQ(KVTCtrlFieldItem::GetFitPercent(r.position, slot), slot >= r.first && slot <= r.last ? 100 : 90)
          << "position " << r.position << " slot " << slot;
  // Positions just outside 0 to 3 give 0 on any of these slots, so the 90 fallback is for known
  // positions only.
  for (int slot : {0, 7, 30}) {
    EXPECT_EQ(KVTCtrlFieldItem::GetFitPercent(4, slot), 0);
    EXPECT_EQ(KVTCtrlFieldItem::GetFitPercent(-1, slot), 0);
  }
}

// Two independent results are checked. The colour follows the fit: blue at 100, red at 90.
// Visibility follows where the card comes from: a pitch card shows the mark, or hides it when it
// comes from the list, while bench and reserve cards leave it as it was.
TEST_F(CardField, FitMarkColourAndVisibility) {
  // A defender on the pitch (slot 3), one on the bench (slot 28) and one in the reserve.
  CardRow pitch, bench, reserve;
  pitch.formation = 3;
  bench.id = 2;
  bench.formation = 28;
  reserve.id = 3;
  SetPlayers({pitch, bench, reserve});
  KVTCtrlField* field = MakeField("Field", 33);
  const engine::Color red{1, 0.2f, 0.2f, 0.3f}, blue{0, 0.5f, 1, 1};
  struct Case {
    const char* what;
    int cardIndex;
    int slot;
    bool inList;
    bool markBefore;
    bool markAfter;
    engine::Color color;
  };
  // All three cards are defenders, so slot 7 fits fully and gives blue, while slots 0, 12 and 30
  // give 90 and red. The colour is set even when the mark stays hidden.
  const Case cases[] = {
      {"pitch card, DMF slot", 0, 7, false, false, true, blue},
      {"pitch card, MF slot", 0, 12, false, false, true, red},
      {"pitch card from the list", 0, 7, true, true, false, blue},
      {"bench card keeps a hidden mark", 1, 7, false, false, false, blue},
      {"bench card keeps a shown mark", 1, 30, false, true, true, red},
      {"list card keeps a hidden mark", 2, 0, true, false, false, red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KVTCtrlCard* card = Card(eDisplayCardType::List);
    card->SetPlayerData(eDisplayCardType::List, c.cardIndex, root, nullptr);
    KVTCtrlFieldItem* item = field->GetFieldItem(c.slot);
    // Each case sets its own starting state, because "keeps" can only be told from "sets" when the
    // mark's earlier visibility is known.
    item->m_itemFormation->sceneObject()->SetActive(c.markBefore);
    item->SetAvailable(card, c.inList);
    EXPECT_EQ(Shown(item->m_itemFormation.Get()), c.markAfter);
    EXPECT_EQ(item->m_itemFormation->m_sprBG->color, c.color);
  }
}

TEST_F(CardField, SlotItemsStartWithTheirFitMarkHidden) {
  KVTCtrlField* field = MakeField("Field", 3);
  for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(Shown(field->GetFieldItem(slot)->m_itemFormation.Get()));
}

TEST_F(CardField, SwapButtonOnlyWhenEnabledAndInTheList) {
  SetPlayers({CardRow{}});
  KVTCtrlField* field = MakeField("Field", 2);
  KVTCtrlCard* card = SlotCard(field, 0, 1);
  KVTCtrlFieldItem* item = field->GetFieldItem(1);
  for (bool enable : {false, true})
    for (bool inList : {false, true}) {
      // Shown again before each call, so the check below proves that SetEnable hides the mark in
      // all four combinations.
      item->m_itemFormation->sceneObject()->SetActive(true);
      item->SetEnable(enable, inList);
      EXPECT_EQ(Shown(card->m_btnSwap.Get()), enable && inList);
      EXPECT_FALSE(Shown(item->m_itemFormation.Get()));
    }
}

TEST_F(CardField, AttachFindAndDelete) {
  CardRow a, b;
  b.id = 2;
  SetPlayers({a, b});
  KVTCtrlField* field = MakeField("Field", 33);
  // The 33 slots are numbered 0 to 32, so 33 is the first index past the end and yields null.
  EXPECT_EQ(field->GetChild(33), nullptr);
  EXPECT_EQ(field->GetListItem(12), field->GetChild(12));
  EXPECT_EQ(field->GetListItem("nope"), nullptr);
  EXPECT_EQ(field->GetFieldItem(4)->GetCard(), nullptr);

  KVTCtrlCard* card = SlotCard(field, 0, 4);
  // Moves the card off its place, so that the second Attach has an offset to reset to zero.
  card->transform().localPosition = {5, 5, 0};
  field->Attach(card->sceneObject(), 4);
  EXPECT_EQ(field->GetFieldItem(4)->GetCard(), card);
  EXPECT_EQ(card->transform().localPosition, (engine::Vector3{}));
  // The name matches the player's id, not the list index 0 or the slot 4.
  EXPECT_EQ(card->sceneObject()->name(), "1");
  SlotCard(field, 1, 9);

  field->DeleteAllItem();
  EXPECT_EQ(field->GetFieldItem(4)->GetCard(), nullptr);
  EXPECT_EQ(field->GetFieldItem(9)->GetCard(), nullptr);
  EXPECT_EQ(field->GetGridRoot()->ChildCount(), 33u);  // the slot items stay
  // The slots read as empty straight after DeleteAllItem, but the card objects are only looked for
  // once a frame has run.
  w.RunFrame();
  EXPECT_TRUE(w->FindAllOfType<KVTCtrlCard>(true).empty());
}

// Each player's formation matches the slot its card stands on, 4 and 9, so after the swap both the
// cards' parents and their formation entries must have changed places. The fixed formation of the
// first card stays at 4.
TEST_F(CardField, SwapParentExchangesSlotsAndFormationEntries) {
  CardRow a, b;
  a.formation = 4;
  b.id = 2;
  b.formation = 9;
  SetPlayers({a, b});
  // The flag is static, so it is cleared here to make sure that the swap itself raises it.
  KVTCardManager::m_bChangedLineup = false;
  KVTCtrlField* field = MakeField("Field", 33);
  KVTCtrlCard* first = SlotCard(field, 0, 4);
  KVTCtrlCard* second = SlotCard(field, 1, 9);
  first->SwapParent(second);
  EXPECT_EQ(field->GetFieldItem(4)->GetCard(), second);
  EXPECT_EQ(field->GetFieldItem(9)->GetCard(), first);
  EXPECT_EQ(first->GetFormation(), static_cast<eKVTFormation>(9));
  EXPECT_EQ(second->GetFormation(), static_cast<eKVTFormation>(4));
  EXPECT_EQ(first->GetFixedFormation(), static_cast<eKVTFormation>(4));
  EXPECT_TRUE(KVTCardManager::m_bChangedLineup);
}

TEST_F(CardField, ListBindingJoinsTheFieldsRadioGroup) {
  SetPlayers({CardRow{}, CardRow{.id = 2}});
  KVTCtrlField* field = MakeField("Field", 2);
  // Index 1 on slot 0, with player id 2: three different numbers, which shows that the option
  // takes the list index and not the slot or the id.
  KVTCtrlCard* card = SlotCard(field, 1, 0);
  auto* option = card->sceneObject()->GetComponent<KVTCheckboxOption>();
  EXPECT_EQ(option->m_iID, 1);
  EXPECT_EQ(option->m_listRoot.Get(), field->m_checkbox.Get());
  EXPECT_EQ(card->GetIndex(), 1);
  EXPECT_EQ(card->GetID(), 2);

  // A list card joins the group on the list's grid; its button message aims at the panel root.
  KVTCtrlList* list = nullptr;
  w->Build([&] { list = kvt::shell::BuildList(root, "List"); });
  KVTCtrlCard* row = manager->MakeCard(eDisplayCardType::List, list->GetGridRoot());
  engine::SceneObject* panel = w->CreateObject("Panel", root);
  row->SetPlayerData(eDisplayCardType::List, 0, panel, list);
  auto* rowOption = row->sceneObject()->GetComponent<KVTCheckboxOption>();
  EXPECT_EQ(rowOption->m_iID, 0);
  // Needed before the comparison below, which would also hold if both sides were null.
  ASSERT_NE(list->GetGridRoot()->GetComponent<KVTCheckbox>(), nullptr);
  EXPECT_EQ(rowOption->m_listRoot.Get(), list->GetGridRoot()->GetComponent<KVTCheckbox>());
  EXPECT_EQ(row->sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()->target.Get(), panel);
}

}  // namespace
