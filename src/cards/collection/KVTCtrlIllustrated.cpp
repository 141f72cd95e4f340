/*
 * Runs the collection book: a filtered list of players, a detail area with one register row per
 * grade, and registration of owned cards one at a time or in a single pass. Showing the view or
 * changing the filter starts OnSetList, which waits for the manager's progress map and then fills
 * the list. A tap on an entry asks the server for that player's rows, and the reply fills the
 * detail area. Progress flags in the shared manager are true while a row is still open and false
 * once it is registered. Registration replies set flags that the register-all routine polls
 * between frames, while a single registration ends in a rebuild of the list.
 */
#include "cards/collection/KVTCtrlIllustrated.h"

#include "cards/collection/KVTIllustratedManager.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "data/KVTDataManager.h"
#include "data/KVTToast.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

namespace text = engine::text;
using engine::SceneObject;
using Manager = KVTIllustratedManager;
constexpr int kRows = Manager::kRows;
constexpr const char16_t* kPositionNames[4] = {u"GK", u"DF", u"MF", u"ST"};

// Null while no data manager exists. The helpers below then give empty text or a default record,
// so callers need no check of their own.
const KVTDataManager* Data() { return KVTDataManager::HasInstance() ? KVTDataManager::inst() : nullptr; }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
std::u16string String(std::u16string_view category, int number) {
  return Data() ? Data()->GetString(category, number) : std::u16string{};
}
sDataPlayer Row(int license) { return Data() ? Data()->GetPlayer(license) : sDataPlayer{}; }
Manager* Book() { return Manager::inst(); }
// Does nothing when the label is absent or destroyed, so a view with only some of its parts can
// still be filled.
void SetText(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value) {
  if (engine::ui::TextLabel* l = label.Get()) l->text = std::move(value);
}
void SetShown(const engine::Ref<SceneObject>& obj, bool shown) {
  if (SceneObject* o = obj.Get()) o->SetActive(shown);
}
// Grades count from 1 and the colour table from 0, so grade 1 reads entry 0. PositionColor passes
// its number unshifted, because positions already start at 0. Without a card manager both give
// white.
engine::Color GradeColor(int grade) {
  const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  return cards ? KVTCardManager::ColorAt(cards->m_GradeColor, grade - 1) : engine::Color::White();
}
engine::Color PositionColor(int position) {
  const KVTCardManager* cards = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  return cards ? KVTCardManager::ColorAt(cards->m_PositionColor, position) : engine::Color::White();
}

}  // namespace

// ---------------------------------------------------------------- book entry

void KVTCtrlItemCollectionItem::SetCollectionItem(KVTCtrlList*, int baseID, const std::array<bool, 5>& progress,
                                                  bool bEnable) {
  // A player's licence is the base ID plus 10000 for each grade: base 123 has 10123 for the first
  // row and 30123 for the third. The first grade's record supplies the position and nation for the
  // entry.
  const sDataPlayer row = Row(baseID + 10000);
  bool anyRegistered = false;
  for (int r = 0; r < kRows; ++r) {
    // The flag is inverted: true in progress means the row is still open.
    const bool registered = !progress[static_cast<size_t>(r)];
    anyRegistered |= registered;
    SceneObject* entry = m_sprProgress[static_cast<size_t>(r)].Get();
    // The mark is the entry's first child, and only it is switched, so the empty place stays
    // visible. This is read after anyRegistered is updated, so a missing mark does not change
    // whether the player counts as known.
    SceneObject* mark = entry && !entry->children().empty() ? entry->children().front().get() : nullptr;
    if (!mark) continue;
    mark->SetActive(registered);
    if (auto* sprite = mark->GetComponent<engine::ui::SheetImage>()) sprite->color = GradeColor(r + 1);
  }
  SetText(m_lbName, String(u"player", baseID));
  SetShown(m_objHide, !anyRegistered);
  SetShown(m_objVisible, anyRegistered);
  // Picture and uniform are set only for a player with at least one registered row; otherwise the
  // objects that hold them are hidden and their old contents do not matter.
  if (anyRegistered) {
    if (engine::ui::SheetImage* picture = m_sprPicture.Get()) {
      picture->spriteName = std::to_string(baseID);
      // Falls back to the sprite named 10000 when the atlas has no picture for this player. With
      // no atlas assigned there is nothing to check, and the name stays as it is.
      if (picture->atlas && !picture->atlas->HasSprite(picture->spriteName)) picture->spriteName = "10000";
    }
    for (engine::ui::SheetImage* s : {m_sprUniform.Get(), m_sprUniformCover.Get()})
      if (s) s->color = PositionColor(row.iPosition);
  }
  if (engine::ui::SheetImage* nation = m_sprNation.Get()) nation->spriteName = std::to_string(row.iNation);
  // The base ID travels with the tap and arrives as idx in OnClickCard.
  if (auto* msg = sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) msg->parameter = baseID;
  SetShown(m_sprEnable, bEnable);
}

