// The private tactics page: stored texts of every shape, the two range sliders, the selectors,
// save and the live-match apply.
#include "CardsFixture.h"
#include "cards/slots/KVTPrivateTacticsPage.h"
#include "club/KVTCtrlTacticsButton.h"
#include "live/KVTLiveManager.h"

namespace kvt::test {
namespace {

using Page = KVTPrivateTacticsPage;

// The 18 digits hold each slider twice: the height digit stands at positions 0 and 10, the width
// digit at 1 and 11. Selectors 0 and 7 own positions 2 and 17. The tests drive the page by scene
// messages and then compare the text it holds, sends or writes to a card.
class CardsTacticsTest : public CardsFixture {
 protected:
  Page* page() { return detail()->m_ctrlTactics->GetComponent<Page>(); }
  // The text goes on the held card before the open message, because opening the page is what reads
  // it. A failed ASSERT leaves only this helper, so the calling test still runs on.
  void OpenWith(const std::u16string& stored) {
    Login({{8001, 1000, 3}});
    server.AnswerJson("ChangePrivateTactics", TestGameServer::Envelope(*TestGameServer::CodeOf("ChangePrivateTactics")));
    server.AnswerJson("MyClubData", ClubDataReply(server, WithSquad({{8001, 1000, 3}})));
    club()->GetPlayerbyPlayerID(8001)->SetText(eKVTMSGPlayer::PrivateTactics, stored);
    OpenCards();
    ASSERT_EQ(detail()->PlayerID(), 8001);
    detail()->sceneObject()->Send("OnClickPrivateTacticsOpen", {}, false);
    ASSERT_NE(page(), nullptr);
  }
  // Slider 0 is the width and slider 1 the height, although the height digit comes first in the
  // text. Width is (digit - 1) / 4; height runs the other way, (5 - digit) / 4.
  float Width() { return page()->m_sliderRange[0]->value(); }
  float Height() { return page()->m_sliderRange[1]->value(); }
  int Selector(int k) { return page()->m_ctrlTacticsButtons[static_cast<size_t>(k)]->m_iCurSelected; }
  std::string Caption(int i) { return Utf8(page()->m_lblRange[static_cast<size_t>(i)]->text); }
  std::string Label(const char16_t* key) { return Utf8(dm()->GetString(u"label", key)); }
  // Counting first lets a test save several times and still read the request of this save. The
  // marker text makes a save that sent nothing fail the comparison in plain words. The idle wait
  // and the extra frames let the reply be handled before the next step.
  std::string SaveAndSent() {
    const size_t before = server.Count("ChangePrivateTactics");
    detail()->sceneObject()->Send("OnClickPrivateTacticsSave", {}, false);
    if (!RunUntilReceived("ChangePrivateTactics", before + 1)) return "(nothing sent)";
    const std::string sent = Sent(server.Received("ChangePrivateTactics").back(), "PrivateTactics");
    RunUntilIdle();
    tw.RunFrames(3);
    return sent;
  }
};

// In the first row, digit 1 at position 0 gives height (5 - 1) / 4 = 1.0 and digit 2 at position 1
// gives width (2 - 1) / 4 = 0.25. Positions 10 and 11 are still 3 in the saved text, so opening
// and saving alone does not copy a digit to its partner. A wrong length brings in the whole
// default text, while a bad character costs only its own digit, which becomes 1.
TEST_F(CardsTacticsTest, StoredTextsOfEveryShape) {
  struct Case {
    const char* what;
    std::u16string stored;
    float height, width;
    int selector0;
    std::string saved;
  } cases[] = {
      {"1 at 0 and 2 at 1", u"122522345233121321", 1.0f, 0.25f, 2, "122522345233121321"},
      {"a 0 at position 2", u"330522345233121321", 0.5f, 0.5f, 1, "331522345233121321"},
      {"empty", u"", 0.5f, 0.5f, 2, "332522345233121321"},
      {"17 characters", u"33252234523312132", 0.5f, 0.5f, 2, "332522345233121321"},
      {"19 characters", u"3325223452331213211", 0.5f, 0.5f, 2, "332522345233121321"},
      {"a letter", u"33x522345233121321", 0.5f, 0.5f, 1, "331522345233121321"},
  };
  OpenWith(u"");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A save closes the page, so each case stores its text and opens it anew.
    club()->GetPlayerbyPlayerID(8001)->SetText(eKVTMSGPlayer::PrivateTactics, c.stored);
    detail()->sceneObject()->Send("OnClickPrivateTacticsOpen", {}, false);
    EXPECT_FLOAT_EQ(Height(), c.height);
    EXPECT_FLOAT_EQ(Width(), c.width);
    EXPECT_EQ(Selector(0), c.selector0);
    EXPECT_EQ(SaveAndSent(), c.saved);
  }
}

TEST_F(CardsTacticsTest, EmptyTextShowsNormalCaptionsAndTheDefaultSelectors) {
  OpenWith(u"");
  EXPECT_EQ(Caption(0), Label(u"pt_normal"));
  EXPECT_EQ(Caption(1), Label(u"pt_normal"));
  // A selector's number is the stored digit itself, not an index from zero: the default text has 2
  // at position 2, so selector 0 shows 2.
  const int expected[] = {2, 2, 2, 2, 5, 2, 3, 1};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Selector(k), expected[k]) << k;
}

