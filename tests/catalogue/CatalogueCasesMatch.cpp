#include "catalogue/CatalogueCases.h"

namespace kvt::test {

std::vector<CatalogueCase> MatchCases() { return {}; }

}  // namespace kvt::test
