/*
 * Edits a card's tactics as an array of digits behind sliders and selector buttons. Opening the
 * page reads the text of the card's record, turns it into digits and sets the widgets from them;
 * each widget change then writes its digit back into the array. Applying turns the array into
 * szTactics and closes the page, and in a live match also stores the text in the match's record
 * and tells the squad display. Saving applies first and then sends szTactics to the server, so the
 * text must be built before the request.
 */
#include "cards/slots/KVTPrivateTacticsPage.h"

#include <cmath>
#include <memory>

#include "cards/KVTCtrlPopupDetail.h"
#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlTacticsButton.h"
#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "live/KVTLiveManager.h"
#include "live/KVTPanelLive.h"
#include "server/KVTWebServer.h"
#include "shell/KVTPanelManager.h"

namespace {

using engine::SceneObject;

// One stop of the width slider: the slider value, the caption's label key, the vertical scale of
// the range sprite and the digit stored. The digit rises with the slider while the scale falls.
struct WidthStep {
  float value;
  const char16_t* caption;
  float scale;
  int digit;
};
constexpr std::array<WidthStep, 5> kWidth = {{
    {0.0f, u"pt_1_opt1", 1.0f, 1},
    {0.25f, u"pt_1_opt2", 0.8f, 2},
    {0.5f, u"pt_normal", 0.5f, 3},
    {0.75f, u"pt_1_opt3", 0.4f, 4},
    {1.0f, u"pt_1_opt4", 0.3f, 5},
}};

// One stop of the height slider. The digits run against the slider: value 0 stores 5 and value 1
// stores 1, while the sprite moves from x -45 to 45 and its colour from blue to red.
struct HeightStep {
  float value;
  const char16_t* caption;
  float x;
  engine::Color color;
  int digit;
};
constexpr std::array<HeightStep, 5> kHeight = {{
    {0.0f, u"pt_2_opt1", -45, {0, 0, 1, 0.7f}, 5},
    {0.25f, u"pt_2_opt2", -20, {0.2f, 0, 0.8f, 0.7f}, 4},
    {0.5f, u"pt_normal", 0, {0.5f, 0, 0.5f, 0.7f}, 3},
    {0.75f, u"pt_2_opt3", 20, {0.8f, 0, 0.2f, 0.7f}, 2},
    {1.0f, u"pt_2_opt4", 45, {1, 0, 0, 0.7f}, 1},
}};

// Positions of the width pair (attack, defence) and the height pair.
constexpr int kWidthDigits[2] = {1, 11};
// Load places each slider by the first position of its pair, 1 for width and 0 for height.
// Positions 3, 6, 7, 12, 13 and 14 belong to no slider or selector and keep the value they were
// loaded with until a reset.
constexpr int kHeightDigits[2] = {0, 10};

// In the order of kSelectorDigit: entry k is both the message name given to button k and the
// handler name on the popup, so these arrays must be reordered together.
constexpr const char* kSelectorOps[KVTPrivateTacticsPage::kSelectors] = {
    "OnChangeDribble", "OnChangeOverlapping", "OnChangeThroughPass", "OnChangeTackle",
    "OnChangePass",    "OnChangeCross",       "OnChangePressRange",  "OnChangeOffsideTrap"};

// Finds the stop a slider value stands on. The tolerance absorbs float rounding and is far below
// the 0.25 between stops, so at most one matches; a value between stops gives null.
template <class Step, size_t N>
const Step* StepAt(const std::array<Step, N>& steps, float value) {
  for (const Step& s : steps)
    if (std::fabs(s.value - value) < 0.001f) return &s;
  return nullptr;
}

std::u16string Label(std::u16string_view key) {
  return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetString(u"label", key) : std::u16string{};
}

}  // namespace

std::optional<std::array<int, KVTPrivateTacticsPage::kDigits>> KVTPrivateTacticsPage::Digits(std::u16string_view text) {
  if (text.size() != kDigits) return std::nullopt;
  std::array<int, kDigits> out{};
  for (int i = 0; i < kDigits; ++i) {
    const char16_t c = text[static_cast<size_t>(i)];
    const int v = c >= u'0' && c <= u'9' ? c - u'0' : 1;
    out[static_cast<size_t>(i)] = v == 0 ? 1 : v;
  }
  return out;
}

std::u16string KVTPrivateTacticsPage::Text(const std::array<int, kDigits>& digits) {
  std::u16string out;
  for (int v : digits) out.push_back(static_cast<char16_t>(u'0' + std::clamp(v, 1, 9)));
  return out;
}

int KVTPrivateTacticsPage::CardID() const {
  const KVTCtrlPopupDetail* popup = m_popup.Get();
  return popup ? popup->PlayerID() : -1;
}

