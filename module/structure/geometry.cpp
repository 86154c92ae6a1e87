// Makes a light constructed geometry answer the geometry interfaces.

#include "interfaces/geometry.h"
#include "platform/object/boundary.h"

#include "interfaces/dimension.h"
#include "interfaces/light_geometry.h"
#include "module/annotation/light_access.h"
#include "module/structure/forward.h"
#include "module/structure/type_code.h"
#include "platform/object/binding.h"
#include "suite/services/components.h"

namespace {

// Serves the interfaces bound at the end of the file. The light data is asked for again at each
// call; the conversion service is the one thing kept between calls.
class ZEKEANXLightGeometry : public StatelessExtension<> {
  ZEK_CLASS(ZEKEANXLightGeometry, ZEKBaseUnknown, "ZEKANXLightCG")
  explicit ZEKEANXLightGeometry(ZEKObject* geometry) : Extension(geometry) {
    // The outcome is not tested here. Without the service `conversion_` stays empty and
    // GetGeometryTypeChecked answers E_FAIL, while the methods that need no conversion go on
    // working.
    ZEKNOLInstantiateComponentBase(kTypeConversionServices, conversion_);
  }

  HRESULT GetGeometryTypeChecked(unsigned int* type) {
    constexpr unsigned int kUnknownType = 100;
    unsigned int code = kUnknownType;
    // Nothing has been written to `type` when this returns, so the caller's value survives these
    // failures.
    if (type == nullptr || !conversion_ || FAILED(GiveTypeCode(this, &code))) return E_FAIL;
    *type = kUnknownType;
    // The output already holds 100 here, so a conversion that writes nothing leaves the caller
    // with the unknown type and not with an old value.
    return conversion_->ConvertGeometryType(&code, type);
  }

 private:
  ZEKINOLTypeConversionServices_var conversion_;
};

// The methods that both geometry interfaces declare alike, written once. Each interface still
// needs a tie of its own, hence the template.
template <class Interface>
struct GeometryTie : Tie<Interface, ZEKEANXLightGeometry> {
  HRESULT GetTTRSList(ZEKITTRSList** list) override try {
    ZEK_CALL;
    return GiveTTRSList(this, &ZEKIANXLightCG::GetTTRSIds, Insert::AtFront, list);
  }
  ZEK_BOUNDARY
  HRESULT GetRepresentedTTRSList(ZEKITTRSList** list) override try {
    ZEK_CALL;
    return GiveTTRSList(this, &ZEKIANXLightCG::GetRepresentedTTRSIds, Insert::AtFront, list);
  }
  ZEK_BOUNDARY
  HRESULT GetValidityValue(int* status) override try {
    ZEK_CALL;
    // The status comes from another interface of the same object; an object that does not answer
    // it gives E_FAIL.
    return Forward(this, &ZEKIANXSemanticValidity::GetStatus, status);
  }
  ZEK_BOUNDARY
  HRESULT GetSet(ZEKIANXSet** set) override try {
    ZEK_CALL;
    return GiveOwningSet(this, set);
  }
  ZEK_BOUNDARY
};

struct Geometry : GeometryTie<ZEKIANXGeometry> {
  HRESULT GetGeometryTypeChecked(unsigned int* type) override try {
    ZEK_CALL;
    // Goes through the extension because the conversion service is held there, not in the tie.
    return Target().GetGeometryTypeChecked(type);
  }
  ZEK_BOUNDARY
  HRESULT Slot21() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
};

struct ApplicationGeometry : GeometryTie<ZEKINOLGeometry> {
  HRESULT GetGeometryType(unsigned int* type) override try {
    ZEK_CALL;
    // Gives the light object's own code unconverted, so for one object it may differ from what
    // GetGeometryTypeChecked gives.
    return GiveTypeCode(this, type);
  }
  ZEK_BOUNDARY
  HRESULT Slot16() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot18() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot20() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot24() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
  HRESULT Slot25() override try {
    ZEK_CALL;
    return E_FAIL;
  }
  ZEK_BOUNDARY
};

struct ExtendedCylinder : Tie<ZEKINOLExtendedCylinder, ZEKEANXLightGeometry> {
  HRESULT GetRefPlaneTTRS(ZEKITTRS** ttrs) override try {
    ZEK_CALL;
    // Tested first, so that a null output costs no search for the plane.
    if (ttrs == nullptr) return E_INVALIDARG;
    ZEKITTRS_var plane;
    // A failed search is returned as it is, and `ttrs` is then left unwritten.
    ZEK_RETURN_IF_FAILED(FindById(this, &ZEKIANXLightCG::GetRefPlaneTTRSId, ZEKLightKind::TTRS, plane));
    return GiveInterface(plane, ttrs);
  }
  ZEK_BOUNDARY
};

struct GeometryBasicDimensions : Tie<ZEKIANXAssociatedBasicDim, ZEKEANXLightGeometry> {
  HRESULT GetBasicDimensions(ZEKIANXList** list) override try {
    ZEK_CALL;
    return GiveComponentsById(this, &ZEKIANXLightCG::GetBasicDimANXIds, ZEKLightKind::Annotation, Insert::AtFront,
                              list);
  }
  ZEK_BOUNDARY
};

}  // namespace

// Bound without a tie struct, as no method is implemented for it here.
ZEK_MARKER_TIE(ZEKIANXComponent, ZEKEANXLightGeometry)
ZEK_EXPORT_TIE(ZEKIANXGeometry, ZEKEANXLightGeometry, Geometry)
ZEK_EXPORT_TIE(ZEKINOLGeometry, ZEKEANXLightGeometry, ApplicationGeometry)
ZEK_EXPORT_TIE(ZEKINOLExtendedCylinder, ZEKEANXLightGeometry, ExtendedCylinder)
ZEK_EXPORT_TIE(ZEKIANXAssociatedBasicDim, ZEKEANXLightGeometry, GeometryBasicDimensions)
