// The association screen against the local game server: the information page by role, the
// building rows and their time text, the member, search and shop lists (each in its own tab),
// the selection checks of expel and hand-over, the texts sent from the page, the purchase
// answer, and replies that lack records.
#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "club/DownloadTextureEmblem.h"
#include "data/KVTGlobal.h"
#include "modes/ModesFixture.h"
#include "social/KVTSocialRegistry.h"
#include "social/association/KVTAssosiationRowWidgets.h"
#include "social/association/KVTCtrlItemAssosiation.h"
#include "social/association/KVTCtrlItemAssosiationBuff.h"
#include "social/association/KVTCtrlItemAssosiationMember.h"
#include "social/association/KVTCtrlItemAssosiationShopList.h"
#include "social/association/KVTCtrlPopupAssosiationAdjust.h"
#include "social/association/KVTCtrlPopupAssosiationChangeEmblem.h"
#include "social/association/KVTCtrlPopupAssosiationMandate.h"
#include "social/association/KVTCtrlPopupAssosiationUpgrade.h"
#include "social/association/KVTPanelAssosiation.h"

namespace kvt::test {
namespace {

using engine::text::Format;
using nlohmann::json;
using Tab = KVTPanelAssosiation::eTab;

// The own club's ID. SetUp stores it as the player's club, so a record that carries it as leader
// or sub-leader gives the tests that role. kOther and kThird stand for foreign clubs, and kDay is
// in seconds.
constexpr int kMyClub = 1234;
constexpr int kOther = 8101;
constexpr int kThird = 8102;
constexpr int kDay = 86400;

// One building of an association record: level and seconds of buff left.
struct sBuilding {
  // Level 0 is a building not yet learned: its row offers learning instead of upgrade and adjust.
  // A time of 0 means that no buff is running.
  int level = 0;
  int time = 0;
};

// The defaults describe an association led by the own club, with itself as the single member, so a
// test changes just the fields it is about. The sub-leader 0 matches none of the clubs used here.
struct sAssociation {
  int leader = kMyClub;
  int subLeader = 0;
  int members = 1;
  int level = 3;
  int fund = 12345;
  std::string emblem = "img.example/north.png";
  std::string name = "North Stars";
  std::array<sBuilding, 5> buildings{};
};

// Each test sets the server's replies first, then opens the screen, presses through the panel's
// handlers and reads the result from widgets, from the requests the server received, or from the
// trace of popups and toasts. Replies have to be set before the request they answer, so AnswerInfo
// comes before Open.
class AssociationScreen : public ModesFixture {
 protected:
  // The found dialog opens in TheButtonsOpenTheirDialogs without a club level being set there, so
  // the level that Ready leaves must be at least 30. The tests that need another level write it
  // themselves after this.
  void SetUp() override {
    kvt::social::Register();
    Ready(50, 50, 30);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::ID, kMyClub);
    // Two goods for the shop. A shop reply carries just the item ID; the row's name and amount
    // come from this table, so 9301 with key sp_small and G1 = 3 is shown as the item's text
    // followed by "x 3".
    for (auto [id, key, count] : {std::tuple{9301, u"sp_small", 3}, std::tuple{9302, u"gp_small", 1}}) {
      sDataItem row;
      row.iID = id;
      row.szKeyName = key;
      row.G1 = count;
      dm()->m_mapItem.Set(id, row);
    }
  }
  void TearDown() override {
    // Takes out what SetUp put into the item table; an ID added there needs its Remove here.
    dm()->m_mapItem.Remove(9301);
    dm()->m_mapItem.Remove(9302);
  }

  KVTPanelAssosiation* screen() { return pm()->GetPanel<KVTPanelAssosiation>(eKVTPanel::Assosiation); }
  KVTCtrlList* list(Tab tab) { return screen()->List(tab); }

  // Builds one association record of 30 fields. The same record shape serves the information reply
  // and the search reply, which is why the search tests use it too.
  static json Association(const sAssociation& a) {
    // The first number is the field's position in the record, and the values are strings even
    // where they hold numbers. Positions left out here are filled by Row.
    std::vector<std::pair<int, std::string>> set = {{0, "77"},
                                                    {1, a.name},
                                                    {3, "2026-01-02"},
                                                    {4, std::to_string(a.leader)},
                                                    {5, "Lead Club"},
                                                    {9, std::to_string(a.subLeader)},
                                                    {14, "Train at nine"},
                                                    {15, "A friendly club"},
                                                    {16, std::to_string(a.level)},
                                                    {17, a.emblem},
                                                    {18, std::to_string(a.fund)},
                                                    {29, std::to_string(a.members)}};
    // Building k has its level in field 17 + 2k and its time in field 18 + 2k: building 1 uses 19
    // and 20, building 5 uses 27 and 28. That fits exactly between the fund in 18 and the member
    // count in 29.
    for (int k = 1; k <= 5; ++k) {
      set.push_back({17 + 2 * k, std::to_string(a.buildings[static_cast<size_t>(k - 1)].level)});
      set.push_back({18 + 2 * k, std::to_string(a.buildings[static_cast<size_t>(k - 1)].time)});
    }
    return Row(30, set);
  }
  // A plain member for whom donation and attendance are both open (value 1). ID and name have no
  // useful default, so a test may write just {id, name} and leave the rest.
  struct sMember {
    int id;
    std::string name;
    bool leader = false, subLeader = false;
    int contribution = 500, attendance = 1, donation = 1, connect = 0;
  };
  // All 12 fields are given. The leader flags in fields 0 and 1 are independent of the leader IDs
  // in the association record: the member rows show the flags, while the page takes the own role
  // from the IDs.
  static json Member(const sMember& m) {
    return Row(12, {{0, m.leader ? "1" : "0"},
                    {1, m.subLeader ? "1" : "0"},
                    {2, std::to_string(m.id)},
                    {3, m.name},
                    {4, "KOR"},
                    {5, "12"},
                    {6, "hello"},
                    {7, "10101010"},
                    {8, std::to_string(m.contribution)},
                    {9, std::to_string(m.attendance)},
                    {10, std::to_string(m.donation)},
                    {11, std::to_string(m.connect)}});
  }
  // The information reply holds two lists: the association, empty when the club has none, and the
  // member list, which here carries at most the own club's record. The full member list is a
  // message of its own, set by AnswerMembers.
  void AnswerInfo(const json& associations, const json& members) {
    Answer(eKVTMessage::AssociationInfo, {{"AssociationInfoList", associations}, {"AssociationMemberList", members}});
  }
  // The usual case, one association and the own member record. Passing JSON arrays to the other
  // overload allows replies in which one of the two is missing.
  void AnswerInfo(const sAssociation& a, const sMember& me) {
    AnswerInfo(json::array({Association(a)}), json::array({Member(me)}));
  }
  void AnswerMembers(const json& rows) { Answer(eKVTMessage::AssociationMemberList, {{"AssociationMemberList", rows}}); }