// Slider 0 writes 1 + 4 * value and slider 1 writes 5 - 4 * value, so 0.75 gives 4 on the first
// and 2 on the second.
TEST_F(CardsTacticsTest, EachSliderValueWritesItsPair) {
  OpenWith(u"332522345233121321");
  struct Case {
    int slider;
    float value;
    int digit;
    const char16_t* caption;
  } cases[] = {
      {0, 0.0f, 1, u"pt_1_opt1"},  {0, 0.25f, 2, u"pt_1_opt2"}, {0, 0.5f, 3, u"pt_normal"},
      {0, 0.75f, 4, u"pt_1_opt3"}, {0, 1.0f, 5, u"pt_1_opt4"},  {1, 0.0f, 5, u"pt_2_opt1"},
      {1, 0.25f, 4, u"pt_2_opt2"}, {1, 0.5f, 3, u"pt_normal"},  {1, 0.75f, 2, u"pt_2_opt3"},
      {1, 1.0f, 1, u"pt_2_opt4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.slider << " " << c.value);
    // The other slider goes back to the middle first, so no row depends on what the row before it
    // left there.
    page()->m_sliderRange[static_cast<size_t>(1 - c.slider)]->SetValue(0.5f);
    page()->m_sliderRange[static_cast<size_t>(c.slider)]->SetValue(c.value);
    const auto& digits = *page()->arrayTactics;
    // Slider 0 owns positions 1 and 11, slider 1 positions 0 and 10; both digits of the pair must
    // change together.
    const int first = c.slider == 0 ? 1 : 0;
    EXPECT_EQ(digits[static_cast<size_t>(first)], c.digit);
    EXPECT_EQ(digits[static_cast<size_t>(first + 10)], c.digit);
    EXPECT_EQ(Caption(c.slider), Label(c.caption));
  }
  page()->m_sliderRange[0]->SetValue(1.0f);
  EXPECT_FLOAT_EQ(page()->m_sprRange->transform().localScale.y, 0.3f);
  page()->m_sliderRange[1]->SetValue(0.0f);
  EXPECT_FLOAT_EQ(page()->m_sprRange->transform().localPosition.x, -45.0f);
  EXPECT_FLOAT_EQ(page()->m_sprCenter->transform().localPosition.x, -45.0f);
}

// Slider 0 at 1.0 puts 5 at positions 1 and 11, selector 0 puts 3 at position 2 and selector 7
// puts 2 at position 17. The other 14 digits must come through unchanged.
TEST_F(CardsTacticsTest, SelectorsWriteTheirDigits) {
  OpenWith(u"332522345233121321");
  page()->m_sliderRange[0]->SetValue(1.0f);
  page()->m_ctrlTacticsButtons[0]->SetSelected(3);
  page()->m_ctrlTacticsButtons[7]->SetSelected(2);
  EXPECT_EQ(SaveAndSent(), "353522345235121322");
  EXPECT_EQ(Sent(server.Received("ChangePrivateTactics").back(), "PlayerID"), "8001");
  EXPECT_TRUE(detail()->m_ctrlDetail->IsActive()) << "save closes the page";
}

TEST_F(CardsTacticsTest, ApplyInALiveMatchChangesTheTeamListOnlyAndClosesThePopup) {
  Login({{8001, 1000, 3}});
  OpenCards();
  // A copy, so the team list and the club hold separate objects for card 8001 and a change to one
  // cannot show in the other.
  auto live = std::make_shared<CPlayer>(*club()->GetPlayerbyPlayerID(8001));
  live->SetText(eKVTMSGPlayer::PrivateTactics, u"332522345233121321");
  KVTLiveManager::inst()->m_cLiveInfo.listMyPlayer = {live};
  detail()->m_IsLivePanel = true;
  detail()->sceneObject()->Send("OnClickPrivateTacticsOpen", {}, false);
  // Height 0.0 becomes digit 5 at positions 0 and 10, which turns 332522345233121321 into
  // 532522345253121321.
  page()->m_sliderRange[1]->SetValue(0.0f);
  detail()->sceneObject()->Send("OnClickPrivateTacticsApply", {}, false);
  EXPECT_EQ(Utf8(live->GetText(eKVTMSGPlayer::PrivateTactics)), "532522345253121321");
  EXPECT_NE(Utf8(club()->GetPlayerbyPlayerID(8001)->GetText(eKVTMSGPlayer::PrivateTactics)), "532522345253121321");
  EXPECT_FALSE(detail()->sceneObject()->IsActive());
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("ChangePrivateTactics"), 0u);
  // The live manager is reached through inst() and outlives this test body, so the card is taken
  // out of its list again.
  KVTLiveManager::inst()->m_cLiveInfo.listMyPlayer.clear();
}

