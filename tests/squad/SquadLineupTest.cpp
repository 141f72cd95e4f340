// The squad editor's lineup: which swaps the placement rules allow, the replacement of a pitch
// card by a list card (and its answer after a rebuild), the moves onto empty slots, the roles
// that follow a swap and the automatic squad's notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "squad/SquadFixture.h"

namespace kvt::test {
namespace {

class SquadLineup : public SquadFixture {
 protected:
  void SetUp() override {
    LoginWith(FullRoster(), 1001);
    OpenSquad();
  }
};

TEST_F(SquadLineup, TheScreenShowsTheSquadOnThePitchAndTheRestInTheList) {
  EXPECT_EQ(PitchLayout(), (std::vector<std::string>{"0:1000", "1:1001", "2:1002", "3:1003", "4:1004", "7:1005",
                                                     "8:1006", "12:1007", "13:1008", "22:1009", "23:1010", "26:1011",
                                                     "27:1012", "28:1013", "29:1014", "30:1015", "31:1016", "32:1017"}));
  for (int id = 1000; id <= 1019; ++id) {
    ASSERT_NE(ListCard(id), nullptr) << id;
    EXPECT_EQ(ListCard(id)->sceneObject()->IsActive(), id >= 1018) << id;
  }
  EXPECT_EQ(Pitch(1)->GetRollPosition(), eKVTRollPos::Captain);
  EXPECT_FALSE(squad()->m_btnSave->isEnabled());
  EXPECT_EQ(squad()->m_lblCurSet->text, u"1");
}

TEST_F(SquadLineup, PlacementRules) {
  struct Case {
    const char* what;
    int srcList;   // a list card's id, or 0
    int srcSlot;   // else the pitch slot of the source
    int destSlot;  // the pitch slot of the destination
    bool allowed;
  };
  // Slots: 0 GK, 1 and 2 DF starters, 26 GK bench, 27 and 28 field players on the bench.
  const Case cases[] = {
      {"list GK onto a bench field player", 1018, 0, 27, true},
      {"list GK onto a starting field player", 1018, 0, 1, false},
      {"list GK onto the GK of slot 0", 1018, 0, 0, true},
      {"list GK onto a bench GK", 1018, 0, 26, true},
      {"list field player onto a starter", 1019, 0, 1, true},
      {"list field player onto a bench field player", 1019, 0, 27, true},
      {"list field player onto the GK of slot 0", 1019, 0, 0, false},
      {"list field player onto a bench GK", 1019, 0, 26, true},
      {"pitch: two bench cards, field player and GK", 0, 27, 26, true},
      {"pitch: two bench field players", 0, 27, 28, true},
      {"pitch: GK of slot 0 with the bench GK", 0, 0, 26, true},
      {"pitch: bench GK with the GK of slot 0", 0, 26, 0, true},
      {"pitch: two starting field players", 0, 1, 2, true},
      {"pitch: GK of slot 0 with a starter", 0, 0, 1, false},
      {"pitch: GK of slot 0 with a bench field player", 0, 0, 27, false},
      {"pitch: bench GK with a starting field player", 0, 26, 1, false},
      {"pitch: starter with the bench GK", 0, 1, 26, false},
      {"pitch: starter with the GK of slot 0", 0, 1, 0, false},
      {"pitch: bench field player with the GK of slot 0", 0, 27, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    KVTPanelSquad::m_srcPlayer = c.srcList ? ListCard(c.srcList) : Pitch(c.srcSlot);
    KVTPanelSquad::m_destPlayer = Pitch(c.destSlot);
    ASSERT_TRUE(KVTPanelSquad::m_srcPlayer && KVTPanelSquad::m_destPlayer);
    EXPECT_EQ(squad()->IsSwapEnable(), c.allowed);
    EXPECT_EQ(Toasts(), c.allowed ? std::vector<std::string>{} : std::vector<std::string>{ImpossibleText()});
  }
}

// Selects a card the way a click does: the card-list group takes it, then the screen is told.
void Click(KVTPanelSquad* squad, KVTCtrlCard* card) {
  KVTCheckbox* group = squad->GetCardGroup();
  group->OnChecked(card->GetIndex(), card->sceneObject()->GetComponent<KVTCheckboxOption>());
  squad->OnClickCard();
}
void DropOn(KVTPanelSquad* squad, KVTCtrlCard* card) {
  KVTCheckbox* group = squad->GetCardGroup();
  group->OnChecked(card->GetIndex(), card->sceneObject()->GetComponent<KVTCheckboxOption>());
  squad->OnSwapCard();
}

TEST_F(SquadLineup, AListCardWhoseNamesakeStandsOnThePitchCanOnlyReplaceIt) {
  // A second card of the base player of 1003 (slot 3) in the reserve.
  LoginWith([] {
    auto cards = FullRoster();
    cards.push_back({1020, 1000, 2, 10000 + 1003});
    return cards;
  }(), 1001);
  OpenSquad();
  ASSERT_NE(ListCard(1020), nullptr);
  Click(squad(), ListCard(1020));
  for (int n = 0; n < KVTPanelSquad::kPitchSlots; ++n) {
    KVTCtrlCard* card = Pitch(n);
    if (!card) continue;
    EXPECT_EQ(card->m_btnSwap->IsActive(), n == 3) << n;
  }
}

TEST_F(SquadLineup, SwappingStartersKeepsRolesAndABenchSwapPassesThem) {
  DropOn(squad(), Pitch(1));  // the captain becomes the source
  DropOn(squad(), Pitch(2));
  EXPECT_EQ(PitchID(1), 1002);
  EXPECT_EQ(PitchID(2), 1001);
  EXPECT_EQ(dm()->GetSquadRolls(0), 1001);
  EXPECT_EQ(dm()->GetSquadFormation(1001), 2);
  EXPECT_TRUE(KVTCardManager::m_bChangedLineup);
  EXPECT_TRUE(squad()->m_btnSave->isEnabled());

  DropOn(squad(), Pitch(2));  // the captain, now in slot 2, with a bench field player
  DropOn(squad(), Pitch(27));
  EXPECT_EQ(PitchID(27), 1001);
  EXPECT_EQ(PitchID(2), 1012);
  EXPECT_EQ(dm()->GetSquadRolls(0), 1012);
  EXPECT_EQ(Pitch(2)->GetRollPosition(), eKVTRollPos::Captain);
  EXPECT_EQ(Pitch(27)->GetRollPosition(), eKVTRollPos::None);
}

TEST_F(SquadLineup, AListCardReplacesThePitchCardAfterTheQuestion) {
  dm()->SetSquadRolls(7, 1001);  // the captain also takes the left corners
  Click(squad(), ListCard(1019));
  DropOn(squad(), Pitch(1));
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(PitchID(1), 1001);  // nothing happens before the answer
  squad()->OnPopupOK(0);
  EXPECT_EQ(PitchID(1), 1019);
  EXPECT_FALSE(ListCard(1019)->sceneObject()->IsActive());
  EXPECT_TRUE(ListCard(1001)->sceneObject()->IsActive());
  EXPECT_EQ(dm()->GetSquadFormation(1019), 1);
  EXPECT_EQ(dm()->GetSquadFormation(1001), 1000);
  EXPECT_EQ(dm()->GetSquadRolls(0), 1019);  // the captaincy passes
  EXPECT_EQ(dm()->GetSquadRolls(7), 1001);  // a set-piece role stays with its player
  EXPECT_EQ(KVTPanelSquad::m_srcPlayer.Get(), nullptr);
}

TEST_F(SquadLineup, TheReplacementAnswerAfterARebuildUsesTheCardsShownThen) {
  Click(squad(), ListCard(1019));
  DropOn(squad(), Pitch(1));
  ASSERT_EQ(Popups().size(), 1u);
  // The player list changes while the question is open: every card is made anew.
  club()->m_cMyPlayerList.SetDirty();
  tw.RunFrames(3);
  squad()->OnPopupOK(0);
  EXPECT_EQ(PitchID(1), 1019);
  EXPECT_FALSE(ListCard(1019)->sceneObject()->IsActive());

  // When the asked-about card has left the pitch meanwhile, the answer replaces nothing.
  Click(squad(), ListCard(1018));
  DropOn(squad(), Pitch(0));
  ASSERT_EQ(Popups().size(), 2u);
  KVTCardManager::SetCardFormation(0, 1000);  // card 1000 is the list's first
  pm()->ReserveUpdateCard();
  tw.RunFrames(2);
  ASSERT_EQ(Pitch(0), nullptr);
  squad()->OnPopupOK(0);
  EXPECT_EQ(Pitch(0), nullptr);
  EXPECT_EQ(dm()->GetSquadFormation(1018), 1000);
  EXPECT_TRUE(ListCard(1018)->sceneObject()->IsActive());
  EXPECT_EQ(KVTPanelSquad::m_srcPlayer.Get(), nullptr);
}

TEST_F(SquadLineup, MovesOntoEmptySlots) {
  struct Case {
    const char* what;
    int from;
    int to;
    int endsIn;  // the source's slot afterwards
    bool refused;
  };
  const Case cases[] = {
      {"a starter moves", 1, 5, 5, false},
      {"a goalkeeper is refused", 0, 6, 0, true},
      {"a bench player stays", 27, 9, 27, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    KVTCtrlCard* card = Pitch(c.from);
    const int id = card->GetID();
    Click(squad(), card);
    KVTCheckbox* slots = squad()->GetSlotGroup();
    slots->OnChecked(c.to, squad()->m_ctrlField->GetChild(c.to)->GetComponent<KVTCheckboxOption>());
    squad()->OnMoveField();
    EXPECT_EQ(PitchID(c.endsIn), id);
    EXPECT_EQ(dm()->GetSquadFormation(id), c.endsIn);
    EXPECT_EQ(Toasts(), c.refused ? std::vector<std::string>{ImpossibleText()} : std::vector<std::string>{});
  }
}

TEST_F(SquadLineup, AutomaticSquadNoticeClosesWhenTheRefreshIsInPlace) {
  // A property-only change is pending (as after a save): the card refresh would be in place.
  KVTCardManager::bChangedJustProperty = true;
  squad()->OnClickAutoSquad();
  tw.RunFrame();
  EXPECT_TRUE(squad()->m_trmAutoSquadNotics->IsActive());
  const std::string done = Utf8(dm()->GetClientMessage(u"complete"));
  ASSERT_TRUE(RunUntil([&] { return !squad()->m_trmAutoSquadNotics->IsActive(); }, 10.0));
  EXPECT_EQ(Toasts(), std::vector<std::string>{done});
  EXPECT_FALSE(squad()->m_bActiveAutoSquad);
  // The captain's place keeps the captaincy.
  EXPECT_EQ(Pitch(1)->GetRollPosition(), eKVTRollPos::Captain);
}

TEST_F(SquadLineup, TheFilterKeepsTheWholeSquadOnThePitch) {
  squad()->m_popupList[0]->Select(4);  // GK
  tw.RunFrames(2);
  EXPECT_EQ(KVTCardManager::m_sortPos, eCardSortPos::GK);
  EXPECT_EQ(PitchLayout().size(), 18u);
  EXPECT_TRUE(ListCard(1018)->sceneObject()->IsActive());
  EXPECT_EQ(ListCard(1019), nullptr);
  squad()->m_popupList[1]->Select(3);
  EXPECT_EQ(KVTCardManager::m_sortType, eCardSortType::LevelLow);
}

}  // namespace
}  // namespace kvt::test
