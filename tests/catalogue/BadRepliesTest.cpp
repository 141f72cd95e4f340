// Bad replies to every request kind of every area never crash, never leave the client stuck and
// change no club state: the club manager's records, and the match-result list held for the live
// match, read the same before and after.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalogue/CatalogueCases.h"
#include "server/ServerFixture.h"
#include "server/catalogue/KVTCatalogue.h"
#include "server/receivers/KVTLiveManagerReceiver.h"
#include "support/CatalogueReplies.h"

namespace kvt::test {
namespace {

using nlohmann::json;

std::vector<CatalogueCase> EveryCase() {
  std::vector<CatalogueCase> all;
  for (auto area : {AccountCases, ClubCases, MatchCases, CardsCases, SocialCases, AssociationCases})
    for (CatalogueCase& c : area()) all.push_back(std::move(c));
  return all;
}

// The real reply of each kind that has a fixture.
std::map<std::string, CatalogueReply> EveryReply() {
  std::map<std::string, CatalogueReply> all;
  for (auto area : {ClubReplies, MatchReplies, CardsReplies, SocialReplies, AssociationReplies})
    for (const CatalogueReply& r : area()) all.emplace(r.kind, r);
  return all;
}

// Records that a kind may lack, or hold without rows, in a sound reply: the handling does not
// read them, or reads them as they are.
struct Optional {
  std::string kind;
  std::string key;
};
const Optional kOptional[] = {
    {"CabinetList", "PlayerList"},   // read only while the storage screen is shown
    {"CabinetList", "CabinetList"},  // an empty storage is a storage
    {"ReceiveMail", "ReceiveItemList"},  // the mail screen takes an empty list
};
// Lists that a success may carry without rows: it has still spent on the server, and what it
// carries besides is stored.
const Optional kMayBeEmpty[] = {
    {"EventItemExchange", "ReceiveItemList"},
    {"MatchReward", "ReceiveItemList"},
};

bool IsOptional(const std::string& kind, const std::string& key) {
  for (const Optional& o : kOptional)
    if (o.kind == kind && o.key == key) return true;
  return false;
}
bool MayBeEmpty(const std::string& kind, const std::string& key) {
  for (const Optional& o : kMayBeEmpty)
    if (o.kind == kind && o.key == key) return true;
  return IsOptional(kind, key);
}

// The bad forms of one reply, with a name each.
struct BadReply {
  std::string name;
  std::string body;
};

enum class eShape { NotJson, NoMessage, WrongKind, ResultNotANumber, RecordMissing, RecordShort, EmptyList };

std::string ShapeName(eShape s) {
  switch (s) {
    case eShape::NotJson: return "NotJson";
    case eShape::NoMessage: return "NoMessage";
    case eShape::WrongKind: return "WrongKind";
    case eShape::ResultNotANumber: return "ResultNotANumber";
    case eShape::RecordMissing: return "RecordMissing";
    case eShape::RecordShort: return "RecordShort";
    case eShape::EmptyList: return "EmptyList";
  }
  return "?";
}

bool IsRows(const json& value) { return value.is_array() && !value.empty() && value.front().is_array(); }

// The bad replies of `shape` for a kind of this code whose real reply is `real` (none: the kind
// has no fixture, and only the shapes that need no records apply).
std::vector<BadReply> BadFormsOf(eShape shape, int64_t code, const CatalogueReply* real) {
  const std::string kind = real ? real->kind : std::string();
  json members = json::object();
  int param = 0;
  if (real) {
    param = real->param;
    if (!real->members.empty()) members = json::parse(real->members);
  }
  auto envelope = [&](const json& m) { return TestGameServer::Envelope(code, 0, param, m.empty() ? "" : m.dump()); };
  std::vector<BadReply> out;
  switch (shape) {
    case eShape::NotJson:
      out.push_back({"not JSON", "<html>Internal Server Error</html>"});
      break;
    case eShape::NoMessage: {
      json body = members;
      body["ResultNumber"] = 0;
      body["Param"] = param;
      out.push_back({"no Message", body.dump()});
      break;
    }
    case eShape::WrongKind: {
      const int64_t other = code == 6000000 ? 5000000 : 6000000;  // MyClubData / MyClubInfo
      out.push_back({"wrong kind", TestGameServer::Envelope(other, 0, param, members.empty() ? "" : members.dump())});
      break;
    }
    case eShape::ResultNotANumber: {
      json body = members;
      body["Message"] = code;
      body["ResultNumber"] = "zero";
      body["Param"] = param;
      out.push_back({"result not a number", body.dump()});
      break;
    }
    case eShape::RecordMissing:
      for (auto it = members.begin(); it != members.end(); ++it) {
        if (IsOptional(kind, it.key())) continue;
        json m = members;
        m.erase(it.key());
        out.push_back({"without " + it.key(), envelope(m)});
      }
      break;
    case eShape::RecordShort:
      for (auto it = members.begin(); it != members.end(); ++it) {
        if (!it.value().is_array() || it.value().empty() || IsOptional(kind, it.key())) continue;
        json m = members;
        if (IsRows(it.value())) {
          for (json& row : m[it.key()]) row = json::array({row.front()});
        } else {
          m[it.key()] = json::array({it.value().front()});
        }
        out.push_back({"short " + it.key(), envelope(m)});
      }
      break;
    case eShape::EmptyList:
      for (auto it = members.begin(); it != members.end(); ++it) {
        if (!IsRows(it.value()) || MayBeEmpty(kind, it.key())) continue;
        json m = members;
        m[it.key()] = json::array();
        out.push_back({"empty " + it.key(), envelope(m)});
      }
      break;
  }
  return out;
}

std::string Texts(const CMessageBase& r) {
  std::string out = "[";
  for (const CMessageBase::Column& c : r.param) out += (c ? engine::text::ToUtf8(*c) : std::string("~")) + "|";
  return out + "]";
}

class BadReplies : public ServerFixture, public ::testing::WithParamInterface<eShape> {
 protected:
  void SetUp() override {
    kvt::catalogue::RegisterRoutes();
    Login();
    KVTLiveManagerReceiver::cMatchResultList.reset();
  }
  void TearDown() override {
    KVTLiveManagerReceiver::cMatchResultList.reset();
    KVTWebServer::m_nMatchResultID = -1;
  }

