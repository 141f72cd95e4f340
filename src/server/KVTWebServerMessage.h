#pragma once
// The form of one request and the request record handed to the send routines: kept by the
// loading indicator and posted again, unchanged, by reconnects and re-sends.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Http.h"
#include "server/eKVTMessage.h"

// An HTML form: (name, value) pairs in the order they were added; an integer is added as its
// decimal text.
class KVTForm {
 public:
  using Field = std::pair<std::u16string, std::u16string>;

  void AddField(std::u16string name, std::u16string value) { m_fields.emplace_back(std::move(name), std::move(value)); }
  void AddField(std::u16string name, int64_t value);

  const std::vector<Field>& GetFields() const { return m_fields; }
  // The value of the first field of that name; null when there is none.
  const std::u16string* Find(std::u16string_view name) const;
  // The fields as posted (UTF-8).
  engine::Http::Fields ToHttpFields() const;

  bool operator==(const KVTForm&) const = default;

 private:
  std::vector<Field> m_fields;
};

// One request: its kind, the full endpoint address and the form.
struct tWebServerMessage {
  eKVTMessage iMessage;
  std::u16string url;
  KVTForm sendData;
};
