// The card lists: the filter table, the sort orders with equal keys and the automatic squad.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "support/TestWorld.h"
#include "club/KVTCardManager.h"
#include "club/KVTCardOrder.h"
#include "club/KVTClubManager.h"

namespace {

// Checks how KVTCardManager filters, sorts and picks cards for the squad. A test describes its
// cards as plain specs, which Load turns into player records, stores in the club manager and has
// the formation list built from. From then on a card is known by its index: m_listSorted holds
// indexes in display order, while m_listFMT holds the formation value found at each index. The
// filter and name tests call static functions directly and load no cards. The automatic squad is
// checked against a table of small clubs and then against a plain reference algorithm on random
// ones.
struct CardSpec {
  int position;  // 0 GK, 1 DF, 2 MF, 3 ST
  std::u16string name;
  int grade;
  int level;
  int formation;
  // 0 lets Load make one up as grade * 10000 + id. The remainder modulo 10000 is the base player,
  // so a grade 3 card loaded second gets 30002, base player 2, and default cards in these small
  // clubs do not share a base.
  int license = 0;
};

class CardList : public ::testing::Test {
 protected:
  // The manager's lists and flags are static and outlive a test, so leftovers of one test would
  // otherwise reach the next.
  void SetUp() override {
    KVTCardManager::m_listFMT.clear();
    KVTCardManager::m_listSorted.clear();
    KVTCardManager::m_bChangedLineup = false;
    KVTCardManager::m_bChangedJustProperty = false;
  }

  // Spec i becomes list index i but gets ID i + 1; the expected lists in the tests hold indexes,
  // not IDs.
  void Load(const std::vector<CardSpec>& specs) {
    CPlayerList list;
    int id = 1;
    for (const CardSpec& s : specs) {
      auto card = std::make_shared<CPlayer>();
      card->SetInt(eKVTMSGPlayer::ID, id);
      card->SetInt(eKVTMSGPlayer::Position, s.position);
      card->SetText(eKVTMSGPlayer::Name, s.name);
      card->SetInt(eKVTMSGPlayer::Grade, s.grade);
      card->SetInt(eKVTMSGPlayer::Level, s.level);
      card->SetInt(eKVTMSGPlayer::Formation, s.formation);
      card->SetInt(eKVTMSGPlayer::License, s.license ? s.license : s.grade * 10000 + id);
      list.cPlayer.push_back(card);
      ++id;
    }
    list.nCount = static_cast<int32_t>(list.cPlayer.size());
    // Held as given: replacing the list would complete a short squad from the reserve.
    KVTClubManager::inst()->m_cMyPlayerList = std::move(list);
    // Has to come after the list is stored, because the formation entries are built from it.
    KVTCardManager::MakeFMTList();
  }

  // Empties the list first, so an order SortCard does not know yields an empty result instead of
  // the previous row's.
  std::vector<int> Sorted(eCardSortPos pos, eCardSortType type) {
    KVTCardManager::m_listSorted.clear();
    KVTCardManager::SortCard(pos, type);
    return KVTCardManager::m_listSorted;
  }

