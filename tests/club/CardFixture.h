/*
 * Writes a temporary asset folder, starts a TestWorld on it and offers helpers that turn short
 * card descriptions into bound widgets. A test usually calls SetPlayers first, then MakeField,
 * then SlotCard, because a slot card is bound by its index in the stored player list and then
 * attached to an existing slot. Bound skips the list and binds a card straight from one record.
 * The managers are reached through inst() and keep static state, so SetUp resets the parts that
 * would carry over between tests.
 */
#pragma once
// A world for the card and field widgets: a small asset folder (the card state texts, ability
// names, one player row, one skill and two training camps), the club's player list as given,
// and a shown root to put widgets under.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItem.h"
#include "engine/ui/CellGrid.h"
#include "shell/KVTCheckboxOption.h"
#include "data/KVTDataManager.h"
#include "server/records/CPlayer.h"
#include "support/TestWorld.h"

namespace kvt::test {

// The defaults describe a level 12 defender outside the line-up, so a test names only the fields
// it cares about, as in CardRow{.id = 2, .formation = 9}. Cards held together need their own ids,
// since each row starts with id 1.
struct CardRow {
  int id = 1;
  // Slots use small numbers from 0 up; this default stands for a card in the reserve.
  int formation = 1000;
  int grade = 3;
  int level = 12;
  int position = 1;  // DF
  int cardType = 1;
  int enhance = 0;
  int cool = 0;      // training seconds left
  // Matches the ID of the single row in Player.txt; another value would have no base player there.
  int license = 30101;
  int maxLevel = 30;
  int locking = 0;
  std::u16string name = u"Card";
};

// Copies the row field by field into the keyed record form the server data uses, so widgets read
// it as they would a received player.
inline std::shared_ptr<CPlayer> MakePlayer(const CardRow& r) {
  auto p = std::make_shared<CPlayer>();
  p->SetInt(eKVTMSGPlayer::ID, r.id);
  p->SetInt(eKVTMSGPlayer::Formation, r.formation);
  p->SetInt(eKVTMSGPlayer::Grade, r.grade);
  p->SetInt(eKVTMSGPlayer::Level, r.level);
  p->SetInt(eKVTMSGPlayer::MaxLevel, r.maxLevel);
  p->SetInt(eKVTMSGPlayer::Position, r.position);
  p->SetInt(eKVTMSGPlayer::CardType, r.cardType);
  p->SetInt(eKVTMSGPlayer::Enhance, r.enhance);
  p->SetInt(eKVTMSGPlayer::TrainingCampCool, r.cool);
  p->SetInt(eKVTMSGPlayer::License, r.license);
  p->SetInt(eKVTMSGPlayer::Locking, r.locking);
  p->SetText(eKVTMSGPlayer::Name, r.name);
  return p;
}

// The asset folder the fixture writes; removed with the fixture.
class CardAssets {
 public:
  // The process id keeps test programs running side by side apart, and the counter does the same
  // for fixtures within one process.
  CardAssets() {
    static int counter = 0;
    dir_ = std::filesystem::temp_directory_path() / ("kvt-card-assets-" + std::to_string(::getpid()) + "-" +
                                                     std::to_string(counter++));
    std::filesystem::create_directories(dir_);
    // Columns are separated by tabs and the first line names them. The skill keys here are the
    // names used in PlayerSkill.txt, so the two tables have to change together.
    Write("String.txt",
          "Category\tKey\tKOR\tENG\n"
          "player\t123\tBase Name\tBase Name\n"
          "player\tstate0\tStarter\tStarter\n"
          "player\tstate1\tBench\tBench\n"
          "player\tstate2\tReserve\tReserve\n"
          "player\tstate3\tMaterial\tMaterial\n"
          "player\ttraining\tIn training\tIn training\n"
          "player\ttrainingcomplete\tTraining done\tTraining done\n"
          "ability\t10\tATT\tATT\nability\t11\tDEF\tDEF\nability\t12\tDRI\tDRI\nability\t13\tPAS\tPAS\n"
          "ability\t14\tSTR\tSTR\nability\t15\tTEC\tTEC\nability\t16\tTEA\tTEA\nability\t17\tGK\tGK\n"
          "label\titemType1\tBronze\tBronze\n"
          "label\topt_a\tShort\tShort\nlabel\topt_b\tMixed\tMixed\nlabel\topt_c\tLong\tLong\n"
          "item\t0\tShirt\tShirt\nitem\t1\tShorts\tShorts\nitem\t2\tBoots\tBoots\n"
          "skill\tskill_aim\tAim\tAim\nskill\tskill_none\tNothing\tNothing\n");
    Write("Player.txt",
          "ID\tType\tName\tRetire\tNation\tLevel\tNo\tHeight\tWeight\tAge\tPosition\tRace\tAttack\tDefense\tDribble\t"
          "Pass\tStr\tTech\tTeam\tGoalKeeper\tCollectionRewardID\tCollectionRewardCount\n"
          "30101\t1\tBase\t0\t7\t1\t1\t180\t80\t25\t1\t1\t10\t10\t10\t10\t10\t10\t10\t10\t0\t0\n");
    Write("PlayerSkill.txt",
          "ID\tName\tAttack\tDefense\tDribble\tPass\tStr\tTech\tTeam\tGoalKeeper\n"
          "201\tskill_aim\t2\t0\t0\t0\t0\t1\t0\t0\n"
          "305\tskill_none\t0\t0\t0\t0\t0\t0\t0\t0\n");
    // Camp 1 raises Attack (1) and lowers Defense (2).
    Write("Training.txt", "ID\tNation\tAdven\tPanal\tPerid\tPrice\n1\t12\t1\t2\t3600\t5000\n");
  }
  // The error_code form reports failure without throwing, which matters in a destructor, where an
  // exception would end the program.
  ~CardAssets() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before the world reads it.
  void Write(const std::string& name, const std::string& body) { std::ofstream(dir_ / name) << body; }
  std::filesystem::path dir_;
};

class CardFixture : public ::testing::Test {
 protected:
  CardFixture() : w(assets.dir()) {}