  // Runs the server through the replies of everything sent (several requests may wait in turn
  // on a loaded machine, hence the longer cap).
  bool Idle() { return RunUntil([&] { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }, 20.0); }
  // Waits twice because handling a reply can send another request, as attendance does with its
  // information request. The first wait ends with the replies in, the frames let the screen act on
  // them, and the second wait covers what that sent. A failing ASSERT here leaves just this
  // helper; the calling test goes on.
  void Settle() {
    ASSERT_TRUE(Idle());
    tw.RunFrames(3);
    ASSERT_TRUE(Idle());
    tw.RunFrames(2);
  }
  // Opens the screen from another one and waits for the information reply.
  void Open() {
    // The count is taken before the panel changes, so a test that opens the screen several times
    // waits for the new request and is not satisfied by an earlier one.
    const size_t asked = server.Count("AssociationInfo");
    pm()->SetCurPanel(eKVTPanel::Assosiation);
    ASSERT_TRUE(RunUntilReceived("AssociationInfo", asked + 1));
    Settle();
    trace.clear();
  }
  // For tests that want the tab's reply handled before they go on. Tests about replies that arrive
  // on a different tab call OnClickTab directly, without waiting in between.
  void Tab_(int idx) {
    screen()->OnClickTab(idx);
    Settle();
  }

