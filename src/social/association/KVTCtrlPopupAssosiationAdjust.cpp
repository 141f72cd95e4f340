/*
 * Shows a building's bonus and offers to run it for one of two durations at a cost that depends on
 * the member count. SetPopup must run first: it stores the building, resets the duration and fills
 * the labels. The toggles then only change m_iSelectIndex, and OnClickApply turns it into the hour
 * type sent to the server. Build gives the widgets the message names that the constructor binds to
 * methods, so both sides must use the same strings.
 */
#include "social/association/KVTCtrlPopupAssosiationAdjust.h"

#include <cstdint>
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

KVTCtrlPopupAssosiationAdjust::KVTCtrlPopupAssosiationAdjust() {
  Handle("OnClickAdjustType", &KVTCtrlPopupAssosiationAdjust::OnClickAdjustType);
  Handle("OnClickApply", &KVTCtrlPopupAssosiationAdjust::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationAdjust::OnClickExit);
}

void KVTCtrlPopupAssosiationAdjust::SetPopup(int buffIndex, int buffLevel, int iContribution, int iMemberCount) {
  asso::Open(*this);
  asso::InitToggle(kTabGroup);
  m_buffIndex = buffIndex;
  // Resets the duration so that a 48-hour choice from an earlier opening does not carry over.
  m_iSelectIndex = 0;
  const KVTDataManager* dm = KVTDataManager::inst();
  const std::optional<int> fund =
      dm ? asso::BuildingParam(dm->GetAssociationBuildingBuffFund(iMemberCount).iParam, buffIndex) : std::nullopt;
  // The cost is tested for presence before it is read; a fund exactly equal to it is enough.
  asso::Enable(m_btnApply, fund && iContribution >= *fund);

  const bool building = asso::IsBuilding(buffIndex);
  const std::u16string number = text::FromAscii(std::to_string(buffIndex));
  asso::SetText(m_lblTitie, building ? asso::Label(u"assBuff" + number) : std::u16string{});
  // The factor table counts from 0 and buildings from 1, so building 1 reads entry 0. Testing
  // building first keeps an index of 0 from wrapping to a huge size_t.
  asso::SetText(m_lblBenefit,
                building ? text::Format(asso::Label(u"assBuff" + number + u"Benefit"),
                                        static_cast<float>(buffLevel) *
                                            KVTGlobal::m_assosiationUpgrade[static_cast<size_t>(buffIndex - 1)])
                         : std::u16string{});
  const std::u16string option = asso::Label(u"assAdjust");
  asso::SetText(m_lblOption[0], text::Format(option, 24));
  asso::SetText(m_lblOption[1], text::Format(option, 48));
  const std::u16string needed = asso::Label(u"assNeeded");
  asso::SetText(m_lblNeeded[0], fund ? text::Format(needed, iMemberCount, *fund) : std::u16string{});
  // Doubled in 64 bits, since a cost of 1500000000 gives 3000000000, which does not fit a 32-bit
  // int.
  asso::SetText(m_lblNeeded[1], fund ? text::Format(needed, iMemberCount, int64_t{*fund} * 2) : std::u16string{});
}

void KVTCtrlPopupAssosiationAdjust::OnClickAdjustType(int idx) { m_iSelectIndex = idx; }

void KVTCtrlPopupAssosiationAdjust::OnClickApply() {
  if (!asso::IsBuilding(m_buffIndex)) return;
  using T = eKVTAssociationBuildingBuffType;
  const T hours = m_iSelectIndex != 0 ? T::Buff48Hour : T::Buff24Hour;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationBuildingBuff(m_buffIndex, static_cast<int>(hours));
  OnClickExit();
}

void KVTCtrlPopupAssosiationAdjust::OnClickExit() { asso::Close(*this); }

KVTCtrl* KVTCtrlPopupAssosiationAdjust::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationAdjust>();
  popup->m_lblTitie = asso::MakeText(root, "lblTitle", 0, 200);
  popup->m_lblBenefit = asso::MakeText(root, "lblBenefit", 0, 150);
  for (int i = 0; i < 2; ++i) {
    // The loop index is also the toggle's parameter and arrives in OnClickAdjustType as 0 or 1;
    // the two rows sit at y 80 and 10.
    const float y = 80.0f - 70.0f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    asso::MakeToggle(root, "btnTab" + n, kTabGroup, "OnClickAdjustType", i, -200, y);
    popup->m_lblOption[static_cast<size_t>(i)] = asso::MakeText(root, "lblOption" + n, -60, y);
    popup->m_lblNeeded[static_cast<size_t>(i)] = asso::MakeText(root, "lblNeeded" + n, 140, y);
  }
  popup->m_btnApply = asso::MakeButton(root, "btnApply", "OnClickApply", -100, -120);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -120);
  return popup;
}
