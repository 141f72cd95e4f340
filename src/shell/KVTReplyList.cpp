/*
 * Turns a C++ type into readable text for the log line of a mismatched reply list.
 */
#include "shell/KVTReplyList.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace kvt::reply_list {

std::string TypeName(const std::type_info& type) {
  // An empty std::any reports void as its type.
  if (type == typeid(void)) return "nothing";
  int status = 0;
  // __cxa_demangle allocates the text with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace kvt::reply_list
