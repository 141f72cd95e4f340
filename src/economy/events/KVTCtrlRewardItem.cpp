/*
 * Turns one received item into an icon and two text lines, and puts a preview material on a 3D
 * child. SetReceiveItem looks the item up in the data tables and blanks the view if nothing is
 * found; SetPreviewItem works independently of it. Build fixes the child order that SetPreviewItem
 * relies on.
 */
#include "economy/events/KVTCtrlRewardItem.h"

#include "economy/KVTEconomyWidgets.h"
#include "engine/Renderer.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

void KVTCtrlRewardItem::SetReceiveItem(eKVTReceiveItemType type, const CReceiveItem& item) {
  const int id = item.GetInt(eKVTMSGReceiveItem::ItemID);
  const int count = item.GetInt(eKVTMSGReceiveItem::Count);
  const int param = item.GetInt(eKVTMSGReceiveItem::Param);
  // An id of 0 or below is not looked up; the empty record then takes the blanking branch.
  const sDataItem data = id > 0 && KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetItem(id) : sDataItem{};
  if (data.iID == 0) {
    SetSprite(m_sprIcon, u"");
    SetLabel(m_lblName, {});
    SetLabel(m_lblCount, {});
    return;
  }
  SetSprite(m_sprIcon, u"Icon_Item_" + data.szKeyType);
  const std::u16string name = Str(u"item", data.szKeyName);
  const std::u16string desc = Str(u"item", data.szKeyDes1);
  // "_empty" marks an item without description. Where there is one it takes the count line, and
  // the count itself is not shown.
  if (desc != u"_empty") {
    SetLabel(m_lblCount, text::Format(u"[ffba00]{0}[-]", desc));
    SetLabel(m_lblName, name);
    return;
  }
  // The count is shown from 2 up: 3 gives "3 name", while 1 gives the name alone.
  SetLabel(m_lblName, count >= 2 ? text::Format(u"{0:n0} {1}", count, name) : name);
  // With a match reward of item 1, a param of 50 gives "+50 SP"; otherwise the line is cleared, as
  // the view may hold older text.
  SetLabel(m_lblCount, type == eKVTReceiveItemType::eMatchReward && id == 1 && param >= 1
                           ? text::Format(u"[ffba00]+{0:n0} SP[-]", param)
                           : std::u16string());
}

int KVTCtrlRewardItem::PreviewIndex(int iItemType) {
  switch (iItemType) {
    case 26: return 3;
    case 11: return 2;
    case 1: return 1;
    default: return 0;
  }
}

void KVTCtrlRewardItem::SetPreviewItem(int iItemType, const std::vector<std::shared_ptr<engine::Material>>& MaterialReward3D) {
  // PreviewIndex returns 0 to 3, so four materials cover every result.
  if (MaterialReward3D.size() < 4 || sceneObject()->children().empty()) return;
  if (auto* renderer = sceneObject()->children().front()->GetComponent<engine::Renderer>())
    renderer->material = MaterialReward3D[static_cast<size_t>(PreviewIndex(iItemType))];
}

KVTCtrlRewardItem* KVTCtrlRewardItem::Build(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* root = Node(parent, name);
  auto* view = root->AddComponent<KVTCtrlRewardItem>();
  // "Preview" has to be created before the other parts, because SetPreviewItem takes the first
  // child.
  Node(root, "Preview")->AddComponent<engine::Renderer>();
  view->m_sprIcon = MakeSprite(root, "sprIcon");
  view->m_lblName = MakeLabel(root, "lblName");
  view->m_lblCount = MakeLabel(root, "lblCount");
  return view;
}
