/*
 * Offers the entries of kTiers as toggles and sends the chosen one to the server. SetPopup writes
 * what each tier brings and selects the first; a click on a toggle runs OnClickType, which stores
 * the tier and switches the donate button by the club's points. OnClickDonation sends the stored
 * tier and closes the dialog. Tiers count from 1 in the dialog, while kTiers and the request count
 * from 0.
 */
#include "social/association/KVTCtrlPopupAssosiationDonation.h"

#include <string>

#include "club/KVTClubManager.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;

KVTCtrlPopupAssosiationDonation::KVTCtrlPopupAssosiationDonation() {
  Handle("OnClickType", &KVTCtrlPopupAssosiationDonation::OnClickType);
  Handle("OnClickDonation", &KVTCtrlPopupAssosiationDonation::OnClickDonation);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationDonation::OnClickExit);
}

void KVTCtrlPopupAssosiationDonation::SetPopup() {
  asso::Open(*this);
  const std::u16string contribute = asso::Label(u"contribute");
  const std::u16string autoMatch = asso::Text(u"item", u"AutoMatch");
  for (size_t i = 0; i < kTiers.size(); ++i)
    asso::SetText(m_lblContribute[i], engine::text::Format(u"> {0} \u25B2{1}, {2} x{3}", contribute,
                                                           kTiers[i].contribution, autoMatch, kTiers[i].items));
  asso::InitToggle(kTabGroup);
  // Called directly so that the stored tier and the donate button are set afresh on each opening,
  // not left over from the last one.
  OnClickType(1);
}

void KVTCtrlPopupAssosiationDonation::OnClickType(int idx) {
  m_iSelectIndex = idx;
  asso::Enable(m_btnDonate, true);
  if (idx < 1 || idx > static_cast<int>(kTiers.size())) return;
  const sTier& tier = kTiers[static_cast<size_t>(idx - 1)];
  const KVTClubManager* club = KVTClubManager::inst();
  const int points = club ? (tier.gp ? club->GetGP() : club->GetSP()) : 0;
  // Having exactly the threshold is not enough: tier 1 is refused at 9999 SP and allowed at 10000.
  // Without a club manager the points are 0, which is below every threshold.
  if (points <= tier.above) asso::Enable(m_btnDonate, false);
}

void KVTCtrlPopupAssosiationDonation::OnClickDonation() {
  if (m_iSelectIndex == 0) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationDonation(m_iSelectIndex - 1);
  OnClickExit();
}

void KVTCtrlPopupAssosiationDonation::OnClickExit() { asso::Close(*this); }

KVTCtrl* KVTCtrlPopupAssosiationDonation::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationDonation>();
  for (int i = 0; i < 3; ++i) {
    const float y = 120.0f - 70.0f * static_cast<float>(i);
    // The toggle's parameter is i + 1 because OnClickDonation takes 0 to mean that no tier is
    // chosen.
    asso::MakeToggle(root, "btnTab" + std::to_string(i + 1), kTabGroup, "OnClickType", i + 1, -200, y);
    popup->m_lblContribute[static_cast<size_t>(i)] = asso::MakeText(root, "lblContribute" + std::to_string(i + 1), 60, y);
  }
  popup->m_btnDonate = asso::MakeButton(root, "btnDonate", "OnClickDonation", -100, -120);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -120);
  return popup;
}
