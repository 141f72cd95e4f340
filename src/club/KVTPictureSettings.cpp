/*
 * Turns a picture address into a form that can be fetched, or refuses it with a reason. Allowed
 * decodes the text to code points, cuts it into scheme, authority and the rest, checks each piece
 * and joins them again. A host given by name passes there, because its network is unknown until it
 * is looked up. AddressAllowed applies the same range rule to the resolved address, so a download
 * needs both checks.
 */
#include "club/KVTPictureSettings.h"

#include <algorithm>

#include "engine/NetAddress.h"

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

// Lets a caller refuse in one return statement; why may be null when no reason is wanted.
std::optional<std::string> Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// Expects a code point that is no surrogate; Allowed refuses those before it gets here. U+00E9
// becomes the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

void AppendEncoded(std::string& out, char32_t c) {
  std::string bytes;
  AppendUtf8(bytes, c);
  static constexpr char kHex[] = "0123456789ABCDEF";
  // The bytes are read as unsigned char because a negative char would index outside kHex. A space
  // gives %20 and U+00E9 gives %C3%A9.
  for (unsigned char b : bytes) {
    out.push_back('%');
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0xF]);
  }
}

}  // namespace

std::optional<std::string> KVTPictureSettings::Allowed(std::u16string_view url, std::string* why) const {
  // Code points first: control characters and broken UTF-16 are refused anywhere.
  std::u32string points;
  for (size_t i = 0; i < url.size(); ++i) {
    char32_t c = url[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < url.size() && url[i + 1] >= 0xDC00 && url[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair and steps over its second half: D83D DE00 gives 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (url[++i] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      return Refuse(why, "the address is not well-formed text");
    }
    // Some URL parsers take a backslash for a slash and would end the host at another place than
    // the split below.
    if (IsControl(c) || c == U'\\') return Refuse(why, "the address holds a character that is not allowed");
    points.push_back(c);
  }
  std::string scheme;
  for (char32_t c : points) {
    if (c == U':' || c >= 0x80) break;
    scheme.push_back(static_cast<char>(c));
  }
  scheme = Lower(scheme);
  if (scheme != "http" && scheme != "https") return Refuse(why, "not an http or https address");
  // Lower keeps the length, so the scheme's size still counts positions in points: for https the
  // authority starts at 8.
  const size_t start = scheme.size() + 3;
  if (points.size() < start || points.compare(scheme.size(), 3, U"://") != 0) return Refuse(why, "not an http or https address");

  size_t end = start;
  while (end < points.size() && points[end] != U'/' && points[end] != U'?' && points[end] != U'#') ++end;
  std::string authority;
  for (size_t i = start; i < end; ++i) {
    if (points[i] == U'@') return Refuse(why, "the address names a user");
    if (points[i] == U' ') return Refuse(why, "the address has a space in its host");
    AppendUtf8(authority, points[i]);  // a non-ASCII host name is left to the name lookup
  }
  std::string host = authority;
  // An authority ending in ']' is a bracketed IPv6 address without a port, and its colons belong
  // to the address. In [::1]:80 the last colon does start the port.
  if (!authority.empty() && authority.back() != ']') {
    if (const size_t colon = authority.rfind(':'); colon != std::string::npos) {
      const std::string port = authority.substr(colon + 1);
      // The empty case needs its own test, since all_of is true for an empty port.
      if (port.empty() || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return Refuse(why, "the address has a bad port");
      host = authority.substr(0, colon);
    }
  }
  if (host.empty()) return Refuse(why, "the address names no host");
  if (const std::optional<engine::NetRange> range = engine::RangeOf(host);
      range && *range != engine::NetRange::Public && !(allowLoopback && *range == engine::NetRange::Loopback))
    return Refuse(why, std::string("the host is a ") + engine::NetRangeName(*range) + " address");

  std::string address = scheme + "://" + authority;
  // A '%' is copied as it stands, so escapes already in the address are not encoded twice.
  for (size_t i = end; i < points.size() && points[i] != U'#'; ++i) {
    const char32_t c = points[i];
    if (c == U' ' || c >= 0x80) {
      AppendEncoded(address, c);
    } else {
      address.push_back(static_cast<char>(c));
    }
  }
  return address;
}

bool KVTPictureSettings::AddressAllowed(const sockaddr* address) const {
  const std::optional<engine::NetRange> range = engine::RangeOf(address);
  // An address without a known range is refused here, while in Allowed it means a name still to be
  // looked up.
  return range && (*range == engine::NetRange::Public || (allowLoopback && *range == engine::NetRange::Loopback));
}
