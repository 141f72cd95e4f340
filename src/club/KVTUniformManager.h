#pragma once
// KVTUniformManager: the club's three uniform sets (home, away, goalkeeper) packed into the
// 9-digit uniform parameter of the club record, the set lists of the editor, the release rule of
// the sets, tinted materials for the player models and the release watcher of the home screen.
#include <memory>
#include <string>
#include <vector>

#include "data/KVTSingleton.h"
#include "data/sDataRecords.h"
#include "engine/Material.h"

enum class eUniformSets { Home = 0, Away = 1, GK = 2, Num = 3 };
enum class eUniformPart { Upper = 0, Lower = 1, Shoes = 2, Gloves = 3, Num = 4 };

class KVTUniformManager : public KVTSingleton<KVTUniformManager> {
 public:
  static constexpr const char* kTypeName = "KVTUniformManager";
  static constexpr const char16_t* kDefaultParam = u"801901500";

  using MaterialList = std::vector<std::shared_ptr<const engine::Material>>;
  // Base materials per part, set with the scene; a manager made by the accessor starts with
  // the client's own four per part ("Uniform_Upper_0" to "Uniform_Upper_3", ...).
  MaterialList m_matUpper;
  MaterialList m_matLower;
  MaterialList m_matShoes;
  MaterialList m_matGlove;
  int m_curLevel = 0;     // club level of the last release check; 0 before the first
  int m_curVIP = 0;       // VIP level of the last release check
  int m_curAllCount = 0;  // released sets at the last count

  // The set index of that kind in the parameter; a parameter whose text is not 9 digits long
  // reads as 801901500.
  KVTUniformManager();

  static int GetUniformSet(eUniformSets eSet, int iParam);
  // The three set indexes written one after the other, read as one number.
  static int MakeUniformParam(int home, int away, int gk);
  // The sets of that kind in table order; with bOnlyEnable the live-server build leaves out the
  // sets not released yet.
  std::vector<sDataUniformSet> GetSetsList(eUniformSets eType, bool bOnlyEnable) const;
  // A new copy of the part's base material tinted with the part's colour; none for a missing
  // set, part or base material.
  std::unique_ptr<engine::Material> GetUniformPartMaterial(eUniformPart ePart, int iUniformSet) const;
  std::u16string GetUniformTitle(const sDataUniformSet& data) const;
  std::u16string GetUniformSubTitle(const sDataUniformSet& data) const;
  // One random set of each kind; a kind without any set takes its set of the default parameter.
  int MakeRandomUniformParam(bool bOnlyEnable) const;
  // Whether the number of released sets changed since the last check (see KVTReleaseWatch).
  bool CheckCurrentRelease();

 private:
  bool IsReleased(const sDataUniformSet& data) const;
  bool GetPartListSimple();
  int CountReleased() const;
  const MaterialList& Materials(eUniformPart ePart) const;
};
