// Creating and filling 500 card widgets (List look, each bound to one card of a 500-card club)
// beside creating 500 bare widgets of the same shape as plain C++ objects (a node with as many
// plain sprites as the card template has parts), in one run; prints the ratio of the two.
// Goal: creating and filling within 5x the bare widgets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "PlainTree.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "server/records/CPlayer.h"

namespace {

constexpr int kCards = 500;

std::map<std::string, double> g_perCard;  // nanoseconds per card, by benchmark

// `seconds` is the sum over all iterations. For example, 2 s over 400 iterations of 500 cards is
// 10,000 ns per card.
void Report(benchmark::State& state, const std::string& name, double seconds) {
  const double perCard = seconds / static_cast<double>(state.iterations()) / kCards * 1e9;
  g_perCard[name] = perCard;
  state.counters["ns_per_card"] = perCard;
}

// Counts `obj` itself and everything below it, so an object without children gives 1.
size_t CountObjects(const engine::SceneObject* obj) {
  size_t n = 1;
  for (const auto& child : obj->children()) n += CountObjects(child.get());
  return n;
}

// The number of objects of one List card.
size_t CardParts(engine::World& world) {
  engine::SceneObject* holder = world.CreateObject("Holder");
  KVTCtrlCard* card = KVTCardManager::inst()->MakeCard(eDisplayCardType::List, holder);
  // Counting starts at the card's own object, which leaves the holder out.
  const size_t n = CountObjects(card->sceneObject());
  // Removes the sample card at once, so it is gone before the timed loop without a frame being
  // run.
  world.DestroyAtOnce(holder);
  return n;
}

// Walks by index and so relies on Destroy leaving the children in place until the frame below; if
// the list shrank during the loop, children would be skipped.
void Clear(engine::World& world, engine::SceneObject* parent) {
  for (size_t i = 0; i < parent->ChildCount(); ++i) world.Destroy(parent->Child(i));
  world.RunFrame(1.0f / 60.0f);
}

void BM_BareWidgets(benchmark::State& state) {
  engine::World world;
  const size_t parts = CardParts(world);
  double total = 0;
  for (auto _ : state) {
    kvt::bench::PlainNode parent;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCards; ++i) {
      kvt::bench::PlainNode* obj = parent.Add(std::to_string(i));
      obj->Attach<kvt::bench::PlainHitBox>();
      // Starts at 1 because `obj` is itself one of the parts: a card of 4 objects becomes one node
      // with a hit box and 3 child nodes with a sprite each.
      for (size_t p = 1; p < parts; ++p) obj->Add("part")->Attach<kvt::bench::PlainSprite>()->spriteName = "part";
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    // Frees the nodes outside the measured span, so that the figure covers creation alone.
    parent.children.clear();
    state.ResumeTiming();
  }
  Report(state, "bare", total);
}

void BM_CardWidgets(benchmark::State& state) {
  engine::World world;
  engine::SceneObject* parent = world.CreateObject("Parent");
  CPlayerList list;
  // The fields vary with i so that the cards are not all alike, yet each run gets the same club.
  // Card 7, for example, has id 1007, License 30107, Grade 3 and CardType 2.
  for (int i = 0; i < kCards; ++i) {
    auto card = std::make_shared<CPlayer>();
    card->SetInt(eKVTMSGPlayer::ID, 1000 + i);
    card->SetText(eKVTMSGPlayer::Name, u"Player " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    card->SetInt(eKVTMSGPlayer::License, (1 + i % 5) * 10000 + 100 + i);
    card->SetInt(eKVTMSGPlayer::Grade, 1 + i % 5);
    card->SetInt(eKVTMSGPlayer::CardType, i % 7 == 0 ? 2 : 1);
    card->SetInt(eKVTMSGPlayer::Level, 1 + i % 40);
    card->SetInt(eKVTMSGPlayer::MaxLevel, 40);
    card->SetInt(eKVTMSGPlayer::Enhance, i % 3);
    card->SetInt(eKVTMSGPlayer::Position, i % 4);
    // Cards 0 to 17 take the slot of their own index. Of the rest, every fiftieth (50, 100 up to
    // 450) gets 999 and the others 1000.
    card->SetInt(eKVTMSGPlayer::Formation, i < 18 ? i : (i % 50 == 0 ? 999 : 1000));
    card->SetInt(eKVTMSGPlayer::TrainingCampCool, i % 50 == 0 ? 3600 : 0);
    list.cPlayer.push_back(card);
  }
  // nCount is a separate field that filling cPlayer does not update, so it is set by hand.
  list.nCount = kCards;
  // The club's list has to be in place before MakeFMTList and before the loop, which names cards
  // by their index in it. `list` is moved from and must not be read afterwards.
  KVTClubManager::inst()->m_cMyPlayerList = std::move(list);
  KVTCardManager::MakeFMTList();
  KVTCardManager* manager = KVTCardManager::inst();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCards; ++i) {
      // Making and filling are timed together. The cards hang under `parent`, which is how Clear
      // finds them after the span.
      KVTCtrlCard* card = manager->MakeCard(eDisplayCardType::List, parent);
      card->SetPlayerData(eDisplayCardType::List, i, parent, nullptr);
    }
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    Clear(world, parent);
    state.ResumeTiming();
  }
  Report(state, "card", total);
}

// UseRealTime affects the library's own table and iteration count; the ratio in main rests on the
// sums passed to Report.
BENCHMARK(BM_BareWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CardWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Prints only when both benchmarks ran, as a filter on the command line can leave one out.
  if (g_perCard.count("bare") && g_perCard.count("card") && g_perCard["bare"] > 0)
    std::printf("card widgets created and filled / bare widgets: %.2fx (goal: within 5x)\n",
                g_perCard["card"] / g_perCard["bare"]);
  return 0;
}
