// The messenger bridge over a scripted activity: the methods it calls, each answer and its
// toast, the friend pages and the invitation codes.
#include "PlatformFixture.h"

namespace kvt::test {
namespace {

using Calls = std::vector<device::ActivityCall>;

// The bridge passes each operation to the activity as a method name with text arguments and acts
// on the answer that comes back under a callback name. An answer can end in stored ids, a toast, a
// call to a screen, a server request or a quit. The constructor starts the bridges, so tests that
// count activity calls do so from the current end of the list. Those that expect server requests
// log in first.
class MessengerBridge : public PlatformFixture {
 protected:
  MessengerBridge() { Start(); }
};

TEST_F(MessengerBridge, OperationsCallTheirMethods) {
  const size_t from = act->calls.size();
  pomel()->Login();
  pomel()->ClickLogin();
  pomel()->SignOut();
  // The first argument reaches the activity as "1" for 1 and as "0" for 2.
  pomel()->FriendsList(1, 100, 50);
  pomel()->FriendsList(2, 0, 50);
  // A page number becomes an offset at 50 friends a page, so page 3 asks for 50 entries from 150
  // on.
  pomel()->RequestFriendPage(3);
  pomel()->InviteMessage(u"uuid-9");
  EXPECT_EQ(CallsSince(from), (Calls{{"PomelLogin", {}},
                                     {"PomelClickLogin", {}},
                                     {"PomelSignOut", {}},
                                     {"PomelFriendsList", {u"1", u"100", u"50"}},
                                     {"PomelFriendsList", {u"0", u"0", u"50"}},
                                     {"PomelFriendsList", {u"0", u"150", u"50"}},
                                     {"PomelInviteMessage", {u"uuid-9", u"377"}}}));
}

TEST_F(MessengerBridge, LoginAnswerStoresTheIdsAndTellsTheHiddenLoginScreen) {
  LoginRecorder* login = InstallLogin();
  AnswerPomel("PomelLogin", u"{\"Success\":\"0\",\"UserID\":\"u-1\",\"UserUUID\":\"x\",\"ServiceUserID\":\"s-1\"}");
  EXPECT_EQ(pomel()->GetUserID(), u"u-1");
  EXPECT_EQ(pomel()->GetServiceUserID(), u"s-1");
  // The recorder's scene object is inactive, and the result must reach it all the same.
  EXPECT_EQ(login->pomel, std::vector<bool>{true});
  EXPECT_TRUE(Toasts().empty());

  // A failure keeps the ids and tells only the toast line.
  const std::pair<std::u16string, std::string> failures[] = {
      {u"{\"Success\":\"-1\",\"ErrorCode\":\"-5\"}", "PomelLogin Failed: -5"},
      {u"{\"Success\":1,\"ErrorCode\":42}", "PomelLogin Failed: 42"},
      {u"not json", "PomelLogin Failed: "},
  };
  for (const auto& [answer, toast] : failures) {
    // Clears the recorded toasts, so the comparison sees this answer's toast alone.
    trace.clear();
    AnswerPomel("PomelLogin", answer);
    tw.RunFrame();
    EXPECT_EQ(Toasts(), std::vector<std::string>{toast}) << Utf8(answer);
  }
  EXPECT_EQ(pomel()->GetUserID(), u"u-1");
  // Still the single success from the start: the three failures told the login screen nothing.
  EXPECT_EQ(login->pomel, std::vector<bool>{true});
}

TEST_F(MessengerBridge, LoginAnswerWithoutALoginScreenStillStoresTheIds) {
  // With the slot empty there is no screen to tell, and the ids must be stored regardless.
  pm()->m_pnlList[static_cast<size_t>(eKVTPanel::Login)] = nullptr;
  AnswerPomel("PomelLogin", u"{\"Success\":\"0\",\"UserID\":\"u-2\",\"ServiceUserID\":\"s-2\"}");
  EXPECT_EQ(pomel()->GetUserID(), u"u-2");
}

TEST_F(MessengerBridge, ReloginMakesTheNextLoginInteractive) {
  LoginRecorder* login = InstallLogin();
  EXPECT_TRUE(pomel()->GetAutoLogin());
  // An empty text is enough: the callback itself sends the login screen back and switches
  // automatic login off.
  AnswerPomel("PomelRelogin", u"");
  EXPECT_EQ(login->pomel, std::vector<bool>{false});
  EXPECT_FALSE(pomel()->GetAutoLogin());
  AnswerPomel("PomelLogin", u"{\"Success\":\"0\",\"UserID\":\"u\",\"ServiceUserID\":\"s\"}");
  EXPECT_FALSE(pomel()->GetAutoLogin());  // nothing turns it back on
}

TEST_F(MessengerBridge, LogoutEmptiesTheSavedLoginAtOnceAndQuitsOnTheAnswer) {
  KVTFile::Write(u"Login.inl", u"2,user,secret");
  pomel()->Logout();
  EXPECT_EQ(act->calls.back().method, "PomelLogout");
  // The file still exists with nothing in it; a missing file would give nullopt, which is not
  // equal to an empty text.
  EXPECT_EQ(FileLine(u"Login.inl"), "");
  EXPECT_FALSE(tw->app().IsQuitRequested());
  // Fills the file again to show that the answer empties it a second time before the quit.
  KVTFile::Write(u"Login.inl", u"written again");
  AnswerPomel("PomelLogout", u"whatever");
  EXPECT_EQ(FileLine(u"Login.inl"), "");
  EXPECT_TRUE(tw->app().IsQuitRequested());
}

TEST_F(MessengerBridge, SignOutZeroDeletesTheAccountOnceOtherCodesOnlyToast) {
  Login();
  AnswerPomel("PomelSignOut", u"1");
  tw.RunFrame();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"PomelSignOut Failed: 1"});
  // Lets any request go out before the count, so the refused sign-out is shown to delete nothing.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("DeleteAccount"), 0u);
  AnswerPomel("PomelSignOut", u"0");
  ASSERT_TRUE(RunUntilReceived("DeleteAccount", 1));
  // A second deletion would arrive during this wait and raise the count above one.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("DeleteAccount"), 1u);
  EXPECT_EQ(LastData("DeleteAccount"), "");  // no parameters
}

