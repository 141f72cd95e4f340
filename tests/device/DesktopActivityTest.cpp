// The desktop activity: a stable device UUID in the data folder, the answers of a phone without
// the SDKs, and the delivery of answers to named objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

#include "device/DesktopActivity.h"
#include "device/ScriptedActivity.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "platform/KVTAndroidManager.h"
#include "support/TestWorld.h"

namespace kvt::test {
namespace {

// These names must match the objects the fixture creates, since answers are delivered by object
// name. The answers are split over the three: device answers go to the first, messenger answers to
// the second and ad answers to the third.
const device::ActivityReceivers kReceivers{"Android", "Messenger", "Ads"};

// Records every answer that reaches it, as "callback(text)".
class Inbox : public engine::Component {
 public:
  std::vector<std::string> got;
  Inbox() {
    // The inbox records only callbacks listed here, so a test that expects a new callback has to
    // add its name first.
    for (const char* cb : {"AndroidUUID", "AndroidPhoneInfo", "FCMRegisterID", "PomelLink", "PomelLogin",
                           "PomelFriendsList", "PomelInviteMessage", "PomelSignOut", "PomelLogout",
                           "IsShowQuenvoResult", "ShowQuenvoResult"}) {
      std::string name = cb;
      // The name is captured by value because the loop variable is gone by the time an answer
      // arrives. The answer must hold UTF-16 text, as std::get throws for any other type.
      SetHandler(name, [this, name](const engine::CallArg& arg) {
        got.push_back(name + "(" + engine::text::ToUtf8(std::get<std::u16string>(arg)) + ")");
      });
    }
  }
};

class DesktopActivityTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, and those below use this world, so it has to
  // stay first.
  TestWorld tw{{}, Subsystems::ShellOnly};
  Inbox* android = tw->CreateObject("Android")->AddComponent<Inbox>();
  Inbox* messenger = tw->CreateObject("Messenger")->AddComponent<Inbox>();
  Inbox* ads = tw->CreateObject("Ads")->AddComponent<Inbox>();
  std::filesystem::path folder = tw.dataDir();

  // Makes one call and returns what it led to. The inboxes are emptied first, and the delivery is
  // forced because answers wait until DeliverPending. The result lists Android answers without a
  // prefix, then messenger and ad answers with theirs, so it does not show the order between
  // different receivers.
  std::vector<std::string> Ask(device::DesktopActivity& a, const std::string& method,
                               const std::vector<std::u16string>& args = {}) {
    android->got.clear();
    messenger->got.clear();
    ads->got.clear();
    a.Call(method, args);
    a.DeliverPending(tw.world());
    std::vector<std::string> all = android->got;
    for (auto* box : {messenger, ads})
      for (auto& s : box->got) all.push_back((box == messenger ? "messenger " : "ads ") + s);
    return all;
  }
};

TEST_F(DesktopActivityTest, UuidIsMadeOnceAndKeptInTheDataFolder) {
  std::string first;
  {
    // The inner scope destroys the first activity, so the second one can know the UUID only from
    // the file.
    device::DesktopActivity a(folder, kReceivers);
    first = a.Uuid();
  }
  // The pattern is that of a random (version 4) UUID: the third group starts with 4 and the fourth
  // with 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
      << first;
  device::DesktopActivity again(folder, kReceivers);
  EXPECT_EQ(again.Uuid(), first);
  EXPECT_EQ(Ask(again, "UUID"), std::vector<std::string>{"AndroidUUID(" + first + ")"});

  const auto other = folder / "other";
  // A different folder stands for a different device. The folder does not exist yet when the
  // activity is given it.
  device::DesktopActivity elsewhere(other, kReceivers);
  EXPECT_NE(elsewhere.Uuid(), first);
}

TEST_F(DesktopActivityTest, DamagedUuidFileIsReplaced) {
  // The stream is a temporary and closes at the end of the statement, so the bad text is on disk
  // before the activity reads it.
  std::ofstream(folder / device::DesktopActivity::kUuidFile) << "not-a-uuid\n";
  device::DesktopActivity a(folder, kReceivers);
  const std::string made = a.Uuid();
  EXPECT_EQ(made.size(), 36u);
  // Reading the file back shows that the new UUID was stored and not just returned, so the next
  // run will find it.
  std::ifstream in(folder / device::DesktopActivity::kUuidFile);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, made);
}

TEST_F(DesktopActivityTest, AFolderInPlaceOfTheUuidFileGivesAUuidForTheRun) {
  // A directory of that name can be neither read as a UUID file nor replaced by one, so storing
  // has to fail. The activity must then keep its UUID in memory, log the failure and leave no
  // temporary file behind.
  std::filesystem::create_directory(folder / device::DesktopActivity::kUuidFile);
  LogCapture log;
  device::DesktopActivity a(folder, kReceivers);
  std::string made;
  EXPECT_NO_THROW(made = a.Uuid());
  EXPECT_EQ(made.size(), 36u);
  EXPECT_EQ(a.Uuid(), made);
  EXPECT_TRUE(log.Contains("device UUID")) << log.Dump();
  EXPECT_TRUE(std::filesystem::is_directory(folder / device::DesktopActivity::kUuidFile));
  EXPECT_FALSE(std::filesystem::exists(folder / (std::string(device::DesktopActivity::kUuidFile) + ".tmp")));
}

