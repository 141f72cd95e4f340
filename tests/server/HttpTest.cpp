// engine::Http against the local server: the reply size cap, the time-outs, the flag that tells
// a request that surely never reached the server, and transfers cut short by the shutdown.
// Also against a server that keeps its connections alive, with an injected wall clock.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "KeptAliveServer.h"
#include "engine/Http.h"
#include "support/TestGameServer.h"

namespace kvt::test {
namespace {

// Posts forms through engine::Http to local servers and checks how each request ends: its error
// text, timedOut and neverSent. The last flag matters to callers because a post the server can't
// have seen may be repeated, even a purchase. The tests move transfers along by calling Pump in a
// loop with short sleeps. PostAndWait does so until the request is done or a limit in real time
// has passed, and it then returns the request either way, so callers still have to check isDone.
std::shared_ptr<engine::HttpRequest> PostAndWait(engine::Http& http, const std::string& url, double capSeconds = 5) {
  auto request = http.PostForm(url, {{"Message", "6000000"}});
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(capSeconds);
  while (!request->isDone() && std::chrono::steady_clock::now() < end) {
    http.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return request;
}

// Of these cases only the refused connection counts as never sent. A connection that was accepted
// but never read doesn't, because the client can't tell whether the server took the post.
TEST(Http, FailuresTellWhetherTheRequestCouldHaveReachedTheServer) {
  struct Row {
    const char* name;
    ServerReply reply;
    bool refusing;
    bool deaf;
    bool fails;
    bool neverSent;
    bool timedOut;
  } rows[] = {
      {"answered", ServerReply::Json("{}"), false, false, false, false, false},
      {"500", ServerReply::Fail(), false, false, true, false, false},
      {"404", ServerReply::NotFound(), false, false, true, false, false},
      {"closed mid-body", ServerReply::Close(), false, false, true, false, false},
      {"body over the cap", ServerReply::Huge(size_t{9} << 20), false, false, true, false, false},
      {"slower than the transfer time-out", ServerReply::Json("{}", 2.0), false, false, true, false, true},
      {"accepted, never read", ServerReply::Json("{}"), false, true, true, false, true},
      {"refused", ServerReply::Json("{}"), true, false, true, true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestGameServer server;
    server.Answer("MyClubInfo", row.reply);
    server.SetRefusing(row.refusing);
    server.SetDeaf(row.deaf);
    engine::Http http;
    // Half a second lies well below the 2 seconds of the slow reply and the 5 seconds PostAndWait
    // allows, so the time-out is what ends those transfers.
    http.transferTimeoutSeconds = 0.5;
    const auto request = PostAndWait(http, server.BaseUrl() + "MyClubInfo.php");
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(!request->error().empty(), row.fails) << request->error();
    EXPECT_EQ(request->neverSent(), row.neverSent);
    EXPECT_EQ(request->timedOut(), row.timedOut);
    server.SetDeaf(false);
  }
}

// On a kept-alive connection nothing is connected for the second post, yet it was sent.
TEST(Http, APostSentOnAKeptAliveConnectionIsNotNeverSentWhenItTimesOut) {
  KeptAliveServer server;
  server.Answer(eKVTMessage::MyClubInfo);
  server.Silence(eKVTMessage::BuySP);
  engine::Http http;
  http.transferTimeoutSeconds = 0.5;
  auto request = PostAndWait(http, server.BaseUrl() + "MyClubInfo.php");
  // The first post must succeed, since it leaves behind the open connection that the second one
  // reuses.
  ASSERT_EQ(request->error(), "");
  request = PostAndWait(http, server.BaseUrl() + "BuySP.php");
  ASSERT_TRUE(request->isDone());
  // The server did receive the purchase, so a neverSent of true would invite a repeat and a second
  // purchase.
  EXPECT_EQ(server.Count("BuySP"), 1u);
  EXPECT_TRUE(request->timedOut()) << request->error();
  EXPECT_FALSE(request->neverSent());
}

TEST(Http, TheTransferTimeOutCountsTheInjectedWallClock) {
  KeptAliveServer server;
  server.Silence(eKVTMessage::BuySP);
  double now = 100;
  engine::Http http;
  http.clock = [&] { return now; };
  auto request = http.PostForm(server.BaseUrl() + "BuySP.php", {{"Message", "6000000"}});
  // Gives the network real time, up to 50 rounds of 2 ms, while the injected clock stands still.
  const auto pumpAWhile = [&] {
    for (int i = 0; i < 50 && !request->isDone(); ++i) {
      http.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  };
  pumpAWhile();
  ASSERT_EQ(server.Count("BuySP"), 1u);
  // 29.9 seconds after the post at 100, so the transfer must still be running.
  now = 129.9;
  pumpAWhile();
  EXPECT_FALSE(request->isDone());
  now = 130;  // 30 s after the post
  http.Pump();
  ASSERT_TRUE(request->isDone());
  EXPECT_TRUE(request->timedOut());
  EXPECT_FALSE(request->neverSent());
  EXPECT_NE(request->error(), "");
  EXPECT_EQ(http.Active(), 0u);
}

TEST(Http, AReplyBodyUpToTheCapArrivesWholeAndOneByteMoreFails) {
  TestGameServer server;
  engine::Http http;
  http.maxReplyBytes = 4096;
  server.Answer("MyClubInfo", ServerReply::Json(std::string(4096, '#')));
  auto request = PostAndWait(http, server.BaseUrl() + "MyClubInfo.php");
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->text().size(), 4096u);
  // One byte over: 4096 passes and 4097 fails, so the cap itself is still allowed.
  server.Answer("MyClubInfo", ServerReply::Json(std::string(4097, '#')));
  request = PostAndWait(http, server.BaseUrl() + "MyClubInfo.php");
  EXPECT_EQ(request->error(), "reply larger than 4096 bytes");
  EXPECT_FALSE(request->neverSent());
  // Without a length announced ahead, the cap applies while the body arrives.
  server.Answer("MyClubInfo", ServerReply::Huge(size_t{1} << 20));
  // Larger than the earlier cap but still far below the 1,048,576 bytes being sent.
  http.maxReplyBytes = 100000;
  request = PostAndWait(http, server.BaseUrl() + "MyClubInfo.php");
  EXPECT_EQ(request->error(), "reply larger than 100000 bytes");
}

TEST(Http, TransfersStillRunningAtShutdownEndAsFailed) {
  TestGameServer server;
  server.Answer("MyClubInfo", ServerReply::Silent());
  // Held in an optional so that the client can be destroyed in mid-transfer while the shared
  // request lives on to be examined.
  std::optional<engine::Http> http(std::in_place);
  auto request = http->PostForm(server.BaseUrl() + "MyClubInfo.php", {});
  // Pumps for a short while so that the post is under way before the shutdown; neverSent is
  // expected to be false below.
  for (int i = 0; i < 20; ++i) {
    http->Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(request->isDone());
  http.reset();
  // Destroying the client has to finish its open requests, or code that waits for isDone would
  // wait for ever.
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(request->error().empty());
  EXPECT_FALSE(request->neverSent());
}

}  // namespace
}  // namespace kvt::test
