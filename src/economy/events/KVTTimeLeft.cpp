/*
 * Splits a number of seconds into its two largest useful units and puts them into localized text,
 * dropping smaller units instead of rounding them.
 */
#include "economy/events/KVTTimeLeft.h"

#include <algorithm>
#include <cmath>

#include "economy/equipment/KVTEquipText.h"
#include "engine/text/Text.h"

namespace kvt::economy {

// 90061 seconds give 1 day and 1 hour, 3725 give 1 hour and 2 minutes, and 59.9 give 0 minutes and
// 59 seconds.
std::u16string TimeLeftText(double seconds) {
  const double r = std::max(0.0, seconds);
  const int64_t days = static_cast<int64_t>(std::floor(r / 86400.0));
  int64_t rest = static_cast<int64_t>(std::floor(std::fmod(r, 86400.0)));
  const int64_t hours = rest / 3600;
  rest %= 3600;
  const int64_t minutes = rest / 60;
  const int64_t secs = rest % 60;
  std::u16string left;
  if (days != 0)
    left = engine::text::Format(Text(u"remainTime", u"day"), days, hours);
  else if (hours != 0)
    left = engine::text::Format(Text(u"remainTime", u"hour"), hours, minutes);
  else
    left = engine::text::Format(u"{0}{1} {2}{3}", minutes, Text(u"time", u"min"), secs, Text(u"time", u"sec"));
  return Text(u"label", u"period") + u": " + left;
}

}  // namespace kvt::economy
