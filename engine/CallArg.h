#pragma once
// The argument of a call by name: nothing, an int, a float, a bool, a text or any object.
#include <any>
#include <string>
#include <variant>

namespace engine {

using CallArg = std::variant<std::monostate, int, float, bool, std::u16string, std::any>;

}  // namespace engine
