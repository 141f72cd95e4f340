#pragma once
// The request catalogue: every request kind has one row in one of the area tables
// (KVTCatalogue<Area>.h), and the row is the kind's builder RequestWebServer<Kind>.
//
//   R(Kind, (Type, Field), ...)
//     a builder made from the row: one parameter per field, named and typed as the row says,
//     sent in that order under the field's name ("ItemID") in the kind's envelope; no fields,
//     no parameters. Integers and enumerations go as numbers, texts as strings.
//   OWN(Kind, (parameter list))
//     a builder with a body of its own (array fields, a guard, fields that are not its
//     arguments), written in its area's .cpp file.
//
// The kinds' codes, envelopes and never-twice flags are the kind table (data/KVTMessageKinds.h);
// each area's reply routes are its .cpp file's route table.
#include <cstdint>
#include <string>
#include <type_traits>

// ---- for-each over a variadic list (up to 4^4 = 256 items) ----
#define KVT_CAT_PARENS ()
#define KVT_CAT_EXPAND(...) KVT_CAT_EXPAND3(KVT_CAT_EXPAND3(KVT_CAT_EXPAND3(KVT_CAT_EXPAND3(__VA_ARGS__))))
#define KVT_CAT_EXPAND3(...) KVT_CAT_EXPAND2(KVT_CAT_EXPAND2(KVT_CAT_EXPAND2(KVT_CAT_EXPAND2(__VA_ARGS__))))
#define KVT_CAT_EXPAND2(...) KVT_CAT_EXPAND1(KVT_CAT_EXPAND1(KVT_CAT_EXPAND1(KVT_CAT_EXPAND1(__VA_ARGS__))))
#define KVT_CAT_EXPAND1(...) __VA_ARGS__
// macro(item) for every item, the results separated by commas.
#define KVT_CAT_FOR_EACH(macro, ...) __VA_OPT__(KVT_CAT_EXPAND(KVT_CAT_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define KVT_CAT_FOR_EACH_STEP(macro, item, ...) \
  macro item __VA_OPT__(, KVT_CAT_FOR_EACH_AGAIN KVT_CAT_PARENS(macro, __VA_ARGS__))
#define KVT_CAT_FOR_EACH_AGAIN() KVT_CAT_FOR_EACH_STEP

// A builder parameter: scalars and enumerations by value, texts by const reference.
template <class T>
using KVTCatalogueArg = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

// The value of a field as the request carries it.
template <class T>
auto KVTCatalogueValue(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int64_t>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<int64_t>(value);
  } else {
    return std::u16string(value);
  }
}

#define KVT_CAT_PARAM(Type, Field) KVTCatalogueArg<Type> Field
#define KVT_CAT_FIELD(Type, Field) KVTRequestParam{u"" #Field, KVTCatalogueValue(Field)}

// Declarations inside KVTWebServer.
#define KVT_CAT_DECLARE_R(Kind, ...) void RequestWebServer##Kind(KVT_CAT_FOR_EACH(KVT_CAT_PARAM, __VA_ARGS__));
#define KVT_CAT_DECLARE_OWN(Kind, Params) void RequestWebServer##Kind Params;

// Definitions of the R rows (KVTCatalogueBuilders.cpp).
#define KVT_CAT_DEFINE_R(Kind, ...)                                                \
  void KVTWebServer::RequestWebServer##Kind(KVT_CAT_FOR_EACH(KVT_CAT_PARAM, __VA_ARGS__)) { \
    RequestWebServer(eKVTMessage::Kind, {KVT_CAT_FOR_EACH(KVT_CAT_FIELD, __VA_ARGS__)});    \
  }
#define KVT_CAT_SKIP(...)

// The kind of a row, for the table of all rows.
#define KVT_CAT_KIND(Kind, ...) eKVTMessage::Kind,
