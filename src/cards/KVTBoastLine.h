#pragma once
// Boast lines: a chat message of type Boast on channel 0 announcing a good card or item, whose
// text is "type{N}" followed by comma-separated fields. A comma or backslash inside a field is
// written "\," or "\\" so that the reader splits on the unescaped commas only.
#include <string>
#include <vector>

namespace kvt::cards {

std::u16string MakeBoastLine(int type, const std::vector<std::u16string>& fields);
// Splits a line written by MakeBoastLine back into its "typeN" tag and fields.
std::vector<std::u16string> SplitBoastLine(const std::u16string& line);
// Sends the line as the club's boast.
void SendBoastLine(int type, const std::vector<std::u16string>& fields);

}  // namespace kvt::cards
