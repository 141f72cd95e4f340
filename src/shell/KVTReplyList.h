#pragma once
// The holder in which a reply list record reaches a screen's or popup's SetList, and the
// checked read of it: a receiver that asks for another list type than the one handed over
// gets nothing and leaves an error line in the log naming both types.
#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/Log.h"

namespace kvt::reply_list {

// The readable (demangled) name of a type; "nothing" for the type of an empty holder.
std::string TypeName(const std::type_info& type);

}  // namespace kvt::reply_list

template <class List>
std::any KVTMakeReplyList(List list) {
  return std::any(std::move(list));
}

// The list when the holder carries a List; otherwise null and an error log line.
template <class List>
const List* KVTReplyListAs(const std::any& list, std::string_view receiver) {
  if (const List* typed = std::any_cast<List>(&list)) return typed;
  engine::Log::Error(std::string(receiver) + ".SetList: expects " + kvt::reply_list::TypeName(typeid(List)) +
                     ", got " + kvt::reply_list::TypeName(list.type()));
  return nullptr;
}