  // Gives the row names in child order, so the comparisons check the order as well as the
  // contents. Rows are named after their key: building number, club ID, leader's club ID or item
  // ID.
  std::vector<std::string> RowNames(Tab tab) {
    std::vector<std::string> names;
    for (int i = 0; i < list(tab)->GetChildCount(); ++i) {
      engine::SceneObject* row = list(tab)->GetChild(i);
      // Rows of an earlier fill can still be children of the list while they wait for destruction;
      // counting them would make a refilled list look longer than it is.
      if (row->name() != "remove" && !row->IsMarkedForDestroy()) names.push_back(row->name());
    }
    return names;
  }
  // Gives null when the list has no row of that name or the row lacks the component, so a caller
  // that is not sure of the row asserts before using it.
  template <class Row>
  Row* RowOf(Tab tab, int name) {
    engine::SceneObject* o = list(tab)->GetListItem(name);
    return o ? o->GetComponent<Row>() : nullptr;
  }
  // Shown and Enabled are separate questions: a plain member sees the invite button but cannot
  // press it. Both have an overload for each of the two button classes in the panel.
  static bool Shown(const engine::Ref<engine::ui::ImageSwapButton>& b) { return b->sceneObject()->IsActive(); }
  static bool Enabled(const engine::Ref<engine::ui::ImageSwapButton>& b) { return b->isEnabled(); }
  static bool Shown(const engine::Ref<Kavetor::KVTButtonMessage>& b) { return b->sceneObject()->IsActive(); }
  // This button class has its enabled state on its look, so the question goes there and not to the
  // button itself.
  static bool Enabled(const engine::Ref<Kavetor::KVTButtonMessage>& b) { return kvt::social::LookOf(b.Get())->isEnabled(); }
  // A field is made read-only by disabling its hit box, while its text stays visible and readable.
  static bool Editable(const engine::Ref<engine::ui::TextField>& f) {
    return f->sceneObject()->GetComponent<engine::ui::HitBox>()->enabled();
  }
  // Expected texts are read from the game's own tables, so the tests check which entry is used and
  // do not depend on its wording.
  std::u16string Str(std::u16string_view category, std::u16string_view key) { return dm()->GetString(category, key); }
  // The line that Popups() returns for a question with this handle. It is compared as a whole, so
  // the prefix has to stay exactly as spelled here.
  std::string Caution(int handle, const std::u16string& text) { return "Coution handle " + std::to_string(handle) + ": " + Utf8(text); }
};

// ---- the information page ----

TEST_F(AssociationScreen, RolesDecideTheButtonsAndTheEditableFields) {
  // One role and what it may do. closureEnabled counts just when closureShown is true.
  struct Case {
    const char* role;
    int leader, subLeader, members;
    bool invite, rename, levelUp, closureShown, closureEnabled, leaveShown, editable;
  };
  // The role comes from comparing the own club ID with the leader and sub-leader IDs. A leader
  // sees the closure button but can press it only with a member count of 1, and has no leave
  // button; for the two other roles it is the reverse, leave without closure.
  const std::vector<Case> cases = {
      {"leader alone", kMyClub, 0, 1, true, true, true, true, true, false, true},
      {"leader of two", kMyClub, kOther, 2, true, true, true, true, false, false, true},
      {"leader of twelve", kMyClub, kOther, 12, true, true, true, true, false, false, true},
      {"sub-leader", kOther, kMyClub, 5, true, false, false, false, false, true, false},
      {"member", kOther, kThird, 5, false, false, false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    sAssociation a;
    a.leader = c.leader;
    a.subLeader = c.subLeader;
    a.members = c.members;
    // The member record keeps its leader flags at false even for the leader cases, which shows
    // that the buttons follow the IDs in the association record.
    AnswerInfo(a, {kMyClub, "Test Club"});
    Open();
    KVTPanelAssosiation* s = screen();
    // Page 1 is the one for a club with an association, page 0 the one for a club without.
    EXPECT_TRUE(s->m_objPage[1]->IsActive());
    EXPECT_FALSE(s->m_objPage[0]->IsActive());
    EXPECT_FALSE(Shown(s->m_btnFound));
    EXPECT_TRUE(Shown(s->m_btnInvite));
    EXPECT_TRUE(Shown(s->m_btnChangeName));
    EXPECT_TRUE(Shown(s->m_btnLevelUp));
    EXPECT_EQ(Enabled(s->m_btnInvite), c.invite);
    EXPECT_EQ(Enabled(s->m_btnChangeName), c.rename);
    EXPECT_EQ(Enabled(s->m_btnLevelUp), c.levelUp);
    EXPECT_EQ(Shown(s->m_btnClosure), c.closureShown);
    // On a hidden button the enabled state has no meaning, so it is not checked.
    if (c.closureShown) {
      EXPECT_EQ(Enabled(s->m_btnClosure), c.closureEnabled);
    }
    EXPECT_EQ(Shown(s->m_btnLeave), c.leaveShown);
    EXPECT_EQ(Editable(s->m_inpIntroduce), c.editable);
    EXPECT_EQ(Editable(s->m_inpNotice), c.editable);
    EXPECT_EQ(s->m_iCurMemberCount, c.members);
    // Leaves the screen so that the next Open is a real change of panel and asks for the
    // information again.
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
  }
}

TEST_F(AssociationScreen, TheLabelsAndTheMemberLimit) {
  // Two levels with the same two members, so that just the limit after the slash differs.
  struct Case {
    int level;
    std::u16string count;
  };
  // Level 3 allows 16 members (the association level table); below level 1 the limit is 10.
  const std::vector<Case> cases = {{3, u"2/16"}, {0, u"2/10"}};
  for (const Case& c : cases) {
    sAssociation a;
    a.level = c.level;
    a.members = 2;
    AnswerInfo(a, {kMyClub, "Test Club"});
    Open();
    KVTPanelAssosiation* s = screen();
    EXPECT_EQ(s->m_lblCount->text, c.count) << c.level;
    EXPECT_EQ(s->m_lblLevel->text, Format(u"[030303]Lv.[-]{0}", c.level));
    EXPECT_EQ(s->m_lblName->text, u"North Stars");
    EXPECT_EQ(s->m_lblFoundDate->text, u"Since.\n2026-01-02");
    EXPECT_EQ(s->m_lblLeaderName->text, u"Lead Club");
    // The label groups the digits of the fund, while m_iContribution further down keeps the plain
    // number 12345. That field is the association's fund; the own share is in m_iMyContribution.
    EXPECT_EQ(s->m_lblFunds->text, u"12,345");
    EXPECT_EQ(s->m_inpIntroduce->value(), u"A friendly club");
    EXPECT_EQ(s->m_inpNotice->value(), u"Train at nine");
    EXPECT_EQ(s->m_iContribution, 12345);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
  }
}

TEST_F(AssociationScreen, DonateAndAttendFollowTheOwnMemberRecord) {
  // The two values from the own member record and the button states they lead to. The buttons stay
  // visible in each case and just their enabled state changes.
  struct Case {
    int donation, attendance;
    bool donate, attend;
  };
  // In these cases 1 is the value that opens a button; 0, 2 and 3600 leave it closed. The mixed
  // rows show that donation and attendance are judged separately.
  const std::vector<Case> cases = {{1, 1, true, true}, {0, 1, false, true}, {2, 0, false, false}, {1, 3600, true, false}};
  for (const Case& c : cases) {
    sMember me{kMyClub, "Test Club"};
    me.donation = c.donation;
    me.attendance = c.attendance;
    AnswerInfo(sAssociation{}, me);
    Open();
    SCOPED_TRACE(std::to_string(c.donation) + "/" + std::to_string(c.attendance));
    EXPECT_TRUE(Shown(screen()->m_btnDonate));
    EXPECT_TRUE(Shown(screen()->m_btnAttendance));
    EXPECT_EQ(Enabled(screen()->m_btnDonate), c.donate);
    EXPECT_EQ(Enabled(screen()->m_btnAttendance), c.attend);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
  }
}

TEST_F(AssociationScreen, WithoutAnAssociationOnlyTheFoundButtonShowsAndTheMemberTabsSendNothing) {
  // Two empty lists are the reply for a club that belongs to no association.
  AnswerInfo(json::array(), json::array());
  Open();
  KVTPanelAssosiation* s = screen();
  EXPECT_TRUE(s->m_objPage[0]->IsActive());
  EXPECT_FALSE(s->m_objPage[1]->IsActive());
  EXPECT_TRUE(Shown(s->m_btnFound));
  for (auto* b : {&s->m_btnClosure, &s->m_btnLeave, &s->m_btnDonate, &s->m_btnAttendance, &s->m_btnInvite, &s->m_btnChangeName,
                  &s->m_btnLevelUp})
    EXPECT_FALSE(Shown(*b));
  EXPECT_EQ(s->m_lblCount->text, u"-");
  EXPECT_EQ(s->m_iCurMemberCount, 0);

  // Members and shop need an association, so these tabs change without a request. The current tab
  // still moves on, as m_iCurTab shows afterwards.
  Tab_(1);
  Tab_(3);
  EXPECT_EQ(server.Count("AssociationMemberList"), 0u);
  EXPECT_EQ(server.Count("AssociationShopList"), 0u);
  EXPECT_EQ(s->m_iCurTab, 3);
  // Search is the tab that works without an association, since a club uses it to find one. Opening
  // it asks at once, with an empty search text.
  Tab_(2);
  EXPECT_EQ(server.Count("AssociationSearchList"), 1u);
  EXPECT_EQ(Sent("AssociationSearchList", "SearchAssociationName"), "");
}

TEST_F(AssociationScreen, AnInformationReplyWithoutTheOwnMemberRecordCountsAsAPlainMember) {
  // The association names this club as its leader, but the member record is missing.
  sAssociation a;
  // Three members, with the leader ID left at the own club. Without the own member record the
  // leader rights still do not apply, so closure is hidden and leave is shown.
  a.members = 3;
  AnswerInfo(json::array({Association(a)}), json::array());
  Open();
  KVTPanelAssosiation* s = screen();
  EXPECT_TRUE(s->m_objPage[1]->IsActive());
  EXPECT_FALSE(s->m_bLeader);
  EXPECT_FALSE(s->m_bSubLeader);
  EXPECT_FALSE(Enabled(s->m_btnInvite));
  EXPECT_FALSE(Enabled(s->m_btnChangeName));
  EXPECT_FALSE(Shown(s->m_btnClosure));
  EXPECT_TRUE(Shown(s->m_btnLeave));
  // Without a record there is no donation or attendance value, and both buttons end up closed.
  EXPECT_FALSE(Enabled(s->m_btnDonate));
  EXPECT_FALSE(Enabled(s->m_btnAttendance));
  EXPECT_FALSE(Editable(s->m_inpNotice));
  EXPECT_EQ(s->m_iMyContribution, 0);
  // The building rows come from the association record and are built all the same. Their levels
  // are 0, so the learning button is the one to look at, and it is closed for a plain member.
  EXPECT_EQ(RowNames(Tab::Info), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_FALSE(Enabled(RowOf<KVTCtrlItemAssosiationBuff>(Tab::Info, 1)->m_btnLearning));
}

TEST_F(AssociationScreen, TheEmblemPictureOrTheDefaultAddress) {
  struct Case {
    std::string emblem;
    std::u16string url;
  };
  const std::vector<Case> cases = {{"img.example/north.png", u"http://img.example/north.png"},
                                   {"", u"http://" + KVTPanelAssosiation::m_szDefaultEmblem}};
  for (const Case& c : cases) {
    sAssociation a;
    a.emblem = c.emblem;
    AnswerInfo(a, {kMyClub, "Test Club"});
    Open();
    EXPECT_EQ(screen()->m_sprPicture->url, c.url) << c.emblem;
    // m_strEmblem keeps the text as received, even when it is empty and the picture shows the
    // default; neither the scheme nor the default address is written back to it.
    EXPECT_EQ(engine::text::ToUtf8(screen()->m_strEmblem), c.emblem);
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
  }
}

// ---- buildings ----

TEST_F(AssociationScreen, BuildingTimeText) {
  // For example, 90061 seconds become 90060, which is 1 day and 1 hour with the odd minute
  // dropped. 86400 become 86399, which is 23 hours 59 minutes, so a full day is already shown in
  // hours. 3600 become 3599, or 59 minutes 59 seconds.
  struct Case {
    int seconds;
    std::u16string text;
  };
  AnswerInfo(json::array(), json::array());
  Open();
  // The day and hour texts are formats with two places, filled by days and hours or by hours and
  // minutes. Below an hour the units from the "time" category are joined by hand instead.
  const std::u16string day = Str(u"remainTime", u"day"), hour = Str(u"remainTime", u"hour");
  const std::u16string min = Str(u"time", u"min"), sec = Str(u"time", u"sec");
  auto minSec = [&](int m, int s) { return Format(u"{0}{1} {2}{3}", m, min, s, sec); };
  // The text shows one second less than the time left.
  const std::vector<Case> cases = {
      {kDay + 3600 + 60 + 1, Format(day, 1, 1)},
      {kDay + 1, Format(day, 1, 0)},
      {kDay, Format(hour, 23, 59)},
      {3600 + 60 + 1, Format(hour, 1, 1)},
      {3601, Format(hour, 1, 0)},
      {3600, minSec(59, 59)},
      {62, minSec(1, 1)},
      {1, minSec(0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(KVTCtrlItemAssosiationBuff::BuffTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(AssociationScreen, BuildingRowsByLevelAndBuff) {
  sAssociation a;
  // One building for each situation: 1 and 3 learned and idle, 2 and 4 with a running buff, 5 not
  // learned. Building 2 is also at level 30, and 4 has a buff of more than a day.
  a.buildings = {sBuilding{3, 0}, sBuilding{30, 62}, sBuilding{4, 0}, sBuilding{2, kDay + 3600 + 60 + 1}, sBuilding{0, 0}};
  AnswerInfo(a, {kMyClub, "Test Club"});
  Open();
  ASSERT_EQ(RowNames(Tab::Info), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // learn, upgrade and adjust say whether the button is visible; adjustEnabled is its press state,
  // which is checked even when the button is hidden.
  struct Case {
    int index;
    bool learn, upgrade, adjust, adjustEnabled;
    std::u16string level, desc, time;
  };
  const std::u16string benefit = u"assBuff{0}Benefit";
  const std::vector<Case> cases = {
      // Benefit: level x 0.5, 1, 500, 10, 1 for buildings 1 to 5.
      {1, false, true, true, true, u"[030303]Lv.[-]3", Format(Str(u"label", u"assBuff1Benefit"), 1.5), u""},
      {2, false, true, false, false, u"[030303]Lv.[-]30", Format(Str(u"label", u"assBuff2Benefit"), 30),
       Format(u"{0}{1} {2}{3}", 1, Str(u"time", u"min"), 1, Str(u"time", u"sec"))},
      {3, false, true, true, true, u"[030303]Lv.[-]4", Format(Str(u"label", u"assBuff3Benefit"), 2000), u""},
      {4, false, true, false, false, u"[030303]Lv.[-]2", Format(Str(u"label", u"assBuff4Benefit"), 20),
       Format(Str(u"remainTime", u"day"), 1, 1)},
      {5, true, false, false, true, u"", Str(u"label", u"assBuff5Desc"), u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("building " + std::to_string(c.index));
    // The list names its rows by building number, so this gets the row under test and not merely
    // the one at that position.
    auto* row = RowOf<KVTCtrlItemAssosiationBuff>(Tab::Info, c.index);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->m_btnLearning), c.learn);
    EXPECT_EQ(Shown(row->m_btnUpgrade), c.upgrade);
    EXPECT_EQ(Shown(row->m_btnAdjust), c.adjust);
    EXPECT_EQ(Enabled(row->m_btnAdjust), c.adjustEnabled);
    // The upgrade button stays enabled at level 30 as well. The limit is applied when it is
    // pressed, which the next test covers.
    EXPECT_TRUE(Enabled(row->m_btnUpgrade));
    EXPECT_EQ(row->m_lblBuffLevel->text, c.level);
    EXPECT_EQ(row->m_blbBuffDesc->text, c.desc);
    EXPECT_EQ(row->m_lblBuffTime->text, c.time);
    EXPECT_EQ(row->m_lblBuffName->text, Str(u"label", Format(u"assBuff{0}", c.index)));
    EXPECT_EQ(row->m_sprIcon->spriteName, "Icon_Buff" + std::to_string(c.index));
    // The parameter is the number the press handlers receive, so it has to be the building number
    // on all three buttons.
    EXPECT_EQ(row->m_btnUpgrade->parameter, c.index);
    EXPECT_EQ(row->m_btnAdjust->parameter, c.index);
    EXPECT_EQ(row->m_btnLearning->parameter, c.index);
  }
}

TEST_F(AssociationScreen, ALevelThirtyBuildingOffersNoUpgrade) {
  sAssociation a;
  // Building 1 is at the limit and is the one pressed below; building 2 is one level under it.
  a.buildings = {sBuilding{30, 0}, sBuilding{29, 0}, sBuilding{}, sBuilding{}, sBuilding{}};
  AnswerInfo(a, {kMyClub, "Test Club"});
  Open();
  // At level 30 the press ends in a toast, and the upgrade dialog is not opened.
  screen()->OnClickUpgrade(1);
  tw.RunFrames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetString(u"serverMsg", 2))});
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupAssoUpgrade));
  // A building number with no row does nothing.
  trace.clear();
  // The buildings run from 1 to 5, so 6 and 0 are the first numbers outside on either side. The
  // trace must stay empty, without even a toast.
  screen()->OnClickUpgrade(6);
  screen()->OnClickAdjust(0);
  tw.RunFrames(2);
  EXPECT_TRUE(trace.empty());
}

TEST_F(AssociationScreen, TheBuildingReplyUpdatesTheRowsAndTheFund) {
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  Open();
  // This record has 13 fields and its own positions: the fund is in 2, and building k has its
  // level in 1 + 2k and its time in 2 + 2k. Fields 3 and 4 are therefore building 1, and 11 and 12
  // are building 5.
  Answer(eKVTMessage::AssociationBuildingInfo,
         {{"AssociationBuildingInfo", Row(13, {{2, "7000"}, {3, "5"}, {4, "0"}, {11, "1"}, {12, "3601"}})}});
  // Sent directly to the web layer, so that this reply alone changes the page and no information
  // reply refreshes it as well.
  ws()->RequestWebServerAssociationBuildingInfo();
  Settle();
  EXPECT_EQ(RowOf<KVTCtrlItemAssosiationBuff>(Tab::Info, 1)->m_lblBuffLevel->text, u"[030303]Lv.[-]5");
  auto* office = RowOf<KVTCtrlItemAssosiationBuff>(Tab::Info, 5);
  // 3601 seconds less one are exactly 1 hour and 0 minutes. With the buff running, the adjust
  // button has to go.
  EXPECT_EQ(office->m_lblBuffTime->text, Format(Str(u"remainTime", u"hour"), 1, 0));
  EXPECT_FALSE(Shown(office->m_btnAdjust));
  EXPECT_EQ(screen()->m_lblFunds->text, u"7,000");
  EXPECT_EQ(screen()->m_iContribution, 7000);
}

// ---- members ----

TEST_F(AssociationScreen, MemberRowsAndLastConnection) {
  struct Case {
    int id;
    bool leader, subLeader;
    int connect;
    std::u16string state, lastConn;
  };
  const std::u16string f0 = Str(u"friend", u"state0");
  // connect is the time since the last connection in seconds. 659 and 660 are the two sides of the
  // first limit: below it the row shows the state0 text, from it on the minutes, 660 / 60 = 11.
  // Then 7200 gives 2 hours and two days give 2 days.
  const std::vector<Case> cases = {
      {kMyClub, true, false, 659, Str(u"label", u"leader"), f0},
      {kOther, false, true, 660, Str(u"label", u"subLeader"), Format(Str(u"friend", u"state1"), 11)},
      {kThird, false, false, 7200, u"", Format(Str(u"friend", u"state2"), 2)},
      {8103, false, false, 2 * kDay, u"", Format(Str(u"friend", u"state3"), 2)},
      {8104, false, false, 10 * kDay, u"", Format(Str(u"friend", u"state4"), 3)},
  };
  json rows = json::array();
  for (const Case& c : cases) {
    // Here the leader flags matter: the state label of a member row is taken from the member's own
    // record.
    sMember m{c.id, "Club " + std::to_string(c.id), c.leader, c.subLeader};
    m.contribution = 1234567;
    m.connect = c.connect;
    rows.push_back(Member(m));
  }
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  AnswerMembers(rows);
  Open();
  Tab_(1);
  // The rows keep the order of the reply and are named by club ID.
  ASSERT_EQ(RowNames(Tab::Member), (std::vector<std::string>{"1234", "8101", "8102", "8103", "8104"}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto* row = RowOf<KVTCtrlItemAssosiationMember>(Tab::Member, c.id);
    EXPECT_EQ(row->m_lblState->text, c.state);
    EXPECT_EQ(row->m_lblLastConn->text, c.lastConn);
    EXPECT_EQ(row->m_lblFunds->text, u"1,234,567");
    EXPECT_EQ(row->GetItemName(), engine::text::FromUtf8("Club " + std::to_string(c.id)));
    EXPECT_EQ(row->m_lblClubLevel->text, u"[030303]Lv.[-]12");
    // The own row has no details button; the others pass their club ID to the handler.
    EXPECT_EQ(Shown(row->m_btnDetail), c.id != kMyClub);
    EXPECT_EQ(row->m_btnDetail->parameter, c.id);
    EXPECT_EQ(row->m_btnSelect->parameter, c.id);
  }
}

TEST_F(AssociationScreen, HandOverAndExpelOnlyForTheLeader) {
  struct Case {
    const char* role;
    int leader;
    bool enabled;
  };
  const std::vector<Case> cases = {{"leader", kMyClub, true}, {"member", kOther, false}};
  for (const Case& c : cases) {
    sAssociation a;
    // Just the leader ID changes between the cases. The member records are the same, so the flags
    // in them cannot be what opens the two buttons.
    a.leader = c.leader;
    AnswerInfo(a, {kMyClub, "Test Club"});
    AnswerMembers(json::array({Member({kMyClub, "Test Club"}), Member({kOther, "Other"})}));
    Open();
    Tab_(1);
    EXPECT_EQ(Enabled(screen()->m_btnMandate), c.enabled) << c.role;
    EXPECT_EQ(Enabled(screen()->m_btnRelease), c.enabled) << c.role;
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
  }
}

TEST_F(AssociationScreen, ExpelNeedsAnotherListedMemberSelected) {
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  AnswerMembers(json::array({Member({kMyClub, "Test Club"}), Member({kOther, "Other"})}));
  Open();
  Tab_(1);
  // selected is the club ID passed to the list; -1 means that no row is clicked and the selection
  // is still the one from opening the tab.
  struct Case {
    const char* what;
    int selected;
    bool asks;
  };
  // The selection carries over from one case to the next and the accepted one must stay last,
  // because the confirmation after the loop expels the club selected there.
  const std::vector<Case> cases = {
      {"no selection", -1, false}, {"own row", kMyClub, false}, {"not listed", 999, false}, {"another member", kOther, true}};
  for (const Case& c : cases) {
    trace.clear();
    if (c.selected != -1) screen()->OnClickMemberList(c.selected);
    // Expel and hand-over share the same selection check, so both are pressed in each case. In the
    // accepted case Popups() holds just the expel question, since the hand-over opens a dialog of
    // its own.
    screen()->OnClickMemberRelease();
    screen()->OnClickMemberMandate();
    tw.RunFrames(2);
    if (c.asks) {
      EXPECT_EQ(Popups(), std::vector<std::string>{Caution(145000000, Format(dm()->GetPopupMessage(u"assosiationRelease"), u"Other"))})
          << c.what;
    } else {
      EXPECT_TRUE(Popups().empty()) << c.what;
      EXPECT_FALSE(cm()->IsShown(eCtrl::PopupAssoMandate)) << c.what;
    }
  }
  // Stands for the player's OK on the question. The handle tells the panel which question was
  // answered, and the club is the one still selected.
  screen()->OnPopupOK(KVTPanelAssosiation::kHandleRelease);
  Settle();
  EXPECT_EQ(Sent("AssociationExpulsion", "ExpulsionClubID"), "8101");

  // Every member list resets the selection (the expulsion asked for one).
  EXPECT_EQ(screen()->m_targetClubID, -1);
  trace.clear();
  // With the selection back at -1 a second press must not ask again, or it would repeat the
  // question for a club already expelled.
  screen()->OnClickMemberRelease();
  tw.RunFrames(2);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(AssociationScreen, DisbandAndLeaveAskFirst) {
  struct Case {
    int handle;
    const char16_t* message;
    const char* kind;
  };
  // The handle each question is shown with, its message key and the request its OK sends.
  const std::vector<Case> cases = {{143000000, u"assosiationClosure", "AssociationClose"},
                                   {154000000, u"assosiationLeave", "AssociationLeave"}};
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  Open();
  for (const Case& c : cases) {
    trace.clear();
    if (c.handle == KVTPanelAssosiation::kHandleClosure) screen()->OnClickClosure();
    else screen()->OnClickLeave();
    tw.RunFrames(2);
    EXPECT_EQ(Popups(), std::vector<std::string>{Caution(c.handle, dm()->GetPopupMessage(c.message))});
    // Pressing the button alone must not send anything; the request goes out once the matching
    // handle comes back through OnPopupOK.
    EXPECT_EQ(server.Count(c.kind), 0u);
    screen()->OnPopupOK(c.handle);
    Settle();
    EXPECT_EQ(server.Count(c.kind), 1u) << c.kind;
  }
  // Count without a name takes all requests together, so a handle that belongs to neither question
  // is shown to send nothing of any kind.
  const size_t sent = server.Count();
  screen()->OnPopupOK(146000000);
  Settle();
  EXPECT_EQ(server.Count(), sent);
}

TEST_F(AssociationScreen, DetailsAndContactAskForTheClubProfileByName) {
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  AnswerMembers(json::array({Member({kMyClub, "Test Club"}), Member({kOther, "Other"})}));
  sAssociation south;
  // Search rows are named by the leader's club ID, so a distinct ID tells this row apart. The rest
  // of the record keeps its defaults, including the leader name "Lead Club".
  south.leader = 5150;
  Answer(eKVTMessage::AssociationSearchList, {{"AssociationInfoList", json::array({Association(south)})}});
  Open();
  Tab_(1);
  // Neither 0 nor 999 is in the member list. The handler looks up the name by ID, and without a
  // row there is no name to ask for.
  screen()->OnClickMemberDetails(0);
  screen()->OnClickMemberDetails(999);
  Settle();
  EXPECT_EQ(server.Count("ChatClubInfo"), 0u);
  screen()->OnClickMemberDetails(kOther);
  Settle();
  EXPECT_EQ(Sent("ChatClubInfo", "ChatClubName"), "Other");

  Tab_(2);
  ASSERT_EQ(RowNames(Tab::Search), std::vector<std::string>{"5150"});
  screen()->OnClickContact(-3);
  Settle();
  // Still 1, the request from the members tab: an ID without a search row adds none.
  EXPECT_EQ(server.Count("ChatClubInfo"), 1u);
  screen()->OnClickContact(5150);
  Settle();
  EXPECT_EQ(server.Count("ChatClubInfo"), 2u);
  // The contact is the association's leader, so the name sent is the leader's and not the
  // association's.
  EXPECT_EQ(Sent("ChatClubInfo", "ChatClubName"), "Lead Club");
}

// ---- search ----

TEST_F(AssociationScreen, SearchRows) {
  sAssociation south;
  south.leader = 5150;
  // Level 0 has the limit of 10, so seven members are shown as 7/10, as on the information page.
  south.level = 0;
  south.members = 7;
  south.emblem = "";
  south.name = "South Stars";
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  Answer(eKVTMessage::AssociationSearchList, {{"AssociationInfoList", json::array({Association(south)})}});
  Open();
  Tab_(2);
  auto* row = RowOf<KVTCtrlItemAssosiation>(Tab::Search, 5150);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->m_lblName->text, u"South Stars");
  EXPECT_EQ(row->m_lblLevel->text, u"[030303]Lv.[-]0");
  EXPECT_EQ(row->m_lblDesc->text, u"A friendly club");
  EXPECT_EQ(row->m_lblLeaderName->text, u"Lead Club");
  EXPECT_EQ(row->m_lblFoundDate->text, u"2026-01-02");
  EXPECT_EQ(row->m_lblMemberCount->text, u"7/10");
  EXPECT_EQ(row->m_btnContact->parameter, 5150);
  // For a search row the item name is the leader's club name, which is what the contact button
  // sends.
  EXPECT_EQ(row->GetItemName(), u"Lead Club");
  // An empty emblem asks for the bare scheme, which is refused: the row keeps its own picture.
  EXPECT_EQ(row->m_sprPicture->url, u"http://");
  // Gives the picture time to try its load before the check that no texture came of it.
  tw.RunFrames(5);
  EXPECT_EQ(row->m_sprPicture->mTex, nullptr);
  EXPECT_EQ(row->m_sprPicture->m_texture->textureName, KVTCtrlItemAssosiation::DefaultPicture()->name);
}

TEST_F(AssociationScreen, SearchTextsFollowTheNameRules) {
  struct Case {
    std::u16string typed;
    bool sent;
  };
  // A single space between words is accepted. An empty text, a leading space, a double space and
  // the signs + [ ] are refused.
  const std::vector<Case> cases = {{u"North", true}, {u"North Stars", true}, {u"", false},       {u"a+b", false},
                                   {u" North", false}, {u"North  Stars", false}, {u"[x]", false}};
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  Open();
  Tab_(2);
  for (const Case& c : cases) {
    // Opening the tab has already sent one search and the accepted cases add more, so each case
    // compares with the count just before it.
    const size_t before = server.Count("AssociationSearchList");
    screen()->m_inputFind->SetValue(c.typed);
    screen()->OnClickFind();
    Settle();
    EXPECT_EQ(server.Count("AssociationSearchList"), before + (c.sent ? 1 : 0)) << Utf8(c.typed);
    if (c.sent) {
      EXPECT_EQ(Sent("AssociationSearchList", "SearchAssociationName"), Utf8(c.typed));
    }
  }
}

// ---- texts of the page ----

TEST_F(AssociationScreen, AnEmptyIntroductionIsSentAnEmptyNoticeIsNot) {
  struct Case {
    bool notice;
    std::u16string typed;
    bool sent;
  };
  // The two fields differ just in the empty text: it clears an introduction but is refused as a
  // notice. Braces and quotation marks are refused before anything is sent.
  const std::vector<Case> cases = {{false, u"", true},      {false, u"We play fair", true}, {false, u"bad {x}", false},
                                   {true, u"", false},       {true, u"Train at ten", true},  {true, u"say \"hi\"", false}};
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  Open();
  for (const Case& c : cases) {
    // Each field has its own message and its own record name, so the notice and introduction
    // handlers cannot be mistaken for each other.
    const char* kind = c.notice ? "AssociationNoticeChange" : "AssociationIntroduceChange";
    const char* field = c.notice ? "ChangeAssociationNotice" : "ChangeAssociationIntroduce";
    const size_t before = server.Count(kind);
    if (c.notice) {
      screen()->m_inpNotice->SetValue(c.typed);
      screen()->OnClickAssociationNotice();
    } else {
      screen()->m_inpIntroduce->SetValue(c.typed);
      screen()->OnClickAssociationIntroduce();
    }
    Settle();
    SCOPED_TRACE(std::string(kind) + " '" + Utf8(c.typed) + "'");
    EXPECT_EQ(server.Count(kind), before + (c.sent ? 1 : 0));
    if (c.sent) {
      EXPECT_EQ(Sent(kind, field), Utf8(c.typed));
    }
  }
}

TEST_F(AssociationScreen, AttendanceIsSent) {
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  Open();
  // Open has already asked for the information, so the refresh that follows attendance is counted
  // from here.
  const size_t infos = server.Count("AssociationInfo");
  screen()->OnClickAssociationAttendance();
  Settle();
  EXPECT_EQ(server.Count("AssociationAttendance"), 1u);
  EXPECT_EQ(server.Count("AssociationInfo"), infos + 1);
}

TEST_F(AssociationScreen, FoundingNeedsClubLevelThirty) {
  AnswerInfo(json::array(), json::array());
  // One level short of the limit. It is written before Open, so it holds for whatever the screen
  // reads while opening as well as for the press.
  club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, 29);
  Open();
  screen()->OnClickFound();
  tw.RunFrames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(u"assosiationLevelLimit"))});
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupAssoFound));
}

