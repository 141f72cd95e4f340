// The club profile popup: what it shows of a club, which actions each context offers, the badge
// of last-season ranks, the block list, reports and the requests its buttons send.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "server/ServerFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlPopupChatting.h"
#include "social/chat/KVTCtrlPopupClubInfo.h"
#include "social/mail/KVTCtrlPopupEMail.h"

namespace kvt::test {
namespace {

namespace text = engine::text;
using C = eKVTMSGChatClubInfo;

// Starts each test from a club that may chat and report: level 10 is above the chat limit that the
// report's whisper has to pass, and 50 manner points are above the 10 that a report needs.
class ClubProfile : public ServerFixture {
 protected:
  void SetUp() override {
    kvt::social::Register();
    server.AnswerCatalogue();
    Login();
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 10);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MannerPoint, 50);
    club()->m_bAssosiationInvitate = false;
    // The block list decides whether the popup shows its list part, so names left in it would
    // change what the tests find.
    dm()->m_mapCutout.Clear();
    trace.clear();
  }

  KVTCtrlPopupClubInfo* popup() { return cm()->GetCtrl<KVTCtrlPopupClubInfo>(eCtrl::PupupClubInfo); }
  // Fills a record by field index, with numbers as text. The two tournament counts, 2 and 3,
  // differ so that their sum of 5 can't be mistaken for either. The ranks behind the badge aren't
  // in this record; the popup requests them separately.
  static CChatClubInfo Info(const std::u16string& name, int id = 4242) {
    CChatClubInfo info;
    info.SetText(static_cast<int32_t>(C::ID), text::FromAscii(std::to_string(id)));
    info.SetText(static_cast<int32_t>(C::Name), name);
    info.SetText(static_cast<int32_t>(C::Nation), u"KOR");
    info.SetText(static_cast<int32_t>(C::Level), u"17");
    info.SetText(static_cast<int32_t>(C::Emblem), u"10101010");
    info.SetText(static_cast<int32_t>(C::WorldRankingPoint), u"900");
    info.SetText(static_cast<int32_t>(C::WorldRankingRank), u"12");
    info.SetText(static_cast<int32_t>(C::TQLeague), u"3");
    info.SetText(static_cast<int32_t>(C::TQGroup), u"2");
    info.SetText(static_cast<int32_t>(C::TQLeagueRank), u"5");
    info.SetText(static_cast<int32_t>(C::Tournament512WinCount), u"2");
    info.SetText(static_cast<int32_t>(C::Tournament1024WinCount), u"3");
    return info;
  }
  void Open(const CChatClubInfo& info, bool whisper = false) {
    popup()->SetClubInfo(info, whisper ? 1 : 0);
    tw.RunFrames(2);
  }
  // A button the scene doesn't have counts as hidden, and below as disabled, so a missing one
  // fails an expectation of true without a null access.
  static bool Shown(const engine::Ref<engine::ui::ImageSwapButton>& b) { return b.Get() && b->sceneObject()->IsActive(); }
  static bool Enabled(const engine::Ref<engine::ui::ImageSwapButton>& b) { return b.Get() && b->isEnabled(); }
  std::u16string Str(std::u16string_view category, std::u16string_view key) { return dm()->GetString(category, key); }
  // Gives -1 when fewer than i + 1 requests of the kind arrived. If the request is there but lacks
  // the field, the conversion throws and the test fails.
  int Int(const std::string& field, const char* kind, size_t i = 0) {
    const auto all = server.Received(kind);
    if (i >= all.size()) return -1;
    return nlohmann::json::parse(all[i].data.value_or("{}"))[field].get<int>();
  }
};

