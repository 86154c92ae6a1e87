// Building a set: first every object is made and named, then its links are resolved, then the other side of each
// two-way relation is filled in.
#include "suite/exact/exact_model.h"

#include <algorithm>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/tolerance.h"
#include "platform/foundation/log.h"
#include "suite/exact/objects.h"

namespace exact {
namespace {

using Values = decltype(Annotation::values);

/// The same seed always gives the same UUID, so that a description always gives the same document.
Text UuidOf(const Text& seed) {
  // The id is written as lower-case hex in the usual 8-4-4-4-12 grouping.
  const IID id = IID::FromName(seed.ToUtf8());
  Text uuid;
  // Writes the highest digit first and keeps leading zeros: 0x1A with 4 digits shifts by 12, 8, 4
  // and 0 and gives "001a".
  const auto append = [&uuid](std::uint32_t value, int digits) {
    while (digits-- > 0) uuid += u"0123456789abcdef"[(value >> (4 * digits)) & 0xFU];
  };
  append(id.Data1, 8);
  for (const std::uint16_t group : {id.Data2, id.Data3}) {
    uuid += u'-';
    append(group, 4);
  }
  for (std::size_t i = 0; i < id.Data4.size(); ++i) {
    // The last eight bytes are split into two and six, hence a dash before the first and the
    // third.
    if (i == 0 || i == 2) uuid += u'-';
    append(id.Data4[i], 2);
  }
  return uuid;
}

/// The default values of the kind that goes with the annotation's type.
Values DefaultValuesOf(const ExactAnnotation& annotation) {
  // Types with a code of their own are settled here; dimensions and tolerances span many codes and
  // are told by their interfaces below.
  switch (annotation.description.type) {
    case TypeCode::kText:
    case TypeCode::kFlagNote:
    case TypeCode::kNoa:
      return Note{};
    case TypeCode::kRoughness:
      return Roughness{};
    case TypeCode::kDatumSimple:
      return Datum{};
    case TypeCode::kDatumTarget:
      return Target{};
    case TypeCode::kReferenceFrame:
      return Frame{};
    default:
      break;
  }
  if (annotation.Is<ZEKIANXDimension>() || annotation.Is<ZEKIANXNonSemanticDimension>()) return Dimension{};
  if (annotation.Is<ZEKIANXForm>() || annotation.Is<ZEKIANXOrientation>() || annotation.Is<ZEKIANXPosition>() ||
      annotation.Is<ZEKIANXRunOut>()) {
    return Tolerance{};
  }
  // A type without values gets the empty alternative, so any values given for it count as a
  // mismatch in `Connect`.
  return {};
}

// The link carries the object and an empty key, which is what marks it as resolved for
// `ResolveOne`.
Link LinkTo(const ZEKObject& object) { return ZEKBaseUnknown_var(object.GetImpl()); }

/// A feature attribute keeps its object alive. It only takes an `Interface`, none of which holds such attributes
/// itself, so no cycle comes of it.
template <class Interface>
void Hold(ExactObject& holder, std::string_view attribute, const Link& link) {
  // Does nothing when the link is empty or its object lacks the interface. The link has to be
  // resolved first, as until then `Get` gives null.
  if (const Var<Interface> held{link.Get()}) holder.attributes.Set(attribute, ZEKBaseUnknown_var(held));
}

// Builds one set and is then thrown away. Every object must be made before the first is connected,
// because links may name objects that come later in the description. A refusal does not stop the
// work: it is logged, the rest is still gone through, and only the end result is empty.
class Builder {
 public:
  ZEKBaseUnknown_var Build(Set description) {
    // `own` is the description inside the set. The lists of it that are built from are emptied on
    // the way, as their entries move into the objects; the name has to stay, since UUIDs and error
    // messages use it.
    Set& own = set_->description = std::move(description);
    set_->set = set_.Get();
    set_->uuid = own.uuid.IsEmpty() ? UuidOf(own.name) : own.uuid;
    set_->by_key.reserve(own.annotations.size() + own.ttrs.size());
    PlaceInDocument();

    const auto annotations = AddAll<ExactAnnotation>(own.annotations, set_->components);
    const auto ttrs = AddAll<ExactTtrs>(own.ttrs, set_->ttrs);
    const auto geometries = AddAll<ExactGeometry>(own.geometries, set_->geometries);
    const auto views = AddAll<ExactView>(own.views, set_->views);
    const auto captures = AddAll<ExactCapture>(own.captures, set_->captures);
    // Comes after the annotations because listed attributes go into `components` too, and so
    // follow them there.
    AddAttributes(own.attributes, set_->top_attributes);

    ConnectAll(annotations);
    ConnectAll(ttrs);
    ConnectAll(geometries);
    ConnectAll(views);
    ConnectAll(captures);
    ConnectAll(attributes_);
    for (Links& members : std::exchange(own.order_groups, {})) AddOrderGroup(std::move(members));
    return refused_ ? nullptr : ZEKBaseUnknown_var(set_);
  }