TEST_F(MessengerBridge, FriendPageGoesToTheFriendScreen) {
  const std::u16string page =
      u"{\"Success\":\"0\",\"FriendsTotalCount\":\"51\",\"FriendsList\":[{\"UserID\":\"f1\",\"Nickname\":\"A\"}]}";
  AnswerPomel("PomelFriendsList", page);
  auto* friends = pm()->GetPanel<KVTPanelFriend>(eKVTPanel::Friend);
  ASSERT_TRUE(friends->m_jsFriendsList.has_value());
  EXPECT_EQ((*friends->m_jsFriendsList)["FriendsList"][0]["UserID"], "f1");
  // The total arrives as a string and is converted first. Pages count from 0, so 51 friends end on
  // page 1.
  EXPECT_EQ(KVTPomelManager::FriendLastPage(std::stoi((*friends->m_jsFriendsList)["FriendsTotalCount"].get<std::string>())), 1);
  EXPECT_TRUE(Toasts().empty());
}

TEST_F(MessengerBridge, FriendListFailureToastsAndEndsTheForcedIndicator) {
  // The code chooses the message: -777 gives the general failure and -1 the missing login. "[]"
  // parses but is not an object, so it carries no code and is treated as a missing login.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"{\"Success\":\"-1\",\"ErrorCode\":\"-777\"}", u"pomelListFailed"},
      {u"{\"Success\":\"-1\",\"ErrorCode\":\"-1\"}", u"pomelNotLogin"},
      {u"{\"ErrorCode\":\"-777\",\"Success\":\"1\"}", u"pomelListFailed"},
      {u"[]", u"pomelNotLogin"},
  };
  for (const auto& [answer, key] : cases) {
    trace.clear();
    // Opened anew for each case and checked to be visible, so that its disappearance can be put
    // down to the answer.
    loading()->LoadingOpenForce();
    tw.RunFrame();
    ASSERT_TRUE(LoadingShown());
    AnswerPomel("PomelFriendsList", answer);
    tw.RunFrames(3);
    EXPECT_EQ(Toasts(), std::vector<std::string>{ClientMessage(key)}) << Utf8(answer);
    EXPECT_FALSE(LoadingShown()) << Utf8(answer);
  }
  // The failed answers must leave the friend screen without a list.
  EXPECT_FALSE(pm()->GetPanel<KVTPanelFriend>(eKVTPanel::Friend)->m_jsFriendsList.has_value());
}

TEST(FriendPages, LastPageAndBounds) {
  // The last page is the total minus one, divided by 50 and rounded down: 100 gives 1 and 101
  // gives 2. An empty list gives page 0, not a negative one.
  const std::pair<int, int> lastPages[] = {{0, 0}, {1, 0}, {50, 0}, {51, 1}, {100, 1}, {101, 2}};
  for (const auto& [total, last] : lastPages) EXPECT_EQ(KVTPomelManager::FriendLastPage(total), last) << total;
  // Both steps stop at the ends: down from 0 stays at 0, and up from the last page, 2, stays at 2.
  EXPECT_EQ(KVTPomelManager::FriendPageDown(0), 0);
  EXPECT_EQ(KVTPomelManager::FriendPageDown(2), 1);
  EXPECT_EQ(KVTPomelManager::FriendPageUp(0, 0), 0);
  EXPECT_EQ(KVTPomelManager::FriendPageUp(1, 2), 2);
  EXPECT_EQ(KVTPomelManager::FriendPageUp(2, 2), 2);
}

TEST_F(MessengerBridge, InvitationCodes) {
  Login();
  // These four codes each have a message of their own. Other failures share one text with the code
  // inserted, as -999 shows further down.
  const std::pair<std::u16string, std::u16string> errors[] = {
      {u"-530", u"pomelErr_530"}, {u"-531", u"pomelErr_531"}, {u"-532", u"pomelErr_532"}, {u"-504", u"pomelErr_504"}};
  for (const auto& [code, key] : errors) {
    trace.clear();
    AnswerPomel("PomelInviteMessage", code);
    tw.RunFrame();
    EXPECT_EQ(Toasts(), std::vector<std::string>{ClientMessage(key)}) << Utf8(code);
  }
  trace.clear();
  AnswerPomel("PomelInviteMessage", u"-999");
  tw.RunFrame();
  EXPECT_EQ(Toasts(), std::vector<std::string>{
                          Utf8(engine::text::Format(dm()->GetClientMessage(u"pomelErrCommon"), std::u16string(u"-999")))});
  // Waits once after all five failures, so a request caused by any of them would be counted.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("FriendInvitation"), 0u);

  trace.clear();
  AnswerPomel("PomelInviteMessage", u"0");
  tw.RunFrame();
  EXPECT_EQ(Toasts(), std::vector<std::string>{ClientMessage(u"pomelInviteSuccess")});
  // Code "0" does two things: it shows the success toast and reports the invitation to the server.
  EXPECT_TRUE(RunUntilReceived("FriendInvitation", 1));
}

}  // namespace
}  // namespace kvt::test
