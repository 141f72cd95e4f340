#pragma once
// The two texts of a name-table row: the Korean form and the form every other language reads.
enum class eDataString_Name { KOR = 0, OTHER = 1, Num = 2 };

constexpr int kDataStringNameCount = static_cast<int>(eDataString_Name::Num);
