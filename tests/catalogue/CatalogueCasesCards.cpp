/*
 * Returns an empty list, so this area adds no rows.
 */
#include "catalogue/CatalogueCases.h"

namespace kvt::test {

std::vector<CatalogueCase> CardsCases() { return {}; }

}  // namespace kvt::test