bool KVTPrivateTacticsPage::IsLive() const {
  const KVTCtrlPopupDetail* popup = m_popup.Get();
  return popup && popup->m_IsLivePanel;
}

// Looks the card up afresh on each call. A negative id, which CardID gives when there is no popup,
// ends the search at once.
std::shared_ptr<CPlayer> KVTPrivateTacticsPage::Record() const {
  const int id = CardID();
  if (id < 0) return nullptr;
  if (IsLive()) {
    if (!KVTLiveManager::HasInstance()) return nullptr;
    for (const auto& p : KVTLiveManager::inst()->m_cLiveInfo.listMyPlayer)
      if (p && p->GetInt(eKVTMSGPlayer::ID) == id) return p;
    return nullptr;
  }
  const KVTClubManager* club = KVTClubManager::inst();
  // The index is checked first, so an id the club does not hold gives null without asking for the
  // player.
  if (!club || club->GetPlayerIndexbyPlayerID(id) < 0) return nullptr;
  return club->GetPlayerbyPlayerID(id);
}

// Creates the array on first use with zeros, so callers need no check. Text would write such zeros
// as 1.
std::array<int, KVTPrivateTacticsPage::kDigits>& KVTPrivateTacticsPage::Array() {
  if (!arrayTactics) arrayTactics.emplace();
  return *arrayTactics;
}

// Setting a slider can write one digit to both positions of its pair. With 2 at position 1 and 4
// at position 11, the width slider goes to 0.25 and its callback puts 2 in both; the last
// assignment brings the 4 back. A digit of 6 to 9 matches no stop, so that slider stays where it
// was while the array still keeps the digit.
void KVTPrivateTacticsPage::Load(const std::array<int, kDigits>& digits) {
  Array() = digits;
  if (engine::ui::Slider* width = m_sliderRange[0].Get())
    for (const WidthStep& s : kWidth)
      if (s.digit == digits[1]) width->SetValue(s.value);
  if (engine::ui::Slider* height = m_sliderRange[1].Get())
    for (const HeightStep& s : kHeight)
      if (s.digit == digits[0]) height->SetValue(s.value);
  for (int k = 0; k < kSelectors; ++k)
    if (KVTCtrlTacticsButton* b = m_ctrlTacticsButtons[static_cast<size_t>(k)].Get())
      b->SetSelected(digits[static_cast<size_t>(kSelectorDigit[static_cast<size_t>(k)])]);
  // The selectors and sliders report back into the array; the loaded digits stand.
  Array() = digits;
}

void KVTPrivateTacticsPage::OnUpdatePrivateTactics() {
  const auto record = Record();
  if (!record) engine::Log::Warning("private tactics: card not found, showing the defaults");
  szTactics = record ? record->GetText(eKVTMSGPlayer::PrivateTactics) : std::u16string{};
  auto digits = Digits(szTactics);
  // Reached for a missing record as well as for a text of the wrong length, since a missing record
  // gives an empty text. The reset puts kDefault in szTactics, and its 18 characters make the
  // second Digits call succeed, so the dereference below has a value.
  if (!digits) {
    OnClickPrivateTacticsInit();
    digits = Digits(szTactics);
  }
  Load(*digits);
}

// Resets the widgets and the text on the page without touching the card's record. kSelectorDefault
// must agree with kDefault at the positions in kSelectorDigit: selector 4 edits position 8, and
// both give 5 there.
void KVTPrivateTacticsPage::OnClickPrivateTacticsInit() {
  for (auto& slider : m_sliderRange)
    if (engine::ui::Slider* s = slider.Get()) s->SetValue(0.5f);
  for (int k = 0; k < kSelectors; ++k)
    if (KVTCtrlTacticsButton* b = m_ctrlTacticsButtons[static_cast<size_t>(k)].Get())
      b->SetSelected(kSelectorDefault[static_cast<size_t>(k)]);
  szTactics = std::u16string(kDefault);
  // Replaces the array after the widgets have been set, so the positions without a control return
  // to their defaults too.
  Array() = *Digits(kDefault);
}

// Redraws and stores the width. At slider value 0.25 the range sprite is scaled to 0.8 vertically
// and positions 1 and 11 become 2. Off a stop, the picture and the digits stay as they were.
void KVTPrivateTacticsPage::OnDrawRange1() {
  const engine::ui::Slider* slider = m_sliderRange[0].Get();
  const WidthStep* step = slider ? StepAt(kWidth, slider->value()) : nullptr;
  if (!step) return;
  if (SceneObject* range = m_sprRange.Get()) range->transform().localScale = {1, step->scale, 1};
  if (engine::ui::TextLabel* l = m_lblRange[0].Get()) l->text = Label(step->caption);
  for (int pos : kWidthDigits) Array()[static_cast<size_t>(pos)] = step->digit;
}

