// The ISO default specifications of a set.
#pragma once

#include "platform/object/interface.h"

// Reads and writes the default size operators, association criterion and feature filtering of a
// set, and converts such values to and from parameters, text and representations. One interface
// holds the typed getters and setters, a second derives from it, a third keeps a light set's
// defaults as a list of entries, and a services component does the conversions. Results come back
// through reference arguments. The success code `kISODefaultSpecSuccess` is not `S_OK`, but its
// top bit is clear, so test results with `FAILED` or `SUCCEEDED` and do not compare them with
// `S_OK`.
class ZEKRep;
ZEK_HANDLES(ZEKIANXText, ZEKIANXView)
ZEK_HANDLES(ZEKIANXSetISODefaultSpecifications, ZEKINOLSetISODefaultSpecifications, ZEKIANXLightDefaultSpecifications,
            ZEKIANXISOSpecServices)

/// The success code of the operations on ISO default specifications.
inline constexpr HRESULT kISODefaultSpecSuccess = 0x00040201;

/// The operators of ISO 14405 for linear sizes.
enum class ZEKANXLinearSizeOperatorISO {
  // With `None` at -1 the operators count from 0, `TwoPoint`, to 6, `Envelope`. Check for `None`
  // before using a value as an index, and add no operator in the middle, which would renumber
  // those after it.
  None = -1,
  TwoPoint,
  Spherical,
  LeastSquares,
  MaximumInscribed,
  MinimumCircumscribed,
  Minimax,
  Envelope
};
/// The operators of ISO 14405 for angular sizes.
enum class ZEKANXAngularSizeOperatorISO {
  // The two pairs run in opposite order: `TwoLineMinimax` is 0 and `TwoLineLeastSquares` 1, but
  // `GlobalLeastSquares` is 2 and `GlobalMinimax` 3. Adding 2 to a two-line operator therefore
  // does not give its global counterpart.
  None = -1,
  TwoLineMinimax,
  TwoLineLeastSquares,
  GlobalLeastSquares,
  GlobalMinimax
};
/// The association criteria of ISO 1101: minimax, least squares, minimum circumscribed and maximum inscribed.
enum class ZEKANXISO1101CapitalizedSymb { None = -1, C, CE, CI, G, GE, GI, N, X };
// The scopes are consecutive numbers and not bits: `Form | Orientation` is 1 | 2 = 3, which is
// `Location`. Ask for one scope at a time.
enum class ZEKANXFeatureFilteringScope { None = -1, All, Form, Orientation, Location };

class ZEKIANXSetISODefaultSpecifications : public ZEKBaseUnknown {
  ZEK_INTERFACE(ZEKIANXSetISODefaultSpecifications)
  using GDTFeatureFilteringScope = ZEKANXFeatureFilteringScope;
  // The getters are const. An override without the const declares a separate function, and callers
  // through the interface still get `E_NOTIMPL`.
  virtual HRESULT GetLinearSizeOperator(ZEKANXLinearSizeOperatorISO& size_operator) const { return E_NOTIMPL; }
  virtual HRESULT SetLinearSizeOperator(ZEKANXLinearSizeOperatorISO size_operator, ZEKBoolean flag) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetAngularSizeOperator(ZEKANXAngularSizeOperatorISO& size_operator) const { return E_NOTIMPL; }
  virtual HRESULT SetAngularSizeOperator(ZEKANXAngularSizeOperatorISO size_operator, ZEKBoolean flag) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb& symbol) const { return E_NOTIMPL; }
  virtual HRESULT SetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb symbol) { return E_NOTIMPL; }
  // Whether filtering applies to a scope and which filter text the scope has are separate answers,
  // each with its own setter.
  virtual HRESULT GetGDTFeatureFilteringApplication(GDTFeatureFilteringScope scope, ZEKBoolean& applied) const {
    return E_NOTIMPL;
  }
  virtual HRESULT SetGDTFeatureFilteringApplication(GDTFeatureFilteringScope scope, ZEKBoolean applied) {
    return E_NOTIMPL;
  }
  virtual HRESULT GetGDTFeatureFiltering(GDTFeatureFilteringScope scope, ZEKUnicodeString& text) const {
    return E_NOTIMPL;
  }
  virtual HRESULT SetGDTFeatureFiltering(GDTFeatureFilteringScope scope, const ZEKUnicodeString* text) {
    return E_NOTIMPL;
  }
};

