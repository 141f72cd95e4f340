#pragma once
// The fixed name order of the card lists: UTF-16 code units compared one by one, with the
// ASCII letters A-Z folded to a-z; texts equal under that fold are ordered by their exact code
// units. The same on every machine, whatever the locale.
#include <string_view>

namespace kvt_card {

int CompareNames(std::u16string_view a, std::u16string_view b);

}  // namespace kvt_card
