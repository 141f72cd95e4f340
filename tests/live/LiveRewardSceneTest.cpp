// The reward pick after a won match, over the local test server: a pick and one more, the 10 s
// pick, the refusals and lost replies, and auto-match mode.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <nlohmann/json.hpp>

#include "economy/events/KVTCtrlRewardItem.h"
#include "economy/shop/KVTCtrlPopupPriceGP.h"
#include "engine/Renderer.h"
#include "live/BuffRecorder.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "live/KVTPanelLiveReward.h"
#include "server/ServerFixture.h"
#include "support/CatalogueRecordRows.h"

namespace kvt::test {
namespace {

using nlohmann::json;
using MR = eKVTMSGMatchResult;

class LiveReward : public ServerFixture {
 protected:
  LiveReward() {
    KVTLiveManager::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    kvt::live::BuildLive(tw.world());
    server.AnswerCatalogue();
    tw.RunFrame();
  }
  ~LiveReward() override {
    KVTLiveRewardHooks::OpenPriceGP = nullptr;
    KVTLiveManager::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
  }
  KVTPanelLiveReward* screen() {
    return dynamic_cast<KVTPanelLiveReward*>(pm()->GetPanel(eKVTPanel::LiveReward));
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->IsActive(); }
  std::vector<bool> Backs() {
    std::vector<bool> b;
    for (auto& back : screen()->m_btnRewardBack) b.push_back(Shown(back));
    return b;
  }
  std::u16string E32() { return dm()->GetString(u"label", u"e32"); }
  std::u16string ItemText(std::u16string_view key) { return dm()->GetString(u"item", key); }
  // The revealed reward view of a slot, and the name it shows.
  KVTCtrlRewardItem* Revealed(size_t slot) { return dynamic_cast<KVTCtrlRewardItem*>(screen()->m_pfRewardItem[slot].Get()); }
  std::u16string RevealedName(size_t slot) {
    KVTCtrlRewardItem* view = Revealed(slot);
    return view ? view->m_lblName->text : u"(no reward view)";
  }
  bool RevealedShown(size_t slot) {
    KVTCtrlRewardItem* view = Revealed(slot);
    return view && view->sceneObject()->IsActive();
  }
  // The material the preview of a slot shows: the index of the screen's preview material, -1
  // for any other.
  int PreviewMaterial(size_t slot) {
    auto* view = dynamic_cast<KVTCtrlRewardItem*>(screen()->m_trmPreviewItem[slot].Get());
    if (!view || view->sceneObject()->children().empty()) return -2;
    const auto* renderer = view->sceneObject()->children().front()->GetComponent<engine::Renderer>();
    const auto& materials = screen()->MaterialReward3D;
    for (size_t m = 0; m < materials.size(); ++m)
      if (renderer && renderer->material == materials[m]) return static_cast<int>(m);
    return -1;
  }
  static std::string RewardReply(int64_t result, int item) {
    return TestGameServer::Envelope(
        KVTMessageTable::Code(eKVTMessage::MatchReward), result, 0,
        json{{"ClubInfo", rows::Club(1234, "Club After Reward")},
             {"ReceiveItemList", rows::Rows({rows::Row(9, {{0, std::to_string(item)}, {7, "2"}})})}}
            .dump());
  }

