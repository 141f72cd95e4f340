/*
 * Previews a building at its next level and sends the request to raise it. SetPopup takes the
 * current level and works out the cost, the level step and the benefit for that level plus one. It
 * also stores the building index, which OnClickUpgrade checks again before sending it. Build
 * creates the labels in the order in which SetPopup fills them.
 */
#include "social/association/KVTCtrlPopupAssosiationUpgrade.h"

#include <optional>
#include <string>

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;
namespace text = engine::text;

KVTCtrlPopupAssosiationUpgrade::KVTCtrlPopupAssosiationUpgrade() {
  Handle("OnClickUpgrade", &KVTCtrlPopupAssosiationUpgrade::OnClickUpgrade);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationUpgrade::OnClickExit);
}

void KVTCtrlPopupAssosiationUpgrade::SetPopup(int buffIndex, int buffLevel, int iContribution) {
  asso::Open(*this);
  m_buffIndex = buffIndex;
  const KVTDataManager* dm = KVTDataManager::inst();
  // The next level chooses the row and the building the column: building 2 at level 3 takes its
  // cost from row 4.
  const std::optional<int> cost =
      dm ? asso::BuildingParam(dm->GetAssociationBuildingLevel(buffLevel + 1).iParam, buffIndex) : std::nullopt;
  // Presence is tested first, so a missing cost disables the button instead of reading an empty
  // optional.
  asso::Enable(m_btnApply, cost && iContribution >= *cost);

  const bool building = asso::IsBuilding(buffIndex);
  const std::u16string number = text::FromAscii(std::to_string(buffIndex));
  asso::SetText(m_lblTitie, building ? asso::Label(u"assBuff" + number) : std::u16string{});
  asso::SetText(m_lblLabel[0], asso::LevelStep(buffLevel, buffLevel + 1));
  // The building test also guards the array access, as buffIndex - 1 would wrap to a huge size_t
  // for 0. A building at level 3 shows 4 times its factor.
  asso::SetText(m_lblLabel[1],
                building ? text::Format(asso::Label(u"assBuff" + number + u"Benefit"),
                                        static_cast<float>(buffLevel + 1) *
                                            KVTGlobal::m_assosiationUpgrade[static_cast<size_t>(buffIndex - 1)])
                         : std::u16string{});
  asso::SetText(m_lblLabel[2], cost ? text::Format(asso::Label(u"levelInfo"), *cost) : std::u16string{});
}

void KVTCtrlPopupAssosiationUpgrade::OnClickUpgrade() {
  // An index that is no building sends nothing and leaves the dialog open.
  if (!asso::IsBuilding(m_buffIndex)) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationBuildingUpgrade(m_buffIndex);
  OnClickExit();
}

void KVTCtrlPopupAssosiationUpgrade::OnClickExit() { asso::Close(*this); }

KVTCtrl* KVTCtrlPopupAssosiationUpgrade::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationUpgrade>();
  popup->m_lblTitie = asso::MakeText(root, "lblTitle", 0, 180);
  for (int i = 0; i < 3; ++i)
    popup->m_lblLabel[static_cast<size_t>(i)] =
        asso::MakeText(root, "lblLabel" + std::to_string(i + 1), 0, 120.0f - 60.0f * static_cast<float>(i));
  popup->m_btnApply = asso::MakeButton(root, "btnApply", "OnClickUpgrade", -100, -120);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -120);
  return popup;
}
