/*
 * Keeps this group empty; each call builds a fresh vector.
 */
#include "support/CatalogueReplies.h"

namespace kvt::test {

std::vector<CatalogueReply> SocialReplies() { return {}; }

}  // namespace kvt::test
