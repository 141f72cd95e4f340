#pragma once
// The string tables, the chat word list and the server-error texts of the data manager.
class KVTDataStrings {
 public:
  void ReadString();
  void ReadString_Name();
  void ReadFilter();
  void SetServerErrorMessage();
};