 private:
  void Refuse(const char* reason, const Text& key) {
    ZEKErrorLog("The set \"" + set_->description.name.ToUtf8() + "\" cannot be built: " + reason + " \"" +
                key.ToUtf8() + "\".");
    refused_ = true;
  }

  void PlaceInDocument() {
    // The pointer is taken out of the description, leaving `document` of the set as the place to
    // look. Without a given document the set makes one and keeps it in `own_document`.
    ZEKDocument* document = std::exchange(set_->description.document, nullptr);
    if (document == nullptr) document = set_->own_document = Make<ZEKDocument>();
    set_->document = document;
    // Zero means that there is no favorite context, and the document then gets no extra container.
    if (set_->description.favorite_context == 0) return;
    const auto context = Make<ZEKFeature>();
    context->attributes.Set("ProductContext", ZEKSpecAttributes::Relation{set_->description.favorite_context});
    document->OpenContainer("ZEK3vkCont").AddMember("ZEKIDftFCPriv", context);
  }

  template <class Class, class Description>
  static Ref<Class> MakeFor(const Description& description) {
    // Only captures have an older class; the test at compile time keeps `older_kind` from being
    // looked up in the other descriptions.
    if constexpr (std::is_same_v<Description, Capture>) {
      if (description.older_kind) return Make<ZEKANXCaptureW4>();
    }
    return Make<Class>();
  }

  /// Moves the descriptions into new objects of the set.
  template <class Class, class Description>
  std::vector<Class*> AddAll(std::vector<Description>& descriptions, Links& list) {
    std::vector<Class*> added;
    for (Description& description : std::exchange(descriptions, {})) {
      const Ref<Class> object = MakeFor<Class>(description);
      object->description = std::move(description);
      const Identity& identity = object->description.identity;
      // Read from the object, since the description has just been moved into it. In a set "Plate",
      // an object named "Top" without a key goes by "Top" and gets the UUID of "Plate/Top".
      const Text& key = identity.key.IsEmpty() ? object->description.name : identity.key;
      object->set = set_.Get();
      object->uuid = identity.uuid.IsEmpty() ? UuidOf(set_->description.name + "/" + key) : identity.uuid;
      // One map serves all kinds of object, so a TTRS and an annotation cannot both be called
      // "Top". The first one keeps the key.
      if (!set_->by_key.emplace(key, object.Get()).second) Refuse("two objects go by the key", key);
      if (identity.listed) list.push_back(LinkTo(*object));
      // Unlisted objects are kept here as well. The lists hold weak links, so this entry is what
      // keeps an object alive.
      set_->members.emplace_back(object);
      added.push_back(object);
    }
    return added;
  }

  void AddAttributes(std::vector<Attribute>& descriptions, Links& siblings) {
    for (ExactAttribute* attribute : AddAll<ExactAttribute>(descriptions, siblings)) {
      // An attribute at any depth is listed twice: among its siblings, by `AddAll`, and here among
      // the components of the set.
      if (attribute->description.identity.listed) set_->components.push_back(LinkTo(*attribute));
      attributes_.push_back(attribute);
      // Moves the children out of the parent's description and links them in its `children`.
      // `attributes_` collects every level, so that a single pass can connect them all.
      AddAttributes(attribute->description.children, attribute->children);
    }
  }

  void ResolveOne(Link& link) {
    // An empty key means no link, an existing object or one already resolved, so resolving twice
    // does no harm.
    if (link.key.IsEmpty()) return;
    const auto found = set_->by_key.find(link.key);
    if (found == set_->by_key.end()) return Refuse("no object goes by the key", link.key);
    link = LinkTo(*found->second);
  }
  void ResolveOne(Links& links) {
    for (Link& link : links) ResolveOne(link);
  }
  template <class... LinkOrLinks>
  void Resolve(LinkOrLinks&... links) {
    (ResolveOne(links), ...);
  }

  template <class Class>
  void ConnectAll(const std::vector<Class*>& objects) {
    for (Class* object : objects) Connect(*object);
  }

