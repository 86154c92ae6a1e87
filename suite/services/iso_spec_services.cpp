// The component that turns ISO default specifications into symbols and representations, and back.
//
// A size operator is one engineering symbol, whose font tells linear from angular. Its representation is a row of
// texts: the heading of its kind, then the name of each symbol. So the parameters can be read from stored bytes.
#include <span>

#include "interfaces/default_specifications.h"
#include "platform/visu/rep.h"
#include "suite/services/components.h"
#include "suite/services/engineering_symbol.h"

namespace {

/// The names of an enumeration's values, from 0.
using Names = std::span<const std::u16string_view>;

constexpr std::u16string_view kLinearOperators[] = {u"LP", u"LS", u"GG", u"GX", u"GN", u"GC", u"E"};
constexpr std::u16string_view kAngularOperators[] = {u"LC", u"LG", u"GG", u"GC"};
constexpr std::u16string_view kAssociations[] = {u"C", u"CE", u"CI", u"G", u"GE", u"GI", u"N", u"X"};
constexpr std::u16string_view kScopes[] = {u"All", u"Form", u"Orientation", u"Location"};

struct SizeKind {
  std::u16string_view font, heading;
  Names operators;
};
constexpr SizeKind kLinear{u"ISO14405-1", u"Linear size ISO 14405", kLinearOperators};
constexpr SizeKind kAngular{u"ISO14405-3", u"Angular size ISO 14405", kAngularOperators};

/// `None` has the empty name.
template <class Enumeration>
HRESULT NameOf(Enumeration value, Names names, ZEKUnicodeString& name) {
  if (value == Enumeration::None) return Give(ZEKUnicodeString(), &name);
  const auto position = static_cast<std::size_t>(value);
  return position < names.size() ? Give(names[position], &name) : E_INVALIDARG;
}

template <class Enumeration>
HRESULT ValueOf(const ZEKUnicodeString& name, Names names, Enumeration& value) {
  if (name.IsEmpty()) return Give(Enumeration::None, &value);
  for (std::size_t position = 0; position < names.size(); ++position) {
    if (names[position] == name.View()) return Give(position, &value);
  }
  return E_FAIL;
}

void AppendSymbol(const SizeKind& kind, const ZEKUnicodeString& name, ZEKListValZEKBaseUnknown_var& parameters) {
  parameters.Append(Make<ZEKANXEngineeringSymbol>(kind.font, kind.heading, name));
}

/// False unless the parameter is a symbol of that kind.
bool ReadSymbol(ZEKBaseUnknown* parameter, const SizeKind& kind, ZEKUnicodeString& name) {
  const auto* symbol = ZEKSysDynamicCast<ZEKANXEngineeringSymbol>(parameter);
  ZEKUnicodeString font, description;
  return symbol != nullptr && SUCCEEDED(symbol->GetEngineeringSymbolInfo(font, description, name)) &&
         font.View() == kind.font;
}

template <class Operator>
HRESULT ToParameters(Operator size_operator, const SizeKind& kind, ZEKListValZEKBaseUnknown_var& parameters) {
  ZEKUnicodeString name;
  const HRESULT result = NameOf(size_operator, kind.operators, name);
  if (!name.IsEmpty()) AppendSymbol(kind, name, parameters);
  return result;
}

template <class Operator>
HRESULT ToOperator(const ZEKListValZEKBaseUnknown_var& parameters, const SizeKind& kind, Operator& size_operator) {
  ZEKUnicodeString name;
  if (parameters.Size() != 1 || !ReadSymbol(parameters[1], kind, name)) return E_FAIL;
  return ValueOf(name, kind.operators, size_operator);
}

class ZEKEANXISOSpecServices : public Object<ZEKIANXISOSpecServices> {
  ZEK_CLASS(ZEKEANXISOSpecServices, ZEKObject)
  using Parameters = ZEKListValZEKBaseUnknown_var;

  HRESULT LinearSizeOperatorToString(ZEKANXLinearSizeOperatorISO size_operator, Parameters& parameters) override {
    return ToParameters(size_operator, kLinear, parameters);
  }
  HRESULT AngularSizeOperatorToString(ZEKANXAngularSizeOperatorISO size_operator, Parameters& parameters) override {
    return ToParameters(size_operator, kAngular, parameters);
  }
  HRESULT StringToLinearSizeOperator(const Parameters& parameters,
                                     ZEKANXLinearSizeOperatorISO& size_operator) override {
    return ToOperator(parameters, kLinear, size_operator);
  }
  HRESULT StringToAngularSizeOperator(const Parameters& parameters,
                                      ZEKANXAngularSizeOperatorISO& size_operator) override {
    return ToOperator(parameters, kAngular, size_operator);
  }
  HRESULT ISO1101SymbolToString(ZEKANXISO1101CapitalizedSymb symbol, ZEKUnicodeString& text) override {
    return NameOf(symbol, kAssociations, text);
  }
  HRESULT StringToISO1101Symbol(const ZEKUnicodeString& text, ZEKANXISO1101CapitalizedSymb& symbol) override {
    return ValueOf(text, kAssociations, symbol);
  }
  HRESULT StringToFilteringScope(const ZEKUnicodeString& text, ZEKANXFeatureFilteringScope& scope) override {
    return ValueOf(text, kScopes, scope);
  }

  /// S_FALSE, the output untouched, without parameters.
  HRESULT BuildDefaultSpecRep(const Parameters& parameters, ZEKRep** rep, float size) override {
    if (rep == nullptr) return E_INVALIDARG;
    if (parameters.IsEmpty()) return S_FALSE;
    ZEKUnicodeString name;
    const SizeKind& kind = ReadSymbol(parameters[1], kLinear, name) ? kLinear : kAngular;

    Ref<ZEK3DBagRep> row = Make<ZEK3DBagRep>();
    float x = 0;
    const auto append = [&](const ZEKUnicodeString& text) {
      row->AddChild(Make<ZEKTextRep>(text, ZEKMathPointf{x, 0, 0}, size));
      x += size * static_cast<float>(text.GetLengthInChar() + 1);
    };
    append(kind.heading);
    for (const ZEKBaseUnknown_var& parameter : parameters) {
      if (!ReadSymbol(parameter, kind, name)) return E_INVALIDARG;
      append(name);
    }
    *rep = row.Detach();
    return S_OK;
  }

  HRESULT GetDefaultSpecRepParameters(ZEKRep* rep, Parameters& parameters, int& angular) override {
    if (rep == nullptr) return S_FALSE;
    const SizeKind& kind = angular != 0 ? kAngular : kLinear;
    bool below_heading = false;
    for (ZEKRep* child : rep->GetChildren()) {
      const auto* text = ZEKSysDynamicCast<ZEKTextRep>(child);
      if (text == nullptr) continue;
      if (below_heading) AppendSymbol(kind, text->GetText(), parameters);
      below_heading = below_heading || text->GetText().View() == kind.heading;
    }
    return below_heading ? S_OK : S_FALSE;
  }
};

const ProvideComponent<ZEKEANXISOSpecServices> iso_spec_services{"ZEKEANXISOSpecServices"};

}  // namespace
