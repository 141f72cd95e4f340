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
