#include "catalogue/CatalogueCases.h"

namespace kvt::test {

std::vector<CatalogueCase> AssociationCases() { return {}; }

}  // namespace kvt::test