/// The same ten operations, and three more.
class ZEKINOLSetISODefaultSpecifications : public ZEKIANXSetISODefaultSpecifications {
  // Deriving keeps the inherited operations at 16 to 25 and puts the new ones at 26 to 28, so a
  // pointer to this interface also serves as one to its base. An operation added to the base would
  // shift the new ones.
  ZEK_INTERFACE(ZEKINOLSetISODefaultSpecifications)
  enum class TextualParmStringScope { Linear, Angular };
  virtual HRESULT AddISODefaultSpecificationsText(ZEKIANXText_var& text, ZEKIANXView_var* view) { return E_NOTIMPL; }
  virtual HRESULT GetISODefaultSpecificationParameters(ZEKListValZEKBaseUnknown_var& parameters) const {
    return E_NOTIMPL;
  }
  virtual HRESULT GetTextWithSymbolAsString(TextualParmStringScope scope, ZEKUnicodeString& text) { return E_NOTIMPL; }
};

/// The `ZEKANXLightDefaultSpec` entries of a light set.
class ZEKIANXLightDefaultSpecifications : public ZEKBaseUnknown {
  ZEK_MODULE_INTERFACE(ZEKIANXLightDefaultSpecifications, "{2B702813-62E9-4431-B1EF-AB337138DE4E}")
  virtual HRESULT SetDefaultSpecs(const ZEKListValZEKBaseUnknown_var& entries) { return E_NOTIMPL; }
  // `HasDefaultSpecs` tells whether there is anything to fetch; its default body answers 0.
  virtual HRESULT GetDefaultSpecs(ZEKListValZEKBaseUnknown_var& entries) { return E_NOTIMPL; }
  /// 1 once the set has been given an entry.
  virtual int HasDefaultSpecs() { return 0; }
};

/// The component "ZEKEANXISOSpecServices". Parameters are `ZEKANXEngineeringSymbol` objects, and are appended.
class ZEKIANXISOSpecServices : public ZEKBaseUnknown {
  // Size operators convert to and from lists of parameters, ISO 1101 symbols to and from text. As
  // parameters are appended, a list reused for a second operator holds those of both; use a fresh
  // list for each.
  ZEK_INTERFACE(ZEKIANXISOSpecServices)
  virtual HRESULT LinearSizeOperatorToString(ZEKANXLinearSizeOperatorISO size_operator,
                                             ZEKListValZEKBaseUnknown_var& parameters) {
    return E_NOTIMPL;
  }
  virtual HRESULT AngularSizeOperatorToString(ZEKANXAngularSizeOperatorISO size_operator,
                                              ZEKListValZEKBaseUnknown_var& parameters) {
    return E_NOTIMPL;
  }
  // Preset the operator to `None`: a zero-initialized variable that the call leaves unwritten
  // would read as `TwoPoint`.
  virtual HRESULT StringToLinearSizeOperator(const ZEKListValZEKBaseUnknown_var& parameters,
                                             ZEKANXLinearSizeOperatorISO& size_operator) {
    return E_NOTIMPL;
  }
  virtual HRESULT StringToAngularSizeOperator(const ZEKListValZEKBaseUnknown_var& parameters,
                                              ZEKANXAngularSizeOperatorISO& size_operator) {
    return E_NOTIMPL;
  }
  /// Hands the representation out counted.
  virtual HRESULT BuildDefaultSpecRep(const ZEKListValZEKBaseUnknown_var& parameters, ZEKRep** rep, float size) {
    return E_NOTIMPL;
  }
  /// Gives none for a representation of the other kind than `angular` asks for.
  virtual HRESULT GetDefaultSpecRepParameters(ZEKRep* rep, ZEKListValZEKBaseUnknown_var& parameters, int& angular) {
    return E_NOTIMPL;
  }
  virtual HRESULT ISO1101SymbolToString(ZEKANXISO1101CapitalizedSymb symbol, ZEKUnicodeString& text) {
    return E_NOTIMPL;
  }
  // Preset the symbol to `None` for the same reason, since 0 is the valid symbol `C`.
  virtual HRESULT StringToISO1101Symbol(const ZEKUnicodeString& text, ZEKANXISO1101CapitalizedSymb& symbol) {
    return E_NOTIMPL;
  }
  // Filtering scopes convert in this direction only; no operation here turns a scope into text.
  virtual HRESULT StringToFilteringScope(const ZEKUnicodeString& text, ZEKANXFeatureFilteringScope& scope) {
    return E_NOTIMPL;
  }
};