TEST_F(DesktopActivityTest, AnswersAsAPhoneWithoutTheSdks) {
  device::DesktopActivity a(folder, kReceivers);
  const std::string uuid = a.Uuid();
  const std::string refused = R"({"Success":"-1","ErrorCode":"NoMessenger"})";
  // PomelClickLogin answers through the same callback as PomelLogin, so the receiver cannot tell
  // them apart. Refused calls still get an answer, which keeps a waiting caller from hanging. The
  // last three methods expect an empty list, meaning that they send nothing back.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"PhoneInfo", {"AndroidPhoneInfo({\"DeviceID\":\"" + uuid + "\",\"PhoneNumber\":\"\",\"NetworkCountry\":\"\"})"}},
      {"FCMRegister", {"FCMRegisterID(desktop-" + uuid + ")"}},
      {"PomelLogin", {"messenger PomelLogin(" + refused + ")"}},
      {"PomelClickLogin", {"messenger PomelLogin(" + refused + ")"}},
      {"PomelFriendsList", {"messenger PomelFriendsList(" + refused + ")"}},
      {"PomelInviteMessage", {"messenger PomelInviteMessage(NoMessenger)"}},
      {"PomelSignOut", {"messenger PomelSignOut(NoMessenger)"}},
      {"PomelLogout", {"messenger PomelLogout(0)"}},
      {"IsShowQuenvo", {"ads IsShowQuenvoResult(false)"}},
      {"ShowQuenvo", {"ads ShowQuenvoResult(false)"}},
      {"InitQuenvo", {}},
      {"Login", {}},
      {"KeepScreenOn", {}},
  };
  for (const auto& [method, expected] : cases) EXPECT_EQ(Ask(a, method), expected) << method;
}

TEST_F(DesktopActivityTest, PagesStoreAndMailGoToTheOpenAddressHook) {
  device::DesktopActivity a(folder, kReceivers);
  a.Call("OpenWepSite", {u"https://example.org/"});
  a.Call("TQVRUpdate", {u"market://details?id=x"});
  a.Call("OpenGMail", {u"help@example.org"});
  // A call without arguments opens an empty address, so the missing argument must not be read past
  // the end of the list.
  a.Call("OpenWepSite", {});
  EXPECT_EQ(tw->app().OpenedURLs(),
            (std::vector<std::string>{"https://example.org/", "market://details?id=x", "mailto:help@example.org", ""}));
}

TEST_F(DesktopActivityTest, DeliveryGoesToNamedObjectsInOrderAndLater) {
  device::ScriptedActivity a;
  a.Post("Android", "AndroidUUID", u"1");
  // No object has this name. The delivery logs it and drops the answer, then goes on to the next
  // one, so the queue still ends empty.
  a.Post("Nobody", "AndroidUUID", u"lost");
  a.Post("Android", "FCMRegisterID", u"2");
  EXPECT_TRUE(android->got.empty());  // nothing before the delivery
  LogCapture log;
  a.DeliverPending(tw.world());
  EXPECT_EQ(android->got, (std::vector<std::string>{"AndroidUUID(1)", "FCMRegisterID(2)"}));
  EXPECT_TRUE(log.Contains("Nobody"));
  EXPECT_EQ(a.PendingCount(), 0u);

  // A rule answers each later call; the answer waits for the next delivery.
  a.OnCall("UUID", "Android", "AndroidUUID", u"3");
  // Each call queues its own answer, so two calls leave two pending. The inbox is not emptied in
  // between, which is why it ends with 2 + 2 = 4 entries.
  a.Call("UUID", {});
  a.Call("UUID", {});
  EXPECT_EQ(a.PendingCount(), 2u);
  a.DeliverPending(tw.world());
  EXPECT_EQ(android->got.size(), 4u);
  EXPECT_EQ(a.Count("UUID"), 2u);
}

// What kvt-client does on each start: the Android bridge, with no activity provided, takes the
// desktop one over the data folder; a second run on the same folder reports the same device.
TEST(DesktopRestart, TheBridgeReportsOneDeviceAcrossRuns) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("kvt-restart-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "app");
  std::vector<std::u16string> seen;
  for (int run = 0; run < 2; ++run) {
    // The world lives for one pass of the loop, so nothing in it carries over and only the folder
    // links the two runs.
    engine::World world;
    world.app().appDataDir = dir / "app";
    world.app().persistentDataDir = dir / "app";
    world.Build([&] { world.CreateObject(KVTAndroidManager::kTypeName)->AddComponent<KVTAndroidManager>(); });
    world.RunFrame(1.0f / 60);
    seen.push_back(world.FindFirstShown<KVTAndroidManager>()->GetUUID());
  }
  // The folder is removed before the checks, because a failed ASSERT returns at once and would
  // leave it behind. That assertion also guards the two index reads below it.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(seen.size(), 2u);
  // The bridge reports 32 characters, not the 36 of the activity's own text.
  EXPECT_EQ(seen[0].size(), 32u);
  EXPECT_EQ(seen[0], seen[1]);
}

}  // namespace
}  // namespace kvt::test
