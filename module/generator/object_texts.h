// Values that several kinds of element take from the extractor in the same form.
#pragma once

#include "module/generator/generation_run.h"
#include "module/generator/light_services.h"
#include "module/generator/model_builder.h"
#include "platform/foundation/assertion.h"
#include "platform/foundation/number_text.h"

/// What stands in the document for a text that the object does not have.
inline constexpr const char16_t* kMissingText = u" ";

inline ZEKUnicodeString UuidOf(const ZEKANXLightModelBuilderBase& builder, ZEKBaseUnknown* object) {
  ZEKUnicodeString uuid = kMissingText;
  builder.ExtractUUID(object, uuid);
  return uuid;
}

inline ZEKUnicodeString NodeNameOf(const ZEKANXLightModelBuilderBase& builder, ZEKBaseUnknown* object,
                                   ZEKUnicodeString fallback = kMissingText) {
  builder.ExtractNodeName(object, fallback);
  return fallback;
}

inline ZEKUnicodeString AttributesOf(const ZEKANXLightModelBuilderBase& builder, ZEKBaseUnknown* object,
                                     const ZEKRawCollPV& related) {
  ZEKUnicodeString attributes = kMissingText;
  builder.ExtractAttributes(object, related, attributes);
  return attributes;
}

inline ZEKUnicodeString StatusOf(const ZEKANXLightModelBuilderBase& builder, ZEKBaseUnknown* object) {
  unsigned short status = 0;
  builder.ExtractStatus(object, status);
  return NumberText(status);
}

inline ZEKUnicodeString TypeOf(const ZEKANXLightModelBuilderBase& builder, ZEKBaseUnknown* object) {
  unsigned short type = 0;
  builder.ExtractType(object, type);
  return NumberText(type);
}

inline ZEKUnicodeString VersionOf(const ZEKANXLightModelBuilderBase& builder, ZEKBaseUnknown* object) {
  int version = 1;
  builder.ExtractVersion(object, version);
  return NumberText(version);
}

using PositionsQuery = HRESULT (ZEKANXLightModelBuilderBase::*)(ZEKBaseUnknown*, const ZEKRawCollPV&,
                                                                ZEKRawCollint&) const;

/// The positions that the query finds in the collection: "2 5".
inline HRESULT ReadPositions(const ZEKANXLightModelBuilderBase& builder, PositionsQuery query, ZEKBaseUnknown* object,
                             const ZEKRawCollPV& collection, ZEKUnicodeString& text) {
  ZEKRawCollint positions;
  ZEK_RETURN_IF_FAILED((builder.*query)(object, collection, positions));
  text = JoinNumbers(positions, Blanks::Between);
  return S_OK;
}

/// Appends the corner, the width and the length, when the object has a reframe area that can be written.
inline HRESULT ReadReframeArea(const ZEKANXLightModelBuilderBase& builder, ZEKBaseUnknown* object,
                               ZEKListValZEKUnicodeString& texts) {
  ZEKBoolean has_area = 0;
  double area[4] = {};
  ZEK_RETURN_IF_FAILED(builder.ExtractReframeArea(object, has_area, area[0], area[1], area[2], area[3]));
  if (has_area == 0 || !IsWritable(object, "reframe area", {area[0], area[1], area[2], area[3]})) return S_OK;
  for (const double number : area) texts.Append(ZEKANXLightServicesAdapt::ZEKDoubleToString(number));
  return S_OK;
}
