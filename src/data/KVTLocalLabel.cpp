/*
 * Localizes a label and prepares its text for right-to-left display. UpdateLocal looks up the text
 * by category and key and settles the font. UpdateAlignRight mirrors the pivot and, for IRI only,
 * wraps the text by measured width. The wrapping works on reversed text: WrapRightToLeft reverses
 * it, WrapReversed inserts the line feeds with the help of KVTGlobal::CalculateOffsetToFit, and
 * the result is reversed back.
 */
#include "data/KVTLocalLabel.h"

#include <algorithm>

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"

namespace {

using engine::ui::Pivot;

std::u16string Reversed(std::u16string s) {
  std::reverse(s.begin(), s.end());
  return s;
}

// Moves a pivot only towards the requested side. One that is already there, or is centred, stays
// as it is, so repeated calls do not flip it back and forth.
Pivot Mirrored(Pivot p, bool toRight) {
  if (toRight) {
    switch (p) {
      case Pivot::Left: return Pivot::Right;
      case Pivot::TopLeft: return Pivot::TopRight;
      case Pivot::BottomLeft: return Pivot::BottomRight;
      default: return p;
    }
  }
  switch (p) {
    case Pivot::Right: return Pivot::Left;
    case Pivot::TopRight: return Pivot::TopLeft;
    case Pivot::BottomRight: return Pivot::BottomLeft;
    default: return p;
  }
}

}  // namespace

void KVTLocalLabel::TakeWidget() { label = sceneObject()->GetComponent<engine::ui::TextLabel>(); }

// Keeps the given font only if it lists more than one font name and the language is not IRI;
// otherwise the local font replaces it, or the default when no local font is named.
void KVTLocalLabel::ApplyLocalFont(engine::ui::Font*& font, const KVTDataManager& dm) {
  if (!font || KVTDataManager::GetCurrentLang() == eDataString::IRI || font->fontNames.size() <= 1) {
    const std::string name = dm.GetLocalFont();
    font = name.empty() ? engine::ui::Font::Default() : engine::ui::Font::Get(name);
  }
}

void KVTLocalLabel::UpdateLocal() {
  engine::ui::TextLabel* l = label.Get();
  KVTDataManager* dm = KVTDataManager::inst();
  if (!l || !dm) return;
  if (!m_LanguageKey.empty()) {
    // An empty text is the lookup's answer before the data is loaded: it is shown as well.
    const std::u16string t = dm->GetString(m_LanguageCategory, m_LanguageKey);
    l->text = t;
    if (originText != l->text) originText = l->text;
  }
  ApplyLocalFont(l->customFont, *dm);
}

// bAlign governs the pivot alone; the text is wrapped for IRI whatever its value.
void KVTLocalLabel::UpdateAlignRight(bool bAlign) {
  engine::ui::TextLabel* l = label.Get();
  if (!l) return;
  const bool rtl = KVTDataManager::GetCurrentLang() == eDataString::IRI;
  if (bAlign) l->pivot = Mirrored(l->pivot, rtl);
  if (!rtl) return;
  // The text settings are updated before each measurement, because the fitting reads them from
  // values shared by the whole UI.
  l->text = WrapRightToLeft(l->text, 0, [l] { l->UpdateTextSettings(); });
}

std::u16string KVTLocalLabel::WrapRightToLeft(const std::u16string& text, int margin,
                                              const std::function<void()>& prepare) {
  return Reversed(WrapReversed(Reversed(text), margin, prepare));
}

// Wraps each line of the input by itself and keeps its own line feeds, so empty lines survive.
// Each pass measures the rest of the line, emits a part of it and moves c forward, which is what
// ends the loop.
std::u16string KVTLocalLabel::WrapReversed(const std::u16string& reversed, int margin,
                                           const std::function<void()>& prepare) {
  std::u16string out;
  if (reversed.empty()) return out;
  size_t start = 0;
  while (true) {
    const size_t feed = reversed.find(u'\n', start);
    const bool last = feed == std::u16string::npos;
    const std::u16string line = reversed.substr(start, last ? std::u16string::npos : feed - start);
    const size_t n = line.size();
    size_t c = 0;
    while (c < n) {
      if (prepare) prepare();
      const std::u16string rest = line.substr(c);
      // The fit may report more than the rest (a line narrower than the margin): nothing fits.
      const int fit = KVTGlobal::CalculateOffsetToFit(rest, margin);
      // o is the number of units that do not fit, held within 0 to the length of the rest so that
      // the subtraction below cannot wrap around.
      const size_t o = std::min(static_cast<size_t>(std::max(fit, 0)), rest.size());
      if (o == rest.size()) {
        // Not even one glyph fits: it goes on a line of its own.
        if (rest.front() != u' ') out += rest.front();
        // Moves on even when nothing fits, otherwise the loop would never end.
        c += 1;
      } else {
        const std::u16string chunk = rest.substr(0, rest.size() - o);
        const size_t s = chunk.rfind(u' ');
        // Breaks at the last blank of the chunk and drops that blank. With 10 units left, o = 4
        // and a blank at index 4, the chunk is 6 long, 4 units are written and c advances by 5. If
        // the whole rest fits, its blanks are left alone.
        if (o != 0 && s != std::u16string::npos) {
          out.append(chunk, 0, s);
          c += s + 1;
        } else {
          out += chunk;
          // The chunk ended o units before the end of the line, so the next one starts there.
          c = n - o;
        }
      }
      // Three or fewer remaining units are put on the current line unmeasured instead of getting
      // one of their own: with n = 20, this happens from c = 17.
      if (c + 3 >= n) {
        if (c < n) out.append(line, c, std::u16string::npos);
        c = n;
      } else if (o != 0) {
        out += u'\n';
      }
    }
    if (last) break;
    out += u'\n';
    start = feed + 1;
  }
  return out;
}
