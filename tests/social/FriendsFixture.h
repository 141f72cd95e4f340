#pragma once
// The friends screen's reach and friend rows, shared by the friends fixtures.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "modes/ModesFixture.h"
#include "social/friends/KVTPanelFriend.h"

namespace kvt::test {

class FriendsFixture : public ModesFixture {
 protected:
  KVTPanelFriend* friends() { return pm()->GetPanel<KVTPanelFriend>(eKVTPanel::Friend); }
  KVTCtrlList* list(int tab) { return friends()->m_ctrlView[static_cast<size_t>(tab)].Get(); }
  // The names of the rows of `view` that stay (the removal placeholder and rows going away left out).
  std::vector<std::string> RowNames(KVTCtrlList* view) {
    std::vector<std::string> names;
    for (int i = 0; i < view->GetChildCount(); ++i) {
      engine::SceneObject* row = view->GetChild(i);
      if (row->name() != "remove" && !row->IsMarkedForDestroy()) names.push_back(row->name());
    }
    return names;
  }
  std::vector<std::string> RowNames(int tab) { return RowNames(list(tab)); }

  // Runs the server through the replies of everything sent.
  void Settle() {
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(3);
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(2);
  }

  // A friend row as the server writes it: id, name, state, trophy, match and connect time set.
  static nlohmann::json Friend(int id, const std::string& name, int state, int trophy = 1, int match = 1, int connect = 0) {
    return Row(17, {{0, std::to_string(id)},
                    {1, name},
                    {2, "KOR"},
                    {3, "12"},
                    {6, std::to_string(state)},
                    {7, "2026-12-27"},
                    {9, std::to_string(connect)},
                    {10, std::to_string(match)},
                    {12, std::to_string(trophy)},
                    {14, "3"},
                    {15, "2"},
                    {16, "1"}});
  }
  void AnswerList(eKVTMessage kind, const nlohmann::json& rows) { Answer(kind, {{"FriendList", rows}}); }
};

}  // namespace kvt::test