  // After a won friendly against club 555: the three rewards 101, 102, 103 (exp cards of grades
  // 1 to 3) of types 1, 2, 3, or those given.
  struct Reward {
    int item, type, count, param;
  };
  using Rewards = std::array<Reward, 3>;
  static constexpr Rewards kRewards = {{{101, 1, 5, 0}, {102, 2, 5, 0}, {103, 3, 5, 0}}};
  void Won(bool autoMode = false, const std::function<void()>& beforeShown = {}, const Rewards& rewards = kRewards) {
    Login(18);
    tw.RunSeconds(3.1f);
    if (beforeShown) beforeShown();
    CMatchResult row;
    for (int k = 0; k < 3; ++k) {
      const Reward& r = rewards[static_cast<size_t>(k)];
      row.SetInt(static_cast<int32_t>(MR::RewardItem0) + 4 * k, r.item);
      row.SetInt(static_cast<int32_t>(MR::RewardItemType0) + 4 * k, r.type);
      row.SetInt(static_cast<int32_t>(MR::RewardItemCount0) + 4 * k, r.count);
      row.SetInt(static_cast<int32_t>(MR::RewardItemParam0) + 4 * k, r.param);
    }
    CMatchResultList list;
    list.cMatchResult.push_back(row);
    KVTLiveManager::cMatchResultList = list;
    KVTLiveTeam::Opponent().eMatchType = eKVTMatchType::Friendly;
    KVTLiveTeam::Opponent().iClubID = 555;
    KVTWebServer::m_nMatchResultID = 4501;
    live()->SetAutoEnable(autoMode);
    pm()->SetCurPanel(eKVTPanel::LiveReward);
    tw.RunFrames(2);
    ASSERT_NE(screen(), nullptr);
  }
  KVTLiveManager* live() { return KVTLiveManager::inst(); }
  json Pick(size_t n) {
    const auto got = server.Received("MatchReward");
    return got.size() > n && got[n].data ? json::parse(*got[n].data) : json();
  }
  static json Sent(int slot) {
    return {{"MatchType", 2}, {"MatchResultID", 4501}, {"MatchClubID", 555}, {"SelectNum", slot}};
  }
};

TEST_F(LiveReward, APickThenOneMoreThenTheExit) {
  Won();
  EXPECT_EQ(Backs(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(PreviewMaterial(1), 0);  // item type 2
  EXPECT_EQ(RevealedName(2), ItemText(u"expcard3"));  // prepared face down with item 103
  EXPECT_EQ(screen()->m_lblSelect->text, E32() + u".. (9)");
  EXPECT_FALSE(Shown(screen()->m_btnExit));

  std::vector<std::pair<std::u16string, int>> asked;
  KVTLiveRewardHooks::OpenPriceGP = [&](KVTPanel* opener, const std::u16string&, const std::u16string&, int price,
                                          const std::string& method) {
    EXPECT_EQ(opener, screen());
    asked.emplace_back(engine::text::FromUtf8(method), price);
  };
  screen()->OnClickReward(1);
  EXPECT_EQ(Backs(), (std::vector<bool>{false, false, false}));
  ASSERT_TRUE(RunUntil([&] { return screen()->bSuccessResult; }));
  EXPECT_EQ(Pick(0), Sent(1));
  EXPECT_TRUE(RevealedShown(1));
  EXPECT_EQ(RevealedName(1), ItemText(u"card_free"));  // item 10004, from the reply
  EXPECT_TRUE(Shown(screen()->m_btnOneMore));
  EXPECT_TRUE(Shown(screen()->m_btnExit));
  EXPECT_EQ(club()->GetClubName(), u"Club After Reward");

  screen()->OnClickPopupOneMore();
  EXPECT_EQ(asked, (std::vector<std::pair<std::u16string, int>>{{u"OnClickOneMore", 10}}));
  screen()->OnClickOneMore();  // as the price popup calls it
  EXPECT_EQ(Backs(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(screen()->m_lblSelect->text, E32());
  EXPECT_FALSE(Shown(screen()->m_btnExit));
  tw.RunSeconds(11);
  EXPECT_EQ(server.Count("MatchReward"), 1u);  // no countdown for the second pick

  server.AnswerJson("MatchReward", RewardReply(0, 20001));
  screen()->OnClickReward(2);
  ASSERT_TRUE(RunUntil([&] { return screen()->bSuccessResult; }));
  EXPECT_EQ(Pick(1), Sent(2));
  EXPECT_EQ(RevealedName(2), ItemText(u"package_starter"));  // item 20001
  EXPECT_FALSE(Shown(screen()->m_btnOneMore));
  EXPECT_TRUE(Shown(screen()->m_btnExit));
  screen()->OnClickExit();
  tw.RunFrames(3);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
}

TEST_F(LiveReward, NoTapForTenSecondsPicksOnce) {
  Won();
  std::u16string last;
  for (int frame = 0; frame < 60 * 10 + 30 && server.Count("MatchReward") == 0; ++frame) {
    if (screen()->m_lblSelect->sceneObject()->IsActive()) last = screen()->m_lblSelect->text;
    if (frame < 9 * 60) {
      EXPECT_EQ(server.Count("MatchReward"), 0u) << frame;
    }
    tw.RunFrame();
  }
  EXPECT_EQ(last, E32() + u".. (0)");
  ASSERT_TRUE(RunUntilReceived("MatchReward", 1));
  EXPECT_GE(tw->time().time, 10.0);
  const int slot = Pick(0)["SelectNum"];
  EXPECT_TRUE(slot >= 0 && slot <= 2);
  tw.RunSeconds(12);
  EXPECT_EQ(server.Count("MatchReward"), 1u);
}

TEST_F(LiveReward, ATapDuringTheCountdownStopsIt) {
  Won();
  tw.RunSeconds(2);
  screen()->OnClickReward(0);
  ASSERT_TRUE(RunUntil([&] { return screen()->bSuccessResult; }));
  tw.RunSeconds(10);
  EXPECT_EQ(server.Count("MatchReward"), 1u);
  EXPECT_EQ(Pick(0), Sent(0));
}

TEST_F(LiveReward, ARefusedPickShowsTheTextAndLeaves) {
  Won();
  server.AnswerJson("MatchReward", RewardReply(1, 0));
  screen()->OnClickReward(0);
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() == eKVTPanel::Home; }));
  EXPECT_FALSE(screen()->bSuccessResult);
}

// A negative result or a lost reply: only the exit comes back; no new pick, no one more.
TEST_F(LiveReward, APickAnsweredWithoutItsItemsOffersOnlyTheExit) {
  struct Case {
    const char* what;
    ServerReply reply;
  };
  const Case cases[] = {{"negative result", ServerReply::Json(RewardReply(-4, 0))},
                        {"never answered", ServerReply::Silent()}};
  Login(18);
  tw->http().transferTimeoutSeconds = 2.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Answer("MatchReward", c.reply);
    const size_t before = server.Count("MatchReward");
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
    KVTLiveTeam::Opponent().eMatchType = eKVTMatchType::Friendly;
    pm()->SetCurPanel(eKVTPanel::LiveReward);
    tw.RunFrames(2);
    bool asked = false;
    KVTLiveRewardHooks::OpenPriceGP = [&](KVTPanel*, const std::u16string&, const std::u16string&, int,
                                            const std::string&) { asked = true; };
    screen()->OnClickReward(1);
    ASSERT_TRUE(RunScaled(60, 10, [&] { return Shown(screen()->m_btnExit); }));
    EXPECT_FALSE(Shown(screen()->m_btnOneMore));
    EXPECT_EQ(Backs(), (std::vector<bool>{false, false, false}));
    screen()->OnClickPopupOneMore();
    screen()->OnClickOneMore();
    EXPECT_FALSE(asked);
    EXPECT_EQ(Backs(), (std::vector<bool>{false, false, false}));
    tw.RunSeconds(12);
    EXPECT_EQ(server.Count("MatchReward"), before + 1);
    screen()->OnClickExit();
    tw.RunFrames(3);
    EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  }
}

TEST_F(LiveReward, AutoModePicksAtOnceAndLeavesAfterTheReplyAndThreeSeconds) {
  server.Answer("MatchReward", ServerReply::Json(RewardReply(0, 10004), 0.5));
  Won(true);
  ASSERT_TRUE(RunUntilReceived("MatchReward", 1));
  const double start = tw->time().time;
  bool unasked = true;
  KVTLiveRewardHooks::OpenPriceGP = [&](KVTPanel*, const std::u16string&, const std::u16string&, int,
                                          const std::string&) { unasked = false; };
  screen()->OnClickPopupOneMore();
  EXPECT_TRUE(unasked);
  ASSERT_TRUE(RunUntil([&] { return pm()->GetCurPanel() != eKVTPanel::LiveReward; }, 10));
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  EXPECT_GE(tw->time().time - start, 2.9);
  EXPECT_EQ(server.Count("MatchReward"), 1u);
}

// Showing the screen hides every buff notice, then raises the match SP event buff at once and
// the stadium's SP bonus with its level after 0.3 s, each only while it runs.
TEST_F(LiveReward, TheScreenRaisesTheRunningSPBuffs) {
  struct Case {
    const char* what;
    std::vector<int> events;
    int stadium;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"both run", {1, 3}, 2, {"hide all", "event 3 0.0", "association 10001 2 0.3"}},
      {"other buffs only", {1, 2}, 0, {"hide all"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BuffRecorder* buffs = BuffRecorder::Install(tw.world());
    Won(false, [&] { BuffRecorder::SetClubBuffs(c.events, c.stadium, 5); });
    EXPECT_EQ(buffs->calls, c.calls);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
  }
}

// The chat window open when the screen is shown is closed with its blocker: the back key is not
// refused on the reward screen.
TEST_F(LiveReward, TheChatWindowClosedOnShowingLeavesNoBlockerBehind) {
  Login(18);
  tw.RunSeconds(3.1f);
  tw.PressBack();  // closes the arrival's daily check
  tw.RunFrames(3);
  ASSERT_TRUE(cm()->m_mapCollider.IsEmpty());
  cm()->SetShown(eCtrl::PopupChatting, true);
  tw.RunFrame();
  ASSERT_TRUE(cm()->IsShown(eCtrl::PopupChatting));
  ASSERT_EQ(cm()->m_mapCollider.Count(), 1u);
  Won();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupChatting));
  EXPECT_TRUE(cm()->m_mapCollider.IsEmpty());
  EXPECT_TRUE(cm()->IsEnableBack());
}

// Each face-down card is prepared through the reward views: the preview takes material 3 for
// item type 26, 2 for 11, 1 for 1 and 0 for any other; the revealed view is filled from the
// reward's item (no name for item 0 or an item the table lacks) and stays hidden.
TEST_F(LiveReward, TheCardsArePreparedFaceDownInTheRewardViews) {
  struct Case {
    const char* what;
    Rewards rewards;
    std::array<int, 3> materials;
    std::array<const char16_t*, 3> names;  // item text keys, "" for none
  };
  const Case cases[] = {
      {"the three preview types", {{{101, 26, 5, 0}, {102, 11, 1, 0}, {103, 1, 2, 0}}}, {3, 2, 1},
       {u"expcard1", u"expcard2", u"expcard3"}},
      {"other types and missing items", {{{0, 0, 0, 0}, {999, 12, 3, 0}, {10004, 27, 1, 0}}}, {0, 0, 0},
       {u"", u"", u"card_free"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Won(false, {}, c.rewards);
    for (size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(PreviewMaterial(k), c.materials[k]);
      EXPECT_EQ(RevealedName(k), *c.names[k] ? ItemText(c.names[k]) : u"");
      EXPECT_FALSE(RevealedShown(k));
    }
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
  }
  Won(false, {}, {{{101, 1, 5, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
  EXPECT_EQ(Revealed(0)->m_lblCount->text, u"[ffba00]" + ItemText(u"expcard_desc") + u"[-]");
}

// The MatchReward reply refills the picked slot with each received item in turn: the last one
// stays shown; the other slots stay hidden with what they were prepared with.
TEST_F(LiveReward, TheReplyRefillsThePickedSlotWithItsLastItem) {
  server.AnswerJson("MatchReward",
                    TestGameServer::Envelope(
                        KVTMessageTable::Code(eKVTMessage::MatchReward), 0, 0,
                        json{{"ClubInfo", rows::Club(1234, "Club After Reward")},
                             {"ReceiveItemList", rows::Rows({rows::Row(9, {{0, "10004"}, {7, "1"}}),
                                                             rows::Row(9, {{0, "20001"}, {7, "1"}})})}}
                            .dump()));
  Won();
  screen()->OnClickReward(0);
  ASSERT_TRUE(RunUntil([&] { return screen()->bSuccessResult; }));
  EXPECT_TRUE(RevealedShown(0));
  EXPECT_EQ(RevealedName(0), ItemText(u"package_starter"));
  for (size_t k : {1u, 2u}) {
    EXPECT_FALSE(RevealedShown(k)) << k;
    EXPECT_EQ(RevealedName(k), ItemText(k == 1 ? u"expcard2" : u"expcard3")) << k;
  }
}

// "One more" opens the GP price confirmation with the screen as opener, the texts e124 and
// e125 and 10 GP; buying opens the second pick on the two other cards.
TEST_F(LiveReward, OneMoreOpensTheGPConfirmationAndBuyingOffersTheOtherCards) {
  Won();
  screen()->OnClickReward(1);
  ASSERT_TRUE(RunUntil([&] { return screen()->bSuccessResult; }));
  screen()->OnClickPopupOneMore();
  auto* price = cm()->GetCtrl<KVTCtrlPopupPriceGP>(eCtrl::PopupPriceGP);
  ASSERT_NE(price, nullptr);
  ASSERT_TRUE(price->sceneObject()->IsActive());
  EXPECT_EQ(price->m_parent.Get(), screen()->sceneObject());
  EXPECT_EQ(price->m_lblTitle->text, dm()->GetString(u"label", u"e124"));
  EXPECT_EQ(price->m_lblDesc->text, dm()->GetString(u"label", u"e125"));
  EXPECT_EQ(price->m_lblPriceGP->text, u"10 GP");
  price->OnClickBuy();
  tw.RunFrame();
  EXPECT_FALSE(price->sceneObject()->IsActive());
  EXPECT_EQ(Backs(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(screen()->m_lblSelect->text, E32());
  EXPECT_EQ(server.Count("MatchReward"), 1u);
}

}  // namespace
}  // namespace kvt::test
