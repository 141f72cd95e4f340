#pragma once
// KVTPrivateTacticsPage: the private tactics page of the detail popup. A card's tactics are 18
// digits, one per player instruction; the page edits eleven of them through two range sliders
// (each writes the attacking and the defending digit of its pair) and eight option selectors,
// then saves them to the server or, in a live match, applies them to the running match only.
#include <array>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class CPlayer;
class KVTCtrlPopupDetail;
class KVTCtrlTacticsButton;

class KVTPrivateTacticsPage : public KVTCtrl {
 public:
  static constexpr int kDigits = 18;
  static constexpr int kSelectors = 8;
  static constexpr std::u16string_view kDefault = u"332522345233121321";
  // The digit position each selector edits, and its default option.
  static constexpr std::array<int, kSelectors> kSelectorDigit = {2, 9, 4, 16, 8, 5, 15, 17};
  static constexpr std::array<int, kSelectors> kSelectorDefault = {2, 2, 2, 2, 5, 2, 3, 1};

  engine::Ref<KVTCtrlPopupDetail> m_popup;
  std::array<engine::Ref<engine::ui::Slider>, 2> m_sliderRange;  // 0 width, 1 height
  engine::Ref<engine::SceneObject> m_sprRange, m_sprCenter;
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblRange;
  std::array<engine::Ref<KVTCtrlTacticsButton>, kSelectors> m_ctrlTacticsButtons;
  std::optional<std::array<int, kDigits>> arrayTactics;
  std::u16string szTactics;

  // The digits of a stored text: a character that is not a digit, or a 0, reads as 1; a text
  // that is not 18 characters long gives none.
  static std::optional<std::array<int, kDigits>> Digits(std::u16string_view text);
  // The text of the digits; each value kept within 1..9 so that the text is 18 digits.
  static std::u16string Text(const std::array<int, kDigits>& digits);

  void OnUpdatePrivateTactics();
  void OnClickPrivateTacticsInit();
  void OnDrawRange1();
  void OnDrawRange2();
  void OnChange(int selector, int index);
  void OnClickPrivateTacticsApply();
  void OnClickPrivateTacticsSave();

  // Builds the page's parts under the page object of the popup and attaches the popup's
  // named operations.
  static KVTPrivateTacticsPage* Build(KVTCtrlPopupDetail& popup, engine::SceneObject* page);

 private:
  int CardID() const;
  bool IsLive() const;
  // The shown card's record: the running match's in a live match, else the club's; none when
  // neither holds the card.
  std::shared_ptr<CPlayer> Record() const;
  std::array<int, kDigits>& Array();
  void Load(const std::array<int, kDigits>& digits);
  void Close();
};
