#pragma once
#include "social/friends/KVTPanelFriend.h"
