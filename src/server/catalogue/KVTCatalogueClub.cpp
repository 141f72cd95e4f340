// The club, home, shop, mission, event, inventory, collection and coupon kinds: the builders of
// their OWN rows and their reply routes.
#include <array>
#include <string>

#include "data/Debug.h"
#include "engine/text/Text.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"

namespace {

constexpr int32_t kSquadCount = 18;  // cards in a saved squad: eleven on the pitch, seven on the bench
constexpr std::array<std::u16string_view, 9> kRoleFields = {
    u"CaptainID",        u"TargeterID",        u"PlayMakerID",        u"ThrowerLeftID",      u"ThrowerRightID",
    u"FreeKickerLeftID", u"FreeKickerRightID", u"CornerKickerLeftID", u"CornerKickerRightID"};

std::u16string Indexed(std::u16string_view format, int32_t i) {
  return engine::text::Format(std::u16string(format), engine::text::ToString(int64_t{i}));
}

}  // namespace

// ---------------------------------------------------------------- builders

// A squad other than 18 cards with their slots and nine role holders is not sent: the server
// would store a broken lineup.
void KVTWebServer::RequestWebServerSaveSquad(const std::vector<int32_t>& nPlayerID,
                                             const std::vector<int32_t>& nPlayerFormation, int32_t nTeamAttack,
                                             int32_t nTeamDefense, const std::vector<int32_t>& nTeamRoll) {
  if (nPlayerID.size() != kSquadCount || nPlayerFormation.size() != kSquadCount ||
      nTeamRoll.size() != kRoleFields.size()) {
    Debug::LogError(u"SaveSquad: a squad needs 18 cards, 18 slots and 9 role holders; not sent");
    return;
  }
  KVTRequestParams params{{u"SquadCount", kSquadCount}};
  for (int32_t i = 0; i < kSquadCount; ++i) params.push_back({Indexed(u"PlayerID{0}", i), nPlayerID[i]});
  for (int32_t i = 0; i < kSquadCount; ++i)
    params.push_back({Indexed(u"PlayerFormation{0}", i), nPlayerFormation[i]});
  params.push_back({u"TeamInstuctionAttack", nTeamAttack});
  params.push_back({u"TeamInstuctionDefense", nTeamDefense});
  for (size_t r = 0; r < kRoleFields.size(); ++r) params.push_back({std::u16string(kRoleFields[r]), nTeamRoll[r]});
  RequestWebServer(eKVTMessage::SaveSquad, params);
}

// Each tutorial mission is reported once per run, whatever its reply.
void KVTWebServer::RequestWebServerMissionTutorialClear(int32_t MissionTutorialClearID) {
  if (m_mapTutorial.contains(MissionTutorialClearID)) return;
  m_mapTutorial[MissionTutorialClearID] = MissionTutorialClearID;
  RequestWebServer(eKVTMessage::MissionTutorialClear, {{u"MissionTutorialClearID", MissionTutorialClearID}});
}

// ---------------------------------------------------------------- reply routes

namespace {

constexpr KVTCatalogueRoute kRoutes[] = {
    {eKVTMessage::Test, eReplyHandling::None, nullptr},
};

}  // namespace

std::span<const KVTCatalogueRoute> kvt::catalogue::ClubRoutes() { return std::span(kRoutes).first(0); }