TEST_F(ClubProfile, EachContextShowsItsButtons) {
  struct Row {
    const char* context;
    bool flag;  // the association-invitation flag
    bool add, block, whisper, report, del, association;
  };
  // The flag affects just the association button, and in the association context that button stays
  // hidden even with the flag set.
  const std::vector<Row> rows = {
      {"chat", false, true, true, true, true, false, false},
      {"chat", true, true, true, true, true, false, true},
      {"friends", false, false, false, true, false, true, false},
      {"friends", true, false, false, true, false, true, true},
      {"association", true, true, false, true, false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.context) + (r.flag ? " flag" : ""));
    // A chat window left open by an earlier row would make the popup take the chat context again,
    // whatever panel is current.
    cm()->SetShown(eCtrl::PopupChatting, false);
    const std::string context = r.context;
    if (context == "chat") {
      KVTChattingManager::inst()->OnClickChat();
    } else {
      pm()->SetCurPanel(context == "friends" ? eKVTPanel::Friend : eKVTPanel::Assosiation);
    }
    tw.RunFrames(3);
    // Set before Open, because the popup chooses its buttons while it is being filled.
    club()->m_bAssosiationInvitate = r.flag;
    Open(Info(u"Rival"));
    KVTCtrlPopupClubInfo* p = popup();
    EXPECT_EQ(p->m_iType, context == "chat" ? 0 : context == "friends" ? 1 : 2);
    EXPECT_EQ(Shown(p->m_btnInvite), r.add);
    EXPECT_EQ(Shown(p->m_btnCutOff), r.block);
    EXPECT_EQ(Shown(p->m_btnWhisper), r.whisper);
    EXPECT_EQ(Shown(p->m_btnNoManner), r.report);
    EXPECT_EQ(Shown(p->m_btnFriendDel), r.del);
    EXPECT_EQ(Shown(p->m_btnAssosiationInvitate), r.association);
    p->OnClickExit();
  }
}

TEST_F(ClubProfile, FillsTheClubsTextsAndAsksForItsRanks) {
  Open(Info(u"Rival", 4242));
  KVTCtrlPopupClubInfo* p = popup();
  EXPECT_TRUE(cm()->IsShown(eCtrl::PupupClubInfo));
  EXPECT_EQ(p->m_lblTargetName->text, u"Rival");
  EXPECT_EQ(p->m_lblTargetLevel->text, u"[030303]Lv.[-]17");
  EXPECT_EQ(p->m_lblTargetNation->text, dm()->GetNationCode(u"KOR").szName);
  // The group is added in brackets behind the league's name, and the rank has a label of its own.
  // The numbers are widened to int64_t for the text formatter.
  EXPECT_EQ(p->m_lblTargetTQLeague1->text,
            dm()->GetString(u"leaguename", 3) + u"(" + text::Format(Str(u"tqleague", u"group"), int64_t{2}) + u")");
  EXPECT_EQ(p->m_lblTargetTQLeague2->text, u"5" + Str(u"league", u"rank"));
  EXPECT_EQ(p->m_lblTargetWorldRaking->text, u"12" + Str(u"league", u"rank") + u"(900P)");
  EXPECT_EQ(p->m_lblToursWon->text, text::Format(Str(u"label", u"timesWon"), int64_t{5}));
  ASSERT_TRUE(RunUntilIdle());
  // Nothing was tapped: opening the popup is enough to request the ranks of the club shown.
  EXPECT_EQ(Int("TargetClubID", "LastSeasonRankInfo"), 4242);
}

TEST_F(ClubProfile, ALeagueWithoutGroupShowsOnlyTheLeaguesName) {
  CChatClubInfo info = Info(u"Rival");
  // Group 0 means no group. The rank label then stays empty as well, although the record still
  // holds rank 5.
  info.SetText(static_cast<int32_t>(C::TQGroup), u"0");
  Open(info);
  EXPECT_EQ(popup()->m_lblTargetTQLeague1->text, dm()->GetString(u"leaguename", 3));
  EXPECT_EQ(popup()->m_lblTargetTQLeague2->text, u"");
}

TEST_F(ClubProfile, OnTheOwnClubOnlyTheInvitationStaysEnabledAndReportNeverWakes) {
  club()->m_bAssosiationInvitate = true;
  // Uses the logged-in club's own name and id, which makes the popup treat the profile as the
  // user's own.
  Open(Info(club()->GetClubName(), club()->GetMyClubID()));
  KVTCtrlPopupClubInfo* p = popup();
  EXPECT_TRUE(p->m_isMine);
  for (auto* b : {&p->m_btnInvite, &p->m_btnCutOff, &p->m_btnWhisper, &p->m_btnNoManner, &p->m_btnFriendDel, &p->m_btnSendMemo})
    EXPECT_FALSE(Enabled(*b));
  EXPECT_TRUE(Enabled(p->m_btnAssosiationInvitate));
  // Moves the time base far back, so the wait is over and the per-frame check would wake the
  // report button if the club weren't the user's own.
  p->m_fSubTime = -3600;  // long past the wait
  tw.RunFrames(2);
  EXPECT_FALSE(Enabled(p->m_btnNoManner));
  // Calls the handler directly, past the disabled button, to show that it refuses the own club by
  // itself.
  p->OnClickInvite();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("FriendAdd"), 0u);
}