TEST_F(AssociationScreen, TheButtonsOpenTheirDialogs) {
  // press is a plain function pointer, which the lambdas below convert to because they capture
  // nothing. The panel is handed in as an argument for that reason.
  struct Case {
    const char* what;
    void (*press)(KVTPanelAssosiation*);
    eCtrl slot;
  };
  const std::vector<Case> cases = {
      {"found", [](KVTPanelAssosiation* s) { s->OnClickFound(); }, eCtrl::PopupAssoFound},
      {"rename", [](KVTPanelAssosiation* s) { s->OnClickChangeName(); }, eCtrl::PopupAssoChangeName},
      {"emblem", [](KVTPanelAssosiation* s) { s->OnClickAssosiationEmblemEdit(); }, eCtrl::PopupAssoChangeEmblem},
      {"invite", [](KVTPanelAssosiation* s) { s->OnClickInvite(); }, eCtrl::PopupAssoInvite},
      {"donation", [](KVTPanelAssosiation* s) { s->OnClickDonate(); }, eCtrl::PopupAssoDonation},
      {"level up", [](KVTPanelAssosiation* s) { s->OnClickLevelUp(); }, eCtrl::PopupAssoLevelUp},
      {"learn", [](KVTPanelAssosiation* s) { s->OnClickUpgrade(1); }, eCtrl::PopupAssoUpgrade},
      {"upgrade", [](KVTPanelAssosiation* s) { s->OnClickUpgrade(2); }, eCtrl::PopupAssoUpgrade},
      {"buff", [](KVTPanelAssosiation* s) { s->OnClickAdjust(2); }, eCtrl::PopupAssoAdjust},
      {"hand-over", [](KVTPanelAssosiation* s) {
         // The hand-over needs a selected member other than the own club, so the row is clicked
         // first.
         s->OnClickMemberList(kOther);
         s->OnClickMemberMandate();
       },
       eCtrl::PopupAssoMandate},
  };
  sAssociation a;
  // Building 1 is not learned and building 2 is at level 4 without a buff. Learning and upgrading
  // therefore both lead to the same dialog, told apart by the building number, and building 2 is
  // free for the adjust dialog.
  a.buildings = {sBuilding{0, 0}, sBuilding{4, 0}, sBuilding{}, sBuilding{}, sBuilding{}};
  AnswerInfo(a, {kMyClub, "Test Club"});
  AnswerMembers(json::array({Member({kMyClub, "Test Club"}), Member({kOther, "Other"})}));
  Open();
  // The members tab is visited first because the hand-over looks up the club's name in the member
  // rows; they stay loaded after going back to the information tab.
  Tab_(1);
  Tab_(0);
  for (const Case& c : cases) {
    // The handler is called directly, so it does not matter whether its button is visible: the
    // found button, for one, is hidden while the club has an association.
    c.press(screen());
    tw.RunFrames(2);
    EXPECT_TRUE(cm()->IsShown(c.slot)) << c.what;
    if (c.slot == eCtrl::PopupAssoUpgrade) {
      // Learning was pressed for building 1 and upgrading for building 2. Checking the number
      // matters because the second press reuses the dialog of the first.
      EXPECT_EQ(cm()->GetCtrl<KVTCtrlPopupAssosiationUpgrade>(c.slot)->m_buffIndex, std::string(c.what) == "learn" ? 1 : 2);
    }
    // The dialog is closed here by hand, both its display and its collider, before the next one is
    // opened. Hiding it also keeps the check for the upgrade slot, used twice, from passing on the
    // earlier opening.
    cm()->SetShown(c.slot, false);
    cm()->ReleaseCollider(cm()->GetCtrl(c.slot)->sceneObject());
  }
  // The arguments the dialogs keep: the building, the hand-over's club, the emblem address.
  EXPECT_EQ(cm()->GetCtrl<KVTCtrlPopupAssosiationAdjust>(eCtrl::PopupAssoAdjust)->m_buffIndex, 2);
  auto* mandate = cm()->GetCtrl<KVTCtrlPopupAssosiationMandate>(eCtrl::PopupAssoMandate);
  EXPECT_EQ(mandate->m_iID, kOther);
  EXPECT_EQ(mandate->m_strName, u"Other");
  screen()->OnClickAssosiationEmblemEdit();
  tw.RunFrames(2);
  EXPECT_EQ(cm()->GetCtrl<KVTCtrlPopupAssosiationChangeEmblem>(eCtrl::PopupAssoChangeEmblem)->m_inpAddress->value(),
            u"img.example/north.png");
}