  // Everything the club manager holds, and the match-result id and list kept for the live match.
  std::string ClubState() {
    const KVTClubManager* c = club();
    std::string s = Texts(c->m_cMyClubInfo);
    for (const auto& p : c->m_cMyPlayerList.cPlayer) s += Texts(*p);
    s += Texts(c->m_cMyAlram);
    if (c->m_cPriceInfo) s += Texts(*c->m_cPriceInfo);
    if (c->m_cBuffList)
      for (const auto& b : c->m_cBuffList->cBuffEventInfo) s += Texts(b);
    if (c->m_cLastSeasonRankInfo) s += Texts(*c->m_cLastSeasonRankInfo);
    if (c->cAssociationBuildingInfo) s += Texts(*c->cAssociationBuildingInfo);
    if (c->m_listEvent)
      for (const auto& e : *c->m_listEvent) s += Texts(e);
    if (c->m_listInven)
      for (const auto& i : *c->m_listInven) s += Texts(i);
    s += std::to_string(c->m_bAssosiationInvitate) + "/" + std::to_string(c->m_nLastChatID) + "/" +
         std::to_string(c->m_nChannelID) + "/" + std::to_string(c->m_nDailyCount) + "/" + std::to_string(c->m_nDailyReward);
    s += "/" + std::to_string(KVTWebServer::m_nMatchResultID);
    if (const auto& held = KVTLiveManagerReceiver::cMatchResultList)
      for (const auto& r : held->cMatchResult) s += Texts(r);
    return s;
  }
};

TEST_P(BadReplies, NeverCrashNorChangeTheClubState) {
  const std::map<std::string, CatalogueReply> replies = EveryReply();
  size_t tried = 0;
  for (const CatalogueCase& c : EveryCase()) {
    const auto real = replies.find(c.kind);
    int64_t kindCode = 0;
    for (const KVTMessageTable::Row& row : KVTMessageTable::kRows)
      if (row.name == c.kind) kindCode = KVTMessageTable::Code(row.kind);
    ASSERT_NE(kindCode, 0) << c.kind;
    for (const BadReply& bad : BadFormsOf(GetParam(), kindCode, real == replies.end() ? nullptr : &real->second)) {
      SCOPED_TRACE(c.kind + ": " + bad.name);
      // After the bad reply, a refusal without records answers any re-send of the request.
      server.AnswerSequence(c.kind, {ServerReply::Json(bad.body), ServerReply::Json(TestGameServer::Envelope(kindCode, 1))});
      const size_t sent = server.Count(c.kind);
      c.send(*ws());
      const std::string before = ClubState();
      ASSERT_TRUE(RunUntilReceived(c.kind, sent + 1));
      ASSERT_TRUE(RunUntil([&] { return !ws()->m_bRevMessage && KVTWebServer::WebServer->isDone(); }));
      tw.RunFrames(2);
      if (!KVTWebServer::IsValidRequest()) tw.RunSeconds(12.5f);  // the indicator's time-out sends it again
      ASSERT_TRUE(RunUntilIdle());
      tw.RunFrame();
      ASSERT_TRUE(RunUntilIdle());
      EXPECT_EQ(ClubState(), before);
      ++tried;
    }
  }
  EXPECT_GT(tried, 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BadReplies,
                         ::testing::Values(eShape::NotJson, eShape::NoMessage, eShape::WrongKind,
                                           eShape::ResultNotANumber, eShape::RecordMissing, eShape::RecordShort,
                                           eShape::EmptyList),
                         [](const ::testing::TestParamInfo<eShape>& shape) { return ShapeName(shape.param); });

}  // namespace
}  // namespace kvt::test
