/*
 * Yields zero entries, so looping over the result does nothing.
 */
#include "support/CatalogueReplies.h"

namespace kvt::test {

std::vector<CatalogueReply> MatchReplies() { return {}; }

}  // namespace kvt::test
