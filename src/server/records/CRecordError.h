#pragma once
// The failure of a reply record or list to read its key: the key is absent or null, its value
// (or one of its rows) is not an array, an array holds fewer values than the record has
// columns, or a column value is null. Nothing is built; the dispatcher catches it and ends the
// handling of that reply.
#include <stdexcept>
#include <string>
#include <string_view>

class CRecordError : public std::runtime_error {
 public:
  CRecordError(std::string_view key, const std::string& reason)
      : std::runtime_error("reply record \"" + std::string(key) + "\": " + reason), key_(key) {}

  const std::string& Key() const { return key_; }

 private:
  std::string key_;
};
