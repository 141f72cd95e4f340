#pragma once
// The uniform and emblem tests' world: the server fixture (shell with the club subsystem's
// popups, a local game server) with small uniform and emblem tables and palettes of its own,
// a club record whose level, VIP points and look parameters the tests set, and a seeded random
// source.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "club/KVTClubManager.h"
#include "data/KVTColorManager.h"
#include "data/KVTDataManager.h"
#include "engine/Random.h"
#include "engine/ui/UI.h"
#include "server/ServerFixture.h"

namespace kvt::test {

class LooksFixture : public ServerFixture {
 protected:
  // Uniform colours 0..3 and emblem colours 0..2, told apart by their red part.
  static engine::Color Shade(int i) { return {0.1f * static_cast<float>(i + 1), 0, 0, 1}; }

  LooksFixture() {
    engine::Random::Seed(7);
    KVTColorManager* colors = KVTColorManager::inst();
    colors->mUniformColors = {Shade(0), Shade(1), Shade(2), Shade(3)};
    colors->mEmblemColors = {Shade(0), Shade(1), Shade(2)};
    SetTable("UniformSet",
             {"Index\tType\tParts0\tParts1\tParts2\tParts3\tReleaseTitle\tScript\tSubTitle\tSubScript\tDebugDesc",
              "801\t0\t1\t101\t201\t0\tNation\tNull\tNull\tNull\thome, no gloves",
              "802\t0\t2\t101\t201\t0\tClubLevel\t5\tNull\tNull\tfrom club level 5",
              "803\t0\t1\t101\t201\t0\tVIPLevel\t2\tNull\tNull\tfrom VIP level 2",
              "804\t0\t1\t101\t201\t0\tSecret\tNull\tNull\tNull\tnever",
              "901\t1\t3\t101\t201\t0\tCreateClub\tNull\tNull\tNull\taway",
              "902\t1\t1\t101\t201\t0\tEvent\tevt\tuniformSub\tclassic\taway event",
              "500\t2\t1\t101\t201\t301\tNation\tNull\tNull\tNull\tkeeper",
              "501\t2\t1\t101\t201\t301\tClubLevel\t10\tNull\tNull\tkeeper from 10"});
    SetTable("UniformParts", {"Index\tSpriteName\tMaterialIndex\tColorIndex\tDebugDesc",
                              "1\tshirt_red\t0\t2\t", "2\tshirt_silk\t1\t3\t", "3\tshirt_bad\t2\t1\tpast the list",
                              "101\tshorts\t0\t1\t", "201\tshoes\t0\t0\t", "301\tgloves\t0\t9\tpast the palette"});
    SetTable("Emblem", {"Type\tIndex\tSpriteName\tParam\tReleaseTitle\tScript",
                        "0\t11\tbg_11\t1\tNone\tNull", "0\t12\tbg_12\t2\tClubLevel\t5", "0\t13\tbg_13\t0\tOther\tNull",
                        "1\t3\tsym_3\t2\tCreateClub\tNull", "1\t11\tsym_11\t0\tNone\tNull",
                        "2\t0\tfront_0\t1\tEvent\tevt", "2\t11\tfront_11\t2\tNone\tNull",
                        "3\t11\tback_11\t0\tNone\tNull", "3\t45\tback_45\t1\tVIPLevel\t1"});
    dm()->ReadUniformSet();
    dm()->ReadUniformParts();
    dm()->ReadEmblem();
    SetClub(1, 0);
  }
  ~LooksFixture() override { KVTDataManager::inst()->Build_IsLiveServer = false; }

  void SetTable(const std::string& name, const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    tw->assets().SetText(name, std::move(text));
  }
  // VIP points 100 make VIP level 1, 500 level 2 (the shipped VIP table).
  void SetClub(int level, int vipPoints) {
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, level);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::VIP, vipPoints);
  }
  // Texts set in the shipped string table, each line "category\tkey\ttext" (the same text
  // in Korean and English); a shipped text of that category and key is replaced.
  void AddStrings(const std::vector<std::string>& lines) {
    const auto keyOf = [](const std::string& line) {
      const size_t second = line.find('\t', line.find('\t') + 1);
      return line.substr(0, second);
    };
    std::vector<std::string> keys;
    for (const std::string& line : lines) keys.push_back(keyOf(line));
    std::string text;
    std::istringstream shipped(tw->assets().LoadBytes("String").value_or(""));
    for (std::string row; std::getline(shipped, row);)
      if (std::find(keys.begin(), keys.end(), keyOf(row)) == keys.end()) text += row + "\n";
    for (const std::string& line : lines) {
      const size_t tab = line.rfind('\t');
      text += line + line.substr(tab) + "\n";
    }
    tw->assets().SetText("String", std::move(text));
    dm()->ReadString();
  }
  void SetLive(bool live) { dm()->Build_IsLiveServer = live; }
  void Tap(const std::string& path) { ASSERT_TRUE(tw.Tap(path)); }
};

}  // namespace kvt::test
