#pragma once
#include <string>

#include "data/KVTSingleton.h"

// The iOS bridge: the calls to the iOS side and its one callback do nothing in this build.
class KVTIOSManager : public KVTSingleton<KVTIOSManager> {
 public:
  static constexpr const char* kTypeName = "KVTIOSManager";
  void CallIOS(const std::u16string&) {}
  void CallIOS(const std::u16string&, const std::u16string&) {}
  void CallIOS(const std::u16string&, const std::u16string&, const std::u16string&) {}
  void CallIOS(const std::u16string&, const std::u16string&, const std::u16string&, const std::u16string&) {}
  void OnIOSMessage(std::u16string) {}
};
