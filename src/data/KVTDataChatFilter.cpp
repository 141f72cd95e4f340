// The chat word filter of the data manager (over the word list of the string tables).
#include <locale>

#include "data/Fa.h"
#include "data/KVTDataLocalFiles.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"

namespace {

constexpr std::u16string_view kMask = u"(*\uFF40\u0434\u00B4)";

// Lower case by the Unicode case mapping of the C.UTF-8 locale (ASCII only where that locale
// is missing). Surrogates are left as they are.
std::u16string Lower(std::u16string s) {
  static const std::ctype<wchar_t>* facet = []() -> const std::ctype<wchar_t>* {
    try {
      static const std::locale utf8("C.UTF-8");
      return &std::use_facet<std::ctype<wchar_t>>(utf8);
    } catch (const std::exception&) {
      return nullptr;
    }
  }();
  for (char16_t& c : s) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    if (facet) {
      const wchar_t low = facet->tolower(static_cast<wchar_t>(c));
      if (low <= 0xFFFF) c = static_cast<char16_t>(low);
    } else if (c >= u'A' && c <= u'Z') {
      c = static_cast<char16_t>(c + (u'a' - u'A'));
    }
  }
  return s;
}

}  // namespace

std::u16string KVTDataLocalFiles::ChatFiltering(std::u16string szString) const {
  const auto& dm = static_cast<const KVTDataManager&>(*this);
  if (!dm.m_listFilter) return szString;
  std::u16string lower = Lower(szString);
  for (const std::u16string& w : *dm.m_listFilter) {
    if (w.empty()) continue;  // would match everywhere and replace nothing
    const std::u16string t = KVTDataManager::IsAlignRight() ? Fa::faConvert(w) : w;
    if (lower.find(t) == std::u16string::npos) continue;
    szString = engine::text::Replace(szString, w, kMask);
    lower = Lower(szString);
  }
  return szString;
}