// Redraws and stores the height. At slider value 0.75 both sprites move to x 20 and positions 0
// and 10 become 2. It sets the range sprite's position and colour while OnDrawRange1 sets its
// scale, so neither undoes the other.
void KVTPrivateTacticsPage::OnDrawRange2() {
  const engine::ui::Slider* slider = m_sliderRange[1].Get();
  const HeightStep* step = slider ? StepAt(kHeight, slider->value()) : nullptr;
  if (!step) return;
  for (SceneObject* o : {m_sprRange.Get(), m_sprCenter.Get()})
    if (o) o->transform().localPosition = {step->x, 0, 0};
  if (SceneObject* range = m_sprRange.Get())
    if (auto* sprite = range->GetComponent<engine::ui::SheetImage>()) sprite->color = step->color;
  if (engine::ui::TextLabel* l = m_lblRange[1].Get()) l->text = Label(step->caption);
  for (int pos : kHeightDigits) Array()[static_cast<size_t>(pos)] = step->digit;
}

// Here index is the option's digit itself, counted from 1: selector 3 with index 2 writes 2 at
// position 16. The clamp keeps it a single non-zero digit but does not check it against the
// selector's own option count.
void KVTPrivateTacticsPage::OnChange(int selector, int index) {
  if (selector < 0 || selector >= kSelectors) return;
  Array()[static_cast<size_t>(kSelectorDigit[static_cast<size_t>(selector)])] = std::clamp(index, 1, 9);
}

// In a live match the whole popup is hidden; otherwise the popup stays open and goes back to its
// detail part.
void KVTPrivateTacticsPage::Close() {
  KVTCtrlPopupDetail* popup = m_popup.Get();
  if (!popup) return;
  if (IsLive()) {
    popup->sceneObject()->SetActive(false);
    return;
  }
  if (SceneObject* d = popup->m_ctrlDetail.Get()) d->SetActive(true);
  if (SceneObject* t = popup->m_ctrlTactics.Get()) t->SetActive(false);
}

void KVTPrivateTacticsPage::OnClickPrivateTacticsApply() {
  // Set before anything else because OnClickPrivateTacticsSave sends this field once this method
  // has returned.
  szTactics = Text(Array());
  if (IsLive()) {
    if (const auto record = Record()) record->SetText(eKVTMSGPlayer::PrivateTactics, szTactics);
    if (KVTPanelManager::HasInstance())
      if (auto* live = KVTPanelManager::inst()->GetPanel<KVTPanelLive>(eKVTPanel::Live))
        if (KVTCtrl* squad = live->m_ctrlSquad.Get()) squad->sceneObject()->Send("OnUpdatePersonalTactics", {}, false);
  }
  Close();
}

void KVTPrivateTacticsPage::OnClickPrivateTacticsSave() {
  // A card held neither by the running match nor by the club has nothing to save.
  const bool known = Record() != nullptr;
  // Runs for an unknown card too, so the page closes even when nothing is sent.
  OnClickPrivateTacticsApply();
  if (!known) return;
  KVTWebServer::inst()->RequestWebServerChangePrivateTactics(CardID(), szTactics);
  KVTCardManager::bChangedJustProperty = true;
}

// ---------------------------------------------------------------- scene

