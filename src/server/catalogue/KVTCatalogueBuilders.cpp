// The builders of the catalogue's R rows, and the check that the catalogue names every request
// kind exactly once.
#include <algorithm>
#include <array>

#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"

KVT_CATALOGUE(KVT_CAT_DEFINE_R, KVT_CAT_SKIP)

namespace {

constexpr std::array kCatalogueKinds = {KVT_CATALOGUE(KVT_CAT_KIND, KVT_CAT_KIND)};

constexpr bool EveryKindOnce() {
  if (kCatalogueKinds.size() != KVTMessageTable::kRequestCount) return false;
  for (const KVTMessageTable::Row& row : KVTMessageTable::kRows) {
    if (!KVTMessageTable::IsRequestKind(row.kind)) continue;
    if (std::count(kCatalogueKinds.begin(), kCatalogueKinds.end(), row.kind) != 1) return false;
  }
  return true;
}
static_assert(EveryKindOnce(), "the catalogue must name every request kind exactly once");

}  // namespace
