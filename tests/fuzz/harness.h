// What the fuzzers share. Each is `<name>_fuzzer.cpp`, with its seeds and the inputs that once broke it in
// `corpus/<name>/` and its words in `dictionaries/<name>.dict`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "interfaces/light_set.h"

/// Defined by each fuzzer. The logs are silent meanwhile, since bad input is reported there.
void Fuzz(std::string_view input);

/// Makes a finding of a promise that does not hold.
void Expect(bool holds, const char* promise);

/// Asks the set and each of its objects everything.
void AskEverything(const ZEKIANXLightSet_var& set);

/// The document of the set as text, with its technological attributes; none when it cannot be written.
std::optional<ZEKUnicodeString> Written(const ZEKIANXLightSet_var& set, ZEKBoolean* links_as_xml_ids = nullptr,
                                        ZEKBaseUnknown* context = nullptr);

/// Writes the set out again and answers the set that this gives, or none when nothing could be written.
ZEKIANXLightSet_var Rewrite(const ZEKIANXLightSet_var& set, ZEKBoolean* links_as_xml_ids = nullptr,
                            ZEKBaseUnknown* context = nullptr);
