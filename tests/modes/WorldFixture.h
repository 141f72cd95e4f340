#pragma once
// The world ranking and the tournaments over the local test server: the mode fixture with
// readable texts for the keys these screens show.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "modes/ModesFixture.h"

namespace kvt::test {

class WorldFixture : public ModesFixture {
 protected:
  WorldFixture() {
    AddStrings({"tour\tfinish\tFinished", "tour\tregister0\tOpen", "tour\tregister1\tClosed", "tour\tregister2\tEntered",
                "tour\tround0\tRound of {0}", "tour\tround1\tFinal", "tour\teliminatedrank\tOut at {0}",
                "tour\tfinishrank\tNo. {0}", "tour\tmatchclub\tvs {0}", "tour\tjoin0\tEnter", "tour\tjoin1\tIn play",
                "tour\ttime2\tComing", "label\twinner\tWinner", "label\ttourTime1\tSaturdays", "label\ttourTime2\tSundays",
                "label\teuroleague\tCup 512", "label\tchampionleague\tCup 1024", "item\tSP\tSP", "item\tGP\tGP",
                "item\tEA\tpcs", "item\tball\tBall", "label\tyear\tyear", "label\tseason\tseason",
                "tqleague\tcomingsoon\tSoon", "label\tdays\tDay {0}", "match\tgiveup\tForfeit", "panel\t9\tWorld",
                "clientMsg\tcomplete\tDone"});
  }

  // Texts set in the string table, each line "category\tkey\ttext" (the same text in every
  // language column read); a shipped text of that category and key is replaced.
  void AddStrings(const std::vector<std::string>& lines) {
    const auto keyOf = [](const std::string& line) { return line.substr(0, line.find('\t', line.find('\t') + 1)); };
    std::vector<std::string> keys;
    for (const std::string& line : lines) keys.push_back(keyOf(line));
    std::string text;
    std::istringstream shipped(tw->assets().LoadBytes("String").value_or(""));
    for (std::string row; std::getline(shipped, row);)
      if (std::find(keys.begin(), keys.end(), keyOf(row)) == keys.end()) text += row + "\n";
    for (const std::string& line : lines) text += line + line.substr(line.rfind('\t')) + "\n";
    tw->assets().SetText("String", std::move(text));
    dm()->ReadString();
  }

  engine::ui::TextLabel* NewLabel(engine::SceneObject* parent, const std::string& name) {
    return tw->CreateObject(name, parent)->AddComponent<engine::ui::TextLabel>();
  }
};

}  // namespace kvt::test