  kvt::test::TestWorld tw;
};

// Formation values probed: pitch, last pitch, first bench, last bench, beyond the bench,
// training camp, reserve, experience, joker.
constexpr int kFormations[] = {0, 25, 26, 32, 33, 999, 1000, 1001, 1002};

struct FilterRow {
  eCardSortPos filter;
  // Shown for each entry of kFormations (position already matching the filter).
  bool shown[9];
};

// Squad still accepts 33, past the last bench place, and stops before 999. The unnamed filter 12
// lets everything through, including the experience and joker cards that All hides.
TEST(CardFilter, MatrixWithoutSquadScreen) {
  const FilterRow rows[] = {
      {eCardSortPos::All, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {eCardSortPos::ST, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {eCardSortPos::GK, {1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {eCardSortPos::Squad, {1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {eCardSortPos::Reserve, {0, 0, 0, 0, 0, 1, 1, 0, 0}},
      {eCardSortPos::OnlyEXP, {0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {eCardSortPos::OnlyJoker, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {eCardSortPos::ExceptSquad, {0, 0, 0, 0, 0, 1, 1, 1, 1}},
      {eCardSortPos::ExceptEXP, {1, 1, 1, 1, 1, 1, 1, 0, 1}},
      {eCardSortPos::ExceptJoker, {1, 1, 1, 1, 1, 1, 1, 1, 0}},
      {static_cast<eCardSortPos>(12), {1, 1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const FilterRow& row : rows) {
    // ST wants position 3, GK position 0; the others do not look at the position.
    const int pos = row.filter == eCardSortPos::GK ? 0 : 3;
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(KVTCardManager::IsValid(row.filter, pos, kFormations[i], false), row.shown[i])
          << "filter " << static_cast<int>(row.filter) << " formation " << kFormations[i];
  }
}

// The filters count down the positions: ST, printed as 1, wants position 3, and GK, printed as 4,
// wants 0. Each is tried with a reserve card, formation 1000, which these filters accept, so the
// position alone decides.
TEST(CardFilter, PositionFiltersMatchFourMinusPosition) {
  const eCardSortPos filters[] = {eCardSortPos::ST, eCardSortPos::MF, eCardSortPos::DF, eCardSortPos::GK};
  for (int f = 0; f < 4; ++f)
    for (int pos = 0; pos < 4; ++pos)
      EXPECT_EQ(KVTCardManager::IsValid(filters[f], pos, 1000, false), pos == 3 - f)
          << "filter " << f + 1 << " position " << pos;
}

TEST(CardFilter, SquadScreenKeepsPitchAndBenchUnderAnyFilterButAll) {
  for (int filter = 1; filter <= 12; ++filter)
    for (int fmt : kFormations) {
      const auto f = static_cast<eCardSortPos>(filter);
      // A defender: ST never shows it on its own.
      const bool plain = KVTCardManager::IsValid(f, 1, fmt, false);
      // Under ST the defender at formation 32 is kept by the squad screen, while at 33 it is
      // dropped: the extra rule ends with the bench and ST itself refuses position 1.
      EXPECT_EQ(KVTCardManager::IsValid(f, 1, fmt, true), fmt <= 32 || plain)
          << "filter " << filter << " formation " << fmt;
    }
  // All keeps its own rule on the squad screen: experience and joker cards stay hidden.
  EXPECT_TRUE(KVTCardManager::IsValid(eCardSortPos::All, 1, 20, true));
  EXPECT_FALSE(KVTCardManager::IsValid(eCardSortPos::All, 1, 1001, true));
}

TEST(CardName, FixedCollation) {
  EXPECT_LT(kvt_card::CompareNames(u"adam", u"Bert"), 0);   // case folded before the code units
  // 'A' is 0x41 and 'a' is 0x61, so the upper-case name comes first. Without this second
  // comparison the two names would count as equal.
  EXPECT_LT(kvt_card::CompareNames(u"Ann", u"ann"), 0);     // exact code units break a folded tie
  EXPECT_LT(kvt_card::CompareNames(u"Ann", u"Anna"), 0);
  EXPECT_EQ(kvt_card::CompareNames(u"Zoë", u"Zoë"), 0);
  EXPECT_LT(kvt_card::CompareNames(u"Zoe", u"Zoë"), 0);
}

// Cards with equal keys must keep the base order in both directions, so GradeLow is not GradeHigh
// reversed: Eli (4) stands before Dan (0) in both, as their grades are both 3. In the base order
// bert follows Carl although its folded name would sort before his, so the name is not the first
// key within a position.
TEST_F(CardList, SortOrdersKeepTheBaseOrderForEqualKeys) {
  Load({
      {1, u"Dan", 3, 5, 1000},   // 0
      {3, u"Carl", 4, 2, 1000},  // 1
      {3, u"Abel", 4, 7, 1000},  // 2
      {0, u"Gus", 2, 5, 1000},   // 3
      {2, u"Eli", 3, 2, 1000},   // 4
      {3, u"bert", 2, 5, 1001},  // 5: experience card
  });
  struct Row {
    eCardSortPos pos;
    eCardSortType type;
    std::vector<int> expected;
  };
  // Base order: Abel(2) Carl(1) [bert(5)] Eli(4) Dan(0) Gus(3).
  const Row rows[] = {
      {eCardSortPos::All, eCardSortType::GradeHigh, {2, 1, 4, 0, 3}},
      {eCardSortPos::All, eCardSortType::GradeLow, {3, 4, 0, 2, 1}},
      {eCardSortPos::All, eCardSortType::LevelHigh, {2, 0, 3, 1, 4}},
      {eCardSortPos::All, eCardSortType::LevelLow, {1, 4, 0, 3, 2}},
      {eCardSortPos::ST, eCardSortType::GradeHigh, {2, 1}},
      {eCardSortPos::ExceptJoker, eCardSortType::GradeLow, {5, 3, 4, 0, 2, 1}},
      {eCardSortPos::All, static_cast<eCardSortType>(4), {}},
  };
  for (const Row& row : rows)
    EXPECT_EQ(Sorted(row.pos, row.type), row.expected)
        << "filter " << static_cast<int>(row.pos) << " order " << static_cast<int>(row.type);
}

TEST_F(CardList, StepSkipsTheSortAfterAPropertyOnlyChange) {
  Load({{3, u"B", 2, 1, 1000}, {3, u"A", 1, 1, 1000}});
  // Card 0 leads with grade 2 against 1, although its name B sorts after A.
  KVTCardManager::InitialSort();
  EXPECT_EQ(KVTCardManager::m_listSorted, (std::vector<int>{0, 1}));

  // Raise grade of card 1: a property-only change keeps the shown order.
  KVTClubManager::inst()->m_cMyPlayerList.cPlayer[1]->SetInt(eKVTMSGPlayer::Grade, 5);
  // The list is marked as changed, so it is the flag set next that keeps Step from sorting again.
  KVTClubManager::inst()->m_cMyPlayerList.SetDirty();
  KVTCardManager::bChangedJustProperty = true;
  KVTCardManager::Step(3.0f);
  EXPECT_EQ(KVTCardManager::m_listSorted, (std::vector<int>{0, 1}));
  EXPECT_TRUE(KVTCardManager::m_bChangedJustProperty);  // the step reads it without clearing
  EXPECT_FLOAT_EQ(KVTCardManager::m_fLastUpdateTime, 3.0f);

  // Reading bChangedJustProperty returns the flag and clears it, whereas m_bChangedJustProperty
  // shows the stored value without touching it. The check after Step therefore had to use the
  // latter.
  EXPECT_TRUE(KVTCardManager::bChangedJustProperty);
  EXPECT_FALSE(KVTCardManager::m_bChangedJustProperty);
  KVTClubManager::inst()->m_cMyPlayerList.SetDirty();
  // With the flag cleared the same kind of change sorts again, and card 1 with grade 5 now passes
  // card 0 with grade 2.
  KVTCardManager::Step(4.0f);
  EXPECT_EQ(KVTCardManager::m_listSorted, (std::vector<int>{1, 0}));
}

TEST_F(CardList, AutoSquad) {
  struct Case {
    const char* what;
    std::vector<CardSpec> cards;
    // The formation value at each card index after the run: {1000, 10} means card 0 went to the
    // reserve and card 1 took pitch place 10.
    std::vector<int> expectedFMT;
  };
  const Case cases[] = {
      {"a reserve card of equal grade and higher level takes the pitch slot",
       {{3, u"A", 3, 5, 10}, {3, u"B", 3, 6, 1000}},
       {1000, 10}},
      {"a lower card of the same position stays out",
       {{3, u"A", 3, 5, 10}, {3, u"B", 2, 9, 1000}},
       {10, 1000}},
      {"another position is never a candidate",
       {{3, u"A", 3, 5, 10}, {2, u"B", 5, 9, 1000}},
       {10, 1000}},
      {"the same base player elsewhere in the lineup blocks the exchange",
       {{3, u"A", 3, 5, 10, 30001}, {2, u"M", 3, 5, 12, 30007}, {3, u"B", 4, 5, 1000, 40007}},
       {10, 12, 1000}},
      {"a better card of the lineup card's own base player replaces it",
       {{3, u"A", 3, 5, 10, 30001}, {3, u"B", 4, 5, 1000, 40001}},
       {1000, 10}},
      {"a same-base upgrade is allowed while two lineup cards stand for that base",
       {{3, u"A", 3, 5, 10, 30001}, {2, u"M", 3, 5, 12, 30001}, {3, u"B", 4, 5, 1000, 40001}},
       {1000, 12, 10}},
      {"training-camp cards are skipped",
       {{3, u"A", 3, 5, 10}, {3, u"B", 6, 9, 999}},
       {10, 999}},
      {"the second pass moves a better bench forward onto the pitch",
       {{3, u"A", 2, 5, 10}, {3, u"B", 4, 5, 27}},
       {27, 10}},
      {"the best of two reserve cards ends on the pitch",
       {{3, u"A", 2, 1, 10}, {3, u"B", 3, 1, 1000}, {3, u"C", 5, 1, 1000}},
       {1000, 1000, 10}},
  };
  for (const Case& c : cases) {
    Load(c.cards);
    // AutoSquad raises the flag even when no card moves, as in the rows that stay at {10, 1000}.
    // Lowering it before each run keeps an earlier case from satisfying the check.
    KVTCardManager::m_bChangedLineup = false;
    KVTCardManager::AutoSquad();
    EXPECT_EQ(KVTCardManager::m_listFMT, c.expectedFMT) << c.what;
    EXPECT_TRUE(KVTCardManager::m_bChangedLineup) << c.what;
  }
}

// The exchange worked out the plain way: rescan from the first lineup card after every exchange.
void ReferenceExchange(const std::vector<CardSpec>& cards, std::vector<int>& fmt, std::vector<int> lineup,
                       std::vector<int> reserve) {
  // Strips the grade from a license: 30007 and 40007 are both base player 7.
  auto base = [&](int i) { return cards[i].license % 10000; };
  // Ends by itself, because each exchange brings a strictly better grade, or an equal grade with a
  // higher level, into the lineup, and that cannot go on forever with a finite set of cards.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (std::size_t li = 0; li < lineup.size() && !exchanged; ++li) {
      const int l = lineup[li];
      for (std::size_t ci = 0; ci < reserve.size() && !exchanged; ++ci) {
        const int c = reserve[ci];
        const CardSpec &a = cards[l], &b = cards[c];
        if (a.position != b.position || !(b.grade > a.grade || (b.grade == a.grade && b.level > a.level))) continue;
        // Refused when a lineup card has c's base player and that is not l's.
        bool refused = false;
        // Looks at the whole lineup, including l. With lineup bases 1 and 7, a candidate of base 7
        // may not replace the base 1 card, but one of base 1 may.
        for (int x : lineup) refused = refused || (base(x) == base(c) && base(c) != base(l));
        if (refused) continue;
        std::swap(fmt[l], fmt[c]);
        // Both exchanged cards move to the end of the other list, which sets the order of the next
        // scan: lineup {0, 2} and reserve {5} become {2, 5} and {0} after 0 and 5 trade places.
        // The indexes l and c are copies, so the erasing does not disturb them.
        lineup.erase(lineup.begin() + static_cast<std::ptrdiff_t>(li));
        reserve.erase(reserve.begin() + static_cast<std::ptrdiff_t>(ci));
        lineup.push_back(c);
        reserve.push_back(l);
        exchanged = true;
      }
    }
  }
}

std::vector<int> ReferenceAutoSquad(const std::vector<CardSpec>& cards) {
  std::vector<int> fmt;
  for (const CardSpec& c : cards) fmt.push_back(c.formation);
  // The first pass trades pitch and bench together against the reserve; the second trades the
  // pitch against the places from 26 to 998. Both lists are rebuilt from the updated formations in
  // between, so a card brought to the bench by the first pass can reach the pitch in the second.
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<int> lineup, reserve;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
      if (pass == 0 ? fmt[i] < 999 : fmt[i] < 26) lineup.push_back(i);
      else if (pass == 0 ? fmt[i] == 1000 : fmt[i] < 999) reserve.push_back(i);
    }
    ReferenceExchange(cards, fmt, lineup, reserve);
  }
  return fmt;
}

TEST_F(CardList, AutoSquadMatchesThePlainRescanOnRandomClubs) {
  for (unsigned seed : {1u, 7u, 42u, 2024u}) {
    std::mt19937 rng(seed);
    std::vector<CardSpec> cards;
    for (int i = 0; i < 200; ++i) {
      const int grade = 1 + static_cast<int>(rng() % 4);
      // Places 0 to 32 are each given out once; of the other cards about one in eight is in
      // training camp and the rest are in reserve.
      const int slot = i < 33 ? i : (rng() % 8 == 0 ? 999 : 1000);
      // Few base players and narrow grades and levels, so blocks and ties are common.
      cards.push_back({static_cast<int>(rng() % 4), u"N", grade, 1 + static_cast<int>(rng() % 6), slot,
                       grade * 10000 + static_cast<int>(rng() % 60)});
    }
    // Spreads the lineup cards over the whole index range, since they were all created first and
    // the scan order depends on the index.
    std::shuffle(cards.begin(), cards.end(), rng);
    Load(cards);
    KVTCardManager::AutoSquad();
    EXPECT_EQ(KVTCardManager::m_listFMT, ReferenceAutoSquad(cards)) << "seed " << seed;
  }
}

TEST_F(CardList, SwapAndChangeMarkTheLineup) {
  Load({{3, u"A", 1, 1, 10}, {3, u"B", 1, 1, 1000}});
  KVTCardManager::SwapFMT(0, 1);
  EXPECT_EQ(KVTCardManager::m_listFMT, (std::vector<int>{1000, 10}));
  EXPECT_TRUE(KVTCardManager::m_bChangedLineup);
  KVTCardManager::m_bChangedLineup = false;
  // Index 1 is the second card; with two cards loaded, the index 5 of the next call lies outside
  // the list.
  KVTCardManager::ChagneFMT(1, 27);
  KVTCardManager::ChagneFMT(5, 3);  // out of range: nothing written
  EXPECT_EQ(KVTCardManager::m_listFMT, (std::vector<int>{1000, 27}));
  EXPECT_TRUE(KVTCardManager::m_bChangedLineup);
}

}  // namespace
