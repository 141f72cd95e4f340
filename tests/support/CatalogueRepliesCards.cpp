/*
 * Returns a new empty vector, leaving callers no card entries.
 */
#include "support/CatalogueReplies.h"

namespace kvt::test {

std::vector<CatalogueReply> CardsReplies() { return {}; }

}  // namespace kvt::test
