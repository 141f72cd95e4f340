// The server client under transport faults, one row per fault and request sort: how many posts
// the server saw, whether the request still holds the slot when the fault has lasted a while,
// the toasts shown, whether the club record was read back, and that a later request still goes
// out. The client's frames follow the wall clock ten times faster, and the transfer time-outs
// are shortened by the same factor, so that every time-out keeps its real proportions (12 s
// re-send, 3 s reconnect, 20 s whole transfer) while a row runs in a few seconds.
#include <algorithm>
#include <ostream>

#include "ServerFixture.h"

namespace kvt::test {
namespace {

constexpr double kScale = 10;             // game seconds per wall second
constexpr double kTransferTimeout = 20;  // game seconds
constexpr double kConnectTimeout = 8;    // game seconds

enum class Fault {
  Slow,          // answers after 15 s: past the indicator's 12 s, within the transfer time-out
  CloseMidBody,  // the connection closes in the middle of the body
  Fail500,
  NotFound404,
  Huge,          // 50 MB of garbage
  AnswerTwice,   // the reply twice in one body
  Refuse,        // nothing listens on the port for a while
  Deaf,          // connections accepted and never read for a while
};

enum class Sort {
  Resend,    // a counted kind that may be posted again: MyClubInfo
  Purchase,  // BuySP
  Sale,      // SellPlayerCard
  Poll,      // the silent club-state poll: MyClubState
  Chat,      // SendChat, silent and never posted twice
};

struct Expect {
  size_t posts;     // of the row's kind, once everything has settled
  bool holdsSlot;   // the request still holds the slot at the end of the fault's window
  size_t toasts;    // client message 0
  size_t clubReads; // "MyClubData" requests sent to read what the server did
};

struct Row {
  Fault fault;
  Sort sort;
  Expect expect;
};

const char* Name(Fault f) {
  switch (f) {
    case Fault::Slow: return "Slow";
    case Fault::CloseMidBody: return "CloseMidBody";
    case Fault::Fail500: return "Fail500";
    case Fault::NotFound404: return "NotFound404";
    case Fault::Huge: return "Huge";
    case Fault::AnswerTwice: return "AnswerTwice";
    case Fault::Refuse: return "Refuse";
    case Fault::Deaf: return "Deaf";
  }
  return "";
}

const char* Name(Sort s) {
  switch (s) {
    case Sort::Resend: return "Resend";
    case Sort::Purchase: return "Purchase";
    case Sort::Sale: return "Sale";
    case Sort::Poll: return "Poll";
    case Sort::Chat: return "Chat";
  }
  return "";
}

void PrintTo(const Row& row, std::ostream* os) { *os << Name(row.fault) << "x" << Name(row.sort); }

eKVTMessage KindOf(Sort s) {
  switch (s) {
    case Sort::Resend: return eKVTMessage::MyClubInfo;
    case Sort::Purchase: return eKVTMessage::BuySP;
    case Sort::Sale: return eKVTMessage::SellPlayerCard;
    case Sort::Poll: return eKVTMessage::MyClubState;
    case Sort::Chat: return eKVTMessage::SendChat;
  }
  return eKVTMessage::Test;
}

// How long the fault lasts before the server heals, in game seconds.
double WindowOf(Fault f) {
  switch (f) {
    case Fault::Refuse: return 4.5;  // between the first reconnect (3 s) and the second (6 s)
    case Fault::Deaf: return 22;     // past the transfer time-out (20 s), before a second re-send (24 s)
    default: return 20;
  }
}

// Rows that fail a post once and then answer: a kind that may be posted again is posted again
// and answered; one that must never run twice is given up with the toast (a counted one has the
// club read back); the silent poll reconnects silently after its first toast.
constexpr Expect kFailOnce[] = {
    /* Resend   */ {2, false, 1, 0},
    /* Purchase */ {1, false, 1, 1},
    /* Sale     */ {1, false, 1, 1},
    /* Poll     */ {2, false, 1, 0},
    /* Chat     */ {1, false, 1, 0},
};

std::vector<Row> Rows() {
  std::vector<Row> rows;
  const Sort sorts[] = {Sort::Resend, Sort::Purchase, Sort::Sale, Sort::Poll, Sort::Chat};
  auto add = [&](Fault f, const Expect (&expect)[5]) {
    for (size_t i = 0; i < 5; ++i) rows.push_back({f, sorts[i], expect[i]});
  };
  // Slow: the indicator re-sends the counted kind that may run again at 12 s; everything else
  // waits for the reply (the purchase's and the sale's replies read the club themselves).
  add(Fault::Slow, {{2, false, 0, 0}, {1, false, 0, 1}, {1, false, 0, 1}, {1, false, 0, 0}, {1, false, 0, 0}});
  for (Fault f : {Fault::CloseMidBody, Fault::Fail500, Fault::NotFound404, Fault::Huge})
    add(f, {kFailOnce[0], kFailOnce[1], kFailOnce[2], kFailOnce[3], kFailOnce[4]});
  // Two replies in one body are no usable reply: the indicator re-sends the counted kind at
  // 12 s; the poll frees the slot; the others are given up.
  add(Fault::AnswerTwice,
      {{2, false, 0, 0}, {1, false, 1, 1}, {1, false, 1, 1}, {1, false, 0, 0}, {1, false, 1, 0}});
  // Refused: nothing reached the server, so every kind reconnects; the server is back within
  // the transfer time-out (wall-clock), and the purchase's and the sale's replies read the club
  // themselves. (The give-up after the transfer time-out: WallClockTest.cpp.)
  add(Fault::Refuse, {{1, true, 1, 0}, {1, true, 1, 1}, {1, true, 1, 1}, {1, true, 1, 0}, {1, true, 1, 0}});
  // Deaf: the counted kind that may run again is re-sent at 12 s and still waits; the others end
  // by the transfer time-out: given up (the club read back for a counted one), the poll ended.
  add(Fault::Deaf, {{2, true, 0, 0}, {1, false, 1, 1}, {1, false, 1, 1}, {1, false, 1, 0}, {1, false, 1, 0}});
  return rows;
}

class Faults : public ServerFixture, public ::testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    Login();
    engine::Http& http = tw->http();
    http.connectTimeoutSeconds = kConnectTimeout / kScale;
    http.transferTimeoutSeconds = kTransferTimeout / kScale;
    trace.clear();
  }

