/*
 * Copies the club's name, level and emblem into the plate, skipping any target that is not set and
 * leaving everything as it was without a club manager.
 */
#include "shell/KVTCtrlLevel.h"

#include "club/KVTClubManager.h"
#include "engine/text/Text.h"
#include "shell/KVTEmblemView.h"

void KVTCtrlLevel::SetControl() {
  const KVTClubManager* club = KVTClubManager::inst();
  if (!club) return;
  if (engine::ui::TextLabel* name = m_lblID.Get()) name->text = engine::text::Format(u"{0}", club->GetClubName());
  if (engine::ui::TextLabel* level = m_lblLv.Get())
    level->text = engine::text::Format(u"[030303]Lv.[-]{0}", club->GetClubLevel());
  // The reference has the base control type, so the cast picks out an emblem view and ignores any
  // other control.
  if (auto* emblem = dynamic_cast<KVTEmblemView*>(m_ctrlEmblem.Get())) emblem->SetEmblem(club->GetTeamEmblem());
}
