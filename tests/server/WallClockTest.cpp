// The kinds that must never run twice, against the wall clock: a post sent on a kept-alive
// connection is never posted again, and the re-posts of one that never reached the server end
// by wall-clock time even when frames stall. The wall clock of the transfers is injected and
// runs with the frames, except where frames stop.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "KeptAliveServer.h"
#include "ServerFixture.h"

namespace kvt::test {
namespace {

constexpr float kFrame = 1.0f / 60;

// A local address that refuses connections: a port that was bound once and is closed again.
std::string RefusingBaseUrl() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t size = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), size);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &size);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/KVT/";
}

class WallClock : public ServerFixture {
 protected:
  KeptAliveServer kept;
  double wall = 1000;  // seconds

  void SetUp() override {
    Login();
    tw->http().clock = [this] { return wall; };
    kept.Answer(eKVTMessage::MyClubInfo);
    kept.Answer(eKVTMessage::MyClubData);
    trace.clear();
  }

  void UseServer(const std::string& baseUrl) { ws()->m_szLoginUrl = engine::text::FromUtf8(baseUrl); }

  // Frames of 1/60 s, the wall clock with them, each after a short real pause for the network,
  // for `seconds` or until `done` holds; true when it held.
  bool Run(double seconds, const std::function<bool()>& done = {}) {
    const double end = wall + seconds;
    while (wall < end) {
      if (done && done()) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(500));
      wall += kFrame;
      tw.RunFrame(kFrame);
    }
    return done && done();
  }
  // No frame for `seconds` of wall time; then one frame as long as a stalled frame gets (0.25 s).
  void Stall(double seconds) {
    wall += seconds;
    tw.RunFrame(0.25f);
  }
  bool Idle() { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }
  size_t NetworkToasts() const {
    const std::vector<std::string> toasts = Toasts();
    return static_cast<size_t>(std::count(toasts.begin(), toasts.end(), ClientMessage0()));
  }
};

TEST_F(WallClock, APurchaseOnAKeptAliveConnectionToASilentServerIsPostedOnceAndTheClubReadOnce) {
  UseServer(kept.BaseUrl());
  kept.Silence(eKVTMessage::BuySP);
  ws()->RequestWebServer(eKVTMessage::MyClubInfo);  // opens the connection that is kept alive
  ASSERT_TRUE(Run(5, [&] { return kept.Count("MyClubInfo") == 1 && Idle(); }));

  const double posted = wall;
  ws()->RequestWebServer(eKVTMessage::BuySP, {{u"ItemID", 3}});
  Run(5 - (wall - posted));
  ASSERT_EQ(kept.Count("BuySP"), 1u);
  EXPECT_TRUE(KVTWebServer::IsExistSameMessage(eKVTMessage::BuySP));
  Stall(28);  // no frame from 5 s to 33 s after the post: the transfer time-out (30 s) passes

  ASSERT_TRUE(Run(10, [&] { return kept.Count("MyClubData") == 1 && Idle(); }));
  Run(20);  // long enough for any re-post or second read to show
  EXPECT_EQ(kept.Count("BuySP"), 1u);
  EXPECT_EQ(kept.Count("MyClubData"), 1u);
  EXPECT_EQ(NetworkToasts(), 1u);
  EXPECT_TRUE(Idle());
}

TEST_F(WallClock, ARefusedPurchaseIsGivenUpAtTheFirstReconnectAfterTheTransferTimeOutOfWallTime) {
  UseServer(RefusingBaseUrl());
  ws()->RequestWebServer(eKVTMessage::BuySP, {{u"ItemID", 3}});
  Run(5);
  // Refused: it surely never reached the server, so it is posted again every 3 s.
  EXPECT_TRUE(KVTWebServer::IsExistSameMessage(eKVTMessage::BuySP));
  EXPECT_EQ(NetworkToasts(), 1u);
  Stall(28);
  // The next reconnect check, less than 3 s of frames later, finds 30 s of wall time gone.
  EXPECT_TRUE(Run(3, [&] { return Idle(); }));
  EXPECT_EQ(NetworkToasts(), 2u);
  UseServer(kept.BaseUrl());
  Run(2);
  EXPECT_EQ(kept.Count("MyClubData"), 0u);  // nothing reached the server: nothing to read back
  EXPECT_EQ(kept.Count("BuySP"), 0u);
}

}  // namespace
}  // namespace kvt::test
