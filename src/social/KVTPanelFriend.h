#pragma once
// KVTPanelFriend: the friends screen (screen Friend). So far the base screen; its contents come with its own work.
#include <optional>

#include <nlohmann/json.hpp>

#include "server/receivers/KVTPanelFriendReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelFriend : public KVTPanel, public KVTPanelFriendReceiver {
 public:
  // A page of messenger friends as the messenger answered it; the Invite tab takes it.
  void SetFriendsList(const nlohmann::json& page) { m_jsonFriendsPage = page; }
  std::optional<nlohmann::json> m_jsonFriendsPage;
};
