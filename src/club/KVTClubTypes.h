#pragma once
// Small enumerations of the club state.
#include "data/eKVTClubSocial.h"

// Set-piece roles, in the order of the club record's role columns (Captain .. CornerKickerRight).
enum class eKVTRollPos {
  None = -1,
  Captain, Striker, PlayMaker, ThrowerLeft, ThrowerRight, FreeKickerLeft, FreeKickerRight,
  CornerKickerLeft, CornerKickerRight, Num
};


// A running buff event, by its BuffEventID column.
enum class eKVTBuffEventID : int {};

// Slots of the formation column: 0 goalkeeper, 1-5 DF, 6-10 DMF, 11-15 MF, 16-20 AMF, 21-25 ST,
// 26-32 the seven substitutes; up to 998 in the saved squad, 999 training camp, 1000 reserve,
// 1001 experience card, 1002 joker card.
enum class eKVTFormation : int {
  GK = 0,
  FirstDF = 1,
  FirstDMF = 6,
  FirstMF = 11,
  FirstAMF = 16,
  FirstST = 21,
  LastST = 25,
  FirstSub = 26,
  LastSub = 32,
  LastSquad = 998,
  TrainingCamp = 999,
  Reserve = 1000,
  ExpCard = 1001,
  JokerCard = 1002,
};

// A card's position (Position column).
enum class eKVTPosition : int { GK = 0, DF = 1, MF = 2, ST = 3, Num = 4 };

// A card's kind (CardType column): 1 normal, 2 hero.
enum class eKVTCardType : int { None = 0, Normal = 1, Hero = 2, Exp = 11, Jorker = 12 };

// The three looks of a card widget.
enum class eDisplayCardType : int { None = 0, List = 1, Slot = 2, Detail = 3, Num = 4 };
