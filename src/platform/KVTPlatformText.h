#pragma once
// A value of an activity's JSON answer as text: strings as they are, null as empty, anything
// else in its JSON form.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/text/Text.h"

namespace kvt::platform {

inline std::u16string JsonText(const nlohmann::json& v) {
  if (v.is_string()) return engine::text::FromUtf8(v.get<std::string>());
  if (v.is_null()) return {};
  return engine::text::FromUtf8(v.dump());
}

}  // namespace kvt::platform