TEST_F(AssociationScreen, OnlyTheLeaderEditsTheEmblem) {
  sAssociation a;
  a.leader = kOther;
  // The sub-leader is the closest role to the leader, so refusing it here marks where the right to
  // change the emblem ends.
  a.subLeader = kMyClub;
  AnswerInfo(a, {kMyClub, "Test Club"});
  Open();
  screen()->OnClickAssosiationEmblemEdit();
  tw.RunFrames(2);
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupAssoChangeEmblem));
}

// ---- shop ----

TEST_F(AssociationScreen, ShopRowsByLimitAndOwnContribution) {
  struct Case {
    int myContribution, limit, count;
    bool buy;
  };
  // A limit of 0 means no limit, so 7 bought still allow another. With a limit of 3, two bought
  // leave one and three close the button. An own contribution of 0 closes it whatever the limit
  // is.
  const std::vector<Case> cases = {{500, 0, 7, true}, {500, 3, 2, true}, {500, 3, 3, false}, {0, 0, 0, false}, {0, 3, 0, false}};
  for (const Case& c : cases) {
    sMember me{kMyClub, "Test Club"};
    me.contribution = c.myContribution;
    AnswerInfo(sAssociation{}, me);
    // Of the 8 fields these are the item ID in 0, the price in 4, the limit in 6 and the number
    // already bought in 7.
    Answer(eKVTMessage::AssociationShopList,
           {{"ShopList", json::array({Row(8, {{0, "9301"}, {4, "200"}, {6, std::to_string(c.limit)}, {7, std::to_string(c.count)}})})}});
    Open();
    Tab_(3);
    SCOPED_TRACE(std::to_string(c.myContribution) + " own, " + std::to_string(c.count) + " of " + std::to_string(c.limit));
    auto* row = RowOf<KVTCtrlItemAssosiationShopList>(Tab::Shop, 9301);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Enabled(row->m_btnBuy), c.buy);
    EXPECT_EQ(row->m_btnBuy->parameter, 9301);
    // The name and the amount of 3 come from the item row that SetUp added, the price below from
    // the shop record.
    EXPECT_EQ(row->m_lblItemName->text, Format(u"{0} x {1}", Str(u"item", u"sp_small"), 3));
    EXPECT_EQ(row->m_lblPrice->text, Format(u"{0} {1}", 200, Str(u"label", u"contribute")));
    EXPECT_EQ(row->m_sprIcon->spriteName, "Icon_Item_sp_small");
    // The own contribution is not in the shop reply; it is kept from the information reply that
    // came before.
    EXPECT_EQ(screen()->m_lblMyContribution->text, Format(u"{0} : {1:n0}", Str(u"label", u"myContribute"), c.myContribution));
    pm()->SetCurPanel(eKVTPanel::Home);
    tw.RunFrames(2);
  }
}

