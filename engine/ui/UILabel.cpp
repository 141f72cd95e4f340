/*
 * Wraps and measures a label's text through UIText, whose settings are static and shared by all
 * labels. UpdateTextSettings must therefore load this label's values before text is wrapped or
 * measured, as another label may have replaced them.
 */
#include "engine/ui/UILabel.h"

#include <cmath>

namespace engine::ui {

void UILabel::UpdateTextSettings() const {
  UIText::font = font();
  UIText::fontSize = fontSize;
  UIText::finalSize = fontSize;
  UIText::fontStyle = fontStyle;
  UIText::spacingX = static_cast<float>(spacingX);
  UIText::spacingY = static_cast<float>(spacingY);
  UIText::encoding = supportEncoding;
  UIText::maxLines = multiLine ? maxLineCount : 1;
  // Zero is passed for a dimension the overflow mode leaves unlimited.
  UIText::lineWidth = overflowMethod == Overflow::ResizeFreely ? 0.0f : static_cast<float>(width);
  UIText::finalLineWidth = UIText::lineWidth;
  bool limitHeight = overflowMethod == Overflow::ShrinkContent || overflowMethod == Overflow::ClampContent;
  UIText::lineHeight = limitHeight ? static_cast<float>(height) : 0.0f;
  if (overflowMethod != Overflow::ShrinkContent) return;
  // Shrink one size at a time until the text fits the width and the height.
  std::u16string scratch;
  // Leaves finalSize at the first size that fits: 20 that fits at 17 takes four tries. If no size
  // above 1 fits, the result is 1; a font size of 0 or less is kept.
  for (int size = fontSize; size > 1; --size) {
    UIText::finalSize = size;
    if (UIText::WrapText(text, scratch)) return;
  }
  UIText::finalSize = fontSize > 0 ? 1 : fontSize;
}

std::u16string UILabel::processedText() const {
  UpdateTextSettings();
  std::u16string out;
  UIText::WrapText(text, out);
  return out;
}

Vector2 UILabel::printedSize() const {
  std::u16string shown = processedText();  // leaves the settings prepared
  return UIText::CalculatePrintedSize(shown);
}

int UILabel::finalFontSize() const {
  UpdateTextSettings();
  return UIText::finalSize;
}

std::u16string UILabel::strippedText() const { return UIText::StripSymbols(text); }

std::vector<UIText::Run> UILabel::coloredRuns() const {
  // Without encoding, symbols are ordinary text, so the whole string is one run.
  if (!supportEncoding) return {{text, color}};
  return UIText::ParseRuns(text, color);
}

void UILabel::MakePixelPerfect() {
  Vector2 s = printedSize();
  // Rounding up keeps the text inside: a printed width of 50.2 gives 51. Shrinking and clamping
  // labels keep their box.
  if (overflowMethod == Overflow::ResizeFreely) width = static_cast<int>(std::ceil(s.x));
  if (overflowMethod == Overflow::ResizeFreely || overflowMethod == Overflow::ResizeHeight)
    height = static_cast<int>(std::ceil(s.y));
}

}  // namespace engine::ui
