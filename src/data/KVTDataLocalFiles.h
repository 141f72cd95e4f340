#pragma once
// The data manager's part that owns the local files "Option.inl" (user options), "Tutorial.inl"
// (tutorial progress) and "Cutout.inl" (chat block list), and the chat word filter over the
// word list of the string tables.
#include <string>

#include "engine/OrderedMap.h"

class KVTDataLocalFiles {
 public:
  // Chat block list: string hash of a club name -> the name, in the order the names were added.
  engine::OrderedMap<int, std::u16string> m_mapCutout;

  // "Option.inl": language, the three volumes, the live-view options, the chat colour and the
  // mail list order. Reading stops at the first missing field; a field that is not a number
  // keeps its value and the fields after it are still read. A volume is stored x 100 and
  // truncated, within 0..100 (a stored value outside is clamped); a stored volume reads and
  // writes back unchanged.
  void ReadOptionFile();
  void WriteOptionFile();

  // "Tutorial.inl": the 17 stage-clear values of the tutorial manager, each followed by ",".
  // A value that is not a number is skipped; the values after it are still read.
  void ReadTutorialFile();
  void WritTutorialFile();

  // "Cutout.inl": the count, then the club names, separated by ",". A "," or "\" inside a name
  // is written as "\," or "\\", a line feed as "\n" and a carriage return as "\r", so that
  // the name reads back whole. Every name of the line is read, whatever the count says.
  void ReadCutOut();
  void WriteCutOut();

  // Adds the club name to the block list, or removes it when it is there already; shows
  // client message 37 (added) or 38 (removed) and rewrites the file.
  void SetCutout(const std::u16string& name);
  // Whether the chat line was sent by a blocked club. The sender is the part before the first
  // ":"; when it holds ")", the piece after its first ")" up to the next one (or the end); then,
  // when it holds "]", the piece after its first "]" up to the next one. One character or none
  // is never a sender.
  bool IsCutout(const std::u16string& chatLine) const;

  // The text with every listed chat word replaced by the mask "(*｀д´)". The containment test
  // is on the lower-cased text; the replacement looks for the word as the list holds it.
  // Empty list words are skipped.
  std::u16string ChatFiltering(std::u16string szString) const;
};
