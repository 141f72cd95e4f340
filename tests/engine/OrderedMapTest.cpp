// The insertion-ordered map: the runtime dictionary's failures and its enumeration order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OrderedMap.h"

namespace {

using engine::ArgumentException;
using engine::KeyNotFoundException;
using engine::OrderedMap;

// Builds the list by iterating the map, so the tests that compare it check enumeration order and
// not lookup.
std::vector<std::u16string> Keys(const OrderedMap<std::u16string, int>& m) {
  std::vector<std::u16string> keys;
  for (const auto& [k, v] : m) keys.push_back(k);
  return keys;
}

// The keys are deliberately out of sorted order: a map that sorted them would give alpha, beta,
// mu, zeta and fail the order checks.
OrderedMap<std::u16string, int> Sample() {
  OrderedMap<std::u16string, int> m;
  m.Add(u"zeta", 1);
  m.Add(u"alpha", 2);
  m.Add(u"mu", 3);
  m.Add(u"beta", 4);
  return m;
}

TEST(OrderedMap, EnumeratesInInsertionOrder) {
  auto m = Sample();
  EXPECT_EQ(Keys(m), (std::vector<std::u16string>{u"zeta", u"alpha", u"mu", u"beta"}));
  EXPECT_EQ(m.Count(), 4u);
}

TEST(OrderedMap, AddFailsOnARepeatedKeyAndKeepsTheFirstValue) {
  auto m = Sample();
  EXPECT_THROW(m.Add(u"mu", 99), ArgumentException);
  EXPECT_EQ(m.At(u"mu"), 3);
  EXPECT_EQ(m.Count(), 4u);
}

TEST(OrderedMap, AtThrowsOnAMissingKeyWhereTryGetValueAndFindDoNot) {
  auto m = Sample();
  EXPECT_THROW(m.At(u"omega"), KeyNotFoundException);
  // The -1 shows that a failed TryGetValue leaves its output as it was.
  int out = -1;
  EXPECT_FALSE(m.TryGetValue(u"omega", out));
  EXPECT_EQ(out, -1);
  EXPECT_EQ(m.Find(u"omega"), nullptr);
  EXPECT_TRUE(m.TryGetValue(u"alpha", out));
  EXPECT_EQ(out, 2);
}

TEST(OrderedMap, RemoveKeepsTheOrderOfTheRestAndTheirLookups) {
  auto m = Sample();
  EXPECT_TRUE(m.Remove(u"alpha"));
  EXPECT_FALSE(m.Remove(u"alpha"));
  EXPECT_EQ(Keys(m), (std::vector<std::u16string>{u"zeta", u"mu", u"beta"}));
  // mu and beta were added after alpha, so these lookups fail if removal closes the gap without
  // keeping the index in step.
  EXPECT_EQ(m.At(u"mu"), 3);
  EXPECT_EQ(m.At(u"beta"), 4);
  EXPECT_FALSE(m.ContainsKey(u"alpha"));

  m.Add(u"alpha", 5);  // a removed key may come back, at the end
  EXPECT_EQ(Keys(m), (std::vector<std::u16string>{u"zeta", u"mu", u"beta", u"alpha"}));
  EXPECT_EQ(m.At(u"alpha"), 5);
}

TEST(OrderedMap, SetReplacesInPlaceOrAppends) {
  auto m = Sample();
  m.Set(u"alpha", 20);
  m.Set(u"omega", 6);
  EXPECT_EQ(Keys(m), (std::vector<std::u16string>{u"zeta", u"alpha", u"mu", u"beta", u"omega"}));
  EXPECT_EQ(m.At(u"alpha"), 20);
}

TEST(OrderedMap, FindOrAddReturnsTheValueOrAppendsADefaultOne) {
  auto m = Sample();
  // The call yields a reference into the map, so the sum is stored: 3 + 10 = 13.
  m.FindOrAdd(u"mu") += 10;
  // A missing key is appended with a value-initialised int, 0. The next line must then find that
  // same entry, and the final Add must see a duplicate.
  EXPECT_EQ(m.FindOrAdd(u"omega"), 0);
  m.FindOrAdd(u"omega") = 7;
  EXPECT_EQ(Keys(m), (std::vector<std::u16string>{u"zeta", u"alpha", u"mu", u"beta", u"omega"}));
  EXPECT_EQ(m.At(u"mu"), 13);
  EXPECT_EQ(m.At(u"omega"), 7);
  EXPECT_THROW(m.Add(u"omega", 1), ArgumentException);
}

TEST(OrderedMap, FindOrAddKeepsEveryKeyFoundAcrossGrowthAndAfterClear) {
  OrderedMap<int, int> m;
  // The second round starts with Clear on a map holding 300 entries, so anything left over would
  // show up as a wrong count, order or value.
  for (int round = 0; round < 2; ++round) {
    m.Clear();
    for (int k = 0; k < 300; ++k) m.FindOrAdd(k * 10000 + 7) = k;
    // These keys all exist. A missed lookup would append a duplicate, and the count below would
    // exceed 300.
    for (int k = 0; k < 300; k += 2) ++m.FindOrAdd(k * 10000 + 7);
    ASSERT_EQ(m.Count(), 300u);
    int expected = 0;
    for (const auto& [key, value] : m) {
      EXPECT_EQ(key, expected * 10000 + 7);
      EXPECT_EQ(value, expected + (expected % 2 == 0 ? 1 : 0));
      ++expected;
    }
    // The keys run 7, 10007, 20007 and so on, so 5 was never added.
    EXPECT_EQ(m.Find(5), nullptr);
  }
}

}  // namespace