  void Connect(ExactAnnotation& annotation) {
    Annotation& own = annotation.description;
    // Worked out even when values are given, because it also tells which kind the type calls for.
    // A datum with `Frame` values holds alternative 5 where 3 is expected, and the set is refused.
    Values defaults = DefaultValuesOf(annotation);
    if (std::holds_alternative<std::monostate>(own.values)) {
      own.values = std::move(defaults);
    } else if (own.values.index() != defaults.index()) {
      Refuse("the values do not go with the type of", own.name);
    }
    // Picks the overload for the kind held, so the defaults must be in place by now.
    std::visit([&](auto& values) { Connect(annotation, values); }, own.values);

    Resolve(own.ttrs, own.complementary_features, own.display.associated_component, own.display.associated_text,
            own.display.associated_dimensions);
    for (const Link& link : own.complementary_features) {
      // The other side of the relation: each feature learns its principal one. If two annotations
      // name the same feature, the later one stays.
      if (auto* feature = ZEKSysDynamicCast<ExactAnnotation>(link.Get()))
        feature->principal_feature = LinkTo(annotation);
    }
    for (SecondaryTtrs& secondary : own.secondary_ttrs) {
      Resolve(secondary.ttrs);
      Hold<ZEKITTRS>(annotation, secondary.attribute, secondary.ttrs);
    }
  }

  void Connect(ExactAnnotation& /*annotation*/, std::monostate /*values*/) {}
  void Connect(ExactAnnotation& /*annotation*/, const Roughness& /*values*/) {}
  void Connect(ExactAnnotation& /*annotation*/, Note& note) { Resolve(note.points_to); }

  void Connect(ExactAnnotation& annotation, Tolerance& tolerance) {
    AuxiliaryFeatures& auxiliary = tolerance.auxiliary;
    // Must come before the two `Hold` calls, which would find nothing behind unresolved links.
    Resolve(tolerance.frame, tolerance.projected.first_dimension, tolerance.projected.second_dimension,
            auxiliary.orientation_plane, auxiliary.orientation_geometry, auxiliary.orientation_angle,
            auxiliary.intersection_plane, auxiliary.collection_plane);
    Hold<ZEKIANXDimension>(annotation, "Dimension1", tolerance.projected.first_dimension);
    Hold<ZEKIANXDimension>(annotation, "Dimension2", tolerance.projected.second_dimension);
  }

  void Connect(ExactAnnotation& annotation, Dimension& dimension) {
    Resolve(dimension.upper_modifiers, dimension.lower_modifiers, dimension.refers_to);
    if (dimension.controlled_radius) annotation.attributes.Set("ControlRadius", true);
    for (const Link& link : dimension.refers_to) {
      // Annotations and constructed geometries get the link back to this dimension; other objects
      // are passed over.
      if (auto* referred = ZEKSysDynamicCast<ExactAnnotation>(link.Get())) {
        referred->basic_dimensions.push_back(LinkTo(annotation));
      } else if (auto* geometry = ZEKSysDynamicCast<ExactGeometry>(link.Get())) {
        geometry->basic_dimensions.push_back(LinkTo(annotation));
      }
    }
  }

  void Connect(ExactAnnotation& annotation, Datum& datum) {
    Resolve(datum.contact_feature, datum.geometries);
    Hold<ZEKITTRS>(annotation, "ContactingFeatureTTRS", datum.contact_feature);
  }

  void Connect(ExactAnnotation& annotation, Target& target) {
    Resolve(target.datum, target.movable_direction);
    Hold<ZEKITTRS>(annotation, "MovableDirection", target.movable_direction);
    if (auto* datum = ZEKSysDynamicCast<ExactAnnotation>(target.datum.Get()))
      datum->targets.push_back(LinkTo(annotation));
  }

  void Connect(ExactAnnotation& annotation, Frame& frame) {
    Resolve(frame.datums, frame.axis_system);
    Hold<ZEKITTRS>(annotation, "AxisSystem", frame.axis_system);
    // One label given is enough to turn the filling off, so {"A", "", ""} stays as it is.
    if (frame.labels != decltype(frame.labels){}) return;
    // Bounded by both lists: two datums leave the third label empty, and a fourth datum has no
    // label here.
    for (std::size_t i = 0; i < std::min(frame.labels.size(), frame.datums.size()); ++i) {
      const auto* datum = ZEKSysDynamicCast<ExactAnnotation>(frame.datums[i].Get());
      // Works even when the datum is connected later than the frame, since its label was stored
      // when the object was made.
      if (const Datum* values = datum != nullptr ? datum->ValuesIf<Datum>() : nullptr) frame.labels[i] = values->label;
    }
  }

  void Connect(ExactTtrs& ttrs) {
    Ttrs& own = ttrs.description;
    Resolve(own.parts);
    // Bare paths come first, one element each, and have no key, so they are never shared.
    for (Path& path : std::exchange(own.paths, {})) ttrs.elements.push_back(ElementFor({.paths = {std::move(path)}}));
    for (Element& element : std::exchange(own.elements, {})) ttrs.elements.push_back(ElementFor(std::move(element)));
  }

  Ref<ExactElement> ElementFor(Element description) {
    Ref<ExactElement> unshared;
    // For a new key this puts an empty entry in the map, which is filled below. Later elements
    // with that key get the same object, even in another TTRS, and their own description is
    // dropped. The reference stays valid while the description, key included, is moved away.
    Ref<ExactElement>& element = description.key.IsEmpty() ? unshared : shared_elements_[description.key];
    if (!element) {
      Resolve(description.geometry);
      element = Make<ExactElement>();
      element->description = std::move(description);
    }
    return element;
  }

