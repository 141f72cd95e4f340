#include "catalogue/CatalogueCases.h"

namespace kvt::test {

std::vector<CatalogueCase> AccountCases() { return {}; }

}  // namespace kvt::test
