// The records that cross interfaces.
#pragma once

#include "platform/object/interface.h"
#include "platform/object/object.h"

/// One component link, or one object that a capture shows or hides, in light form.
class FilteringInfo : public ZEKObject {
 public:
  FilteringInfo(ZEKUnicodeString text, int record_kind, int cut_flag)
      : identifier(std::move(text)), kind(record_kind), cut(cut_flag) {}

  ZEKUnicodeString identifier;
  int kind;  ///< 0 hidden, 1 visible
  int cut;   ///< 0 when the clipping plane leaves the object whole
};

/// One component link of a capture in live form.
class ComponentFilteringInfo : public ZEKObject {
 public:
  ComponentFilteringInfo(ZEKBaseUnknown_var live_component, int cut_flag)
      : component(std::move(live_component)), cut(cut_flag) {}

  ZEKBaseUnknown_var component;  ///< empty when the link does not resolve
  int kind = 1;
  int cut;
};

/// One hyperlink.
class HyperlinkCompExtLinks : public ZEKObject {
 public:
  /// The flags of `type`, which say what the address is.
  static constexpr int kPlainAddress = 0;
  static constexpr int kRelationId = 2;
  static constexpr int kXmlIdPath = 4;
  static constexpr int kLostRelationId = 8;
  static constexpr int kLostXmlIdPath = 16;

  HyperlinkCompExtLinks() = default;
  HyperlinkCompExtLinks(ZEKUnicodeString anchor, ZEKUnicodeString target, int flags)
      : anchor_text(std::move(anchor)), address(std::move(target)), type(flags) {}

  ZEKUnicodeString anchor_text;
  ZEKUnicodeString address;
  int type = kPlainAddress;
};

/// What a generation could not express as an XmlId path.
enum class GenerateXmlNOLLightModelStatus { Complete = 0, EmptyFavoriteContextXmlId = 1, EmptyComponentXmlId = 2 };
