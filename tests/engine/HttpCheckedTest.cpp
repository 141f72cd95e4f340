// Downloads of addresses that outside input chose: the address check sees the resolved address
// each connection is opened for, a refused one is never contacted, and redirects are reported,
// not followed.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Http.h"
#include "engine/NetAddress.h"
#include "support/TestPictureServer.h"

namespace kvt::test {
namespace {

class HttpChecked : public ::testing::Test {
 protected:
  TestPictureServer server;
  engine::Http http;
  std::vector<engine::NetRange> asked;  // the ranges of the addresses the check was asked about

  engine::Http::AddressCheck Check(bool accept) {
    return [this, accept](const sockaddr* address) {
      asked.push_back(engine::RangeOf(address).value_or(engine::NetRange::Public));
      return accept;
    };
  }
  std::string Address(const std::string& host, const std::string& path) {
    return "http://" + host + ":" + std::to_string(server.Port()) + path;
  }
  void Wait(const engine::HttpRequest& request) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!request.isDone() && std::chrono::steady_clock::now() < until) {
      http.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request.isDone());
  }
};

TEST_F(HttpChecked, TheCheckJudgesTheResolvedAddress) {
  server.Serve("/a.png", "picture");
  auto accepted = http.GetChecked(Address("localhost", "/a.png"), 1024, Check(true));
  Wait(*accepted);
  EXPECT_EQ(accepted->error(), "");
  EXPECT_EQ(accepted->text(), "picture");
  ASSERT_FALSE(asked.empty());
  for (engine::NetRange range : asked) EXPECT_EQ(range, engine::NetRange::Loopback);  // "localhost" as resolved
  EXPECT_EQ(server.Count(), 1u);

  asked.clear();
  auto refused = http.GetChecked(Address("localhost", "/a.png"), 1024, Check(false));
  Wait(*refused);
  EXPECT_EQ(refused->error(), "no connection to an allowed address");
  EXPECT_TRUE(refused->neverSent());
  EXPECT_FALSE(asked.empty());
  EXPECT_EQ(server.Count(), 1u);  // never contacted

  // A connection kept open by an unchecked transfer is not used either.
  auto open = http.Get(Address("127.0.0.1", "/a.png"));
  Wait(*open);
  EXPECT_EQ(server.Count(), 2u);
  auto reuse = http.GetChecked(Address("127.0.0.1", "/a.png"), 1024, Check(false));
  Wait(*reuse);
  EXPECT_EQ(reuse->error(), "no connection to an allowed address");
  EXPECT_EQ(server.Count(), 2u);

  auto none = http.GetChecked(Address("127.0.0.1", "/a.png"), 1024, nullptr);  // no check: nothing allowed
  Wait(*none);
  EXPECT_FALSE(none->error().empty());
  EXPECT_EQ(server.Count(), 2u);
}

TEST_F(HttpChecked, ARedirectIsReportedNotFollowed) {
  server.Serve("/a.png", "picture");
  server.Redirect("/old.png", "/a.png");
  auto moved = http.GetChecked(Address("127.0.0.1", "/old.png"), 1024, Check(true));
  Wait(*moved);
  EXPECT_EQ(moved->error(), "");
  EXPECT_EQ(moved->status(), 302);
  EXPECT_EQ(moved->redirectUrl(), Address("127.0.0.1", "/a.png"));
  EXPECT_EQ(server.Count(), 1u);

  auto plain = http.GetChecked(Address("127.0.0.1", "/a.png"), 1024, Check(true));
  Wait(*plain);
  EXPECT_EQ(plain->status(), 200);
  EXPECT_EQ(plain->redirectUrl(), "");
}

}  // namespace
}  // namespace kvt::test
