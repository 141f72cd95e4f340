#pragma once
// The toast line as the rules and the local files use it: every toast they show goes through
// here (the control manager's toast line).
#include <string>

class KVTToast {
 public:
  KVTToast() = delete;
  static void Show(const std::u16string& text);
  static void ShowClientMessage(int number);  // the data manager's client message `number`
};