TEST_F(AssociationScreen, APurchaseIsAnsweredOnTheShopTab) {
  sAssociation a;
  // The level shown before the purchase, named here because the check after it expects this value
  // to have stayed.
  a.level = 3;
  sMember me{kMyClub, "Test Club"};
  me.contribution = 1500;
  AnswerInfo(a, me);
  Answer(eKVTMessage::AssociationShopList, {{"ShopList", json::array({Row(8, {{0, "9301"}, {4, "200"}})})}});
  Open();
  Tab_(3);
  // The information reply after the purchase: own contribution 1300, and a level that must not show.
  a.level = 4;
  // 1500 less the price of 200. The server replies with fixed records, so the test works out the
  // new amount itself.
  me.contribution = 1300;
  AnswerInfo(a, me);
  trace.clear();
  // The buy request is followed by an information request, and that second reply brings the new
  // contribution. Settle covers both.
  screen()->OnClickItemBuy(9301);
  Settle();
  EXPECT_EQ(Sent("AssociationBuyItem", "ItemID"), "9301");
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(Format(dm()->GetClientMessage(u"purchase"), Str(u"item", u"sp_small")))});
  EXPECT_EQ(screen()->m_lblMyContribution->text, Format(u"{0} : {1:n0}", Str(u"label", u"myContribute"), 1300));
  // After a purchase just the own contribution is taken over from the information reply; the rest
  // of the page keeps what it showed, so the level stays at 3.
  EXPECT_EQ(screen()->m_lblLevel->text, u"[030303]Lv.[-]3");
  EXPECT_EQ(screen()->m_iMyContribution, 1300);
}