TEST_F(ClubProfile, TheReportButtonWakesAfterTenMinutesUnlessFromAWhisper) {
  struct Row {
    float since;  // seconds since the time base
    bool whisper;
    int manner;
    bool enabled;
  };
  // The wait is 600 seconds, tested one second to either side. The manner points need at least 10:
  // 9 keeps the button asleep, 10 wakes it. A profile opened from a whisper keeps it asleep
  // whatever the time.
  const std::vector<Row> rows = {
      {599, false, 50, false}, {601, false, 50, true}, {601, true, 50, false}, {601, false, 9, false}, {601, false, 10, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.since) + (r.whisper ? " whisper " : " ") + std::to_string(r.manner));
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MannerPoint, r.manner);
    Open(Info(u"Rival"), r.whisper);
    // Moving the base back replaces ten minutes of frames. The following frame compares it with
    // the clock and sets the button.
    popup()->m_fSubTime = static_cast<float>(tw->time().unscaledTime) - r.since;
    tw.RunFrame();
    EXPECT_EQ(Enabled(popup()->m_btnNoManner), r.enabled);
  }
  // A sent report starts the ten minutes again.
  popup()->NomanerReportOK();
  tw.RunFrame();
  EXPECT_FALSE(Enabled(popup()->m_btnNoManner));
}

TEST_F(ClubProfile, RanksGiveTheBadgeAndItsLinesInTableOrder) {
  // The club's rank reply earns nothing: the badge stays hidden.
  server.AnswerJson("LastSeasonRankInfo",
                    TestGameServer::Envelope(TestGameServer::CodeOf("LastSeasonRankInfo").value_or(0), 0, 0,
                                             R"({"LastSeasonRankInfo":["4242","0","0","0","0","0","0","0"]})"));
  Open(Info(u"Rival"));
  // The popup's own rank reply has to be in before ranks are set by hand; arriving later, its
  // zeros would overwrite them.
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(2);
  CLastSeasonRankInfo ranks;
  // Zero stands for no rank, so the three fields set next are the only ones that can earn
  // anything.
  for (int i = 0; i < 8; ++i) ranks.SetText(i, u"0");
  ranks.SetText(static_cast<int32_t>(eKVTMSGLastSeasonRankInfo::Tournament512Rank), u"1");
  ranks.SetText(static_cast<int32_t>(eKVTMSGLastSeasonRankInfo::LeagueRank), u"6");
  ranks.SetText(static_cast<int32_t>(eKVTMSGLastSeasonRankInfo::ATeamRank), u"3");
  KVTCtrlPopupClubInfo* p = popup();
  EXPECT_FALSE(p->m_trmBadge->IsActive());
  p->SetBadgeInfo(ranks);
  EXPECT_TRUE(p->m_trmBadge->IsActive());
  EXPECT_EQ(p->m_sprBadge->spriteName, "Icon_Badge2");
  p->OnClickBadgeInfo();
  EXPECT_TRUE(p->m_trmBadgeInfo->IsActive());
  // Three ranks are set but two lines come out, so one of the three earns nothing. The lines
  // follow the order of the badge table, and the last one ends in a line break too.
  EXPECT_EQ(p->m_lblBadgeInfo->text, Str(u"label", u"badge1") + u"\n" + Str(u"label", u"badge6") + u"\n");
}

TEST_F(ClubProfile, AThirdReportOfOneClubAsksFirstAndOnOkAlsoWhispers) {
  KVTChattingManager::inst()->OnClickChat();
  tw.RunFrames(2);
  Open(Info(u"Rival", 4242));
  const std::string sent = Utf8(text::Format(dm()->GetClientMessage(u"sendReport"), std::u16string(u"Rival")));
  // The first two reports of a club go out at once, each with its toast. The count belongs to the
  // club, so both have to name the same target for the third to ask.
  for (int i = 0; i < 2; ++i) {
    popup()->OnClickNoManner();
    ASSERT_TRUE(RunUntilIdle());
  }
  EXPECT_EQ(server.Count("NoMannerReport"), 2u);
  EXPECT_EQ(Int("NoMannerClubID", "NoMannerReport", 1), 4242);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{sent, sent}));
  // Tells the chat window that the user has sent a report, which keeps it from announcing the next
  // drop in manner points.
  EXPECT_TRUE(cm()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting)->bReported);
  trace.clear();
  popup()->OnClickNoManner();
  ASSERT_TRUE(RunUntilIdle());
  // The third tap sends nothing yet: the count stays at 2 and one question is open. Confirming it
  // sends the report together with one whisper (type 1) to the reported club.
  EXPECT_EQ(server.Count("NoMannerReport"), 2u);
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_NE(Popups()[0].find(Utf8(dm()->GetPopupMessage(u"reportCaution"))), std::string::npos);
  popup()->OnPopupOK(0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("NoMannerReport"), 3u);
  ASSERT_EQ(server.Count("SendChat"), 1u);
  const auto whisper = nlohmann::json::parse(server.Received("SendChat")[0].data.value_or("{}"));
  EXPECT_EQ(whisper["ReceiveUserName"], "Rival");
  EXPECT_EQ(whisper["ChatType"], 1);
}

