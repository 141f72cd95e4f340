#pragma once
// The card manager: turns the club's player list into the formation list (every card's slot as
// the editor sees it) and the filtered, sorted list of card positions that every card list
// draws from, and computes the automatic squad. The list state is class-wide, shared by every
// screen.
#include <cstddef>
#include <functional>
#include <vector>

#include "club/KVTClubTypes.h"
#include "data/KVTSingleton.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "shell/KVTGridExtention.h"
#include "shell/eKVTPanel.h"

class CPlayerList;
class KVTCardDropTarget;
class KVTCtrlCard;

// Filters of the card lists.
enum class eCardSortPos {
  All, ST, MF, DF, GK, Squad, Reserve, OnlyEXP, OnlyJoker, ExceptSquad, ExceptEXP, ExceptJoker
};
// Orders of the card lists.
enum class eCardSortType { GradeHigh, GradeLow, LevelHigh, LevelLow };

class KVTCardManager : public KVTSingleton<KVTCardManager> {
 public:
  static constexpr const char* kTypeName = "KVTCardManager";

  static inline std::vector<int> m_listFMT;     // one slot per card of the player list
  static inline std::vector<int> m_listSorted;  // player-list positions in display order
  static inline eCardSortPos m_sortPos = eCardSortPos::All;
  static inline eCardSortType m_sortType = eCardSortType::GradeHigh;
  static inline bool m_bChangedLineup = false;  // the line-up was changed and not saved
  static inline float m_fLastUpdateTime = 0.0f;  // engine time of the last rebuild
  static inline bool m_bChangedJustProperty = false;

  // The just-property flag as a property: assigning stores it, reading returns it and clears it.
  struct ChangedJustProperty {
    operator bool() const {
      const bool was = m_bChangedJustProperty;
      m_bChangedJustProperty = false;
      return was;
    }
    const ChangedJustProperty& operator=(bool value) const {
      m_bChangedJustProperty = value;
      return *this;
    }
  };
  static constexpr ChangedJustProperty bChangedJustProperty{};

  // The per-frame step: on a player-list change, rebuild the formation list (not on the live
  // screen), reload the presets and re-sort, or only refresh the shown cards after a
  // property-only change.
  static void Step(float fNow);
  void Tick() override;

  static void MakeFMTList();
  static void ChangeSort(bool bJustSort = false);
  static void SortCard(eCardSortPos ePos, eCardSortType eType);
  static void InitialSort();
  static void SetSort1(eCardSortPos ePos);
  static void SetSort2(eCardSortType eType);
  // The card screens' two drop-down lists (filter, order): the picked entry's position becomes
  // the filter or the order; nothing changes when the list's value is none of its entries.
  static void OnChangeSort1();
  static void OnChangeSort2();

  // The filter test; on the squad editor every card on the pitch or bench passes any filter
  // but All.
  static bool IsValid(eCardSortPos wantedPos, int playerPos, int playerFmt);
  static bool IsValid(eCardSortPos wantedPos, int playerPos, int playerFmt, bool bSquadScreen);

  static void AutoSquad();
  static void CalcAutoSquad(std::vector<int>& lineup, std::vector<int>& reserve);

  static void SwapFMT(int srcIdx, int destIdx);
  static void ChagneFMT(int srcIdx, int fmt);

  // The slot of the card at that position of the player list as the squad editor and the
  // lists see it: the formation list's entry until a squad preset file has been read in this
  // run, the edited preset's slot after that.
  static int GetCardFormation(int cardIdx);
  // Every edit writes both the formation list and the edited preset.
  static void SetCardFormation(int cardIdx, int fmt);
  // The formation list takes the edited preset's slots (after a preset switch, and after the
  // presets were reloaded from the file).
  static void MakeFMTFromSquad();

  // The drag of a slot card: only the squad editor's source card (KVTPanelSquad::m_srcPlayer)
  // is picked. The drop casts the UI camera's ray through the touch position and routes the
  // first hit to the current screen's drop target (KVTCardDropTarget).
  void PickCard(KVTCtrlCard* selected);
  void DragCard(engine::Vector2 delta);
  void DropCard();
  bool IsDragging() const { return m_dragState != 0; }
  // The shown drop target of that screen, or null.
  static KVTCardDropTarget* FindDropTarget(eKVTPanel panel);

  // ---- scene set-up: the card templates and the colour tables of the card widgets ----
  KVTCtrlCard* MakeCard(eDisplayCardType type, engine::SceneObject* parent) const;
  KVTRowTemplate m_pfCardList;    // List look
  KVTRowTemplate m_pfCardSlot;    // Slot look
  KVTRowTemplate m_pfCardDetail;  // Detail look
  std::vector<engine::Color> m_PositionColor;  // by eKVTPosition
  std::vector<engine::Color> m_GradeColor;     // by grade - 1
  std::vector<engine::Color> m_GradeBGColor;   // by grade - 1
  std::vector<engine::Color> m_StateColor;     // by card state
  engine::Color m_GradeExpColor = engine::Color::White();
  engine::Color m_LevelExpColor = engine::Color::White();
  // The element at index, the nearest one when index is outside the table (grade 0 reads
  // element 0); white for an empty table.
  static engine::Color ColorAt(const std::vector<engine::Color>& table, int index);

  KVTCardManager();

  engine::Ref<KVTCtrlCard> m_Selected;
  engine::Vector3 originPos{};
  engine::Ref<engine::SceneObject> m_originParent;
  int m_dragState = 0;  // 0 picked, 1 moved

 private:
  static const CPlayerList& Players();
};
