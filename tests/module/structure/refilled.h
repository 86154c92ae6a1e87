// The ways in which a host fills a set that held a document again, or empties it.
#pragma once

#include <functional>

#include "interfaces/light_services.h"
#include "tests/support/light_model.h"

/// One way of filling the set again; its answer is that of the call.
using Step = std::function<HRESULT(ZEKIANXLightSet_var&)>;

/// The parser reading a document into the set.
inline Step Parsed(const ZEKUnicodeString& text) {
  return [text](ZEKIANXLightSet_var& set) {
    return ZEKANXLightParserUtil().GenerateLightModelFromBase(text, nullptr, set);
  };
}

/// The result-set services reading a document into the set.
inline Step Streamed(const ZEKUnicodeString& text) {
  return [text](ZEKIANXLightSet_var& set) {
    return CreateComponent<ZEKINOLResultSetServices>("ZEKNOLResultSetServices")
        ->CreateLightSetFromStream(text, nullptr, set);
  };
}

/// The result set emptied.
inline Step Reset() {
  return [](ZEKIANXLightSet_var& set) { return ZEKINOLResultSet_var(set)->Reset(); };
}
