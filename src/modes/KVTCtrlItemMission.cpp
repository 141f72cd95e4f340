/*
 * Fills one mission row from the mission's data, the current progress and the claim state, taking
 * its texts and reward item from KVTDataManager.
 */
#include "modes/KVTCtrlItemMission.h"

#include "engine/text/Text.h"

using engine::text::Format;

void KVTCtrlItemMission::SetData(const sDataMission& data, int iCount, bool bComplete) {
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return;
  const sDataItem item = dm->GetItem(data.iReward);
  // Tested before the first label is written, so a row is never left half filled.
  if (item.iID == 0) return;
  const std::u16string title = dm->GetString(u"mission", data.szDesc1);
  if (auto* l = m_lblTitle.Get()) l->text = data.szDesc2.empty() ? title : Format(title, data.szDesc2);
  const std::u16string name = dm->GetString(u"item", item.szKeyName);
  if (auto* l = m_lblReward.Get()) l->text = data.iRewardCount > 1 ? Format(u"{0} {1}", data.iRewardCount, name) : name;
  if (auto* l = m_lblDetail.Get()) l->text = Format(u"({0}/{1})", iCount, data.iCount);
  if (auto* s = m_sprType.Get()) s->spriteName = engine::text::ToUtf8(data.szIconName);
  if (Kavetor::KVTButtonMessage* button = m_btnReward.Get()) {
    button->sceneObject()->SetActive(!bComplete);
    button->parameter = data.iID;
    // With a target of 10, a progress of 9 leaves the button visible but disabled and 10 enables
    // it; a claimed mission has it hidden and disabled.
    if (auto* look = button->sceneObject()->GetComponent<engine::ui::ImageSwapButton>())
      look->SetIsEnabled(!bComplete && iCount >= data.iCount);
  }
}
