// The uniform and emblem atlases hold the sprites of the world that shows them, whichever
// world asked for them first in the process.
#include <string>

#include "club/KVTCtrlEmblem.h"
#include "club/KVTCtrlUniform.h"
#include "data/KVTDataManager.h"
#include "support/TestWorld.h"

namespace kvt::test {
namespace {

// A fresh world whose tables name only `sprite`, showing it on an emblem and a uniform preview.
void ShowLooksNamed(const std::string& sprite) {
  TestWorld tw;
  tw->assets().SetText("Emblem", "Type\tIndex\tSpriteName\tParam\tReleaseTitle\tScript\n0\t11\t" + sprite + "\t0\tNone\tNull\n");
  tw->assets().SetText("UniformParts", "Index\tSpriteName\tMaterialIndex\tColorIndex\tDebugDesc\n1\t" + sprite + "\t0\t0\t\n");
  tw->assets().SetText("UniformSet",
                       "Index\tType\tParts0\tParts1\tParts2\tParts3\tReleaseTitle\tScript\tSubTitle\tSubScript\tDebugDesc\n"
                       "801\t0\t1\t0\t0\t0\tNation\tNull\tNull\tNull\t\n");
  KVTDataManager* dm = KVTDataManager::inst();
  dm->ReadEmblem();
  dm->ReadUniformSet();
  dm->ReadUniformParts();

  KVTCtrlEmblem* emblem = KVTCtrlEmblem::Build(tw->CreateObject("Club"), "ctrlEmblem");
  emblem->SetEmblem(11111111);
  EXPECT_EQ(emblem->m_sprPart[0]->spriteName, sprite);
  EXPECT_TRUE(emblem->m_sprPart[0]->isValid()) << sprite;

  KVTCtrlUniform* uniform = KVTCtrlUniform::Build(tw->CreateObject("Kit"), "ctrlUniform");
  uniform->SetUniform(801);
  EXPECT_EQ(uniform->m_sprPart[0]->spriteName, sprite);
  EXPECT_TRUE(uniform->m_sprPart[0]->isValid()) << sprite;
}

TEST(LooksAtlas, EachWorldShowsTheSpritesOfItsOwnTables) {
  ShowLooksNamed("first_world_part");
  ShowLooksNamed("second_world_part");
}

}  // namespace
}  // namespace kvt::test
