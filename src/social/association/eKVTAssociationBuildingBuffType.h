#pragma once
// The durations of a building's timed bonus, as the server numbers them ("BuildingBuffHourType").
enum class eKVTAssociationBuildingBuffType : int {
  Buff6Hour = 0,
  Buff12Hour = 1,
  Buff24Hour = 2,
  Buff36Hour = 3,
  Buff48Hour = 4,
};
