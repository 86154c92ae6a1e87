// What the roads of the heap walk start from, and how they show what a call changed.
#pragma once

#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "examples/bracket.h"
#include "interfaces/light_services.h"
#include "interfaces/set.h"
#include "platform/object/alias.h"
#include "suite/kernel/light_kernel.h"
#include "tests/support/heap_walk.h"
#include "tests/support/inflate.h"
#include "tests/support/light_model.h"
#include "tests/support/testing.h"

/// The bracket's exact set.
inline ZEKBaseUnknown_var ExactBracket() { return exact::Build(DescribeBracket()); }

/// The bracket's document.
inline ZEKUnicodeString BracketDocument() { return Generate(ExactBracket()); }

/// The light set of the bracket's document.
inline ZEKIANXLightSet_var LightBracket() { return Rebuild(BracketDocument()); }

/// A set as its next document shows it; "none" for an empty handle.
template <class Set>
std::string DocumentOf(const Set& set) {
  if (!ZEKBaseUnknown_var(set)) return "none";
  int version = 0;
  ZEKUnicodeString text;
  const HRESULT result =
      CreateComponent<ZEKINOLLightServices>("ZEKANXLightServicesBase")
          ->GenerateXmlNOLLightModel(ListOf<ZEKIANXList>({ZEKBaseUnknown_var(set)}), ZEKANXXMLMode::Text, version, text,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  return std::to_string(result) + " " + text.ToUtf8();
}

/// The names of a list's elements, in order; "none" for an empty handle.
template <class List>
std::string NamesOf(List* list) {
  if (list == nullptr) return "none";
  std::string names = "[";
  for (unsigned int at = 0; at < CountOf(list); ++at) {
    const ZEKIAlias_var alias{ItemOf(list, at)};
    names += (alias ? alias->GetAlias().ToUtf8() : std::string("?")) + ";";
  }
  return names + "]";
}

/// A compressed document as the text it inflates to, after its two lengths; its bytes when it inflates to nothing.
inline std::string BufferText(const char* buffer, int length, int compressed_length) {
  if (length < 0 || compressed_length < 0)
    return "with lengths " + std::to_string(length) + " " + std::to_string(compressed_length);
  const std::string_view bytes(buffer, static_cast<std::size_t>(compressed_length));
  if (const auto text = InflateWithZlib(bytes, static_cast<std::size_t>(length))) return *text;
  std::string hex = "that does not inflate:";
  for (const char byte : bytes) hex += " " + std::to_string(static_cast<unsigned char>(byte));
  return hex;
}

/// The name of a road as a test's name: letters and digits, with "_" for each run of anything else.
inline std::string TestName(std::string_view road) {
  std::string name;
  for (const char c : road) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  return name;
}

/// A road as a test's parameter shows it.
inline void PrintTo(const RoadCase& road, std::ostream* out) { *out << road.name; }
