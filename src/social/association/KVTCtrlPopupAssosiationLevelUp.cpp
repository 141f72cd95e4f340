/*
 * Shows the step from the current level to the next with its benefit and cost, and sends the
 * request to take it. SetPopup fills the labels and decides whether the fund covers the cost;
 * OnClickLevelUp relies on that button state and does not compare again. The request carries
 * neither level nor cost.
 */
#include "social/association/KVTCtrlPopupAssosiationLevelUp.h"

#include <string>

#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;
namespace text = engine::text;

KVTCtrlPopupAssosiationLevelUp::KVTCtrlPopupAssosiationLevelUp() {
  Handle("OnClickLevelUp", &KVTCtrlPopupAssosiationLevelUp::OnClickLevelUp);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationLevelUp::OnClickExit);
}

void KVTCtrlPopupAssosiationLevelUp::SetPopup(int iLevel, int iContribution) {
  asso::Open(*this);
  const KVTDataManager* dm = KVTDataManager::inst();
  // The cost stands in the row of the current level, not the next: going from level 3 to 4 reads
  // row 3.
  const int cost = dm ? dm->GetAssociationLevel(iLevel).iLevelUpContribution : 0;
  asso::Enable(m_btnApply, iContribution >= cost);
  asso::SetText(m_lblLabel[0], asso::LevelStep(iLevel, iLevel + 1));
  asso::SetText(m_lblLabel[1], text::Format(asso::Label(u"levelBenefit")));
  asso::SetText(m_lblLabel[2], text::Format(asso::Label(u"levelInfo"), cost));
}

void KVTCtrlPopupAssosiationLevelUp::OnClickLevelUp() {
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationLevelUp();
  OnClickExit();
}

void KVTCtrlPopupAssosiationLevelUp::OnClickExit() { asso::Close(*this); }

KVTCtrl* KVTCtrlPopupAssosiationLevelUp::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationLevelUp>();
  // Stacks the labels at y 120, 60 and 0, in the order in which SetPopup fills them.
  for (int i = 0; i < 3; ++i)
    popup->m_lblLabel[static_cast<size_t>(i)] =
        asso::MakeText(root, "lblLabel" + std::to_string(i + 1), 0, 120.0f - 60.0f * static_cast<float>(i));
  popup->m_btnApply = asso::MakeButton(root, "btnApply", "OnClickLevelUp", -100, -120);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -120);
  return popup;
}
