#pragma once
// eKVTMessage: the message kinds of the game-server protocol, generated from the one table of
// request kinds (data/KVTMessageKinds.h): the six status classes (codes below 1000000) and
// the 183 request kinds (number x 1000000). A kind's name is also its endpoint name.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/KVTMessageKinds.h"

enum class eKVTMessage : int32_t {
#define KVT_MESSAGE_STATUS_ENUM(name, code) name = (code),
  KVT_MESSAGE_STATUS(KVT_MESSAGE_STATUS_ENUM)
#undef KVT_MESSAGE_STATUS_ENUM
#define KVT_MESSAGE_KIND_ENUM(name, number, envelope, repeat, ...) name = (number) * 1000000,
  KVT_MESSAGE_KINDS(KVT_MESSAGE_KIND_ENUM)
#undef KVT_MESSAGE_KIND_ENUM
};

// How a kind's request is built: the plain envelope with plain parameter fields, or the game
// envelope with the parameters encrypted into "Data".
enum class eKVTEnvelope { Plain, Game };

// Whether a request without a reply may be posted again: Once for the kinds that must never
// run twice on the server.
enum class eKVTRepeat { Again, Once };

class KVTMessageTable {
 public:
  KVTMessageTable() = delete;

  static constexpr int32_t kRequestKindBase = 1000000;  // codes from here on are request kinds

  struct Row {
    eKVTMessage kind;
    std::string_view name;
    eKVTEnvelope envelope;
    eKVTRepeat repeat;
  };

  // Every status class and request kind, in ascending code order.
  static constexpr std::array kRows = {
#define KVT_MESSAGE_STATUS_ROW(name, code) Row{eKVTMessage::name, #name, eKVTEnvelope::Plain, eKVTRepeat::Again},
      KVT_MESSAGE_STATUS(KVT_MESSAGE_STATUS_ROW)
#undef KVT_MESSAGE_STATUS_ROW
#define KVT_MESSAGE_KIND_ROW(name, number, envelope, repeat, ...) \
  Row{eKVTMessage::name, #name, eKVTEnvelope::envelope, eKVTRepeat::repeat},
      KVT_MESSAGE_KINDS(KVT_MESSAGE_KIND_ROW)
#undef KVT_MESSAGE_KIND_ROW
  };
  static constexpr size_t kStatusCount = 6;
  static constexpr size_t kRequestCount = kRows.size() - kStatusCount;

  // The row of a code, or null for a code that names no status class or kind.
  static const Row* Find(int32_t code);
  static std::optional<eKVTMessage> FromCode(int32_t code);

  static constexpr int32_t Code(eKVTMessage kind) { return static_cast<int32_t>(kind); }
  static constexpr bool IsRequestKind(eKVTMessage kind) { return Code(kind) >= kRequestKindBase; }
  static bool IsStatusClass(int32_t code);

  // The enumeration name ("FriendList"); "" for a value outside the table.
  static std::string_view GetName(eKVTMessage kind);
  // The name of a code for log lines: the enumeration name, or the decimal code.
  static std::u16string GetLogName(int32_t code);
  // The endpoint file of a kind: its name + ".php".
  static std::u16string GetEndpoint(eKVTMessage kind);
  static eKVTEnvelope GetEnvelope(eKVTMessage kind);
  // The kind must never run twice on the server (Once); false for a value outside the table.
  static bool IsOnce(eKVTMessage kind);
};

static_assert(KVTMessageTable::kRequestCount == 183);
