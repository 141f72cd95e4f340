// The Android bridge over a scripted activity: what it calls, what it keeps of each answer,
// "Android.inl" and the push requests.
#include "PlatformFixture.h"
#include "data/KVTGlobal.h"

namespace kvt::test {
namespace {

using Calls = std::vector<device::ActivityCall>;

// Start() makes the bridge ask the activity for its data, and each answer arrives later as a
// callback name with a text. The tests post such answers and read the getters, the first line of
// "Android.inl", the requests that reached the server or the log. Start() is left to the tests
// because some need a file, a fixed day or a log capture in place before it.
class AndroidBridge : public PlatformFixture {};

TEST_F(AndroidBridge, StartAsksForTheDeviceDataInOrderAndHoldsNothingUntilAnswered) {
  Start();
  // The order is part of the check, as Methods() lists the calls in the order they were made.
  EXPECT_EQ(act->Methods(), (std::vector<std::string>{"UUID", "PhoneInfo", "FCMRegister", "InitQuenvo"}));
  for (const auto& c : act->calls) EXPECT_TRUE(c.args.empty()) << c.method;
  EXPECT_EQ(android()->GetUUID(), u"");
  EXPECT_EQ(android()->GetDeviceID(), u"");
  EXPECT_EQ(android()->GetPhoneNumber(), u"");
  EXPECT_EQ(android()->GetNetworkCountry(), u"");
  EXPECT_EQ(android()->GetFCMID(), u"");
  // Without a file, push starts switched on, even though no push id has arrived yet.
  EXPECT_EQ(android()->IsFCMRegister(), 1);
  EXPECT_EQ(KVTAndroidManager::m_szWebViewTime, u"2017-01-01");
}

TEST_F(AndroidBridge, AnswersInAnyOrderAndTwiceKeepTheLatest) {
  Start();
  // The answers come in the reverse order of the questions, so none may depend on another having
  // been stored.
  AnswerAndroid("FCMRegisterID", u"push-1");
  AnswerAndroid("AndroidPhoneInfo", u"{\"DeviceID\":\"dev-1\",\"PhoneNumber\":\"+100\",\"NetworkCountry\":\"kr\"}");
  AnswerAndroid("AndroidUUID", u"0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(android()->GetUUID(), u"0f8fad5bd9cb469fa16570867728950e");
  EXPECT_EQ(android()->GetOriUUID(), u"0f8fad5b-d9cb-469f-a165-70867728950e");
  EXPECT_EQ(android()->GetDeviceID(), u"dev-1");
  EXPECT_EQ(android()->GetPhoneNumber(), u"+100");
  EXPECT_EQ(android()->GetNetworkCountry(), u"kr");
  EXPECT_EQ(android()->GetFCMID(), u"push-1");

  // Two answers in one frame: delivered in order, the second wins.
  act->Post(KVTAndroidManager::kTypeName, "AndroidUUID", u"11111111-2222-3333-4444-555555555555");
  // Post only queues the text. The frame run by the next AnswerAndroid delivers it together with
  // the answers around it.
  act->Post(KVTAndroidManager::kTypeName, "FCMRegisterID", u"push-2");
  AnswerAndroid("AndroidUUID", u"aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee");
  EXPECT_EQ(android()->GetUUID(), u"aaaaaaaabbbbccccddddeeeeeeeeeeee");
  EXPECT_EQ(android()->GetFCMID(), u"push-2");
  // Numbers are kept as their text; a later answer without a key keeps that field.
  AnswerAndroid("AndroidPhoneInfo", u"{\"DeviceID\":12345,\"PhoneNumber\":\"\"}");
  EXPECT_EQ(android()->GetDeviceID(), u"12345");
  // An empty value that is present replaces "+100", unlike the missing NetworkCountry, which
  // leaves "kr" in place.
  EXPECT_EQ(android()->GetPhoneNumber(), u"");
  EXPECT_EQ(android()->GetNetworkCountry(), u"kr");
  // Not an object: logged, nothing changes.
  LogCapture log;
  AnswerAndroid("AndroidPhoneInfo", u"not json");
  EXPECT_TRUE(log.Contains("AndroidPhoneInfo"));
  EXPECT_EQ(android()->GetDeviceID(), u"12345");
}

TEST_F(AndroidBridge, UuidLosesItsDashes) {
  Start();
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"0f8fad5b-d9cb-469f-a165-70867728950e", u"0f8fad5bd9cb469fa16570867728950e"},
      {u"abc-def", u"abcdef"},                      // fewer parts: the parts it has
      {u"nodashes", u"nodashes"},
      {u"a-b-c-d-e-f-g", u"abcde"},                 // only the first five parts
      {u"", u""},
  };
  // One bridge takes all the cases, so the final empty answer has to replace "abcde" instead of
  // keeping it.
  for (const auto& [given, expected] : cases) {
    AnswerAndroid("AndroidUUID", given);
    EXPECT_EQ(android()->GetUUID(), expected) << engine::text::ToUtf8(given);
  }
}

// The file is accepted as a whole or not at all: it needs exactly two fields with an integer
// second. "2024-03-05,on" therefore yields push 1 and the day 2017-01-01, although its day alone
// could be read.
struct InlCase {
  const char* name;
  // nullopt writes no file, which is a different case from a file with unusable text.
  std::optional<std::u16string> file;
  int push;             // IsFCMRegister() after the start
  std::u16string day;   // the do-not-show-today day after the start
};

// The parameter holds the file text, which must be on disk before Start() reads it, so the start
// belongs in the test body.
class AndroidInl : public PlatformFixture, public ::testing::WithParamInterface<InlCase> {};

// The start values from the file, then push switched the other way: the file is rewritten with
// the day kept and the register or unregister request goes out with the push id.
TEST_P(AndroidInl, StartValuesThenPushToggle) {
  const InlCase& c = GetParam();
  if (c.file) KVTFile::Write(u"Android.inl", *c.file);
  Start();
  EXPECT_EQ(android()->IsFCMRegister(), c.push);
  EXPECT_EQ(KVTAndroidManager::m_szWebViewTime, c.day);
  // Starting only reads: an unusable file stays as it was and a missing one is not created.
  EXPECT_EQ(FileLine(u"Android.inl"), c.file ? std::optional<std::string>(Utf8(*c.file)) : std::nullopt);

  AnswerAndroid("FCMRegisterID", u"push-7");
  KVTWebServer::SetAccount(u"acc-1");
  // Push off at the start means registering, push on means unregistering, so each case ends in the
  // opposite state.
  const bool on = c.push == 0;
  if (on) {
    android()->ServerFCMRegister();
  } else {
    android()->ServerFCMUnregister();
  }
  EXPECT_EQ(android()->IsFCMRegister(), on ? 1 : 0);
  // The day written is the one in memory. After the unusable "2024-03-05,0,1" the file becomes
  // "2017-01-01,0", and the day it held is gone.
  EXPECT_EQ(FileLine(u"Android.inl"), Utf8(c.day) + (on ? ",1" : ",0"));
  const std::string kind = on ? "GCMRegister" : "GCMUnregister";
  ASSERT_TRUE(RunUntilReceived(kind, 1));
  const ServerRequest got = server.Received(kind).front();
  // The GCM field is "1" in both directions; the request kind and the name of the id field tell
  // them apart.
  EXPECT_EQ(got.Field("GCM"), "1");
  EXPECT_EQ(got.Field(on ? "GCMRegisterID" : "GCMUnregisterID"), "push-7");
  EXPECT_EQ(got.Field("Account"), "acc-1");
}

// The last argument turns each case's name into part of the test name, so the names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Files, AndroidInl,
                         ::testing::Values(InlCase{"missing", std::nullopt, 1, u"2017-01-01"},
                                           InlCase{"pushOff", u"2017-01-01,0", 0, u"2017-01-01"},
                                           InlCase{"dayAndPushOff", u"2024-03-05,0", 0, u"2024-03-05"},
                                           InlCase{"dayAndPushOn", u"2024-03-05,1", 1, u"2024-03-05"},
                                           InlCase{"oneField", u"2024-03-05", 1, u"2017-01-01"},
                                           InlCase{"notAnInteger", u"2024-03-05,on", 1, u"2017-01-01"},
                                           InlCase{"threeFields", u"2024-03-05,0,1", 1, u"2017-01-01"}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AndroidBridge, PushRequestGoesOutWithAnEmptyIdBeforeTheAnswer) {
  Start();
  android()->ServerFCMRegister();
  ASSERT_TRUE(RunUntilReceived("GCMRegister", 1));
  // The field is sent with an empty text, not left out.
  EXPECT_TRUE(server.Received("GCMRegister").front().Has("GCMRegisterID"));
  EXPECT_EQ(server.Received("GCMRegister").front().Field("GCMRegisterID"), "");
}

TEST_F(AndroidBridge, WebViewCheckMarksTodayOnlyForOne) {
  // A fixed day makes the written line independent of the clock. Today is static, so the fixture's
  // destructor resets it for the tests that follow.
  KVTAndroidManager::Today = [] { return std::u16string(u"2024-03-05"); };
  Start();
  // Any text but "1" puts the day back to 2017-01-01, as "0" and "yes" show. The push field stays
  // 1 throughout, since the check must not touch it.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"1", "2024-03-05,1"}, {u"0", "2017-01-01,1"}, {u"1", "2024-03-05,1"}, {u"yes", "2017-01-01,1"}, {u"", "2017-01-01,1"}};
  for (const auto& [check, line] : cases) {
    android()->CheckWebViewCheck(check);
    EXPECT_EQ(FileLine(u"Android.inl"), line) << Utf8(check);
  }
}

TEST_F(AndroidBridge, PomelLinkZeroSendsTheInvitationOtherCodesOnlyLog) {
  Login();
  Start();
  LogCapture log;
  AnswerAndroid("PomelLink", u"3");
  AnswerAndroid("PomelLink", u"x");
  // A refused link, even with a code that is not a number, is logged below the error level.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(log.Contains("PomelLink Failed"));
  // The zero count means something only after the server has gone idle.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(server.Count("FriendInvitation"), 0u);
  AnswerAndroid("PomelLink", u"0");
  EXPECT_TRUE(RunUntilReceived("FriendInvitation", 1));
}

TEST_F(AndroidBridge, PagesStoreAndMailGoToTheActivity) {
  Start();
  // Skips the calls made by Start(), so the list below holds just these four.
  const size_t from = act->calls.size();
  android()->OpenWebSite(u"https://example.org/event");
  android()->TQVRUpdate(u"market://details?id=x");
  android()->OpenGMail(u"help@example.org");
  KVTGlobal::GoMarket();
  // The activity's method is spelled "OpenWepSite", unlike the bridge's own OpenWebSite. GoMarket
  // shares TQVRUpdate and supplies the market address itself.
  EXPECT_EQ(CallsSince(from), (Calls{{"OpenWepSite", {u"https://example.org/event"}},
                                     {"TQVRUpdate", {u"market://details?id=x"}},
                                     {"OpenGMail", {u"help@example.org"}},
                                     {"TQVRUpdate", {KVTGlobal::GetMarketAddress()}}}));
  EXPECT_TRUE(tw->app().OpenedURLs().empty());  // nothing opened behind the activity's back
}

TEST_F(AndroidBridge, DeviceDataStayOutOfTheLog) {
  // The capture begins before Start(), so that the start and every answer are covered.
  LogCapture log;
  Start();
  AnswerAndroid("AndroidUUID", u"0f8fad5b-d9cb-469f-a165-70867728950e");
  AnswerAndroid("AndroidPhoneInfo", u"{\"DeviceID\":\"dev-secret\",\"PhoneNumber\":\"+8210555\",\"NetworkCountry\":\"zz\"}");
  AnswerAndroid("FCMRegisterID", u"push-secret");
  // Registering sends the push id to the server, which brings the request's own logging into the
  // check.
  android()->ServerFCMRegister();
  ASSERT_TRUE(RunUntilReceived("GCMRegister", 1));
  ASSERT_TRUE(RunUntilIdle());
  // The first UUID group has no dash in it, so it would be found in both the original and the
  // dashless form.
  for (const char* secret : {"0f8fad5b", "dev-secret", "+8210555", "push-secret"})
    EXPECT_FALSE(log.Contains(secret)) << secret << "\n" << log.Dump();
}

}  // namespace
}  // namespace kvt::test
