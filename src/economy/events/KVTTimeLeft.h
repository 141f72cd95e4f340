#pragma once
// The time-left text of the countdowns: ("label", "period"), ": " and the seconds left as days
// and hours, hours and minutes, or minutes and seconds.
#include <string>

namespace kvt::economy {

// `seconds` below 0 reads as 0.
std::u16string TimeLeftText(double seconds);

}  // namespace kvt::economy