KVTPrivateTacticsPage* KVTPrivateTacticsPage::Build(KVTCtrlPopupDetail& popup, SceneObject* page) {
  auto* tactics = page->AddComponent<KVTPrivateTacticsPage>();
  tactics->m_popup = &popup;
  engine::World& world = page->world();
  SceneObject* pitch = world.CreateObject("Pitch", page);
  SceneObject* range = world.CreateObject("sprRange", pitch);
  range->AddComponent<engine::ui::SheetImage>();
  tactics->m_sprRange = range;
  tactics->m_sprCenter = world.CreateObject("sprCenter", pitch);
  // The callbacks below hold this Ref instead of a plain pointer and test it on each call, so a
  // click or slider change without a page does nothing.
  engine::Ref<KVTPrivateTacticsPage> self = tactics;
  for (int i = 0; i < 2; ++i) {
    SceneObject* o = world.CreateObject(i == 0 ? "sliderWidth" : "sliderHeight", page);
    o->transform().localPosition = {0, 300.0f + 50.0f * static_cast<float>(i), 0};
    auto* slider = o->AddComponent<engine::ui::Slider>();
    // Must match the five entries of kWidth and kHeight, 0 to 1 in steps of 0.25; at other
    // positions StepAt finds no stop and the change is ignored.
    slider->stepCount = 5;
    slider->onChange.Add([self, i] {
      if (!self) return;
      if (i == 0)
        self->OnDrawRange1();
      else
        self->OnDrawRange2();
    });
    tactics->m_sliderRange[static_cast<size_t>(i)] = slider;
    tactics->m_lblRange[static_cast<size_t>(i)] =
        world.CreateObject(i == 0 ? "lblWidth" : "lblHeight", page)->AddComponent<engine::ui::TextLabel>();
  }
  // Option counts of the selectors: the instruction values each may take.
  constexpr std::array<int, kSelectors> kOptions = {3, 3, 3, 3, 9, 3, 5, 2};
  // Each selector is a row 60 below the one before, from y 180 down to -240. Its arrows relay
  // their clicks to the row's own object, and the button reports to the popup under its
  // kSelectorOps name.
  for (int k = 0; k < kSelectors; ++k) {
    SceneObject* o = world.CreateObject("Tactics" + std::to_string(k), page);
    o->transform().localPosition = {0, 180.0f - 60.0f * static_cast<float>(k), 0};
    auto* b = o->AddComponent<KVTCtrlTacticsButton>();
    b->m_parent = popup.sceneObject();
    b->m_MethodName = kSelectorOps[k];
    b->m_lblSelected = world.CreateObject("lblSelected", o)->AddComponent<engine::ui::TextLabel>();
    for (const char* side : {"btnLeft", "btnRight"}) {
      SceneObject* arrow = world.CreateObject(side, o);
      arrow->transform().localPosition = {side == std::string("btnLeft") ? -150.0f : 150.0f, 0, 0};
      arrow->AddComponent<engine::ui::HitBox>()->size = {50, 50, 0};
      auto* relay = arrow->AddComponent<engine::ui::ClickRelay>();
      relay->target = o;
      relay->functionName = side == std::string("btnLeft") ? "OnClickLeft" : "OnClickRight";
      (side == std::string("btnLeft") ? b->m_btnLeft : b->m_btnRight) = arrow;
    }
    // Fills the label keys in option order: selector 4 gets pt_4_1 to pt_4_9. Both numbers are
    // written as one character, so neither the selector index nor an option count may pass 9.
    for (int n = 1; n <= kOptions[static_cast<size_t>(k)]; ++n)
      b->m_strLabelParam.push_back(u"pt_" + std::u16string(1, static_cast<char16_t>(u'0' + k)) + u"_" +
                                   std::u16string(1, static_cast<char16_t>(u'0' + n)));
    tactics->m_ctrlTacticsButtons[static_cast<size_t>(k)] = b;
  }
  // A handler the popup already has under the name wins and is not replaced. The popup reference
  // is used during Build alone; the handlers that outlast it capture Refs.
  auto attach = [&popup](const std::string& name, engine::Component::Handler h) {
    if (!popup.FindHandler(name)) popup.SetHandler(name, std::move(h));
  };
  engine::Ref<KVTCtrlPopupDetail> owner = &popup;
  // Opening reloads the digits from the record, so edits that were closed without being applied
  // are dropped.
  attach("OnClickPrivateTacticsOpen", [owner, self](const engine::CallArg&) {
    if (!owner || !self) return;
    if (SceneObject* d = owner->m_ctrlDetail.Get()) d->SetActive(false);
    if (SceneObject* t = owner->m_ctrlTactics.Get()) t->SetActive(true);
    self->OnUpdatePrivateTactics();
  });
  attach("OnClickPrivateTacticsClose", [self](const engine::CallArg&) {
    if (self) self->Close();
  });
  attach("OnUpdatePrivateTactics", [self](const engine::CallArg&) {
    if (self) self->OnUpdatePrivateTactics();
  });
  attach("OnClickPrivateTacticsInit", [self](const engine::CallArg&) {
    if (self) self->OnClickPrivateTacticsInit();
  });
  attach("OnClickPrivateTacticsApply", [self](const engine::CallArg&) {
    if (self) self->OnClickPrivateTacticsApply();
  });
  attach("OnClickPrivateTacticsSave", [self](const engine::CallArg&) {
    if (self) self->OnClickPrivateTacticsSave();
  });
  for (int k = 0; k < kSelectors; ++k)
    attach(kSelectorOps[k], [self, k](const engine::CallArg& arg) {
      // The message must carry an int; a call with another kind of argument is ignored.
      const int* index = std::get_if<int>(&arg);
      if (self && index) self->OnChange(k, *index);
    });
  return tactics;
}
