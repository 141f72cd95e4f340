#pragma once
// Small enumerations of the club state.

// Set-piece roles, in the order of the club record's role columns (Captain .. CornerKickerRight).
enum class eKVTRollPos {
  None = -1,
  Captain, Striker, PlayMaker, ThrowerLeft, ThrowerRight, FreeKickerLeft, FreeKickerRight,
  CornerKickerLeft, CornerKickerRight, Num
};

// The three club facilities.
enum class eKVTClubSocial { None = 0, Sponser = 1, Stadium = 2, Staff = 3 };

// A running buff event, by its BuffEventID column.
enum class eKVTBuffEventID : int {};

// Card slots: 0 .. 25 on the pitch, 26 .. 32 on the bench, 998 or less in the saved squad.
enum class eKVTFormation {
  PitchLast = 25, BenchLast = 32, SquadLast = 998, TrainingCamp = 999, Reserve = 1000, ExpCard = 1001,
  JokerCard = 1002
};

// Card positions; goalkeepers are 0.
enum class eKVTPosition { GK = 0 };
