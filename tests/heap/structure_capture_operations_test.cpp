// The operations of light captures, with each allocation of the call failing in turn.

#include <utility>

#include "interfaces/capture.h"
#include "interfaces/links.h"
#include "interfaces/records.h"
#include "platform/visu/camera.h"
#include "suite/exact/exact_model.h"
#include "tests/heap/operations.h"
#include "tests/support/assembly.h"

namespace {

/// The car, which outlives every set that links to it.
const Assembly& Car() {
  // Made on the first call and never deleted, so no destructor takes the car down at exit while a
  // set in static storage still links into it. Every later call returns the same assembly, which
  // is what lets LinkedBracket and the light-form row below name the same document.
  static const Assembly* const car = new Assembly();
  return *car;
}

/// The bracket, whose capture also shows a camera of its own, is listed by a second capture, and collects the links of
/// its set's geometry; the set lies in the car's shape, and the capture links to a wheel and an axle by relation ids.
ZEKIANXLightSet_var LinkedBracket() {
  const Assembly& car = Car();
  exact::Set described = DescribeBracket();
  // This reference holds only until the first push_back below, which may move the captures, so
  // every change to the inspection has to stand before it. The capture at index 0 must be the one
  // named "Inspection", since both the Find below and kInspection look it up by that name.
  exact::Capture& inspection = described.captures[0];
  // The target lies on the line of sight: (1, 2, 3) plus 1.5 times (0, 0, -2) is (1, 2, 0). The
  // sight has length 2 rather than 1, so an answer that had been scaled to unit length would read
  // differently from one that had not.
  inspection.internal_camera = exact::InternalCamera{.origin = {1, 2, 3}, .sight = {0, 0, -2}, .target = {1, 2, 0}};
  // The two entries differ in both parts: one path runs over three instances and carries 0, the
  // other stops after one and carries 1.
  inspection.components = {{car.Relate({car.rear, car.wheel_instance, car.wheel_shape_instance}), 0},
                           {car.Relate({car.front}), 1}};
  // Must stay different from the 3 that the SetViewMode row writes, or that row could not tell a
  // write from none.
  inspection.view_mode = 2;
  // Refers to the inspection by name. The GetCaptures row starts here, because this is the capture
  // that is given another one to list.
  described.captures.push_back({.name = "Overview", .captures = {"Inspection"}});
  // The starting point of the GetCameraOtherThanReal row, and the only capture added here with a
  // camera marked as equivalent.
  described.captures.push_back(
      {.name = "Equivalent", .camera = exact::Camera{.origin = {0, 0, 90}, .view_angle = 20, .equivalent = true}});
  // The description, the generator's context and the shape passed to Rebuild all come from
  // car_shape. Change them together, as the relation ids of the links are written and read against
  // them.
  described.document = car.car_shape->GetDocument();
  // A path of one step, the rear alone, which GetFavoriteContextComponent is asked for.
  described.favorite_context = car.Relate({car.rear});
  // The description becomes an exact model, the model its written form, and Rebuild reads that
  // form back as a light set inside the car's shape. With links_as_xml_ids off, the links are
  // written as relation ids.
  ZEKIANXLightSet_var set =
      Rebuild(Generate(exact::Build(described),
                       {.links_as_xml_ids = false, .context = car.car_shape->GetDocument()->GetImpl()}),
              car.car_shape->GetImpl());
  // Set on the rebuilt capture, as the description above gives no such value. It differs from the
  // 1 that the SetInteger78 row writes, so that row starts from a value it has to change.
  ZEKINOLCapture_var(Find(set, "Inspection"))->SetInteger78(2);
  return set;
}

// Holds the function and not a set, so listing the rows builds nothing yet.
const From kInspection{.set = LinkedBracket, .object = "Inspection"};

/// Where the elements of the callers' lists come from: a set of their own, which the call does not see.
ZEKBaseUnknown_var CallersObject() {
  // Static, so the set lives on after the return and the note found in it keeps its owner. All the
  // lists below therefore begin with the same element, and their texts with the same entry.
  static const ZEKIANXLightSet_var set = LightBracket();
  return Find(set, "Edge note");
}

/// A list of the caller's that holds one element already.
struct GivenObjects {
  // With an element already there, the text tells apart a call that appends, one that replaces the
  // content and one that leaves the list alone. An empty list could not tell the last two apart
  // when there is nothing to add.
  ZEKIUnknownList_var value = ListOf<ZEKIUnknownList>({CallersObject()});
  std::string Show() const {
    std::string shown;
    // The semicolon closes each entry, so the number of entries can be read even where a target's
    // text is empty.
    for (const auto& object : ItemsOf(value)) shown += LinkTarget(ZEKBaseUnknown_var(object)) + ";";
    return shown;
  }
};

/// Components, into a list of the caller's that holds one already.
struct Components {
  ZEKListValZEKBaseUnknown_var value{CallersObject()};
  std::string Show() const {
    std::string shown;
    for (const ZEKBaseUnknown_var& component : value) shown += LinkTarget(component) + ";";
    return shown;
  }
};

// Lists of ids inside a list, beginning with one path that holds the single id "held". The
// brackets keep the nesting readable: that path followed by one of ids a and b reads
// "[held;][a;b;]", while an added path without ids still shows, as "[]".
struct Paths {
  ZEKListValZEKListValZEKUnicodeString value{ZEKListValZEKUnicodeString{ZEKUnicodeString("held")}};
  std::string Show() const {
    std::string shown;
    for (const ZEKListValZEKUnicodeString& path : value) {
      shown += "[";
      for (const ZEKUnicodeString& id : path) shown += id.ToUtf8() + ";";
      shown += "]";
    }
    return shown;
  }
};

/// The links in light form, after a record of the caller's.
struct LightRecords {
  ZEKVltList<FilteringInfo> value{Make<FilteringInfo>(ZEKUnicodeString("held"), 0, 1)};
  std::string Show() const {
    std::string shown;
    for (const auto& record : value) {
      // Kind and cut stand side by side without a separator: kind 0 with cut 1 reads "01" after
      // the identifier and a space.
      shown += record->identifier.ToUtf8() + " " + std::to_string(record->kind) + std::to_string(record->cut) + ";";
    }
    return shown;
  }
};

/// The links in live form, after a record of the caller's.
struct LiveRecords {
  // Here a record names its component by the object itself and not by an identifier, so the
  // caller's own record needs a real object, the same one that the lists above start with.
  ZEKVltList<ComponentFilteringInfo> value{Make<ComponentFilteringInfo>(CallersObject(), 1)};
  std::string Show() const {
    std::string shown;
    for (const auto& record : value) shown += LinkTarget(record->component) + " " + std::to_string(record->cut) + ";";
    return shown;
  }
};

// The two answers of one call, both empty at first. They share one text, component first, so a
// call that fills only one of them can be told from a call that fills both.
struct FavoriteContext {
  ZEKIPLMComponent_var component;
  PLMIWkbVirtualObjectDescriptor_var descriptor;
  std::string Show() const { return LinkTarget(component) + " " + LinkTarget(descriptor); }
};

std::string PointText(const ZEKMathVector& at) {
  // std::to_string writes six decimals for a floating value, so 1, 2, 3 reads "(1.000000 2.000000
  // 3.000000)" and differences well below a millionth do not show.
  return "(" + std::to_string(at.x) + " " + std::to_string(at.y) + " " + std::to_string(at.z) + ")";
}

struct Camera {
  ZEKI3DCamera_var value;
  std::string Show() const {
    // The pointer is empty until a call hands out a camera, and the getters below need one to be
    // called on.
    if (!value) return "none";
    // PointText takes a vector, and a point minus a point is one; the default point serves as the
    // origin. The type follows the target's closing bracket directly, and only the angle and the
    // zoom are set off by spaces.
    return value->GetName().ToUtf8() + PointText(value->GetOrigin() - ZEKMathPoint{}) +
           PointText(value->GetDirection()) + PointText(value->GetZenith()) +
           PointText(value->GetTarget() - ZEKMathPoint{}) + std::to_string(value->GetType()) + " " +
           std::to_string(value->GetViewAngle()) + " " + std::to_string(value->GetZoom());
  }
};

struct Triple {
  // No coordinate that LinkedBracket gives the internal camera is -7, so an output that was never
  // written can be recognised.
  ZEKMathVector value{-7, -7, -7};
  std::string Show() const { return PointText(value); }
};

struct Count {
  // A call that succeeds without writing its answer leaves the 7 to be seen in the text.
  unsigned int value = 7;
  std::string Show() const { return std::to_string(value); }
};

template <class Capture>
std::string TextOf(Capture& capture) {
  WideText text;
  capture.GetText(text.Out());
  // The result code of GetText is not looked at: a call that hands out nothing shows as "none",
  // which no row writes as a text.
  return text ? text.Text().ToUtf8() : "none";
}

template <class Capture>
std::string FlagsOf(Capture& capture) {
  // Both flags are read after either setter, so a setter that touched the other flag as well would
  // show. With the second flag at 0, SetTransientFlag1(1) gives "10"; a getter that writes nothing
  // leaves a 7 in its place.
  ZEKBoolean first = 7, second = 7;
  capture.GetTransientFlag1(&first);
  capture.GetTransientFlag2(&second);
  return std::to_string(first) + std::to_string(second);
}

/// The rows that both capture interfaces share, for one of them.
template <class Capture, class Set>
std::vector<RoadCase> SharedRows(const std::string& prefix) {
  // The prefix keeps the names of the two interfaces' rows apart, as in "ZEKIANXCapture::GetSet"
  // and "ZEKINOLCapture::GetSet", although both start from the same capture. Setter rows have no
  // output, so they pass a last function that reads the state back. GetVisibleBodyInstances takes
  // InOut() because its list already exists and holds an element; the other list calls take Out()
  // for a list they hand over themselves.
  const std::string at = prefix + "::";
  return {
      OperationOf<Capture, Handed<Set>>(at + "GetSet", kInspection,
                                        [](auto& capture, auto& out) { return capture.GetSet(out.value.Out()); }),
      OperationOf<Capture, Flag>(at + "GetTransientFlag1", kInspection,
                                 [](auto& capture, Flag& out) { return capture.GetTransientFlag1(&out.value); }),
      OperationOf<Capture>(
          at + "SetTransientFlag1", kInspection, [](auto& capture, Nothing&) { return capture.SetTransientFlag1(1); },
          S_OK, [](Capture& capture) { return FlagsOf(capture); }),
      OperationOf<Capture, Flag>(at + "GetTransientFlag2", kInspection,
                                 [](auto& capture, Flag& out) { return capture.GetTransientFlag2(&out.value); }),
      OperationOf<Capture>(
          at + "SetTransientFlag2", kInspection, [](auto& capture, Nothing&) { return capture.SetTransientFlag2(1); },
          S_OK, [](Capture& capture) { return FlagsOf(capture); }),
      OperationOf<Capture, HandedList<ZEKIANXList>>(
          at + "GetComponents", kInspection,
          [](auto& capture, auto& out) { return capture.GetComponents(out.value.Out()); }),
      OperationOf<Capture, HandedList<ZEKIANXViewList>>(
          at + "GetViews", kInspection, [](auto& capture, auto& out) { return capture.GetViews(out.value.Out()); }),
      OperationOf<Capture, Handed<ZEKIANXView>>(
          at + "GetActiveView", kInspection,
          [](auto& capture, auto& out) { return capture.GetActiveView(out.value.Out()); }),
      OperationOf<Capture, Flag>(at + "GetActiveViewState", kInspection,
                                 [](auto& capture, Flag& out) { return capture.GetActiveViewState(&out.value); }),
      OperationOf<Capture, Flag>(at + "GetClippingPlaneFlag", kInspection,
                                 [](auto& capture, Flag& out) { return capture.GetClippingPlaneFlag(&out.value); }),
      OperationOf<Capture, Camera>(at + "GetCamera", kInspection,
                                   [](auto& capture, Camera& out) { return capture.GetCamera(out.value.Out()); }),
      OperationOf<Capture, HandedList<ZEKIUnknownList>>(
          at + "GetObjectList", kInspection,
          [](auto& capture, auto& out) { return capture.GetObjectList(out.value.Out()); }),
      OperationOf<Capture, Wide>(at + "GetText", kInspection,
                                 [](auto& capture, Wide& out) { return capture.GetText(out.value.Out()); }),
      OperationOf<Capture>(
          at + "SetText", kInspection, [](auto& capture, Nothing&) { return capture.SetText(L"Second article"); }, S_OK,
          [](Capture& capture) { return TextOf(capture); }),
      OperationOf<Capture, GivenObjects>(
          at + "GetVisibleBodyInstances", kInspection,
          [](auto& capture, GivenObjects& out) { return capture.GetVisibleBodyInstances(out.value.InOut()); }),
  };
}

/// A setter of the application capture, shown through its getter.
template <class Out, class Value>
RoadCase Setter(std::string name, HRESULT (ZEKINOLCapture::*get)(Out*), HRESULT (ZEKINOLCapture::*set)(Value),
                Value value) {
  // The member pointers and the value are captured by copy, because the row is used long after
  // this function has returned. The setter is the operation under test; the getter runs only in
  // the function that shows the state.
  return OperationOf<ZEKINOLCapture>(
      std::move(name), kInspection, [set, value](ZEKINOLCapture& capture, Nothing&) { return (capture.*set)(value); },
      S_OK,
      [get](ZEKINOLCapture& capture) {
        // The rows pass 3 or 1 to their setters, so a 7 in the text means that the getter wrote
        // nothing.
        Out out = 7;
        (capture.*get)(&out);
        return std::to_string(out);
      });
}

std::vector<RoadCase> CaptureRows() {
  std::vector<RoadCase> rows = SharedRows<ZEKIANXCapture, ZEKIANXSet>("ZEKIANXCapture");
  // The temporary vector lives until the loop ends, so its rows can be moved out one by one.
  for (RoadCase& row : SharedRows<ZEKINOLCapture, ZEKINOLSet>("ZEKINOLCapture")) rows.push_back(std::move(row));
  using Capture = ZEKINOLCapture;
  // Setter deduces Value from both the member function and the argument, and the two must agree
  // exactly. That is why the values are written 3u, 1u and ZEKBoolean{1}: a plain 3 is an int and
  // would not compile against an unsigned parameter.
  const std::vector<RoadCase> own = {
      OperationOf<Capture, HandedList<ZEKIANXCaptureList>>(
          "ZEKINOLCapture::GetCaptures", From{.set = LinkedBracket, .object = "Overview"},
          [](auto& capture, auto& out) { return capture.GetCaptures(out.value.Out()); }),
      OperationOf<Capture, Integer>("ZEKINOLCapture::GetViewMode", kInspection,
                                    [](auto& capture, Integer& out) { return capture.GetViewMode(&out.value); }),
      Setter("ZEKINOLCapture::SetViewMode", &Capture::GetViewMode, &Capture::SetViewMode, 3u),
      OperationOf<Capture, Flag>("ZEKINOLCapture::GetFlag53", kInspection,
                                 [](auto& capture, Flag& out) { return capture.GetFlag53(&out.value); }),
      Setter("ZEKINOLCapture::SetFlag53", &Capture::GetFlag53, &Capture::SetFlag53, ZEKBoolean{1}),
      OperationOf<Capture, Count>("ZEKINOLCapture::GetRepManagement", kInspection,
                                  [](auto& capture, Count& out) { return capture.GetRepManagement(&out.value); }),
      OperationOf<Capture, Count>(
          "ZEKINOLCapture::GetFavoriteContextManagement", kInspection,
          [](auto& capture, Count& out) { return capture.GetFavoriteContextManagement(&out.value); }),
      Setter("ZEKINOLCapture::SetFavoriteContextManagement", &Capture::GetFavoriteContextManagement,
             &Capture::SetFavoriteContextManagement, 1u),
      OperationOf<Capture, Integer>("ZEKINOLCapture::GetInteger78", kInspection,
                                    [](auto& capture, Integer& out) { return capture.GetInteger78(&out.value); }),
      Setter("ZEKINOLCapture::SetInteger78", &Capture::GetInteger78, &Capture::SetInteger78, 1u),
      OperationOf<Capture, Components>(
          "ZEKINOLCapture::GetGeometryCompExtLinks", kInspection,
          [](auto& capture, Components& out) { return capture.GetGeometryCompExtLinks(out.value); }),
      OperationOf<Capture, Count>("ZEKINOLCapture::GetInstanceManagement", kInspection,
                                  [](auto& capture, Count& out) { return capture.GetInstanceManagement(&out.value); }),
      OperationOf<Capture, Camera>(
          "ZEKINOLCapture::GetCameraOtherThanReal", From{.set = LinkedBracket, .object = "Equivalent"},
          [](auto& capture, Camera& out) { return capture.GetCameraOtherThanReal(out.value.Out()); }),
      OperationOf<Capture, Paths>(
          "ZEKINOLCapture::GetExtLinkPhysicalIdPaths", kInspection,
          [](auto& capture, Paths& out) { return capture.GetExtLinkPhysicalIdPaths(out.value); }),

      OperationOf<ZEKINOLCaptureCameraInternal, Integer>("ZEKINOLCaptureCameraInternal::IsDefined", kInspection,
                                                         [](auto& camera, Integer& out) {
                                                           // The calls of the internal camera answer their
                                                           // value directly and give no result code. The row
                                                           // stores the value and reports S_OK itself, so only
                                                           // the value can show a difference.
                                                           out.value = camera.IsDefined();
                                                           return S_OK;
                                                         }),
      OperationOf<ZEKINOLCaptureCameraInternal, Triple>("ZEKINOLCaptureCameraInternal::GetOrigin", kInspection,
                                                        [](auto& camera, Triple& out) {
                                                          // The subtraction turns the point into the vector
                                                          // that Triple holds. The origin was described as (1,
                                                          // 2, 3).
                                                          out.value = camera.GetOrigin() - ZEKMathPoint{};
                                                          return S_OK;
                                                        }),
      OperationOf<ZEKINOLCaptureCameraInternal, Triple>("ZEKINOLCaptureCameraInternal::GetTarget", kInspection,
                                                        [](auto& camera, Triple& out) {
                                                          out.value = camera.GetTarget() - ZEKMathPoint{};
                                                          return S_OK;
                                                        }),
      OperationOf<ZEKINOLCaptureCameraInternal, Triple>("ZEKINOLCaptureCameraInternal::GetSightDirection", kInspection,
                                                        [](auto& camera, Triple& out) {
                                                          // Already a direction, so nothing is subtracted. The
                                                          // one described is (0, 0, -2).
                                                          out.value = camera.GetSightDirection();
                                                          return S_OK;
                                                        }),
      OperationOf<ZEKINOLCaptureCameraInternal, Triple>("ZEKINOLCaptureCameraInternal::GetUpDirection", kInspection,
                                                        [](auto& camera, Triple& out) {
                                                          // LinkedBracket sets an origin, a sight and a target
                                                          // but no up direction, so this answer does not
                                                          // repeat a value from the description.
                                                          out.value = camera.GetUpDirection();
                                                          return S_OK;
                                                        }),

      OperationOf<ZEKINOLCaptureCompExtLinks,
                  LightRecords>("ZEKINOLCaptureCompExtLinks::GetCompExtLinksLightForm", kInspection,
                                [](auto& capture, LightRecords& out) {
                                  // Car() returns the same assembly each time, so this is the very
                                  // document that LinkedBracket gave the generator as context for
                                  // the links.
                                  return capture.GetCompExtLinksLightForm(Car().car_shape->GetDocument()->GetImpl(), 1,
                                                                          out.value, nullptr);
                                }),
      OperationOf<ZEKINOLCaptureCompExtLinks, LiveRecords>(
          "ZEKINOLCaptureCompExtLinks::GetLiveSessionCompExtLinks", kInspection,
          [](auto& capture, LiveRecords& out) { return capture.GetLiveSessionCompExtLinks(out.value); }),
      OperationOf<ZEKINOLCaptureCompExtLinks, FavoriteContext>(
          "ZEKINOLCaptureCompExtLinks::GetFavoriteContextComponent", kInspection,
          [](auto& capture, FavoriteContext& out) {
            // Both outputs are handed over as the smart pointers themselves, without the Out()
            // that the other handed-out objects use.
            return capture.GetFavoriteContextComponent(out.component, out.descriptor);
          }),
  };
  // The rows are copied, since `own` is const. They follow the shared rows of both interfaces.
  rows.insert(rows.end(), own.begin(), own.end());
  return rows;
}

// A new row takes part only if it is in the vector that CaptureRows returns.
ZEK_OPERATION_ROADS(StructureCaptures, CaptureRows())

}  // namespace
