#pragma once
// The data manager's part for texts: the string table "String" (10 languages), the name table
// "String_Name" (Korean and one other form), the manual table "String_Manual", the chat word
// list "ChatFilter" and the server result texts, with every text lookup of the client.
//
// Rows are keyed by the string hash of category + key, joined without a separator. Every
// lookup returns "" until the data manager is loaded (binitial); a row missing from "String"
// is looked for in the name table, and "_empty" is the text of a row in neither. An empty
// text of the current language falls back to English. While the current language is IRI,
// every looked-up text comes back shaped for right-to-left display (Fa), exactly once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/KVTStringTable.h"
#include "data/eDataString.h"
#include "data/eKVTServerErrorMessage.h"
#include "data/sDataManual.h"
#include "engine/OrderedMap.h"

class KVTDataStrings {
 public:
  // A string table: the asset's UTF-8 bytes and a row index; texts are decoded per lookup.
  using StringTable = std::optional<KVTStringTable>;

  // ---- containers: each is made by its reader and emptied at the start of every read ----
  std::optional<engine::OrderedMap<int, sDataManual>> m_mapManual;   // hash of the row number
  std::optional<std::vector<std::u16string>> m_listFilter;           // chat words, file order
  StringTable m_mapString;                                           // hash of category + key
  StringTable m_mapString_Name;                                      // hash of category + key
  std::optional<engine::OrderedMap<eKVTServerErrorMessage, int>> m_mapServerError;  // -> "serverMsg" number

  // ---- readers (tab-separated assets, one header line) ----
  // A missing asset leaves its container empty. A row whose key hashes to a key already
  // present throws engine::ArgumentException, which ends the data manager's creation step.
  void ReadString();
  void ReadString_Name();
  void ReadFilter();
  void ReadManual();  // not part of start-up
  void SetServerErrorMessage();

  // ---- text lookup ("" until the data manager is loaded) ----
  std::u16string GetString(std::u16string_view category, std::u16string_view key) const;
  std::u16string GetString(std::u16string_view category, int number) const;
  std::u16string GetString(eDataString language, std::u16string_view category, std::u16string_view key) const;
  std::u16string GetStringName(std::u16string_view category, std::u16string_view key) const;  // "Unknown" when missing
  std::u16string GetStringName(std::u16string_view category, int number) const;

  // ---- message shortcuts ----
  std::u16string GetClientMessage(std::u16string_view key) const { return GetString(u"clientMsg", key); }
  std::u16string GetClientMessage(int number) const { return GetString(u"clientMsg", number); }
  std::u16string GetPopupMessage(std::u16string_view key) const { return GetString(u"popupMsg", key); }
  std::u16string GetPopupMessage(int number) const { return GetString(u"popupMsg", number); }
  // A text that starts with "#" names an item: the "item" text of the rest is returned.
  std::u16string GetMailString(std::u16string_view category, std::u16string_view key) const;
  // The text of a result code (message code + result number): "" for a code without an
  // entry; the generic "serverMsg" 0 text with the number inserted when its own text is
  // missing.
  std::u16string GetServerErrorMessage(eKVTServerErrorMessage code) const;
  std::u16string GetServerErrorMessage(int code) const {
    return GetServerErrorMessage(static_cast<eKVTServerErrorMessage>(code));
  }

  // ---- language ----
  static eDataString GetCurrentLang();
  static bool IsAlignRight();  // the current language is written right to left (IRI)
  // The font of the current language from mNormalFont; the English font (element 1) when
  // the current language has none (no element, or an empty name).
  std::string GetLocalFont() const;

  // ---- steps shared by the lookups (no loaded-mark test) ----
  // The text of `language` in `table`; a missing row falls to the name table ("_empty" when
  // it is missing there too). Shaped when IsAlignRight().
  std::u16string GetStringElement(eDataString language, const StringTable& table, int hash) const;
  // The name-table text for the current language, unshaped: the Korean form under KOR, the
  // other form for every other language; "Unknown" when missing.
  static std::u16string GetStringNameElement(const StringTable& table, int hash);

  static int KeyHash(std::u16string_view category, std::u16string_view key);

 private:
  bool IsLoaded() const;
  void ReadStringTable(StringTable& table, const std::string& assetName, int textCount);
};
