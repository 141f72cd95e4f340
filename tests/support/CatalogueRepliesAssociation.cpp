/*
 * Supplies an empty list, so this group contributes no replies.
 */
#include "support/CatalogueReplies.h"

namespace kvt::test {

std::vector<CatalogueReply> AssociationReplies() { return {}; }

}  // namespace kvt::test
