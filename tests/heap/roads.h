// What the roads of the heap walk start from, and how they show what a call changed.
#pragma once

#include <memory>
#include <string>

#include "examples/bracket.h"
#include "interfaces/light_services.h"
#include "interfaces/set.h"
#include "platform/object/alias.h"
#include "suite/kernel/light_kernel.h"
#include "tests/support/heap_walk.h"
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
