#pragma once
// KVTLocalLabel: a label whose text is m_LanguageKey in m_LanguageCategory, with the font of
// the current language. UpdateAlignRight mirrors the pivot for the right-to-left language and
// re-wraps the text so that each wrapped line keeps its right-to-left order.
#include <functional>
#include <string>

#include "data/KVTLocal.h"
#include "engine/ui/TextLabel.h"

class KVTDataManager;

class KVTLocalLabel : public KVTLocal {
 public:
  std::u16string m_LanguageCategory = u"label";
  std::u16string m_LanguageKey;
  engine::Ref<engine::ui::TextLabel> label;  // on the same object
  std::u16string originText;

  void UpdateLocal() override;
  void UpdateAlignRight(bool bAlign);

  // Gives `font` the current language's font unless it names several OS fonts (kept, except
  // under IRI).
  static void ApplyLocalFont(engine::ui::Font*& font, const KVTDataManager& dm);

  // The wrapping of a reversed text (each line's end first): every line is cut into pieces
  // that fit the line width less `margin`, preferably at a space (which is dropped); a last
  // piece of up to three characters stays on its line. `prepare` (may be empty) runs before
  // each measurement. A piece always holds at least one character, so a line narrower than
  // one glyph (or than the margin) still ends: one glyph per line. The result is still
  // reversed.
  static std::u16string WrapReversed(const std::u16string& reversed, int margin, const std::function<void()>& prepare);
  // Reverses, wraps as above and reverses back.
  static std::u16string WrapRightToLeft(const std::u16string& text, int margin, const std::function<void()>& prepare);

 protected:
  void TakeWidget() override;
};
