/*
 * Fills a club record mostly by drawing: MakeAIClub writes the given identity, lets DrawAIRoles
 * add the set-piece roles, then draws the styles and the looks. The draws come from engine::Random
 * one after another, so moving a call changes what the same random sequence produces.
 */
#include "modes/KVTModesAIClub.h"

#include "club/KVTEmblemManager.h"
#include "club/KVTUniformManager.h"
#include "engine/Random.h"

namespace kvt::modes {

namespace {
// A draw over the closed range [low, high].
int Draw(int low, int high) { return engine::Random::Range(low, high + 1); }
}  // namespace

void DrawAIRoles(CClubInfo& club) {
  // Captain and play-maker can be the same number, 7 or 8, while the striker's range touches
  // neither. Draw adds 1 to the upper end for Range, so the 8 here can come up.
  const int captain = Draw(5, 8);
  const int striker = Draw(9, 10);
  const int playMaker = Draw(7, 8);
  club.SetInt(eKVTMSGClubInfo::Captain, captain);
  club.SetInt(eKVTMSGClubInfo::Striker, striker);
  club.SetInt(eKVTMSGClubInfo::PlayMaker, playMaker);
}

CClubInfo MakeAIClub(int id, const std::u16string& name, int level, int conditionPoint) {
  CClubInfo club;
  club.SetInt(eKVTMSGClubInfo::ID, id);
  club.SetText(eKVTMSGClubInfo::Name, name);
  club.SetInt(eKVTMSGClubInfo::Level, level);
  club.SetInt(eKVTMSGClubInfo::ConditionPoint, conditionPoint);
  DrawAIRoles(club);
  const int attack = Draw(0, 4);
  const int defense = Draw(0, 4);
  club.SetInt(eKVTMSGClubInfo::TeamInstructionAttack, attack);
  club.SetInt(eKVTMSGClubInfo::TeamInstructionDefense, defense);
  // Without a manager the emblem and the uniform each get a fixed parameter, so neither column
  // stays unset.
  const KVTEmblemManager* emblems = KVTEmblemManager::inst();
  club.SetInt(eKVTMSGClubInfo::TeamEmblem, emblems ? emblems->MakeRandomEmblemParam(false) : 11111111);
  const KVTUniformManager* uniforms = KVTUniformManager::inst();
  club.SetInt(eKVTMSGClubInfo::TeamUniform, uniforms ? uniforms->MakeRandomUniformParam(false) : 801901500);
  return club;
}

}  // namespace kvt::modes
