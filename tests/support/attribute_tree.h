// What tests ask of a document's tree of technological attributes.
#pragma once

#include <algorithm>

#include "platform/xml/reader.h"

/// How many levels of elements the document's `RootAttributes` holds.
inline int AttributeTreeDepth(const ZEKUnicodeString& document) {
  const auto below = [](const auto& self, ZEKXmlElement element) -> int {
    int deepest = 0;
    for (const ZEKXmlElement child : element.Children()) deepest = std::max(deepest, 1 + self(self, child));
    return deepest;
  };
  const ZEKXmlReader reader(document);
  return below(below, reader.Root().Child("RootAttributes"));
}
