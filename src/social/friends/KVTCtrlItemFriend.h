#pragma once
// KVTCtrlItemFriend: one club on the friends screen: emblem, name, nation, level, description,
// last connection and relation state, and the seven message buttons whose parameter is the
// club id. Which buttons show follows the relation state.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"

// Relation of a club to the user's club.
enum class eKVTFriendState { None = 0, Complete = 10, Request = 20, Receive = 30 };

class KVTCtrlItemFriend : public KVTCtrl {
 public:
  engine::Ref<KVTCtrl> m_ctrlEmblem;
  engine::Ref<engine::ui::TextLabel> m_lblClubName, m_lblNation, m_lblClubLevel, m_lblClubDesc, m_lblLastConn, m_lblState;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnAdd, m_btnDetail, m_btnCancel, m_btnAccept, m_btnReject, m_btnTrophy,
      m_btnMatch;
  bool m_bIsReMatch = false;

  void SetData(const CFriend& data);
  // The gift button is shown and enabled.
  bool CanSendTrophy() const;

  // The last-connection text of a club last seen `seconds` ago.
  static std::u16string LastConnectionText(int seconds);
  // The step and value of that text: step 0 has no value.
  struct sLastConn {
    int step;
    int value;
  };
  static sLastConn LastConnection(int seconds);

  // A row under `parent` whose buttons send their messages to `target`.
  static KVTCtrlItemFriend* Build(engine::SceneObject* parent, engine::SceneObject* target);
};
