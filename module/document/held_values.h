// What a light document holds of a value, for every writer of the module. The wrapper stores its own attribute values
// without the characters beyond U+FFFF, which its readers were never given there; every value and text loses what
// XML 1.0 forbids, and texts keep the characters beyond U+FFFF. The technological attribute tree writes its values
// straight into the DOM, and so keeps them there too. What is written only when it holds something asks here, so that
// a value that would read back as absent is left out at once, as it will be at every writing after.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/foundation/unicode_string.h"

/// How the wrapper writes a value.
enum class HeldAs { kAttribute, kText };

/// The value as the document holds it; `lost`, where given, counts the characters that it loses, a pair as one.
ZEKUnicodeString HeldValue(std::u16string_view value, HeldAs as, std::size_t* lost = nullptr);

/// Whether the document holds something of the value: it is not empty, and keeps one character of it or more.
bool HoldsSomethingOf(std::u16string_view value, HeldAs as);

/// As `HoldsSomethingOf`. Of a value that is not empty and is left out, since the document would hold nothing of it,
/// the error log says so, naming the element, and the attribute of an attribute value.
bool IsWritten(std::u16string_view value, HeldAs as, const char* element, const char* attribute = nullptr);

/// The value of an attribute of the wrapper as the document holds it. When it loses characters, the error log says
/// how many, with the element, the attribute and what is written instead.
ZEKUnicodeString HeldAttributeValue(std::u16string_view value, const char* element, const char* attribute);
