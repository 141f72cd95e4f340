/*
 * Builds and fills one row of a shop grid. Template returns a factory that creates the row's
 * objects and stores refs to its widgets; SetData then writes one shop record into them. A click
 * on the buy button is not handled here but sent to the target given to Template.
 */
#include "social/association/KVTCtrlItemAssosiationShopList.h"

#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "social/association/KVTAssosiationRowWidgets.h"

namespace {
using engine::text::Format;
using S = eKVTMSGShop;
}  // namespace

void KVTCtrlItemAssosiationShopList::SetData(const CShop& shop, int iMyContribution) {
  const int limit = shop.GetInt(S::BuyLimitCount);
  // A limit of 0 means no limit. With a limit of 3, a BuyCount of 2 still allows buying and 3 does
  // not; a contribution of 0 blocks buying whatever the limit.
  const bool canBuy = iMyContribution != 0 && (limit == 0 || shop.GetInt(S::BuyCount) < limit);
  const int itemId = shop.GetInt(S::ItemID);
  if (Kavetor::KVTButtonMessage* buy = m_btnBuy.Get()) {
    buy->parameter = itemId;
    if (engine::ui::ImageSwapButton* look = kvt::social::LookOf(buy)) look->SetIsEnabled(canBuy);
  }
  const KVTDataManager* dm = KVTDataManager::inst();
  // Without a data manager the item stays default-constructed; the name is then empty, but the
  // labels are still overwritten.
  const sDataItem item = dm ? dm->GetItem(itemId) : sDataItem{};
  if (engine::ui::SheetImage* icon = m_sprIcon.Get()) icon->spriteName = "Icon_Item_" + engine::text::ToUtf8(item.szKeyName);
  const std::u16string name = dm ? dm->GetString(u"item", item.szKeyName) : std::u16string{};
  kvt::club::SetLabel(m_lblItemName, Format(u"{0} x {1}", name, item.G1));
  kvt::club::SetLabel(m_lblPrice, Format(u"{0} {1}", shop.GetText(S::Price), dm ? dm->GetString(u"label", u"contribute") : std::u16string{}));
}

KVTRowTemplate KVTCtrlItemAssosiationShopList::Template(engine::SceneObject* target) {
  // Captures the bare pointer, so target must outlive every use of the factory.
  return [target](engine::SceneObject* parent) {
    engine::World& world = parent->world();
    engine::SceneObject* o = world.CreateObject("ItemAssosiationShopList", parent);
    auto* row = o->AddComponent<KVTCtrlItemAssosiationShopList>();
    row->m_sprIcon = world.CreateObject("sprIcon", o)->AddComponent<engine::ui::SheetImage>();
    row->m_lblItemName = kvt::club::MakeLabel(o, "lblItemName", -200, 20);
    row->m_lblItemDesc = kvt::club::MakeLabel(o, "lblItemDesc", -200, -20);
    row->m_lblPrice = kvt::club::MakeLabel(o, "lblPrice", 100, 0);
    row->m_btnBuy = kvt::social::MakeMessageButton(o, target, "btnBuy", "OnClickItemBuy", 350, 0);
    return o;
  };
}