  void Send(Sort s) {
    switch (s) {
      case Sort::Resend:
        ws()->RequestWebServer(eKVTMessage::MyClubInfo);
        break;
      case Sort::Purchase:
        ws()->RequestWebServer(eKVTMessage::BuySP, {{u"ItemID", 3}});
        break;
      case Sort::Sale:
        ws()->RequestWebServer(eKVTMessage::SellPlayerCard, {{u"PlayerID", 1001}});
        break;
      case Sort::Poll:
        ws()->RequestWebServer(eKVTMessage::MyClubState);
        break;
      case Sort::Chat:
        ws()->RequestWebServer(eKVTMessage::SendChat, {{u"ChannelID", 1}, {u"ChatType", 0}, {u"Text", u"hello"}});
        break;
    }
  }

  bool Idle() { return KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }
};

TEST_P(Faults, EndsAsTheKindAllowsAndTheNextRequestStillGoesOut) {
  const Row& row = GetParam();
  const eKVTMessage kind = KindOf(row.sort);
  const std::string name(KVTMessageTable::GetName(kind));
  const std::string answer = TestGameServer::Envelope(KVTMessageTable::Code(kind));
  const size_t clubReadsBefore = server.Count("MyClubData");

  switch (row.fault) {
    case Fault::Slow:
      server.AnswerSequence(name, {ServerReply::Json(answer, 15 / kScale), ServerReply::Json(answer)});
      break;
    case Fault::CloseMidBody:
      server.AnswerSequence(name, {ServerReply::Close(), ServerReply::Json(answer)});
      break;
    case Fault::Fail500:
      server.AnswerSequence(name, {ServerReply::Fail(), ServerReply::Json(answer)});
      break;
    case Fault::NotFound404:
      server.AnswerSequence(name, {ServerReply::NotFound(), ServerReply::Json(answer)});
      break;
    case Fault::Huge:
      server.AnswerSequence(name, {ServerReply::Huge(size_t{50} << 20), ServerReply::Json(answer)});
      break;
    case Fault::AnswerTwice:
      server.AnswerSequence(name, {ServerReply::Json(answer + answer), ServerReply::Json(answer)});
      break;
    case Fault::Refuse:
      server.SetRefusing(true);
      break;
    case Fault::Deaf:
      server.SetDeaf(true);
      break;
  }

  Send(row.sort);
  RunScaled(WindowOf(row.fault), kScale);
  EXPECT_EQ(!Idle() && KVTWebServer::IsExistSameMessage(kind), row.expect.holdsSlot);
  server.SetRefusing(false);
  server.SetDeaf(false);

  // Let everything settle: the slot free, the posts and club reads arrived.
  const auto settled = [&] {
    return Idle() && server.Count(name) >= row.expect.posts &&
           server.Count("MyClubData") - clubReadsBefore >= row.expect.clubReads;
  };
  EXPECT_TRUE(RunScaled(30, kScale, settled));
  RunScaled(1, kScale);
  EXPECT_EQ(server.Count(name), row.expect.posts);
  // The network toasts (a reply that arrives shows its own message beside them).
  const std::vector<std::string> toasts = Toasts();
  EXPECT_EQ(static_cast<size_t>(std::count(toasts.begin(), toasts.end(), ClientMessage0())), row.expect.toasts);
  EXPECT_EQ(server.Count("MyClubData") - clubReadsBefore, row.expect.clubReads);
  EXPECT_FALSE(LoadingShown());
  EXPECT_EQ(loading()->loadingCnt, 0);

  // A later request goes out and is answered.
  ws()->RequestWebServerFriendList();
  EXPECT_TRUE(RunScaled(10, kScale, [&] { return server.Count("FriendList") == 1 && Idle(); }));
  EXPECT_FALSE(LoadingShown());
}

INSTANTIATE_TEST_SUITE_P(Table, Faults, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& p) {
                           return std::string(Name(p.param.fault)) + "_" + Name(p.param.sort);
                         });

}  // namespace
}  // namespace kvt::test