TEST_F(ClubProfile, FewMannerPointsSendNoReport) {
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MannerPoint, 9);
  Open(Info(u"Rival"));
  // The handler checks the points itself, apart from the button's state. With 9, one short of the
  // minimum, it does nothing and shows no message.
  popup()->OnClickNoManner();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("NoMannerReport"), 0u);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(ClubProfile, TheBlockListListsBlockedClubsAndReleasingTheLastHidesIt) {
  KVTChattingManager::inst()->OnClickChat();
  tw.RunFrames(2);
  Open(Info(u"Rival"));
  // The popup object is reused when it closes and opens again, so this pointer stays good through
  // the whole test.
  KVTCtrlPopupClubInfo* p = popup();
  EXPECT_FALSE(p->m_ctrlCutoffRoot->IsActive());  // nobody blocked
  p->OnClickCutout();                              // blocks Rival and closes
  EXPECT_FALSE(cm()->IsShown(eCtrl::PupupClubInfo));
  Open(Info(u"Rival"));
  ASSERT_TRUE(p->m_ctrlCutoffRoot->IsActive());
  // The list's rows are found by the block list's own key, not by the club's id. SetUp emptied the
  // map, so its first entry is Rival.
  const int key = dm()->m_mapCutout.begin()->first;
  engine::SceneObject* row = p->m_ctrlCutoffView->GetListItem(key);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->FindChild("lblTitle")->GetComponent<engine::ui::TextLabel>()->text, u"Rival");
  p->OnClickCutoffRelease(key);
  EXPECT_TRUE(dm()->m_mapCutout.Empty());
  EXPECT_FALSE(p->m_ctrlCutoffRoot->IsActive());
}

TEST_F(ClubProfile, ButtonsSendTheirRequestsWithTheTarget) {
  Open(Info(u"Rival", 4242));
  popup()->OnClickInvite();
  popup()->OnClickAssosiationInvitate();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Int("AddClubID", "FriendAdd"), 4242);
  ASSERT_EQ(server.Count("AssociationInvite"), 1u);
  EXPECT_EQ(nlohmann::json::parse(server.Received("AssociationInvite")[0].data.value_or("{}"))["InviteClubName"], "Rival");
  EXPECT_TRUE(cm()->IsShown(eCtrl::PupupClubInfo));  // both leave it open
  popup()->OnClickSendMail();
  auto* compose = cm()->GetCtrl<KVTCtrlPopupEMail>(eCtrl::PopupMemoSend);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupMemoSend));
  EXPECT_EQ(compose->m_inpClubName->value(), u"Rival");
  // Comes last because it closes the popup. The target's name is handed to the chat window, which
  // opens ready to whisper to it.
  popup()->OnClickWhisper();
  EXPECT_FALSE(cm()->IsShown(eCtrl::PupupClubInfo));
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupChatting));
  EXPECT_EQ(cm()->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting)->m_szWhisperName, u"Rival");
}

TEST_F(ClubProfile, AnInvalidIdSendsNoFriendRequest) {
  // The id has to be above zero for a friend request; zero and a negative value are both dropped
  // without a message to the server.
  for (int id : {0, -5}) {
    Open(Info(u"Rival", id));
    popup()->OnClickInvite();
  }
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("FriendAdd"), 0u);
}

TEST_F(ClubProfile, AShortRecordShowsEmptyFieldsWithoutFailing) {
  CChatClubInfo info;
  // Sets the name alone, leaving the other fields absent instead of empty or zero. Reading them
  // must give empty texts, and the missing id must stop the friend request just as an invalid one
  // does.
  info.SetText(static_cast<int32_t>(C::Name), u"Rival");
  Open(info);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PupupClubInfo));
  EXPECT_EQ(popup()->m_lblTargetTQLeague2->text, u"");
  popup()->OnClickInvite();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("FriendAdd"), 0u);
}

}  // namespace
}  // namespace kvt::test
