/*
 * Runs the chat window's colour and emoticon pickers. A button press arrives with the button's
 * index through a handler registered by name in the constructor; the pick goes to the chat window,
 * looked up at that moment through the control manager, and the picker then hides itself. With no
 * window the pick is dropped, but the picker still closes. The window reads back from here too:
 * the colour list by index and the emoticon text by number.
 */
#include "social/chat/KVTCtrlChatPickers.h"

#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Widget.h"
#include "shell/KVTCtrlManager.h"
#include "social/chat/KVTCtrlPopupChatting.h"

namespace {

KVTCtrlPopupChatting* Window() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  return cm ? cm->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting) : nullptr;
}

engine::SceneObject* FirstChild(engine::SceneObject* obj) {
  return obj && !obj->children().empty() ? obj->children().front().get() : nullptr;
}

}  // namespace

KVTCtrlChatColorTable::KVTCtrlChatColorTable() {
  Handle("OnClickColorPick", &KVTCtrlChatColorTable::OnClickColorPick);
  Handle("OnClickExit", &KVTCtrlChatColorTable::OnClickExit);
}

void KVTCtrlChatColorTable::OnCreate() {
  engine::SceneObject* root = m_rootIcons.Get();
  if (!root) return;
  size_t i = 0;
  // Buttons and colours pair up by child order, so the index also advances past a button without a
  // sprite; buttons beyond the colour list keep their own tint.
  for (auto& button : root->children()) {
    if (i < m_colorList.size())
      if (engine::SceneObject* sprite = FirstChild(button.get()))
        if (auto* widget = sprite->GetComponent<engine::ui::Widget>()) widget->color = m_colorList[i];
    ++i;
  }
}

void KVTCtrlChatColorTable::OnClickColorPick(int index) {
  if (KVTCtrlPopupChatting* window = Window()) window->ChangeChatColor(index);
  OnClickExit();
}

void KVTCtrlChatColorTable::OnClickExit() { sceneObject()->SetActive(false); }

KVTCtrlChatEmoticon::KVTCtrlChatEmoticon() {
  Handle("OnClickEmoticon", &KVTCtrlChatEmoticon::OnClickEmoticon);
  Handle("OnClickExit", &KVTCtrlChatEmoticon::OnClickExit);
}

void KVTCtrlChatEmoticon::OnClickEmoticon(int index) {
  // Button indices start at 0 and codes at 1: index 4 sends "@05", which GetEmoticon later takes
  // as 5.
  if (KVTCtrlPopupChatting* window = Window()) window->EmoticonSend(engine::text::Format(u"@{0:D2}", int64_t{index + 1}));
  OnClickExit();
}

std::u16string KVTCtrlChatEmoticon::GetEmoticon(int n) const {
  engine::SceneObject* root = m_rootIcons.Get();
  if (!root || n < 1 || n > kCount || static_cast<size_t>(n) > root->children().size()) return {};
  engine::SceneObject* holder = FirstChild(root->children()[static_cast<size_t>(n - 1)].get());
  auto* label = holder ? holder->GetComponent<engine::ui::TextLabel>() : nullptr;
  return label ? label->text : std::u16string{};
}

void KVTCtrlChatEmoticon::OnClickExit() { sceneObject()->SetActive(false); }
