/*
 * Splits a countdown's seconds into its two largest useful units for display.
 */
#include "economy/KVTTimeLeftText.h"

#include <cmath>

#include "economy/KVTEconomyWidgets.h"

namespace kvt::economy::widgets {

std::u16string TimeLeftText(double seconds) {
  namespace text = engine::text;
  // The casts drop fractions: 90061 seconds gives 1 day and a rest of 3661, hence 1 hour, and the
  // smaller units stay unshown.
  const int days = static_cast<int>(seconds / 86400);
  int rest = static_cast<int>(std::fmod(seconds, 86400.0));
  const int hours = rest / 3600;
  rest %= 3600;
  const int minutes = rest / 60;
  const int secs = rest % 60;
  if (days > 0) return text::Format(Str(u"remainTime", u"day"), days, hours);
  if (hours > 0) return text::Format(Str(u"remainTime", u"hour"), hours, minutes);
  return text::Format(u"{0}{1} {2}{3}", minutes, Str(u"time", u"min"), secs, Str(u"time", u"sec"));
}

}  // namespace kvt::economy::widgets
