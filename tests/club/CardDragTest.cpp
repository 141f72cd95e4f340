// The drag of a slot card: a tap drops nothing, a drop reaches the target's handler only for
// another object under the touch, and the card always goes back to where it was picked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/KVTCardManager.h"
#include "support/TestWorld.h"

namespace {

// Runs the manager's pick, drag and drop on plain scene objects. Two static hooks stand in for the
// screen: one answers what lies under the touch from underTouch, the other writes each drop into
// drops, such as "Card->Slot3".
class CardDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    tw->Build([&] {
      parent = tw->CreateObject("Field");
      card = tw->CreateObject("Card", parent);
      other = tw->CreateObject("OtherCard", parent);
      slot = tw->CreateObject("Slot3", parent);
    });
    card->transform().localPosition = {10, 20, 5};
    mgr = KVTCardManager::inst();
    KVTCardManager::ms_hitUnderTouch = [this] { return underTouch; };
    KVTCardManager::ms_onDrop = [this](engine::SceneObject* dragged, engine::SceneObject* hit) {
      drops.push_back(dragged->name() + "->" + hit->name());
    };
  }
  // The hooks are static and capture this fixture, so they must be cleared before it is destroyed,
  // or a later call would reach a dead object.
  void TearDown() override {
    KVTCardManager::ms_hitUnderTouch = nullptr;
    KVTCardManager::ms_onDrop = nullptr;
  }

  kvt::test::TestWorld tw;

 public:
  // Public because the cases form pointers to these members through CardDrag itself, which a test
  // body, as a derived class, may not do with protected members.
  engine::SceneObject* parent = nullptr;
  engine::SceneObject* card = nullptr;
  engine::SceneObject* other = nullptr;
  engine::SceneObject* slot = nullptr;
  engine::SceneObject* underTouch = nullptr;
  KVTCardManager* mgr = nullptr;

 protected:
  std::vector<std::string> drops;
};

TEST_F(CardDrag, DropTargets) {
  struct Case {
    const char* what;
    engine::SceneObject* CardDrag::*target;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"on another card", &CardDrag::other, {"Card->OtherCard"}},
      {"on a slot", &CardDrag::slot, {"Card->Slot3"}},
      {"on nothing", &CardDrag::underTouch, {}},
      {"on itself", &CardDrag::card, {}},
  };
  for (const Case& c : cases) {
    drops.clear();
    // The "on nothing" case points at underTouch itself, so it must be null before the next line
    // reads it, or the previous case's object would remain.
    underTouch = nullptr;
    underTouch = this->*c.target;
    mgr->PickCard(card);
    EXPECT_EQ(mgr->m_originParent.Get(), parent);
    mgr->DragCard({30, -4});
    EXPECT_TRUE(mgr->IsDragging());
    // 10 + 30 gives 40 and 20 - 4 gives 16; z keeps its 5.
    EXPECT_FLOAT_EQ(card->transform().localPosition.x, 40);
    EXPECT_FLOAT_EQ(card->transform().localPosition.y, 16);
    EXPECT_FLOAT_EQ(card->transform().localPosition.z, 5);
    mgr->DropCard();
    EXPECT_EQ(drops, c.expected) << c.what;
    EXPECT_FLOAT_EQ(card->transform().localPosition.x, 10) << c.what;
    EXPECT_FLOAT_EQ(card->transform().localPosition.y, 20) << c.what;
    EXPECT_FALSE(mgr->IsDragging());
    EXPECT_EQ(mgr->m_Selected.Get(), nullptr);
  }
}

// No DragCard comes between pick and drop, so the slot under the touch must be ignored.
TEST_F(CardDrag, TapDropsNothing) {
  underTouch = slot;
  mgr->PickCard(card);
  EXPECT_FALSE(mgr->IsDragging());
  mgr->DropCard();
  EXPECT_TRUE(drops.empty());
  EXPECT_FLOAT_EQ(card->transform().localPosition.x, 10);
  EXPECT_EQ(mgr->m_Selected.Get(), nullptr);
}

}  // namespace
