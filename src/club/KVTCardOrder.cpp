/*
 * Compares in three stages, folded letters, length, then exact code units, and serves as the last
 * key of KVTCardManager::SortCard.
 */
#include "club/KVTCardOrder.h"

#include <algorithm>

namespace kvt_card {
namespace {
char16_t Fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }
}  // namespace

int CompareNames(std::u16string_view a, std::u16string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t fa = Fold(a[i]), fb = Fold(b[i]);
    if (fa != fb) return fa < fb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Only texts equal under the fold get here: "Kim" precedes "kim" because K is 75.
  return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

}  // namespace kvt_card
