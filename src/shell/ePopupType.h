#pragma once
// The looks of the message popup and the states of its answer.
enum class ePopupType { Warning = 0, Coution = 1, Confirm = 2, Update = 3, Mail_OKCancel = 4, Mail_OK = 5, Maintenance = 6 };

enum class ePopupResult { OK = 0, Cancel = 1, Wait = 2, Link = 3 };
