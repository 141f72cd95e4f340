#include "server/KVTReplyRoutes.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "club/KVTClubManager.h"
#include "engine/Log.h"
#include "server/KVTWebServer.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTPanelManager.h"

namespace {

struct BuiltInRoute {
  eKVTMessage kind;
  eReplyHandling handling;
  void (*handler)(const KVTReply&);
};

// The kinds whose handling differs from Standard without a handler.
constexpr BuiltInRoute kBuiltInRoutes[] = {
    {eKVTMessage::MyClubTotalData, eReplyHandling::Standard, &KVTReplyRoutes::OnMyClubTotalData},
    {eKVTMessage::FriendlyMatchTeamInfo, eReplyHandling::None, nullptr},
    {eKVTMessage::Test, eReplyHandling::None, nullptr},
};

using Table = std::array<KVTReplyRoute, KVTMessageTable::kRows.size()>;

size_t Index(eKVTMessage kind) {
  const KVTMessageTable::Row* row = KVTMessageTable::Find(KVTMessageTable::Code(kind));
  return row ? static_cast<size_t>(row - KVTMessageTable::kRows.data()) : KVTMessageTable::kRows.size();
}

Table BuiltIn() {
  Table table{};
  for (const BuiltInRoute& r : kBuiltInRoutes) {
    KVTReplyRoute& route = table[Index(r.kind)];
    route.handling = r.handling;
    if (r.handler) route.handler = r.handler;
  }
  return table;
}

Table& Routes() {
  static Table table = BuiltIn();
  return table;
}

const KVTReplyRoute kNoRoute{eReplyHandling::None, {}};

}  // namespace

const KVTReplyRoute& KVTReplyRoutes::Get(eKVTMessage kind) {
  const size_t i = Index(kind);
  return i < Routes().size() ? Routes()[i] : kNoRoute;
}

void KVTReplyRoutes::Set(eKVTMessage kind, KVTReplyRoute route) {
  const size_t i = Index(kind);
  if (i < Routes().size()) Routes()[i] = std::move(route);
}

void KVTReplyRoutes::Reset() { Routes() = BuiltIn(); }

// Every record is read before any is applied, so a reply with a missing record or a short row
// leaves the club state as it was. Then, in the order of its row: the home screen, the daily
// values, the login key, the club record, the player list and the prices.
void KVTReplyRoutes::OnMyClubTotalData(const KVTReply& reply) {
  std::optional<CDaily> read;
  CClubInfo clubInfo;
  CPlayerList players;
  CPriceInfo prices;
  try {
    read.emplace(reply.json);
    clubInfo = CClubInfo(reply.json);
    players = CPlayerList(reply.json);
    prices = CPriceInfo(reply.json);
  } catch (const CRecordError& e) {
    engine::Log::Warning(std::string("MyClubTotalData: ") + e.what() + "; the club state is kept");
    return;
  }
  const CDaily& daily = *read;
  if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->SetCurPanel(eKVTPanel::Home);
  KVTClubManager* club = KVTClubManager::inst();
  club->SetDailyCount(daily);
  KVTWebServer::inst()->m_szLoginKey = daily.GetText(eKVTMSGDaily::LoginKey);
  club->ReplaceMyClub(std::move(clubInfo));
  club->ReplaceMyPlayerList(std::move(players));
  club->ReplacePriceInfo(std::move(prices));
}
