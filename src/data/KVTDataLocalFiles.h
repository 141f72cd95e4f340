#pragma once
// The local files the data manager owns: options, tutorial progress, chat block list.
class KVTDataLocalFiles {
 public:
  void ReadOptionFile();
  void ReadTutorialFile();
  void ReadCutOut();
};