// ---------------------------------------------------------------- grade row

KVTCtrlItemCollectionRegister::KVTCtrlItemCollectionRegister() {
  Handle("OnClickRegister", &KVTCtrlItemCollectionRegister::OnClickRegister);
}

// Fills the row and remembers what a later tap needs. A playerID of 0 means there is no card to
// register: the button is disabled and OnClickRegister returns at once. Stars are lit up to and
// including the zero-based grade, so grade 2 lights stars 0, 1 and 2.
void KVTCtrlItemCollectionRegister::SetRegisterData(int baseID, int grade, int playerID, int rewardCount) {
  for (int i = 0; i < kRows; ++i) SetShown(m_sprProgress[static_cast<size_t>(i)], grade >= i);
  const bool rtl = Data() && Data()->IsAlignRight();
  // Both patterns take the same arguments; only the order on screen differs. With a reward of 10,
  // the usual form ends in ": 10 HP" and the right-aligned one begins with "10 HP :".
  SetText(m_lblTitle, text::Format(rtl ? u"{1} HP : {0}" : u"{0} : {1} HP", String(u"mail", u"146"), rewardCount));
  if (SceneObject* b = m_btnRegister.Get())
    if (auto* look = b->GetComponent<engine::ui::ImageSwapButton>()) look->SetIsEnabled(playerID != 0);
  m_playerLicenseBaseID = baseID;
  m_grade = grade;
  m_playerID = playerID;
}

// Reads the state from the button's look, so a row without a button or without that component
// counts as disabled.
bool KVTCtrlItemCollectionRegister::IsEnabled() const {
  const SceneObject* b = m_btnRegister.Get();
  const auto* look = b ? b->GetComponent<engine::ui::ImageSwapButton>() : nullptr;
  return look && look->isEnabled();
}

void KVTCtrlItemCollectionRegister::OnClickRegister() {
  if (m_playerID == 0) return;
  KVTWebServer::inst()->RequestWebServerCollectionPlayerRegister(m_playerID, m_playerLicenseBaseID);
  // The progress is changed before the server answers. The base and row are therefore left as
  // pending in the view, so that a refusal can open the row again.
  Book()->ChangeProgress(m_playerLicenseBaseID, m_grade);
  // The row holds no link to its view, so it climbs the parents and stops at the first one that
  // carries the book component.
  for (SceneObject* o = sceneObject()->parent(); o; o = o->parent())
    if (auto* view = o->GetComponent<KVTCtrlIllustrated>()) {
      view->m_pendingBase = m_playerLicenseBaseID;
      view->m_pendingRow = m_grade;
      break;
    }
}

// ---------------------------------------------------------------- book view

KVTCtrlIllustrated::KVTCtrlIllustrated() {
  // These names are matched as text with the messages set on the entries and buttons in the scene
  // part below, so both sides must change together.
  Handle("OnClickCard", &KVTCtrlIllustrated::OnClickCard);
  Handle("OnClickAutoRegister", &KVTCtrlIllustrated::OnClickAutoRegister);
  Handle("OnChangeSort1", &KVTCtrlIllustrated::OnChangeSort1);
}

