#pragma once
// The time-left text of the countdowns: whole days and hours ("remainTime", "day"), else hours
// and minutes ("remainTime", "hour"), else minutes and seconds with their unit texts.
#include <string>

namespace kvt::economy::widgets {

std::u16string TimeLeftText(double seconds);

}  // namespace kvt::economy::widgets
