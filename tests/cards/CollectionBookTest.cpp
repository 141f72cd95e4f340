// The collection book: the owned-card map, the progress fetch and its flag, the book list by
// filter, the grade rows, single registration and the register-all pass.
#include "CardsFixture.h"
#include "cards/collection/KVTCtrlIllustrated.h"
#include "cards/collection/KVTIllustratedManager.h"
#include "club/KVTPanelClub.h"
#include "shell/KVTCtrlList.h"

namespace kvt::test {
namespace {

using Manager = KVTIllustratedManager;
using P = Manager::Progress;

// True means the row is still open. The rows run D, C, B, A, S on bits 512, 256, 128, 64 and 32,
// so 544 = 512 + 32 closes D and S. The five low bits have no row, which is why 31 leaves
// everything open, and -1 has every bit set.
TEST(CollectionMask, RowsByBit) {
  struct Case {
    int mask;
    P open;
  } cases[] = {
      {0, {true, true, true, true, true}},       {544, {false, true, true, true, false}},
      {512, {false, true, true, true, true}},    {32, {true, true, true, true, false}},
      {31, {true, true, true, true, true}},      {1023, {false, false, false, false, false}},
      {-1, {false, false, false, false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(Manager::Unregistered(c.mask), c.open) << c.mask;
}

// Base players of the Player table: 101 GK, 102 DF, 103 MF, 104 ST, 105 GK, ... 108 ST.
class CollectionBookTest : public CardsFixture {
 protected:
  Manager* book() { return Manager::inst(); }
  KVTPanelClub* clubScreen() { return pm()->GetPanel<KVTPanelClub>(eKVTPanel::ClubManage); }
  KVTCtrlIllustrated* view() { return dynamic_cast<KVTCtrlIllustrated*>(clubScreen()->m_ctrlIllust.Get()); }
  // The last column joins base player and grade: base 104 at grade 3 gives 30104. Grades 1 to 5
  // are the book's rows 0 to 4, so that card belongs to row 2.
  static CardRow Card(int id, int base, int grade) { return {id, 1000, grade, 0, 10, 30, 1, 0, base + 10000 * grade}; }
  static std::string CollectionReply(const std::vector<std::pair<int, int>>& rows) {
    nlohmann::json list = nlohmann::json::array();
    // The list must already be an array here: on a JSON object, push_back with two strings would
    // add a key and a value instead of an inner pair.
    for (const auto& [b, mask] : rows) list.push_back({std::to_string(b), std::to_string(mask)});
    return TestGameServer::Envelope(*TestGameServer::CodeOf("CollectionInfo"), 0, 0, "{\"CollectionList\":" + list.dump() + "}");
  }
  // The progress as the four replies give it: each base player in the reply of its position.
  void AnswerProgress(const std::map<int, int>& masks) {
    // The handler runs long after this method has returned, so it captures its own copy of the
    // masks. Base 104 gives (104 - 101) % 4 = 3 and is sent only in the reply for position 3. A
    // position without players gets an empty list, not an error.
    server.Answer("CollectionInfo", [masks](const ServerRequest& r) {
      const int position = std::stoi(Sent(r, "PlayerPosition"));
      std::vector<std::pair<int, int>> rows;
      for (const auto& [b, mask] : masks)
        if ((b - 101) % 4 == position) rows.push_back({b, mask});
      return ServerReply::Json(CollectionReply(rows));
    });
  }
  // The progress stays empty until a fetch has succeeded, so waiting for both conditions tells a
  // finished fetch from one that has not begun. On a later check the progress is already there and
  // the wait may end at once; the two frames then let the routine finish its count.
  void RunCheck() {
    book()->StartRoutine(book()->CheckCurrentEnable(), "check");
    ASSERT_TRUE(RunUntil([&] { return !book()->m_bFetching && book()->m_mapRegisterProgress.has_value(); }, 20));
    tw.RunFrames(2);
  }
  void OpenBook() {
    OpenScreen<KVTPanelClub>(eKVTPanel::ClubManage);
    clubScreen()->OnClickTab(3);
    tw.RunFrames(4);
    ASSERT_TRUE(view()->IsShown());
  }
  // Gives the visible entries in list order, so comparisons check the order too. Hidden rows and
  // rows named "remove" are not entries of the book.
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    const KVTCtrlList* list = view()->m_ctrlView.Get();
    for (int i = 0; i < list->GetChildCount(); ++i)
      if (engine::SceneObject* row = list->GetChild(i); row && row->IsActive() && row->name() != "remove") out.push_back(row->name());
    return out;
  }
  std::string Name(int b) { return Utf8(dm()->GetString(u"player", b)); }
  // A row is the base id and ten columns, of which the first five are the grade rows and the rest
  // are filled with "0". The vector needs at least five values, as its elements are read by index.
  std::string RowsReply(int b, std::vector<int> registered) {
    nlohmann::json row = nlohmann::json::array({std::to_string(b)});
    for (int r = 0; r < 10; ++r) row.push_back(r < 5 ? std::to_string(registered[static_cast<size_t>(r)]) : "0");
    return TestGameServer::Envelope(*TestGameServer::CodeOf("CollectionPlayerList"), 0, 0,
                                    "{\"CollectionPlayerList\":[" + row.dump() + "]}");
  }
  static std::string RegisterReply(int result, int param) {
    return TestGameServer::Envelope(*TestGameServer::CodeOf("CollectionPlayerRegister"), result, param);
  }
  // Null when the list has no item r; callers that use the result directly rely on the grade rows
  // having been built.
  KVTCtrlItemCollectionRegister* GradeRow(int r) {
    engine::SceneObject* row = view()->m_ctrlViewRegister->GetListItem(r);
    return row ? row->GetComponent<KVTCtrlItemCollectionRegister>() : nullptr;
  }
};

// The slot is grade - 1: grade 3 puts 9101 in slot 2 and grade 5 puts 9102 in slot 4, with 0 for a
// row without a card. A player whose cards all lie outside grades 1 to 5 has no entry, so the
// look-up returns null rather than five zeros.
TEST_F(CollectionBookTest, OwnedCardsByRowLaterCardWins) {
  LoginExactly({Card(9101, 104, 3), Card(9102, 104, 5), Card(9103, 103, 1), Card(9104, 103, 1), Card(9105, 102, 6), Card(9106, 102, 0)});
  const Manager::Owned* st = book()->OwnedOf(104);
  ASSERT_NE(st, nullptr);
  EXPECT_EQ(*st, (Manager::Owned{0, 0, 9101, 0, 9102}));
  EXPECT_EQ(*book()->OwnedOf(103), (Manager::Owned{9104, 0, 0, 0, 0})) << "the later card of a row is named";
  EXPECT_EQ(book()->OwnedOf(102), nullptr) << "SS and grade 0 have no row";
}

// The map names the cards of the latest list, also after a look-up of the one before, and
// stays readable when the list it was built from is gone.
TEST_F(CollectionBookTest, OwnedCardsFollowTheLatestListAndOutliveIt) {
  LoginExactly({Card(9101, 104, 3), Card(9102, 103, 2)});
  // This look-up comes before the list is replaced, so that a map kept from it would show up as
  // stale below.
  ASSERT_NE(book()->OwnedOf(104), nullptr);
  EXPECT_EQ(*book()->OwnedOf(104), (Manager::Owned{0, 0, 9101, 0, 0}));

  club()->ReplaceMyPlayerList(CPlayerList(nlohmann::json{{"PlayerList", CardsFixtureRows({Card(9201, 104, 3), Card(9202, 105, 4)})}}));
  ASSERT_NE(book()->OwnedOf(104), nullptr);
  EXPECT_EQ(*book()->OwnedOf(104), (Manager::Owned{0, 0, 9201, 0, 0})) << "the card now held in the row";
  EXPECT_EQ(book()->OwnedOf(103), nullptr) << "a base player no longer held";

  book()->OnSetList(CPlayerList(nlohmann::json{{"PlayerList", CardsFixtureRows({Card(9301, 106, 1), Card(9302, 106, 5)})}}));
  const Manager::Owned* kept = book()->OwnedOf(106);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(*kept, (Manager::Owned{9301, 0, 0, 0, 9302})) << "read after the list given was destroyed";
}

// The flag needs an owned card whose own row is open. The only card is the B card 9101, so mask
// 128 leaves nothing to register, although the other four rows of 104 are open.
TEST_F(CollectionBookTest, FetchAsksEachPositionInTurnAndSetsTheFlag) {
  LoginExactly({Card(9101, 104, 3)});
  AnswerProgress({{101, 0}, {104, 128}, {108, 0}});
  RunCheck();
  std::vector<std::string> positions;
  for (const ServerRequest& r : server.Received("CollectionInfo")) positions.push_back(Sent(r, "PlayerPosition"));
  EXPECT_EQ(positions, (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_FALSE(book()->m_bEnable) << "the B row of 104 is registered (mask 128)";
  // Mask 544 closes D and S but opens B again, so 9101 can be registered. The change is made in
  // the manager's own progress, which shows that the second check counts from it and does not ask
  // the server.
  book()->m_mapRegisterProgress->Set(104, Manager::Unregistered(544));
  RunCheck();
  EXPECT_TRUE(book()->m_bEnable);
  EXPECT_EQ(server.Count("CollectionInfo"), 4u) << "later checks only count";
}

// The reply carries result 1 and no list. The check must then give up within its wait, clear the
// fetching flag and keep the progress empty, because that emptiness is what makes the next check
// fetch again.
TEST_F(CollectionBookTest, AMissingProgressReplyEndsTheCheck) {
  LoginExactly({Card(9101, 104, 3)});
  server.AnswerJson("CollectionInfo", TestGameServer::Envelope(*TestGameServer::CodeOf("CollectionInfo"), 1));
  book()->StartRoutine(book()->CheckCurrentEnable(), "check");
  ASSERT_TRUE(RunUntil([&] { return !book()->m_bFetching; }, Manager::kFetchWait + 5));
  EXPECT_FALSE(book()->m_bEnable);
  EXPECT_FALSE(book()->m_mapRegisterProgress.has_value());
  AnswerProgress({{104, 0}});
  RunCheck();
  EXPECT_TRUE(book()->m_bEnable) << "the next check fetches again";
}

// The count is registrable players over the players in the chosen filter. Player 104 owns two
// registrable cards but counts once, so filter 0 shows 1 of the 4 in the progress. Filter 1 also
// lists 108, who is not owned, because only filter 0 hides players with nothing to register.
TEST_F(CollectionBookTest, FilterListsAndCounts) {
  LoginExactly({Card(9101, 104, 3), Card(9102, 104, 5), Card(9103, 101, 1)});
  AnswerProgress({{101, 512}, {102, 0}, {104, 0}, {108, 0}});
  RunCheck();
  OpenBook();
  struct Case {
    int filter;
    std::vector<std::string> entries;
    std::string count;
  } cases[] = {
      {0, {Name(104)}, "1/4"},             // only registrable players; all of the book counted
      {1, {Name(104), Name(108)}, "1/2"},  // ST
      {4, {Name(101)}, "0/1"},             // GK: 101's D row is registered already
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    view()->SetSort(c.filter);
    tw.RunFrames(3);
    EXPECT_EQ(Entries(), c.entries);
    EXPECT_EQ(Utf8(view()->m_lblCount->text), c.count);
  }
  // The last case leaves the goalkeeper filter on, with 0/1, and the button is still enabled: it
  // follows the whole book, not the filtered list.
  EXPECT_TRUE(view()->m_btnAllRegister->isEnabled());
}

// Only the B row is unregistered in the reply, and 9101 is the B card, so grade row 2 alone is
// checked as shown and enabled while registered row 0 is hidden.
TEST_F(CollectionBookTest, EntryClickedAgainAndGradeRows) {
  LoginExactly({Card(9101, 104, 3)});
  AnswerProgress({{104, 0}});
  RunCheck();
  OpenBook();
  server.AnswerJson("CollectionPlayerList", RowsReply(104, {1, 1, 0, 1, 1}));
  view()->OnClickCard(104);
  ASSERT_TRUE(RunUntilReceived("CollectionPlayerList", 1));
  EXPECT_EQ(Sent(server.Received("CollectionPlayerList").back(), "PlayerLicenseBaseID"), "104");
  // Clicked before the first reply has been handled, so the entry must count as shown from the
  // moment of the request.
  view()->OnClickCard(104);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  EXPECT_EQ(server.Count("CollectionPlayerList"), 1u) << "the shown entry clicked again";
  EXPECT_TRUE(view()->m_detailRoot->IsActive());
  EXPECT_FALSE(GradeRow(0)->sceneObject()->IsActive());
  EXPECT_TRUE(GradeRow(2)->sceneObject()->IsActive());
  EXPECT_EQ(GradeRow(2)->m_playerID, 9101);
  EXPECT_TRUE(GradeRow(2)->IsEnabled());
  EXPECT_EQ(Utf8(view()->m_AbilRoot[2]->FindChild("lblContent1")->GetComponent<engine::ui::TextLabel>()->text), "?");
  engine::SceneObject* extra = view()->m_ctrlViewRegister->GetListItem(std::string("Additional1"));
  EXPECT_TRUE(extra->IsActive()) << "four registered rows";
  nlohmann::json five;
  five["CollectionPlayerList"] = nlohmann::json::array({nlohmann::json::array({"104", "1", "1", "1", "1", "1", "0", "0", "0", "0", "0"})});
  // Handed straight to the view, without a request, to swap four registered rows for five while
  // the same entry stays open.
  view()->OnSetCollectionPlayerList(CCollectionPlayerList(five));
  EXPECT_FALSE(extra->IsActive()) << "five registered rows";
  // A rebuild closes the detail and also forgets the shown entry. If it were remembered, the click
  // below would be taken as a repeat and send nothing.
  view()->Rebuild();
  tw.RunFrames(3);
  EXPECT_FALSE(view()->m_detailRoot->IsActive());
  view()->OnClickCard(104);
  ASSERT_TRUE(RunUntilReceived("CollectionPlayerList", 2)) << "after a rebuild the entry opens again";
}

TEST_F(CollectionBookTest, EmptyRowsReplyLeavesTheDetailClosed) {
  LoginExactly({Card(9101, 104, 3)});
  AnswerProgress({{104, 0}});
  RunCheck();
  OpenBook();
  view()->OnSetCollectionPlayerList(CCollectionPlayerList{});
  EXPECT_FALSE(view()->m_detailRoot->IsActive());
}

// A registration closes the row before the server answers. Result 3 must open it again, result 0
// leaves it closed. The mail message depends on the second number of an accepted reply: 0 brings
// none, 1 brings it.
TEST_F(CollectionBookTest, SingleRegistrationReplies) {
  LoginExactly({Card(9101, 104, 3)});
  AnswerProgress({{104, 0}});
  RunCheck();
  OpenBook();
  struct Case {
    const char* what;
    int result, param;
    bool openAfter;
    bool mail;
  } cases[] = {
      {"refused", 3, 0, true, false},
      {"accepted without reward", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (*book()->m_mapRegisterProgress->Find(104))[2] = true;
    // The row is opened again by hand and the view rebuilt for each case, so that the click asks
    // for the rows anew.
    server.AnswerJson("CollectionPlayerList", RowsReply(104, {0, 0, 0, 0, 0}));
    view()->Rebuild();
    tw.RunFrames(3);
    view()->OnClickCard(104);
    // The grade row gets its card id only when the rows reply is handled; a click before that
    // would have no card to register.
    ASSERT_TRUE(RunUntil([&] { return GradeRow(2)->m_playerID == 9101; }));
    server.AnswerJson("CollectionPlayerRegister", RegisterReply(c.result, c.param));
    const size_t before = server.Count("CollectionPlayerRegister");
    trace.clear();
    GradeRow(2)->OnClickRegister();
    EXPECT_FALSE((*book()->ProgressOf(104))[2]) << "marked at once";
    ASSERT_TRUE(RunUntilReceived("CollectionPlayerRegister", before + 1));
    const ServerRequest sent = server.Received("CollectionPlayerRegister").back();
    EXPECT_EQ(Sent(sent, "PlayerID"), "9101");
    EXPECT_EQ(Sent(sent, "PlayerLicenseBaseID"), "104");
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(3);
    EXPECT_EQ((*book()->ProgressOf(104))[2], c.openAfter);
    EXPECT_EQ(Toasted(Msg(u"receiveMail")), c.mail);
  }
  // Kept out of the table because this reply, with 1 as its second number, is checked for the mail
  // message and for the closed detail.
  server.AnswerJson("CollectionPlayerRegister", RegisterReply(0, 1));
  (*book()->m_mapRegisterProgress->Find(104))[2] = true;
  view()->Rebuild();
  tw.RunFrames(3);
  server.AnswerJson("CollectionPlayerList", RowsReply(104, {0, 0, 0, 0, 0}));
  view()->OnClickCard(104);
  ASSERT_TRUE(RunUntil([&] { return GradeRow(2)->m_playerID == 9101; }));
  trace.clear();
  GradeRow(2)->OnClickRegister();
  ASSERT_TRUE(RunUntil([&] { return Toasted(Msg(u"receiveMail")); }));
  tw.RunFrames(3);
  EXPECT_FALSE(view()->m_detailRoot->IsActive()) << "the list is rebuilt, the detail closed";
}

TEST_F(CollectionBookTest, RegisterAllOneAtATime) {
  LoginExactly({Card(9101, 104, 3), Card(9102, 104, 5)});
  AnswerProgress({{104, 0}});
  RunCheck();
  OpenBook();
  // The reply is held back for 0.3 so that the three frames below fall between the first request
  // and its answer. With an immediate reply, a second request at that point would prove nothing.
  server.Answer("CollectionPlayerRegister", ServerReply::Json(RegisterReply(0, 1), 0.3));
  view()->OnClickAutoRegister();
  ASSERT_TRUE(RunUntilReceived("CollectionPlayerRegister", 1));
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("CollectionPlayerRegister"), 1u) << "the second waits for the first reply";
  ASSERT_TRUE(RunUntilReceived("CollectionPlayerRegister", 2));
  const auto sent = server.Received("CollectionPlayerRegister");
  EXPECT_EQ(Sent(sent[0], "PlayerID"), "9101");
  EXPECT_EQ(Sent(sent[1], "PlayerID"), "9102");
  ASSERT_TRUE(RunUntil([&] { return !view()->bAutoegister; }));
  // The pass registered slots 2 and 4, the B and S cards, and left the rows without a card open.
  // Player 104 stays in the book's total but has nothing left to register, hence 0/1.
  EXPECT_EQ(*book()->ProgressOf(104), (P{true, true, false, true, false}));
  EXPECT_EQ(Utf8(view()->m_lblCount->text), "0/1");
}

// Result 0 with 0 as its second number is accepted for a single registration, but the pass goes on
// only after a 1. Card 9102 is still waiting, so one request shows that the pass stopped and did
// not merely run out of cards.
TEST_F(CollectionBookTest, UnconfirmedRegistrationEndsThePass) {
  LoginExactly({Card(9101, 104, 3), Card(9102, 104, 5)});
  AnswerProgress({{104, 0}});
  RunCheck();
  OpenBook();
  server.AnswerJson("CollectionPlayerRegister", RegisterReply(0, 0));
  view()->OnClickAutoRegister();
  ASSERT_TRUE(RunUntil([&] { return !view()->bAutoegister; }));
  // These frames give an unwanted second request time to go out before the count is read.
  tw.RunFrames(5);
  EXPECT_EQ(server.Count("CollectionPlayerRegister"), 1u);
}

// No check is run beforehand, so opening the book must start the fetch and fill the list once the
// replies are in. Player 108 is in the progress but not owned, so only 104 is listed; four
// requests mean one per position, with no second fetch.
TEST_F(CollectionBookTest, BookOpenedBeforeAnyFetchStartsIt) {
  LoginExactly({Card(9101, 104, 3)});
  AnswerProgress({{104, 0}, {108, 0}});
  OpenBook();
  ASSERT_TRUE(RunUntil([&] { return Entries() == std::vector<std::string>{Name(104)}; }));
  EXPECT_EQ(server.Count("CollectionInfo"), 4u);
}

}  // namespace
}  // namespace kvt::test
