#pragma once
// The kind of a chat line, as SendChat carries it in "ChatType".
enum class eKVTChatType { Normal = 0, Whisper = 1, Association = 2, Notice = 10, SystemNotice = 11, Boast = 20 };
