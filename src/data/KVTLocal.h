#pragma once
// KVTLocal: base of the localizing components. Each registers with the data manager when it is
// created and is refreshed then and at every language change (UpdateLocal), for as long as it
// exists. The four small ones live here; the label has its own file (KVTLocalLabel).
//
// Per-language arrays are indexed by the language; a language past the array's end uses
// element 1 (ENG).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/DropDownList.h"
#include "engine/ui/SheetImage.h"

class KVTLocal : public engine::Component {
 public:
  virtual void UpdateLocal() {}

  // Takes the widget (TakeWidget), registers, then refreshes once.
  void OnCreate() override;

 protected:
  virtual void TakeWidget() {}
  // Index of the current language in an array of `size` elements (1 when past its end; -1 when
  // the array has no element 1 either).
  static int LanguageIndex(size_t size);
};

// A drop-down list whose entries are the texts of szKey in szCategory.
class KVTLocalList : public KVTLocal {
 public:
  std::u16string szCategory;
  std::vector<std::u16string> szKey;
  engine::Ref<engine::ui::DropDownList> popupList;  // on the same object

  void UpdateLocal() override;

 protected:
  void TakeWidget() override;
};

// A sprite whose picture is named per language; an empty name hides it.
class KVTLocalSprite : public KVTLocal {
 public:
  std::vector<std::string> m_szName;
  engine::Ref<engine::ui::SheetImage> sprite;  // on the same object

  void UpdateLocal() override;

 protected:
  void TakeWidget() override;
};

// Shows or hides its own object per language.
class KVTLocalEnable : public KVTLocal {
 public:
  std::vector<bool> enable;

  void UpdateLocal() override;
};

// Sends functionName to eventReceiver at every refresh (no answer required).
class KVTLocalFunction : public KVTLocal {
 public:
  engine::Ref<engine::SceneObject> eventReceiver;
  std::string functionName = "OnSelectionChange";

  void UpdateLocal() override;
};