// With the live flag set the card is looked for in the team list, not in the club, where 8001 does
// exist. Finding none must leave the page usable with the default text and must not send a save.
TEST_F(CardsTacticsTest, CardFoundNowhereShowsDefaultsAndSavesNothing) {
  Login({{8001, 1000, 3}});
  OpenCards();
  detail()->m_IsLivePanel = true;  // a live match without the card in its team list
  KVTLiveManager::inst()->m_cLiveInfo.listMyPlayer.clear();
  detail()->sceneObject()->Send("OnClickPrivateTacticsOpen", {}, false);
  EXPECT_EQ(Utf8(page()->szTactics), "332522345233121321");
  detail()->sceneObject()->Send("OnClickPrivateTacticsSave", {}, false);
  tw.RunFrames(3);
  EXPECT_EQ(server.Count("ChangePrivateTactics"), 0u);
}

TEST(PrivateTacticsText, DigitsAndText) {
  EXPECT_FALSE(Page::Digits(u"").has_value());
  EXPECT_EQ(Page::Digits(u"0123456789a?000000")->at(0), 1);
  EXPECT_EQ(Page::Digits(u"0123456789a?000000")->at(10), 1);
  // Text keeps each digit within 1 to 9, so the result always has one character per position: 0 is
  // written as 1, and 12 as 9.
  std::array<int, 18> d{};
  d.fill(0);
  d[1] = 12;
  EXPECT_EQ(engine::text::ToUtf8(Page::Text(d)), "191111111111111111");
}

}  // namespace
}  // namespace kvt::test
