// The club state fills slot 0 of the tactics store in the running client: a MyClubTotalData
// reply over the local server reaches the store through the club subsystem's registration.
#include <gtest/gtest.h>

#include <set>

#include "club/KVTClubManager.h"
#include "club/KVTTacticsManager.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

class ClubTactics : public ServerFixture {};

TEST_F(ClubTactics, ALoginFillsSlotZeroFromTheClubRecordAndThePlayerList) {
  Login(3);
  KVTClubManager* club = KVTClubManager::inst();
  KVTTacticsManager* tactics = KVTTacticsManager::inst();
  ASSERT_NE(club, nullptr);
  ASSERT_NE(tactics, nullptr);
  const CClubInfo& info = club->m_cMyClubInfo;
  EXPECT_EQ(tactics->GetTeamTactics(0, 0), info.GetInt(eKVTMSGClubInfo::TeamInstructionAttack));
  EXPECT_EQ(tactics->GetTeamTactics(0, 1), info.GetInt(eKVTMSGClubInfo::TeamInstructionDefense));
  for (int r = 0; r < KVTTacticsManager::kRoles; ++r)
    EXPECT_EQ(tactics->GetTeamRole(0, r), info.GetInt(static_cast<int>(eKVTMSGClubInfo::Captain) + r)) << r;

  // Every card id of the held list stands in slot 0, and nothing else does.
  std::set<int> held;
  for (const auto& card : club->m_cMyPlayerList.cPlayer) held.insert(card->GetInt(eKVTMSGPlayer::ID));
  ASSERT_EQ(held.size(), 3u);
  std::set<int> stored;
  for (const int id : tactics->m_aPlayerID[0])
    if (id != 0) stored.insert(id);
  EXPECT_EQ(stored, held);
}

}  // namespace
}  // namespace kvt::test
