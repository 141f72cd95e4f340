#pragma once
// KVTCtrlItemAssosiationMember: one member club on the members tab: emblem, name, nation,
// level, introduction, role, own contribution and last connection, the detail button (hidden
// on the own club's row) and the row's own button that selects the club; both carry the club id.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlEmblem;

class KVTCtrlItemAssosiationMember : public KVTCtrl {
 public:
  engine::Ref<KVTCtrlEmblem> m_ctrlEmblem;
  engine::Ref<engine::ui::TextLabel> m_lblLastConn;  // optional on the template
  engine::Ref<engine::ui::TextLabel> m_lblNation, m_lblClubName, m_lblClubLevel, m_lblClubDesc, m_lblState, m_lblFunds;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnDetail;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnSelect;  // the row's own button

  void SetData(const CAssociationMember& member);

  // A row whose buttons send "OnClickMemberDetails" and "OnClickMemberList" to `target`.
  static KVTRowTemplate Template(engine::SceneObject* target);
};
