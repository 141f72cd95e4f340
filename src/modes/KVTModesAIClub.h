#pragma once
// The computer-made clubs of the arcade stages, the infinity ladder and the national teams: a
// club record with only its identity, condition, looks, team styles and set-piece roles set.
// The live match makes their players itself.
#include <string>

#include "server/records/KVTReplyRecords.h"

namespace kvt::modes {

// Captain 5 to 8, striker 9 to 10, play-maker 7 to 8, drawn in that order.
void DrawAIRoles(CClubInfo& club);

// A club of the arcade or the infinity ladder: the roles, then attack and defence 0 to 4, then
// a random emblem and a random uniform.
CClubInfo MakeAIClub(int id, const std::u16string& name, int level, int conditionPoint);

}  // namespace kvt::modes