TEST_F(AssociationScreen, AnInformationReplyArrivingOnTheShopTabIsNoPurchase) {
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  Answer(eKVTMessage::AssociationShopList, {{"ShopList", json::array({Row(8, {{0, "9301"}, {4, "200"}})})}});
  Open();
  sAssociation later;
  // A level different from the first reply's, so the label shows whether the late reply was
  // applied to the page in full.
  later.level = 5;
  AnswerInfo(later, {kMyClub, "Test Club"});
  // The information tab, then at once the shop: the information reply arrives on the shop tab.
  screen()->OnClickTab(0);
  // No wait before this click: the current tab is already the shop when the information comes in.
  // Being on the shop tab must not be enough to take the reply for the end of a purchase, so no
  // toast is expected and the level does change.
  screen()->OnClickTab(3);
  Settle();
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(screen()->m_lblLevel->text, u"[030303]Lv.[-]5");
  EXPECT_EQ(RowNames(Tab::Info), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(RowNames(Tab::Shop), std::vector<std::string>{"9301"});
}

TEST_F(AssociationScreen, ARefusedPurchaseShowsNoPurchaseLater) {
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  Answer(eKVTMessage::AssociationShopList, {{"ShopList", json::array({Row(8, {{0, "9301"}, {4, "200"}})})}});
  // The buy request is answered without records and as refused, in place of the normal reply.
  Answer(eKVTMessage::AssociationBuyItem, nullptr, 0, 2);
  Open();
  Tab_(3);
  const size_t infos = server.Count("AssociationInfo");
  screen()->OnClickItemBuy(9301);
  Settle();
  // After a refusal the screen does not ask for the information again, so a purchase note kept for
  // that reply would still be pending.
  EXPECT_EQ(server.Count("AssociationInfo"), infos);
  trace.clear();
  // This brings the next information reply. It has to be handled as an ordinary one: a purchase
  // toast here would come from the request that was refused.
  Tab_(0);
  EXPECT_TRUE(Toasts().empty());
}

// ---- each reply into its own tab's list ----

TEST_F(AssociationScreen, EachReplyFillsItsOwnTabsList) {
  sAssociation south;
  // The search row's own ID; the other lists use different names, so a row that lands in the wrong
  // list is seen at once.
  south.leader = 5150;
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  AnswerMembers(json::array({Member({kMyClub, "Test Club"}), Member({kOther, "Other"})}));
  Answer(eKVTMessage::AssociationSearchList, {{"AssociationInfoList", json::array({Association(south)})}});
  Answer(eKVTMessage::AssociationShopList, {{"ShopList", json::array({Row(8, {{0, "9301"}})})}});
  Open();
  // Members, search and shop asked, then the information tab shown before any reply.
  screen()->OnClickTab(1);
  // The clicks follow each other without Settle, so the requests queue up and their replies arrive
  // with the information tab in front. A list chosen by the current tab would receive all of them.
  screen()->OnClickTab(2);
  screen()->OnClickTab(3);
  screen()->OnClickTab(0);
  Settle();
  EXPECT_EQ(RowNames(Tab::Info), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(RowNames(Tab::Member), (std::vector<std::string>{"1234", "8101"}));
  EXPECT_EQ(RowNames(Tab::Search), std::vector<std::string>{"5150"});
  EXPECT_EQ(RowNames(Tab::Shop), std::vector<std::string>{"9301"});

  // The information reply arriving on the members tab leaves the member rows alone.
  Tab_(1);
  // One row fewer than before, so the check can tell the new member reply from the rows loaded
  // earlier.
  AnswerMembers(json::array({Member({kOther, "Other"})}));
  // Asks for the information and moves to the members tab before the reply is in. The building
  // rows must go to their own list and not replace the members.
  screen()->OnClickTab(0);
  screen()->OnClickTab(1);
  Settle();
  EXPECT_EQ(RowNames(Tab::Member), std::vector<std::string>{"8101"});
  EXPECT_EQ(RowNames(Tab::Info), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// ---- empty lists ----

TEST_F(AssociationScreen, EmptyListsLeaveEmptyTabs) {
  AnswerInfo(sAssociation{}, {kMyClub, "Test Club"});
  // The lists are filled first, so that the empty result later comes from clearing rows and not
  // from never having had any.
  AnswerMembers(json::array({Member({kOther, "Other"})}));
  Answer(eKVTMessage::AssociationShopList, {{"ShopList", json::array({Row(8, {{0, "9301"}})})}});
  Open();
  Tab_(1);
  Tab_(3);
  ASSERT_EQ(RowNames(Tab::Member).size(), 1u);
  AnswerMembers(json::array());
  Answer(eKVTMessage::AssociationSearchList, {{"AssociationInfoList", json::array()}});
  Answer(eKVTMessage::AssociationShopList, {{"ShopList", json::array()}});
  // Selects a listed member, which makes the reset visible: an empty member reply has to clear the
  // selection as well, or it would point to a club without a row.
  screen()->OnClickMemberList(kOther);
  for (int tab : {1, 2, 3}) Tab_(tab);
  EXPECT_TRUE(RowNames(Tab::Member).empty());
  EXPECT_TRUE(RowNames(Tab::Search).empty());
  EXPECT_TRUE(RowNames(Tab::Shop).empty());
  EXPECT_EQ(screen()->m_targetClubID, -1);
  // The contribution label is filled even though the shop has no goods; 500 is the default of
  // sMember, kept from the information reply.
  EXPECT_EQ(screen()->m_lblMyContribution->text, Format(u"{0} : {1:n0}", Str(u"label", u"myContribute"), 500));
}

}  // namespace
}  // namespace kvt::test