  void SetUp() override {
    dm = KVTDataManager::inst();
    manager = KVTCardManager::inst();
    KVTCardManager::m_listFMT.clear();
    KVTCardManager::m_fLastUpdateTime = 0;
    KVTCardManager::m_bChangedJustProperty = false;
    root = w->CreateObject("Root");
    // Stops the test early if the asset texts were not loaded, instead of letting later text
    // checks fail for an unclear reason.
    ASSERT_EQ(PlayerText(u"state0"), u"Starter");
  }

  // Holds the cards as the club's player list (as given) and rebuilds the formation list.
  void SetPlayers(const std::vector<CardRow>& rows) {
    CPlayerList list;
    for (const CardRow& r : rows) list.cPlayer.push_back(MakePlayer(r));
    // Taken before the list is moved from, since its size cannot be relied on afterwards.
    list.nCount = static_cast<int32_t>(list.cPlayer.size());
    KVTClubManager::inst()->m_cMyPlayerList = std::move(list);
    // Must follow the assignment, because the formation list is built from the stored players.
    KVTCardManager::MakeFMTList();
  }

  KVTCtrlCard* Card(eDisplayCardType type, engine::SceneObject* parent = nullptr) {
    return manager->MakeCard(type, parent ? parent : root);
  }
  KVTCtrlCard* Bound(eDisplayCardType type, const CardRow& row) {
    KVTCtrlCard* card = Card(type);
    card->SetPlayerData(type, *MakePlayer(row));
    return card;
  }
  // A field of `slots` slot items in one row, slot i at x = 200 i; option id i is slot i.
  KVTCtrlField* MakeField(const std::string& name, int slots) {
    KVTCtrlField* field = nullptr;
    // The grid and its group are created together with the field, and the slot items only
    // afterwards, because AddItem needs the grid. m_checkbox is not assigned in this helper, so
    // the field must have found it by the time the options join it.
    w->Build([&] {
      engine::SceneObject* obj = w->CreateObject(name, root);
      field = obj->AddComponent<KVTCtrlField>();
      engine::SceneObject* grid = w->CreateObject("Grid", obj);
      auto* cells = grid->AddComponent<engine::ui::CellGrid>();
      // Sets the spacing that tests count on: slot 4 is at x = 800 and slot 6 at x = 1200.
      cells->cellWidth = 200;
      grid->AddComponent<KVTGridExtention>();
      grid->AddComponent<KVTCheckbox>();
      field->m_grid = cells;
    });
    for (int i = 0; i < slots; ++i) {
      engine::SceneObject* item = field->AddItem(kvt::club::BuildFieldItem);
      item->SetName(std::to_string(i));
      auto* option = item->GetComponent<KVTCheckboxOption>();
      // With the id equal to the slot number, the group's selected index can be read directly as a
      // slot.
      option->m_iID = i;
      option->m_listRoot = field->m_checkbox;
    }
    return field;
  }
  // A slot card of the player at that index, standing on that slot of the field.
  KVTCtrlCard* SlotCard(KVTCtrlField* field, int index, int slot) {
    KVTCtrlCard* card = Card(eDisplayCardType::Slot);
    // Index is the place in the list given to SetPlayers, not the player's id. The card is bound
    // first and attached second, so it already has its player when it reaches the slot.
    card->SetPlayerData(eDisplayCardType::Slot, index, root, field);
    field->Attach(card->sceneObject(), slot);
    return card;
  }

  std::u16string PlayerText(const char16_t* key) const { return dm->GetString(u"player", key); }

  // Declared before the world because members are built in this order and the world needs the
  // folder's path. Destruction runs in reverse, so the folder is removed only after the world is
  // gone.
  CardAssets assets;
  TestWorld w;
  KVTDataManager* dm = nullptr;
  KVTCardManager* manager = nullptr;
  engine::SceneObject* root = nullptr;
};

// A null pointer counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when the widget does
// not exist.
inline bool Shown(const engine::Component* c) { return c && c->sceneObject()->IsActive(); }
inline bool Shown(const engine::SceneObject* o) { return o && o->IsActive(); }

}  // namespace kvt::test
