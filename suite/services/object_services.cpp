// The components that tell what an object is: its UUID, its version, its kind of geometry, its surface normal.
#include "interfaces/light_object.h"
#include "platform/foundation/wide_text.h"
#include "suite/exact/objects.h"
#include "suite/services/components.h"

namespace {

class ZEKNOLIDServices : public Object<ZEKINOLIDServices> {
  ZEK_CLASS(ZEKNOLIDServices, ZEKObject)

  HRESULT GetUUID(IUnknown* object, ZEKUnicodeString& uuid) override {
    const auto* found = ZEKSysDynamicCast<exact::ExactObject>(object);
    return found != nullptr ? Give(found->uuid, &uuid) : E_FAIL;
  }
};

class ZEKLightNOLIDServices : public Object<ZEKINOLIDServices> {
  ZEK_CLASS(ZEKLightNOLIDServices, ZEKObject)

  HRESULT GetUUID(IUnknown* object, ZEKUnicodeString& uuid) override {
    const ZEKIANXLight_var light(object);
    KernelText stored;
    if (!light || FAILED(light->GetUUId(stored.Out())) || !stored) return E_FAIL;
    uuid = stored.Text();
    return S_OK;
  }
};

class ZEKTTRSVersionningServices : public Object<ZEKITTRSVersionningServices> {
  ZEK_CLASS(ZEKTTRSVersionningServices, ZEKObject)

  HRESULT GetCurrentVersion(int& version) override { return Give(kModelVersion, &version); }

  /// Only views and captures have a version of their own.
  HRESULT GetObjectVersions(IUnknown* object, int& created, int& current) override {
    if (ZEKSysDynamicCast<exact::ExactObject>(object) == nullptr) return E_FAIL;
    created = current = kModelVersion;
    if (const auto* view = ZEKSysDynamicCast<exact::ExactView>(object)) current = view->description.version;
    if (const auto* capture = ZEKSysDynamicCast<exact::ExactCapture>(object)) current = capture->description.version;
    return S_OK;
  }

 private:
  static constexpr int kModelVersion = 1;
};

/// The application numbers the kinds of geometry from 1, in the order of their light codes.
class ZEKNOLTypeConversionServices : public Object<ZEKINOLTypeConversionServices> {
  ZEK_CLASS(ZEKNOLTypeConversionServices, ZEKObject)

  HRESULT ConvertGeometryType(const unsigned int* light_code, unsigned int* type) override {
    if (light_code == nullptr) return E_INVALIDARG;
    if (*light_code < TypeCode::kPoint || *light_code > TypeCode::kExtendedCylinder) return E_FAIL;
    return Give(*light_code - TypeCode::kPoint + 1, type);
  }
};

class ZEKANXAnnotationServices : public Object<ZEKIANXAnnotationServicesBase> {
  ZEK_CLASS(ZEKANXAnnotationServices, ZEKObject)

  HRESULT GetSurfaceNormalRep(const ZEKIANX_var& annotation, ZEKRep** rep, void* /*unused*/) override {
    const auto* found = ZEKSysDynamicCast<exact::ExactAnnotation>(annotation);
    if (found == nullptr || rep == nullptr) return E_INVALIDARG;
    const auto* tolerance = found->ValuesIf<exact::Tolerance>();
    if (tolerance == nullptr || !tolerance->shift || !tolerance->shift->surface_normal) return S_FALSE;
    *rep = Ref<ZEKRep>(tolerance->shift->surface_normal).Detach();
    return S_OK;
  }
};

class ZEKANXExtractionViewServices : public Object<ZEKIANXExtractionViewServices> {
  ZEK_CLASS(ZEKANXExtractionViewServices, ZEKObject)

  /// Fails for a light view: a light capture was given its extraction view when it was written.
  HRESULT GetExtractionView(ZEKIANXView* view, ZEKIANXExtractionView** extraction_view) override {
    const auto* found = ZEKSysDynamicCast<exact::ExactView>(view);
    return found != nullptr ? GiveInterface(found->extraction_view.Get(), extraction_view) : E_FAIL;
  }

  HRESULT GetSectionData(ZEKIANXExtractionView* view, ZEKBoolean& inverted, ZEKRawCollPV& points,
                         ZEKMathPlane& plane) override {
    if (view == nullptr) return E_INVALIDARG;
    // The arrays of the profile are ours, whatever happens to their copies.
    struct Profile {
      ZEKRawCollPV arrays;
      ~Profile() {
        for (double* coordinates : arrays.As<double>()) delete[] coordinates;
      }
    } profile;
    const HRESULT result = view->GetSectionPlaneAndProfile(&inverted, &profile.arrays, &plane);
    for (const double* point : profile.arrays.As<double>()) {
      AppendCopy(points, ZEKMathPoint{point[0], point[1], point[2]});
    }
    return result;
  }
};

const ProvideComponent<ZEKNOLIDServices> exact_ids{"ZEKNOLIDServices"};
const ProvideComponent<ZEKLightNOLIDServices> light_ids{"ZEKLightNOLIDServices"};
const ProvideComponent<ZEKTTRSVersionningServices> versions{kTTRSVersionningServices};
const ProvideComponent<ZEKNOLTypeConversionServices> type_conversion{ComponentName(kTypeConversionServices)};
const ProvideComponent<ZEKANXAnnotationServices> annotation_services{"ZEKANXAnnotationServices"};
const ProvideComponent<ZEKANXExtractionViewServices> extraction_views{ComponentName(kExtractionViewServices)};

}  // namespace
