#pragma once
// KVTEmblemManager: a club's emblem, four layered parts (background, symbol, front and back
// decoration) packed into the 8-digit emblem parameter that every club record carries, the part
// lists of the editor, the release rule of the parts and the release watcher of the home screen.
#include <string>
#include <vector>

#include "data/KVTSingleton.h"
#include "data/sDataRecords.h"

enum class eEmblemPart { BG = 0, Symbol = 1, DecoFront = 2, DecoBack = 3, Num = 4 };

class KVTEmblemManager : public KVTSingleton<KVTEmblemManager> {
 public:
  static constexpr const char* kTypeName = "KVTEmblemManager";
  static constexpr const char16_t* kDefaultParam = u"11111111";

  int m_curLevel = 0;     // club level of the last release check; 0 before the first
  int m_curVIP = 0;       // VIP level of the last release check
  int m_curAllCount = 0;  // released rows at the last count

  // The four part indexes, two digits each (zero-padded), read as one number; 0 when the text
  // does not fit a number.
  static int MakeEmblemParam(int iBG, int iSymbol, int iDeco1, int iDeco2);
  // The layer's part index in the parameter; a parameter whose text is not 8 digits long reads
  // as 11111111.
  static int GetEmblemPart(eEmblemPart eType, int iEmblemParam);
  // The rows of that layer in table order; with bOnlyEnable the live-server build leaves out
  // the rows not released yet.
  std::vector<sDataEmblem> GetPartList(eEmblemPart eType, bool bOnlyEnable) const;
  std::u16string GetEmblemTitle(const sDataEmblem& data) const;
  // One random part per layer, never a layer's first row nor one of its rows numbered 90 or
  // more; a layer with fewer than two such rows takes its part of the default parameter.
  int MakeRandomEmblemParam(bool bOnlyEnable) const;
  // Whether the number of released rows changed since the last check (see KVTReleaseWatch).
  bool CheckCurrentRelease();

 private:
  bool IsReleased(const sDataEmblem& data) const;
  bool GetPartListSimple();
  int CountReleased() const;
};
