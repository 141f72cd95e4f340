#pragma once
// The route of each request kind's reply: how its result is handled and the handler that reads
// its records and applies its effects. The dispatcher runs, by handling:
//   Standard      result not 0: the standard result toast only; result 0: the handler
//   BeforeResult  the handler whatever the result, then the standard toast for a non-zero one
//   Own           the handler whatever the result; it shows what it wants
//   None          nothing at all
// Every request kind starts with Standard and no handler; the built-in table gives the server
// client's kinds their handlers, and each later subsystem sets its own
// kinds' routes with Set from its register function (src/<subsystem>/KVT<Name>Registry.cpp).
#include <functional>

#include "server/KVTReply.h"
#include "server/eKVTMessage.h"

enum class eReplyHandling { Standard, BeforeResult, Own, None };

struct KVTReplyRoute {
  eReplyHandling handling = eReplyHandling::Standard;
  std::function<void(const KVTReply&)> handler;  // may be empty
};

class KVTReplyRoutes {
 public:
  KVTReplyRoutes() = delete;

  // The route of a request kind; Standard without a handler for a kind the table leaves out.
  static const KVTReplyRoute& Get(eKVTMessage kind);
  // Replaces the route of a kind.
  static void Set(eKVTMessage kind, KVTReplyRoute route);
  // Back to the built-in table (the subsystems' routes are gone until they register again).
  static void Reset();

  // ---- handlers of the built-in table ----
  static void OnMyClubTotalData(const KVTReply& reply);
};
