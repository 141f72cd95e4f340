#pragma once
// The local test server and its reply fixtures live in tools/localserver, shared with kvt-local-server.
#include "localserver/CatalogueReplies.h"
