#pragma once
// The 23 screens. A value is the screen's slot in the screen manager's table and the key of its
// title text (category "panel").
#include <string_view>

#define KVT_PANEL_LIST(X)                                                                     \
  X(Login) X(CreateClub) X(Home) X(ClubManage) X(Squad) X(Player) X(Mission) X(Match)         \
  X(MatchArcade) X(MatchWorldRaking) X(MatchAMatch) X(MatchTournament) X(MatchTalvoLeague)    \
  X(MatchInfinity) X(LivePrevious) X(Live) X(LiveReward) X(Shop) X(Mail) X(Cabinet) X(Friend) \
  X(Option) X(Assosiation)

enum class eKVTPanel {
  None = -1,
#define KVT_PANEL_ENUM(name) name,
  KVT_PANEL_LIST(KVT_PANEL_ENUM)
#undef KVT_PANEL_ENUM
  Count
};
static_assert(static_cast<int>(eKVTPanel::Count) == 23);
static_assert(static_cast<int>(eKVTPanel::Assosiation) == 22);

constexpr int kPanelCount = static_cast<int>(eKVTPanel::Count);

constexpr bool IsPanelSlot(eKVTPanel p) {
  return static_cast<int>(p) >= 0 && static_cast<int>(p) < kPanelCount;
}

// The enumerator's name ("Login", "MatchWorldRaking"); "None" for anything outside 0..22.
constexpr std::string_view PanelName(eKVTPanel p) {
  constexpr std::string_view kNames[] = {
#define KVT_PANEL_NAME(name) #name,
      KVT_PANEL_LIST(KVT_PANEL_NAME)
#undef KVT_PANEL_NAME
  };
  return IsPanelSlot(p) ? kNames[static_cast<int>(p)] : std::string_view("None");
}