  void Connect(ExactGeometry& geometry) {
    Geometry& own = geometry.description;
    Resolve(own.ttrs, own.represented_ttrs, own.reference_plane, own.related);
  }

  void Connect(ExactView& view) {
    View& own = view.description;
    Resolve(own.annotations);
    if (own.section) {
      Resolve(own.section->views);
      for (const Link& link : own.section->views) {
        auto* inner = ZEKSysDynamicCast<ExactView>(link.Get());
        // A view named by several sections keeps the first as its extraction view.
        if (inner != nullptr && inner->extraction_view.Get() == nullptr) inner->extraction_view = LinkTo(view);
      }
    }
    if (own.reframe) {
      view.attributes.Set("ReframeArea");
      view.attributes.Set("CornerX", own.reframe->corner.x);
      view.attributes.Set("CornerY", own.reframe->corner.y);
      view.attributes.Set("Width", own.reframe->width);
      view.attributes.Set("Length", own.reframe->length);
    }
  }

  void Connect(ExactCapture& capture) {
    Capture& own = capture.description;
    Resolve(own.annotations, own.views, own.captures, own.active_view);
    for (ShownGeometry& shown : own.geometries) {
      Resolve(shown.geometry);
      // The flag is stored under the object's address, which is known only after resolving. A
      // geometry shown twice keeps the flag of its last entry. Bodies below share the same map.
      capture.cut_flags[capture.geometries.emplace_back(shown.geometry).Get()] = shown.cut;
    }
    for (const ShownBody& shown : own.visible_bodies) {
      capture.cut_flags[capture.visible_bodies.emplace_back(LinkTo(set_->NodeAt(shown.path))).Get()] = shown.cut;
    }
    for (const Path& path : own.hidden_bodies) capture.hidden_bodies.push_back(LinkTo(set_->NodeAt(path)));
  }

  void Connect(ExactAttribute& attribute) {
    Resolve(attribute.description.ttrs, attribute.description.related);
    for (const Path& path : attribute.description.paths) {
      Ref<ZEKPathElement> selection;
      // Paths are turned into selections through the node that the set finds for each.
      set_->NodeAt(path).BuildPath(nullptr, selection.Out());
      attribute.selections.Append(selection);
    }
  }

  void AddOrderGroup(Links members) {
    Resolve(members);
    // All members share one constant list. It holds weak links, so members that own the list do
    // not keep each other alive. An annotation in two groups ends up with the later one.
    const auto group = std::make_shared<const Links>(std::move(members));
    for (const Link& link : *group) {
      if (auto* member = ZEKSysDynamicCast<ExactAnnotation>(link.Get())) member->order_group = group;
    }
  }

  Ref<ZEKANXSet> set_ = Make<ZEKANXSet>();
  // Plain pointers, valid during the build because `members` of the set owns the objects.
  std::vector<ExactAttribute*> attributes_;
  std::unordered_map<Text, Ref<ExactElement>> shared_elements_;
  bool refused_ = false;
};

}  // namespace

ZEKBaseUnknown_var Build(Set description) { return Builder().Build(std::move(description)); }

ZEKBaseUnknown_var Find(IUnknown* set, const Text& key) {
  const auto* owner = ZEKSysDynamicCast<ZEKANXSet>(set);
  if (owner == nullptr) return nullptr;
  // Finds unlisted objects too. Elements have no entry in the map, so their keys lead to nothing
  // here.
  const auto found = owner->by_key.find(key);
  return found != owner->by_key.end() ? found->second : nullptr;
}

ZEKBaseUnknown_var AttributeRootOf(IUnknown* set) {
  ZEKBaseUnknown_var root;
  // The root stays empty when the object does not provide technological attributes.
  if (const ZEKINOLTechnoAttributesProvider_var provider{set}) provider->GetTechnoAttributes(root);
  return root;
}

ZEKSpecAttributes* FeatureAttributesOf(IUnknown* object) {
  auto* feature = ZEKSysDynamicCast<ExactObject>(object);
  // The pointer leads into the object, so it must not be used after the object has ended.
  return feature != nullptr ? &feature->attributes : nullptr;
}

Ref<ZEKRep> Label(const Text& text, const ZEKMathPointf& at) {
  const auto label = Make<ZEK3DBagRep>();
  // The empty first point is the origin. With the default `at`, both ends of the leader coincide.
  label->AddChild(Make<ZEKPolylineRep>(std::vector<ZEKMathPointf>{{}, at}));
  label->AddChild(Make<ZEKTextRep>(text, at));
  return label;
}

}  // namespace exact
