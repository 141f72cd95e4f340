// The developer keys that send match requests (development build): F9 makes the current
// opponent a national-team club 1 and starts a match against it, F10 reports a 1-0 win.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "live/KVTLiveTeam.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

// Presses the keys in a logged-in game and checks the client's static state together with the JSON
// the local server received. The fixture turns development mode on before a test body runs and
// clears the static opponent afterwards, so an opponent set by one test can't leak into the next.
// Data gives the payload of the latest request of a kind, or null JSON when none arrived or it had
// no data, so a comparison fails instead of reading through an empty value.
class DevKeysServer : public ServerFixture {
 protected:
  DevKeysServer() { dm()->Build_IsDevelopMode = true; }
  ~DevKeysServer() override { KVTLiveTeam::m_OpponentTeam.reset(); }
  nlohmann::json Data(const std::string& kind) {
    const auto received = server.Received(kind);
    if (received.empty() || !received.back().data) return {};
    return nlohmann::json::parse(*received.back().data);
  }
};

TEST_F(DevKeysServer, F9StartsANationalTeamMatchAndF10ReportsAOneNilResult) {
  Login();
  KVTLiveTeam::OpponentTeam opponent;
  // Type and club start with values F9 has to overwrite, so the checks below can't pass on what
  // was set here.
  opponent.eMatchType = eKVTMatchType::Arcade;
  opponent.iClubID = 3001;
  KVTLiveTeam::m_OpponentTeam = opponent;
  tw->time().time += 10.0;  // past the match-start guard
  tw.PressKey(engine::KeyCode::F9);
  ASSERT_TRUE(RunUntilReceived("MatchStart", 1));
  EXPECT_TRUE(KVTDataManager::bIsRewardDebug);
  EXPECT_EQ(KVTLiveTeam::m_OpponentTeam->eMatchType, eKVTMatchType::AMatch);
  EXPECT_EQ(KVTLiveTeam::m_OpponentTeam->iClubID, 1);
  EXPECT_EQ(Data("MatchStart"), nlohmann::json({{"MatchType", 5}, {"MatchClubID", 1}}));
  // The MatchStart exchange has to be over before F10, so that its request goes out with nothing
  // else in flight.
  ASSERT_TRUE(RunUntilIdle());

  tw.PressKey(engine::KeyCode::F10);
  ASSERT_TRUE(RunUntilReceived("MatchResult", 1));
  // The short form: no player records.
  EXPECT_EQ(Data("MatchResult"), nlohmann::json({{"MatchResultID", KVTWebServer::m_nMatchResultID},
                                                 {"MatchType", 5},
                                                 {"MatchClubID", 1},
                                                 {"HomeScore", 1},
                                                 {"AwayScore", 0}}));
}

TEST_F(DevKeysServer, WithoutAnOpponentF9AndF10SendNothing) {
  Login();
  tw.PressKey(engine::KeyCode::F9);
  tw.RunFrames(3);
  tw.PressKey(engine::KeyCode::F10);
  tw.RunFrames(3);
  ASSERT_TRUE(RunUntilIdle());
  // The flag is expected even without an opponent; it is the two requests that need one.
  EXPECT_TRUE(KVTDataManager::bIsRewardDebug);
  EXPECT_EQ(server.Count("MatchStart"), 0u);
  EXPECT_EQ(server.Count("MatchResult"), 0u);
}

}  // namespace
}  // namespace kvt::test
