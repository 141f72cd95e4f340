#pragma once
// KVTCtrlItemAssosiation: one association on the search tab: emblem picture, name, level,
// introduction, leader, founding date, member count, and the contact button whose parameter is
// the leader's club id. The item name is the leader's club name.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Texture.h"
#include "engine/ui/TextLabel.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class DownloadTextureEmblem;

class KVTCtrlItemAssosiation : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblName, m_lblLevel, m_lblDesc, m_lblLeaderName, m_lblFoundDate, m_lblMemberCount;
  engine::Ref<Kavetor::KVTButtonMessage> m_btnContact;
  engine::Ref<DownloadTextureEmblem> m_sprPicture;

  void SetData(const CAssociationInfo& info);

  // The template's own picture, shown until an emblem arrives and when none can be fetched.
  static const std::shared_ptr<const engine::Texture>& DefaultPicture();

  // A row whose contact button sends "OnClickContact" to `target`.
  static KVTRowTemplate Template(engine::SceneObject* target);
};
