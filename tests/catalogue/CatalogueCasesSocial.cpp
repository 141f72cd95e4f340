#include "catalogue/CatalogueCases.h"

namespace kvt::test {

std::vector<CatalogueCase> SocialCases() { return {}; }

}  // namespace kvt::test
