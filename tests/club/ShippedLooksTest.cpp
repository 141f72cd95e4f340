// The shipped uniform sets and emblem parts in a live-server build: a new club's editors list
// the default looks and more, every row is released by a rule at some level, every release
// note reads as a text, and random looks read back as rows of their kinds.
#include <set>
#include <string>

#include "club/KVTCtrlPopupEmblem.h"
#include "club/KVTCtrlPopupUniform.h"
#include "club/KVTEmblemManager.h"
#include "club/KVTUniformManager.h"
#include "engine/Random.h"
#include "engine/ui/UI.h"
#include "server/ServerFixture.h"

namespace kvt::test {
namespace {

constexpr eUniformSets kKinds[] = {eUniformSets::Home, eUniformSets::Away, eUniformSets::GK};
constexpr eEmblemPart kLayers[] = {eEmblemPart::BG, eEmblemPart::Symbol, eEmblemPart::DecoFront, eEmblemPart::DecoBack};

class ShippedLooks : public ServerFixture {
 protected:
  ShippedLooks() {
    dm()->Build_IsLiveServer = true;
    SetClub(1, 0);
  }
  ~ShippedLooks() override { dm()->Build_IsLiveServer = false; }

  void SetClub(int level, int vipPoints) {
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, level);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::VIP, vipPoints);
  }
  KVTUniformManager* um() { return KVTUniformManager::inst(); }
  KVTEmblemManager* em() { return KVTEmblemManager::inst(); }
  size_t Released(eUniformSets kind) { return um()->GetSetsList(kind, true).size(); }
  size_t Released(eEmblemPart layer) { return em()->GetPartList(layer, true).size(); }
  // The names and titles of the rows of a popup list.
  static std::set<std::string> RowNames(KVTCtrlList* list) {
    std::set<std::string> names;
    for (engine::SceneObject* row : list->m_grid->LaidOutChildren()) {
      names.insert(row->name());
      const auto* title = row->FindChild("lblTitle")->GetComponent<engine::ui::TextLabel>();
      EXPECT_FALSE(title->text.empty()) << "row " << row->name();
    }
    return names;
  }
};

TEST_F(ShippedLooks, ANewClubsEditorsListTheDefaultLooksWithTheirReleaseNotes) {
  KVTCtrlPopupUniform* uniforms = cm()->GetCtrl<KVTCtrlPopupUniform>(eCtrl::PopupUniform);
  uniforms->SetPopup();
  tw.RunFrame();
  const char* defaults[] = {"801", "901", "500"};
  for (size_t kind = 0; kind < 3; ++kind) {
    const std::set<std::string> rows = RowNames(uniforms->m_ctrlView[kind].Get());
    EXPECT_TRUE(rows.count(defaults[kind])) << "kind " << kind;
    EXPECT_GE(rows.size(), 2u) << "kind " << kind;  // the default and the club's founding gift
  }
  uniforms->OnClickExit();

  KVTCtrlPopupEmblem* emblems = cm()->GetCtrl<KVTCtrlPopupEmblem>(eCtrl::PopupEmblem);
  emblems->SetPopup();
  tw.RunFrame();
  for (size_t layer = 0; layer < 4; ++layer) {
    const std::set<std::string> rows = RowNames(emblems->m_ctrlView[layer].Get());
    EXPECT_TRUE(rows.count("11")) << "layer " << layer;  // the default part
    EXPECT_GE(rows.size(), 3u) << "layer " << layer;     // a random draw has two to choose from
  }
}

TEST_F(ShippedLooks, EveryRowIsReleasedByALevelAndHigherLevelsReleaseMore) {
  size_t atStart[3], partsAtStart[4];
  for (size_t k = 0; k < 3; ++k) atStart[k] = Released(kKinds[k]);
  for (size_t l = 0; l < 4; ++l) partsAtStart[l] = Released(kLayers[l]);
  SetClub(100, 1100000);  // the top club level and VIP level
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(Released(kKinds[k]), um()->GetSetsList(kKinds[k], false).size()) << "kind " << k;
    EXPECT_GT(Released(kKinds[k]), atStart[k]) << "kind " << k;
  }
  for (size_t l = 0; l < 4; ++l) {
    EXPECT_EQ(Released(kLayers[l]), em()->GetPartList(kLayers[l], false).size()) << "layer " << l;
    EXPECT_GT(Released(kLayers[l]), partsAtStart[l]) << "layer " << l;
  }
  // The release watcher sees the rise once.
  SetClub(1, 0);
  EXPECT_FALSE(um()->CheckCurrentRelease());
  EXPECT_FALSE(em()->CheckCurrentRelease());
  SetClub(20, 0);
  EXPECT_TRUE(um()->CheckCurrentRelease());
  EXPECT_TRUE(em()->CheckCurrentRelease());
  EXPECT_FALSE(um()->CheckCurrentRelease());
}

TEST_F(ShippedLooks, EveryReleaseNoteAndSubtitleIsAText) {
  for (eUniformSets kind : kKinds)
    for (const sDataUniformSet& set : um()->GetSetsList(kind, false)) {
      const std::u16string title = um()->GetUniformTitle(set);
      EXPECT_FALSE(title.empty()) << "set " << set.iIndex;
      EXPECT_EQ(title.find(u'{'), std::u16string::npos) << "set " << set.iIndex;
      if (!set.szSubTitle.empty()) {
        EXPECT_FALSE(um()->GetUniformSubTitle(set).empty()) << "set " << set.iIndex;
      }
    }
  const sDataUniformSet byLevel = dm()->GetUniformSet(803);
  ASSERT_EQ(byLevel.szReleaseTitle, u"ClubLevel");
  EXPECT_NE(um()->GetUniformTitle(byLevel).find(byLevel.szScript), std::u16string::npos);  // the level is shown
  for (eEmblemPart layer : kLayers)
    for (const sDataEmblem& part : em()->GetPartList(layer, false)) {
      const std::u16string title = em()->GetEmblemTitle(part);
      EXPECT_FALSE(title.empty()) << "part " << part.iType << "/" << part.iIndex;
      EXPECT_EQ(title.find(u'{'), std::u16string::npos) << "part " << part.iType << "/" << part.iIndex;
    }
}

TEST_F(ShippedLooks, RandomLooksReadBackAsRowsOfTheirKinds) {
  engine::Random::Seed(3);
  for (int draw = 0; draw < 60; ++draw) {
    const bool onlyReleased = draw % 2 == 0;  // the generated opponents draw from every row
    const int uniform = um()->MakeRandomUniformParam(onlyReleased);
    ASSERT_EQ(std::to_string(uniform).size(), 9u) << uniform;
    for (eUniformSets kind : kKinds)
      EXPECT_EQ(dm()->GetUniformSet(KVTUniformManager::GetUniformSet(kind, uniform)).iType, static_cast<int>(kind)) << uniform;
    const int emblem = em()->MakeRandomEmblemParam(onlyReleased);
    ASSERT_EQ(std::to_string(emblem).size(), 8u) << emblem;
    for (eEmblemPart layer : kLayers) {
      const int index = KVTEmblemManager::GetEmblemPart(layer, emblem);
      EXPECT_EQ(dm()->GetEmblemData(static_cast<int>(layer), index).iIndex, index) << emblem;
    }
  }
}

}  // namespace
}  // namespace kvt::test
