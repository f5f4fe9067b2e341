#pragma once
// UTF-8 reading for text layout. Broken input never stops the text: every malformed byte reads as the
// replacement character, so one bad byte costs one symbol and the rest of the line still draws.
#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8 {
inline constexpr char32_t Replacement = 0xFFFD;

/// The code point starting at `at`, advancing `at` past it. Overlong forms, surrogates, values past
/// U+10FFFF and truncated sequences read as Replacement and advance one byte.
char32_t Next(std::string_view text, size_t& at);

void Append(std::string& out, char32_t code);
}  // namespace Utf8
