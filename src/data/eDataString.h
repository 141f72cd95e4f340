#pragma once
// The ten text languages; IRI is the one written right to left.
enum class eDataString { KOR = 0, ENG = 1, CHN = 2, JPN = 3, PTG = 4, IDN = 5, IRI = 6, FRA = 7, TUR = 8, ITA = 9, Num = 10 };

constexpr int kDataStringCount = static_cast<int>(eDataString::Num);