void KVTCtrlIllustrated::Start() {
  KVTCtrlList* rows = m_ctrlViewRegister.Get();
  // Makes the rows once: an existing first row means the work is done. OnShow calls Start as well,
  // so the rows are there whichever call comes first.
  if (!rows || !m_prefRegister || rows->GetListItem(0)) return;
  // The rows are made while the detail area is shown, so that its list has taken its parts.
  SceneObject* detail = m_detailRoot.Get();
  const bool hidden = detail && !detail->IsActive();
  if (hidden) detail->SetActive(true);
  for (int r = 0; r < kRows; ++r)
    if (SceneObject* row = rows->AddItem(m_prefRegister)) {
      row->SetName(std::to_string(r));
      // Placeholder values until a reply arrives: the zero player ID keeps the button disabled.
      if (auto* item = row->GetComponent<KVTCtrlItemCollectionRegister>()) item->SetRegisterData(r, r, 0, 0);
    }
  // The name is how the reply handler finds this extra row again.
  if (m_prefAddRegister1)
    if (SceneObject* extra = rows->AddItem(m_prefAddRegister1)) extra->SetName("Additional1");
  if (engine::ui::CellGrid* grid = rows->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  if (hidden) detail->SetActive(false);
}

void KVTCtrlIllustrated::OnShow() {
  KVTCtrl::OnShow();
  Start();
  if (engine::ui::DropDownList* filter = m_popupList.Get()) {
    filter->Clear();
    filter->AddItem(String(u"label", u"registerEnable"));
    // The order of the items is part of the logic: index 0 is the registrable filter, and index i
    // from 1 to 4 stands for position 4 - i, which OnSetList relies on.
    for (int position : {3, 2, 1, 0})
      filter->AddItem(text::Format(u"[{0}]{1}[-]", kvt::club::ColorHex(PositionColor(position)), kPositionNames[position]));
    filter->SetValue(filter->items.front(), false);
  }
  // Must be set for the list to appear, because OnSetList waits frame by frame until it is true.
  bEnable = true;
  SetSort(0);
}

void KVTCtrlIllustrated::OnHide() {
  if (KVTCtrlList* list = m_ctrlView.Get()) list->DeleteAllItem();
  bEnable = false;
  m_sortPos = 0;
  // -1 matches no filter index, so the SetSort(0) of the next OnShow counts as a change and builds
  // the list that was deleted here.
  m_sortOldPos = -1;
}

void KVTCtrlIllustrated::OnChangeSort1() {
  // Prefers the drop-down list that is currently reporting and falls back to the view's own. The
  // choice is found by its text, and a value that is not among the items changes nothing.
  const engine::ui::DropDownList* filter = engine::ui::DropDownList::current.Get();
  if (!filter) filter = m_popupList.Get();
  if (!filter) return;
  const auto it = std::find(filter->items.begin(), filter->items.end(), filter->value());
  if (it == filter->items.end()) return;
  SetSort(static_cast<int>(it - filter->items.begin()));
}

void KVTCtrlIllustrated::SetSort(int index) {
  // Accepts the five filter indexes 0 to 4. Choosing the current one again returns before any
  // rebuild; a new one also sets bInitPos, which is handed to ArrangeGrid and cleared once the
  // list is built.
  if (index < 0 || index > 4) return;
  m_sortPos = index;
  if (m_sortPos == m_sortOldPos) return;
  m_sortOldPos = m_sortPos;
  bInitPos = true;
  Rebuild();
}

void KVTCtrlIllustrated::Rebuild() {
  // An inactive view starts no routine.
  if (sceneObject()->IsActive()) StartRoutine(OnSetList(), "OnSetList");
}

engine::Routine KVTCtrlIllustrated::OnSetList() {
  // The view can be destroyed while the routine is suspended, so self is tested after each wait
  // before a member is touched.
  engine::Ref<KVTCtrlIllustrated> self = this;
  while (self && !self->bEnable) co_await engine::WaitFrame{};
  if (!self) co_return;
  Manager* book = Book();
  // The book opened before any fetch starts the fetch itself.
  if (!book->m_mapRegisterProgress || book->m_bFetching) {
    // The check runs as a routine of the manager, and the manager too may be gone after the wait.
    // The map may still be absent then, so it is tested again below; in that case the list ends up
    // empty with the count 0/0.
    engine::Ref<Manager> manager = book;
    const engine::RoutineHandle check = manager->StartRoutine(manager->CheckCurrentEnable(), "CheckCurrentEnable");
    co_await engine::WaitRoutine{check};
    if (!self || !manager) co_return;
  }
  KVTCtrlList* list = m_ctrlView.Get();
  if (!list || !m_prefPlayer) co_return;
  // From here to EndAdd there is no wait, so the list is filled within one step.
  list->BeginAdd();
  int all = 0, registrable = 0;
  if (book->m_mapRegisterProgress)
    for (const auto& [b, progress] : *book->m_mapRegisterProgress) {
      const sDataPlayer row = Row(b + 10000);
      const int s = book->Registrable(b);
      // The registrable filter counts all players but lists only those with something to register:
      // 3 of 40 gives three entries and the text 3/40. A position filter lists every player of
      // that position, and both counts cover that position alone.
      if (m_sortPos == 0) {
        ++all;
        if (s <= 0) continue;
        ++registrable;
        enableAllCnt = registrable;
      } else {
        // Filter 1 keeps position 3 (ST) and filter 4 keeps position 0 (GK).
        if (row.iPosition != 4 - m_sortPos) continue;
        ++all;
        if (s > 0) ++registrable;
      }
      SceneObject* entry = list->Adding(m_prefPlayer);
      if (!entry) continue;
      entry->SetName(text::ToUtf8(String(u"player", b)));
      // The entry is built without a target, so its tap is directed to this view here.
      if (auto* msg = entry->GetComponent<Kavetor::KVTButtonMessage>()) msg->target = sceneObject();
      if (auto* item = entry->GetComponent<KVTCtrlItemCollectionItem>()) item->SetCollectionItem(list, b, progress, s > 0);
    }
  // The loop writes enableAllCnt only when it finds a registrable player, so the zero case needs
  // its own line. Position filters leave the number alone, and the register-all button then
  // follows the last stored value.
  if (m_sortPos == 0 && registrable == 0) enableAllCnt = 0;
  m_allCount = all;
  m_enableCount = registrable;
  SetText(m_lblCount, text::Format(u"{0}/{1}", registrable, all));
  if (engine::ui::ImageSwapButton* b = m_btnAllRegister.Get()) b->SetIsEnabled(enableAllCnt > 0);
  list->EndAdd();
  SetShown(m_detailRoot, false);
  // Forgetting the selection along with closing the detail area lets a tap on the same player open
  // it again, since OnClickCard ignores the current ID.
  m_curlicenseBaseID = -1;
  if (engine::ui::CellGrid* grid = list->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, bInitPos);
  bInitPos = false;
}

// Shows the personal data at once from the local record, while the register rows and ability
// values wait for the server's reply in OnSetCollectionPlayerList. A repeated tap on the selected
// player sends no second request.
void KVTCtrlIllustrated::OnClickCard(int idx) {
  if (idx == m_curlicenseBaseID) return;
  m_curlicenseBaseID = idx;
  KVTWebServer::inst()->RequestWebServerCollectionPlayerList(idx);
  SetShown(m_detailRoot, true);
  const sDataPlayer row = Row(idx + 10000);
  SetText(m_lblNation, String(u"nation", row.iNation));
  SetText(m_lblHeight, text::Format(u"{0} cm", row.iHeight));
  SetText(m_lblWeight, text::Format(u"{0} kg", row.iWeight));
  SetText(m_lblNo, text::Format(u"No.{0}", row.iNo));
  SetText(m_lblAge, text::Format(u"{0}", row.iAge));
  // A position outside 0 to 3 gives an empty label instead of reading past the name table.
  SetText(m_lblPosition, row.iPosition >= 0 && row.iPosition <= 3 ? std::u16string(kPositionNames[row.iPosition]) : u"");
}

void KVTCtrlIllustrated::OnSetCollectionPlayerList(const CCollectionPlayerList& list) {
  // With no record there is nothing to fill, so the area opened by the tap is closed and the
  // selection cleared, which lets the same player be asked for again.
  if (list.cCollectionPlayer.empty()) {
    engine::Log::Warning("collection: a rows reply without records");
    SetShown(m_detailRoot, false);
    m_curlicenseBaseID = -1;
    return;
  }
  const CCollectionPlayer& first = list.cCollectionPlayer.front();
  // The selection follows the player named in the reply, not the last one tapped.
  const int b = first.GetInt(eKVTMSGCollectionPlayer::PlayerLicenseBaseID);
  m_curlicenseBaseID = b;
  const Manager::Owned* owned = Book()->OwnedOf(b);
  KVTCtrlList* rows = m_ctrlViewRegister.Get();
  int registered = 0;
  bool keeper = false;
  for (int r = 0; r < kRows; ++r) {
    const sDataPlayer row = Row(b + 10000 * (r + 1));
    // Once one grade's record is a goalkeeper, the player counts as one for the headings below.
    keeper = row.iPosition == 0 || keeper;
    // The row's field number in the record is its index plus one: row 0 reads field 1. The value 1
    // means registered.
    const bool done = first.GetInt(static_cast<eKVTMSGCollectionPlayer>(r + 1)) == 1;
    SceneObject* rowObj = rows ? rows->GetListItem(r) : nullptr;
    SceneObject* block = m_AbilRoot[static_cast<size_t>(r)].Get();
    auto label = [block](const char* name, std::u16string value) {
      if (!block) return;
      if (SceneObject* o = block->FindChild(name))
        if (auto* l = o->GetComponent<engine::ui::TextLabel>()) l->text = std::move(value);
    };
    const bool gk = row.iPosition == 0;
    // values and names are paired by index. The second value is goalkeeping or defence, depending
    // on this grade's own position, and lblContent3 is not among the names, so it gets no text
    // here.
    const int values[7] = {row.iAttack, gk ? row.iGoalKeeper : row.iDefense, row.iDribble, row.iPass,
                           row.iStr,    row.iTech,                           row.iTeam};
    const char* names[7] = {"lblContent1", "lblContent2", "lblContent4", "lblContent5",
                            "lblContent6", "lblContent7", "lblContent8"};
    if (done) {
      ++registered;
      if (rowObj) rowObj->SetActive(false);
      for (int i = 0; i < 7; ++i) label(names[i], text::Format(u"{0}", values[i]));
    } else {
      // An open row is offered with the owned card for that grade, or with 0 when there is none,
      // which disables its button. Its abilities are shown as question marks until it is
      // registered.
      if (rowObj) {
        rowObj->SetActive(true);
        if (auto* item = rowObj->GetComponent<KVTCtrlItemCollectionRegister>())
          item->SetRegisterData(b, r, owned ? (*owned)[static_cast<size_t>(r)] : 0, row.iCollectionRewardCount);
      }
      for (const char* n : names) label(n, u"?");
    }
  }
  SetShown(m_AbilLabel[0], keeper);
  SetShown(m_AbilLabel[1], !keeper);
  if (rows) {
    // The extra row stays only while at least one grade is open.
    if (SceneObject* extra = rows->GetListItem(std::string("Additional1"))) extra->SetActive(registered < kRows);
    if (engine::ui::CellGrid* grid = rows->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  }
}

void KVTCtrlIllustrated::OnSetCollectionPlayerRegister(int32_t nParam) {
  // Once answered, the registration is no longer pending, so a later refusal cannot reopen this
  // row.
  m_pendingBase = m_pendingRow = -1;
  if (nParam > 0) {
    if (Data()) KVTToast::Show(Data()->GetClientMessage(u"receiveMail"));
    bRegisterSuccess = true;
  } else {
    bRegisterEnded = true;
  }
  // After a single registration the list is rebuilt, which closes the detail area; the rows of
  // the player shown are not asked again.
  if (!bAutoegister) Rebuild();
}

void KVTCtrlIllustrated::OnCollectionPlayerRegisterRefused() {
  // This flag is what ends the wait of a running register-all pass. The pass changes progress only
  // after a confirmation, so it has nothing to undo, and the method returns before the pending row
  // is looked at.
  bRegisterEnded = true;
  if (bAutoegister || m_pendingBase < 0) return;
  // A refusal is never shown as registered: the row is open again.
  if (Manager* book = Book(); book && book->m_mapRegisterProgress)
    if (auto* p = book->m_mapRegisterProgress->Find(m_pendingBase)) (*p)[static_cast<size_t>(m_pendingRow)] = true;
  m_pendingBase = m_pendingRow = -1;
  Rebuild();
}

void KVTCtrlIllustrated::OnClickAutoRegister() {
  // One pass at a time: a second tap during a pass would reset the answer flags the first is
  // waiting on.
  if (bAutoegister) return;
  StartRoutine(OnAutoRegister(), "OnAutoRegister");
}

engine::Routine KVTCtrlIllustrated::OnAutoRegister() {
  engine::Ref<KVTCtrlIllustrated> self = this;
  bAutoegister = true;
  enableAllCnt = 0;
  Manager* book = Book();
  bool ended = false;
  if (book->m_mapRegisterProgress) {
    // Works from copies of the IDs and owned cards, because the manager's data may change while
    // the pass is suspended. The progress is looked up afresh for each row for the same reason.
    std::vector<std::pair<int, Manager::Owned>> todo;
    for (const auto& [b, progress] : *book->m_mapRegisterProgress)
      if (const Manager::Owned* owned = book->OwnedOf(b)) todo.push_back({b, *owned});
    for (const auto& [b, owned] : todo) {
      for (int r = 0; r < kRows && !ended; ++r) {
        const Manager::Progress* progress = book->ProgressOf(b);
        // Skips grades with no owned card, players without progress, and rows already registered.
        if (owned[static_cast<size_t>(r)] == 0 || !progress || !(*progress)[static_cast<size_t>(r)]) continue;
        // Both flags are cleared before the request goes out, so an answer to the previous row
        // cannot be taken for this one.
        bRegisterSuccess = false;
        bRegisterEnded = false;
        KVTWebServer::inst()->RequestWebServerCollectionPlayerRegister(owned[static_cast<size_t>(r)], b);
        const double until = world().time().time + kRegisterWait;
        // Waits for whichever comes first: success, an ending answer, the time limit or the end of
        // the view. self is tested first, because the other conditions read members.
        while (self && !self->bRegisterSuccess && !self->bRegisterEnded && self->world().time().time < until)
          co_await engine::WaitFrame{};
        if (!self) co_return;
        // A refused, lost or empty answer ends the pass.
        if (!bRegisterSuccess) {
          engine::Log::Warning("collection: a registration was not confirmed; the register-all pass ends");
          ended = true;
          break;
        }
        // Unlike a single tap, the pass marks the row only after the server has confirmed it.
        book->ChangeProgress(b, r);
      }
      if (ended) break;
    }
  }
  // Cleared before the one rebuild that covers the whole pass; during the pass the reply handler
  // leaves the list alone.
  bAutoegister = false;
  Rebuild();
}

// ---------------------------------------------------------------- scene

namespace {

SceneObject* Node(SceneObject* parent, const std::string& name) { return parent->world().CreateObject(name, parent); }
engine::ui::TextLabel* Label(SceneObject* parent, const std::string& name) {
  return Node(parent, name)->AddComponent<engine::ui::TextLabel>();
}
engine::ui::SheetImage* Sprite(SceneObject* parent, const std::string& name) {
  return Node(parent, name)->AddComponent<engine::ui::SheetImage>();
}

SceneObject* EntryRow(SceneObject* parent) {
  // Created inactive and switched on at the end, so the entry becomes active only when its parts
  // are in place. The tap message gets its function name here but its target in OnSetList.
  SceneObject* row = parent->world().CreateObject("Entry", parent, false);
  row->AddComponent<engine::ui::HitBox>()->size = {120, 150, 0};
  row->AddComponent<Kavetor::KVTButtonMessage>()->functionName = "OnClickCard";
  auto* item = row->AddComponent<KVTCtrlItemCollectionItem>();
  item->m_lbName = Label(row, "lbName");
  item->m_sprEnable = Node(row, "sprEnable");
  item->m_objHide = Node(row, "objHide");
  SceneObject* visible = Node(row, "objVisible");
  item->m_objVisible = visible;
  item->m_sprPicture = Sprite(visible, "sprPicture");
  item->m_sprUniform = Sprite(visible, "sprUniform");
  item->m_sprUniformCover = Sprite(visible, "sprUniformCover");
  item->m_sprNation = Sprite(row, "sprNation");
  for (int r = 0; r < 6; ++r) {
    SceneObject* entry = Node(row, "Progress" + std::to_string(r));
    // SetCollectionItem takes the first child as the mark, so nothing should be added to the entry
    // before it. The sixth entry is hidden whole, as the progress data has five flags.
    Sprite(entry, "mark")->sceneObject()->SetActive(false);
    if (r == 5) entry->SetActive(false);
    item->m_sprProgress[static_cast<size_t>(r)] = entry;
  }
  row->SetActive(true);
  return row;
}

SceneObject* RegisterRow(SceneObject* parent) {
  SceneObject* row = parent->world().CreateObject("Register", parent, false);
  auto* item = row->AddComponent<KVTCtrlItemCollectionRegister>();
  item->m_lblTitle = Label(row, "lblTitle");
  SceneObject* button = Node(row, "btnRegister");
  button->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
  auto* relay = button->AddComponent<engine::ui::ClickRelay>();
  // The relay points at the row itself, whose component registered the OnClickRegister handler.
  relay->target = row;
  relay->functionName = "OnClickRegister";
  button->AddComponent<engine::ui::ImageSwapButton>();
  item->m_btnRegister = button;
  for (int i = 0; i < 6; ++i) {
    SceneObject* star = Node(row, "Star" + std::to_string(i));
    if (i == 5) star->SetActive(false);
    item->m_sprProgress[static_cast<size_t>(i)] = star;
  }
  row->SetActive(true);
  return row;
}

SceneObject* AdditionalRow(SceneObject* parent) {
  // Has a title but no register component, so it takes no player data; the view only shows or
  // hides it.
  SceneObject* row = parent->world().CreateObject("Additional", parent, false);
  Label(row, "lblTitle");
  row->SetActive(true);
  return row;
}

}  // namespace

KVTCtrlIllustrated* KVTCtrlIllustrated::Build(SceneObject* root) {
  auto* view = root->AddComponent<KVTCtrlIllustrated>();
  view->m_ctrlView = kvt::shell::BuildList(root, "BookList", {{540, 500}, {124, 154}, engine::ui::ScrollArea::Movement::Vertical, 4});
  // Row templates are plain functions: the list calls one for each item it adds, and every call
  // builds a new object.
  view->m_prefPlayer = &EntryRow;
  view->m_prefRegister = &RegisterRow;
  view->m_prefAddRegister1 = &AdditionalRow;
  view->m_prefAddRegister2 = &AdditionalRow;
  view->m_lblCount = Label(root, "lblCount");
  SceneObject* filter = Node(root, "popupSort");
  filter->AddComponent<engine::ui::HitBox>()->size = {260, 50, 0};
  auto* list = filter->AddComponent<engine::ui::DropDownList>();
  // The callback holds a Ref and not a bare pointer, so a change reported after the view is gone
  // does nothing.
  engine::Ref<KVTCtrlIllustrated> self = view;
  list->onChange.Add([self] {
    if (self) self->OnChangeSort1();
  });
  view->m_popupList = list;
  SceneObject* all = Node(root, "btnAllRegister");
  all->AddComponent<engine::ui::HitBox>()->size = {160, 60, 0};
  auto* relay = all->AddComponent<engine::ui::ClickRelay>();
  relay->target = root;
  relay->functionName = "OnClickAutoRegister";
  view->m_btnAllRegister = all->AddComponent<engine::ui::ImageSwapButton>();
  SceneObject* detail = Node(root, "Detail");
  view->m_detailRoot = detail;
  view->m_lblNation = Label(detail, "lblNation");
  view->m_lblNo = Label(detail, "lblNo");
  view->m_lblHeight = Label(detail, "lblHeight");
  view->m_lblWeight = Label(detail, "lblWeight");
  view->m_lblAge = Label(detail, "lblAge");
  view->m_lblPosition = Label(detail, "lblPosition");
  // Index 0 holds the goalkeeper headings and index 1 those for the other positions; the reply
  // handler shows exactly one of them.
  view->m_AbilLabel[0] = Node(detail, "AbilLabelGK");
  view->m_AbilLabel[1] = Node(detail, "AbilLabel");
  for (int r = 0; r < 6; ++r) {
    SceneObject* block = Node(detail, "Abil" + std::to_string(r));
    // The reply handler finds these labels by name, so the lblContent numbering must match its
    // table.
    for (int n = 1; n <= 8; ++n) Label(block, "lblContent" + std::to_string(n));
    if (r == 5) block->SetActive(false);
    view->m_AbilRoot[static_cast<size_t>(r)] = block;
  }
  view->m_ctrlViewRegister = kvt::shell::BuildList(detail, "RegisterList", {{400, 400}, {400, 70}});
  // Hidden last, after the register list has been built in it. Start shows the area again for a
  // moment when it adds the rows.
  detail->SetActive(false);
  return view;
}
