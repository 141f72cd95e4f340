// The replies of the association kinds: the information handed to the association screen, the
// building record with the invitation flag, and the follow-ups and messages of the changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueReplyFixture.h"
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "social/association/KVTPanelAssosiation.h"
#include "support/CatalogueRecordRows.h"

namespace kvt::test {
namespace {

using nlohmann::json;

// The association screen recording the replies it is given (and asking for none when shown).
class AssociationRecorder : public KVTPanelAssosiation {
 public:
  // Filled in the order the calls arrive, one text per call, so comparing the whole vector checks
  // the number and order of the calls as well as their arguments.
  std::vector<std::string> calls;
  void OnUpdatePanel() override {}
  void OnReceiveAssociationInfo(const CAssociationInfo* a, const CAssociationMember* m) override {
    // A null pointer is written as "none", so "info North Stars / none" means an association came
    // without a member. The two halves are independent, which lets one line of text cover every
    // mix of present and absent records.
    calls.push_back("info " + (a ? engine::text::ToUtf8(a->GetText(eKVTMSGAssociationInfo::Name)) : std::string("none")) +
                    " / " + (m ? engine::text::ToUtf8(m->GetText(eKVTMSGAssociationMember::ClubName)) : std::string("none")));
  }
  void OnReceiveAssociationSearchList(const CAssociationInfoList& list) override {
    // Only the count of the list goes into the text; the rows themselves are not looked at.
    calls.push_back("search " + std::to_string(list.nCount));
  }
  void OnReceiveAssociationMemberList(const CAssociationMemberList& list) override {
    calls.push_back("members " + std::to_string(list.nCount));
  }
  void OnReceiveAssociationBuff() override { calls.push_back("buff"); }
  void OnReceiveAssociationShopList(const CShopList& list) override { calls.push_back("shop " + std::to_string(list.nCount)); }
};

// Stands in for the home screen and logs the association fund each time it is told of new buffs.
class HomeRecorder : public KVTPanel, public KVTPanelHomeReceiver {
 public:
  std::vector<std::string> calls;
  void SetAssosiationBuffInfoList() override {
    // The record is read from the club manager during the call, not handed over. The logged fund
    // is therefore the one stored by that moment, and a client that told the screen first would
    // log the older fund or "none".
    const auto& b = KVTClubManager::inst()->cAssociationBuildingInfo;
    calls.push_back("buffs with fund " + (b ? std::to_string(b->GetInt(eKVTMSGAssociationBuildingInfo::Contribution)) : "none"));
  }
};

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class AssociationReplies : public CatalogueReplyFixture {};

// Each case answers the same request with other records and compares the single call the screen
// gets. In the last case both lists hold two rows, and "Second" and "Other" must not show up.
TEST_F(AssociationReplies, InfoHandsAtMostOneAssociationAndOneMemberToTheScreen) {
  struct Case {
    std::string what;
    json members;
    std::string call;
  };
  // The number in front of each text is its column: column 1 of an association row is read back as
  // Name, and column 3 of a member row as ClubName. The expected calls depend on these positions.
  const json association = rows::Row(30, {{1, "North Stars"}});
  const json member = rows::Row(12, {{3, "Test Club"}});
  const std::vector<Case> cases = {
      // No association: the member list is not read, even when it is missing.
      {"none", {{"AssociationInfoList", json::array()}}, "info none / none"},
      {"no member", {{"AssociationInfoList", rows::Rows({association})}, {"AssociationMemberList", json::array()}},
       "info North Stars / none"},
      {"both",
       {{"AssociationInfoList", rows::Rows({association, rows::Row(30, {{1, "Second"}})})},
        {"AssociationMemberList", rows::Rows({member, rows::Row(12, {{3, "Other"}})})}},
       "info North Stars / Test Club"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder is installed for each case, so its calls start empty and hold this case's
    // reply alone.
    auto* screen = InstallPanel<AssociationRecorder>(eKVTPanel::Assosiation);
    AnswerWith("AssociationInfo", 0, 0, c.members.dump());
    Send("AssociationInfo", [&] { ws()->RequestWebServerAssociationInfo(); });
    EXPECT_EQ(screen->calls, std::vector<std::string>{c.call});
  }
}

TEST_F(AssociationReplies, ListsReachTheAssociationScreenOnlyWhileItIsShown) {
  // The second pass installs the screen without showing it. The same three requests are then sent
  // and answered, but none of the lists may be handed on.
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    auto* screen = InstallPanel<AssociationRecorder>(eKVTPanel::Assosiation, shown);
    Send("AssociationSearchList", [&] { ws()->RequestWebServerAssociationSearchList(u"Stars"); });
    Send("AssociationMemberList", [&] { ws()->RequestWebServerAssociationMemberList(); });
    Send("AssociationShopList", [&] { ws()->RequestWebServerAssociationShopList(); });
    const std::vector<std::string> expected =
        shown ? std::vector<std::string>{"search 2", "members 2", "shop 1"} : std::vector<std::string>{};
    EXPECT_EQ(screen->calls, expected);
  }
}

// The record is stored before the screens are told; "Param" sets or clears the invitation flag.
TEST_F(AssociationReplies, BuildingInfoIsStoredAndItsParamSetsTheInvitationFlag) {
  // The reply in place at the start carries a fund of 5000 and sets the flag. The second one is
  // given here with 7000 and a Param of 0, so the flag has to go from true to false and cannot
  // pass by keeping its first value.
  auto* home = InstallPanel<HomeRecorder>(eKVTPanel::Home);
  Send("AssociationBuildingInfo", [&] { ws()->RequestWebServerAssociationBuildingInfo(); });
  EXPECT_TRUE(club()->m_bAssosiationInvitate);
  AnswerWith("AssociationBuildingInfo", 0, 0, json{{"AssociationBuildingInfo", rows::Row(13, {{2, "7000"}})}}.dump());
  Send("AssociationBuildingInfo", [&] { ws()->RequestWebServerAssociationBuildingInfo(); });
  // Stops the test when no record was stored, because the next line dereferences the optional.
  ASSERT_TRUE(club()->cAssociationBuildingInfo.has_value());
  EXPECT_EQ(club()->cAssociationBuildingInfo->GetInt(eKVTMSGAssociationBuildingInfo::Contribution), 7000);
  EXPECT_FALSE(club()->m_bAssosiationInvitate);
  EXPECT_EQ(home->calls, (std::vector<std::string>{"buffs with fund 5000", "buffs with fund 7000"}));

  // Installing the association screen shows it in place of the home screen. The third reply then
  // goes to it as "buff", while the home recorder stays at the two calls it already had.
  auto* screen = InstallPanel<AssociationRecorder>(eKVTPanel::Assosiation);
  Send("AssociationBuildingInfo", [&] { ws()->RequestWebServerAssociationBuildingInfo(); });
  EXPECT_EQ(screen->calls, std::vector<std::string>{"buff"});
  EXPECT_EQ(home->calls.size(), 2u);
}

// Every change asks for the information it changed, in order, and then shows its message.
TEST_F(AssociationReplies, ChangesSendTheirInformationRequestsThenShowTheirMessage) {
  struct Case {
    std::string kind;
    std::function<void(KVTWebServer&)> send;
    // Kinds expected after the request itself, in sending order. An empty list, as for
    // AssociationInvite, means that nothing more may be sent.
    std::vector<std::string> followUps;
    // Key of the client message expected as a toast. An empty key stands for a change that shows
    // no toast at all, and is never looked up.
    std::u16string message;
  };
  const std::string info = "AssociationInfo";
  const std::string members = "AssociationMemberList";
  const std::string buildings = "AssociationBuildingInfo";
  const std::string clubInfo = "MyClubInfo";
  const std::vector<Case> cases = {
      {"AssociationFound", [](KVTWebServer& w) { w.RequestWebServerAssociationFound(u"North Stars"); }, {clubInfo, info},
       u"foundSuccess"},
      {"AssociationClose", [](KVTWebServer& w) { w.RequestWebServerAssociationClose(); }, {clubInfo, info}, u"closureSuccess"},
      {"AssociationInvite", [](KVTWebServer& w) { w.RequestWebServerAssociationInvite(u"FC Harbour"); }, {},
       u"inviteSuccess"},
      {"AssociationExpulsion", [](KVTWebServer& w) { w.RequestWebServerAssociationExpulsion(8101); }, {info, members},
       u"releaseSuccess"},
      {"AssociationLevelUp", [](KVTWebServer& w) { w.RequestWebServerAssociationLevelUp(); }, {info}, u"assLevelUpSuccess"},
      {"AssociationLeaderChange", [](KVTWebServer& w) { w.RequestWebServerAssociationLeaderChange(8102); },
       {info, members}, u"authorityChangeSuccess"},
      {"AssociationSubLeaderChange", [](KVTWebServer& w) { w.RequestWebServerAssociationSubLeaderChange(8103); },
       {info, members}, u"authorityChangeSuccess"},
      {"AssociationNameChange", [](KVTWebServer& w) { w.RequestWebServerAssociationNameChange(u"South Stars"); }, {info},
       u"complete"},
      {"AssociationNoticeChange", [](KVTWebServer& w) { w.RequestWebServerAssociationNoticeChange(u"Nine"); }, {info}, u""},
      {"AssociationIntroduceChange", [](KVTWebServer& w) { w.RequestWebServerAssociationIntroduceChange(u""); }, {info},
       u""},
      {"AssociationEmblemChange", [](KVTWebServer& w) { w.RequestWebServerAssociationEmblemChange(u"img.example/1.png"); },
       {info}, u""},
      {"AssociationJoin", [](KVTWebServer& w) { w.RequestWebServerAssociationJoin(77); }, {clubInfo, info}, u"joinSuccess"},
      {"AssociationLeave", [](KVTWebServer& w) { w.RequestWebServerAssociationLeave(); }, {clubInfo, info}, u"leaveSuccess"},
      {"AssociationDonation", [](KVTWebServer& w) { w.RequestWebServerAssociationDonation(1); }, {clubInfo, info},
       u"donationSuccess"},
      {"AssociationAttendance", [](KVTWebServer& w) { w.RequestWebServerAssociationAttendance(); }, {info}, u""},
      {"AssociationBuildingUpgrade", [](KVTWebServer& w) { w.RequestWebServerAssociationBuildingUpgrade(3); }, {buildings},
       u"assUpgradeCompl"},
      {"AssociationBuildingBuff", [](KVTWebServer& w) { w.RequestWebServerAssociationBuildingBuff(1, 2); }, {buildings},
       u""},
      {"AssociationBuyItem", [](KVTWebServer& w) { w.RequestWebServerAssociationBuyItem(30012); }, {info}, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The toast is shown before the replies of the follow-ups arrive: it is the first line.
    trace.clear();
    Send(c.kind, [&] { c.send(*ws()); });
    // The log of sent kinds begins with the request under test, so it goes in front of the
    // follow-ups. AssociationJoin, for example, gives AssociationJoin, MyClubInfo,
    // AssociationInfo. Comparing whole vectors also catches a missing, extra or swapped request.
    std::vector<std::string> sent{c.kind};
    sent.insert(sent.end(), c.followUps.begin(), c.followUps.end());
    EXPECT_EQ(SentSinceSend(), sent);
    const std::vector<std::string> toasts =
        c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{ClientMessage(c.message)};
    EXPECT_EQ(Toasts(), toasts);
  }
}

TEST_F(AssociationReplies, RefusedChangesSendNothingMore) {
  // Each name is turned into a std::string, so the comparisons inside the lambda compare text and
  // not pointers.
  for (const std::string kind : {"AssociationJoin", "AssociationBuildingUpgrade", "AssociationExpulsion"}) {
    SCOPED_TRACE(kind);
    // The result number 2 makes the reply a refusal. All three kinds have follow-ups when they
    // succeed, as the table of the test above shows, so a refusal handled like a success would be
    // seen here.
    AnswerWith(kind, 2, 0);
    Send(kind, [&] {
      if (kind == "AssociationJoin") ws()->RequestWebServerAssociationJoin(77);
      if (kind == "AssociationBuildingUpgrade") ws()->RequestWebServerAssociationBuildingUpgrade(3);
      if (kind == "AssociationExpulsion") ws()->RequestWebServerAssociationExpulsion(8101);
    });
    EXPECT_EQ(SentSinceSend(), std::vector<std::string>{kind});
  }
}

}  // namespace
}  // namespace kvt::test
