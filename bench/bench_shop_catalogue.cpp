// The shop catalogue of 200 rows in the client's own game scene: the first fill of a reply into
// the empty list, and the in-place refresh by a second reply, each beside a bare batch fill of
// the same 200 rows from the same row template, in one run.
// Goal: the first fill and the refresh each within 3x the bare batch fill.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchGameScene.h"
#include "BenchRatio.h"
#include "data/KVTDataManager.h"
#include "economy/shop/KVTPanelShop.h"
#include "shell/KVTGridController.h"

namespace {

constexpr int kRows = 200;
constexpr float kFrame = 1.0f / 60.0f;

int ItemID(int i) { return (1 + i % 6) * 10000 + 500 + i; }

// The catalogue reply: 200 items over the six tabs, every tenth with a purchase limit.
CShopList Catalogue(int bought) {
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < kRows; ++i)
    rows.push_back({std::to_string(ItemID(i)), "0", "0", i % 2 ? "GP" : "SP", std::to_string(100 + i), "0",
                    i % 10 == 0 ? "3" : "0", std::to_string(bought)});
  return CShopList(nlohmann::json{{"ShopList", rows}});
}

struct Scene {
  kvt::bench::GameScene scene{"shop", kvt::bench::Roster(30, 5), eKVTPanel::Shop};
  KVTPanelShop* shop = KVTPanelManager::inst()->GetPanel<KVTPanelShop>(eKVTPanel::Shop);
  Scene() {
    KVTDataManager* dm = KVTDataManager::inst();
    for (int i = 0; i < kRows; ++i) {
      sDataItem item;
      item.iID = ItemID(i);
      item.szKeyType = u"card";
      item.szKeyName = u"card_normal";
      item.szKeyDes1 = u"card_normal_desc";
      dm->m_mapItem.Set(item.iID, item);
      sDataShopItem look;
      look.iID = item.iID;
      look.szTemplateName = u"ShopItem_card";
      dm->m_mapShopItem.Set(look.iID, look);
    }
  }
  void Empty() {
    shop->m_ctrlView->DeleteAllItem();
    scene.world().RunFrame(kFrame);  // destroys the rows
  }
};

Scene* g_scene = nullptr;
Scene& Shop() {
  if (!g_scene) g_scene = new Scene();
  return *g_scene;
}

void BM_BareBatchFill(benchmark::State& state) {
  Scene& s = Shop();
  KVTCtrlList* list = s.shop->m_ctrlView.Get();
  for (auto _ : state) {
    state.PauseTiming();
    s.Empty();
    state.ResumeTiming();
    list->BeginAdd();
    for (int i = 0; i < kRows; ++i) list->Adding(s.shop->m_pfItem)->SetName(std::to_string(ItemID(i)));
    list->EndAdd();
    Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
  }
}

void BM_CatalogueFirstFill(benchmark::State& state) {
  Scene& s = Shop();
  const CShopList reply = Catalogue(0);
  for (auto _ : state) {
    state.PauseTiming();
    s.Empty();
    state.ResumeTiming();
    s.shop->OnSetList(reply);
  }
}

void BM_CatalogueRefresh(benchmark::State& state) {
  Scene& s = Shop();
  s.Empty();
  s.shop->OnSetList(Catalogue(0));
  const CShopList second = Catalogue(1);
  for (auto _ : state) s.shop->OnSetList(second);
}

BENCHMARK(BM_BareBatchFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CatalogueFirstFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CatalogueRefresh)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    std::printf("catalogue first fill / bare batch fill: %.2fx (goal: within 3x)\n",
                r.Ratio("BM_CatalogueFirstFill/real_time", "BM_BareBatchFill/real_time"));
    std::printf("catalogue refresh / bare batch fill: %.2fx (goal: within 3x)\n",
                r.Ratio("BM_CatalogueRefresh/real_time", "BM_BareBatchFill/real_time"));
  });
}
