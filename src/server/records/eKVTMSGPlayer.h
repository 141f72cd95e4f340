#pragma once
// Columns of the player card CPlayer, one entry per column in reply order: the column's name
// and how its getter reads it (Int: signed 32-bit parse, Float: floating-point parse, Text:
// the text as sent). The enumeration eKVTMSGPlayer and CPlayer's named getters come from it.
// PrivateTactics is an 18-digit text, too long for an integer.
#define KVT_PLAYER_COLUMNS(X) \
  X(ID, Int) X(ClubID, Int) X(ClubName, Text) X(License, Int) X(CardType, Int) X(Grade, Int) \
  X(GradeExp, Int) X(Name, Text) X(Retire, Int) X(Nation, Int) X(Level, Int) X(LevelExp, Int) \
  X(MaxLevel, Int) X(Enhance, Int) X(Formation, Int) X(PrivateTactics, Text) \
  X(Equip1Type, Int) X(Equip1PosType, Int) X(Equip1Grade, Int) X(Equip1Level, Int) \
  X(Equip1LevelFail, Int) X(Equip1Socket, Int) X(Equip2Type, Int) X(Equip2PosType, Int) \
  X(Equip2Grade, Int) X(Equip2Level, Int) X(Equip2LevelFail, Int) X(Equip2Socket, Int) \
  X(Equip3Type, Int) X(Equip3PosType, Int) X(Equip3Grade, Int) X(Equip3Level, Int) \
  X(Equip3LevelFail, Int) X(Equip3Socket, Int) X(No, Int) X(Height, Int) X(Weight, Int) \
  X(Age, Int) X(Position, Int) X(Race, Int) X(Attack, Float) X(Defense, Float) \
  X(Dribble, Float) X(Pass, Float) X(Strength, Float) X(Technique, Float) X(Teamwork, Float) \
  X(Goalkeeper, Float) X(Skill1, Int) X(SkillLevel1, Int) X(SkillSocket1, Int) X(Skill2, Int) \
  X(SkillLevel2, Int) X(SkillSocket2, Int) X(Skill3, Int) X(SkillLevel3, Int) \
  X(SkillSocket3, Int) X(TrainingCampCool, Int) X(TrainingCamp1, Int) X(TrainingCampAd1, Int) \
  X(TrainingCampPn1, Int) X(TrainingCampSocket1, Int) X(TrainingCamp2, Int) \
  X(TrainingCampAd2, Int) X(TrainingCampPn2, Int) X(TrainingCampSocket2, Int) \
  X(TrainingCamp3, Int) X(TrainingCampAd3, Int) X(TrainingCampPn3, Int) \
  X(TrainingCampSocket3, Int) X(TalvoLeagueTotalMatch, Int) X(TalvoLeagueTotalGoal, Int) \
  X(TalvoLeagueTotalAssist, Int) X(TalvoLeagueSeasonMatch, Int) X(TalvoLeagueSeasonGoal, Int) \
  X(TalvoLeagueSeasonAssist, Int) X(WorldRankingTotalMatch, Int) X(WorldRankingTotalGoal, Int) \
  X(WorldRankingTotalAssist, Int) X(WorldRankingSeasonMatch, Int) \
  X(WorldRankingSeasonGoal, Int) X(WorldRankingSeasonAssist, Int) X(Locking, Int)

#define KVT_PLAYER_COLUMN_MEMBER(name, type) name,
enum class eKVTMSGPlayer { KVT_PLAYER_COLUMNS(KVT_PLAYER_COLUMN_MEMBER) Num };
#undef KVT_PLAYER_COLUMN_MEMBER
