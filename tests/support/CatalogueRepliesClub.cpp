/*
 * Contributes nothing: callers receive an empty vector by value here.
 */
#include "support/CatalogueReplies.h"

namespace kvt::test {

std::vector<CatalogueReply> ClubReplies() { return {}; }

}  // namespace kvt::test
