// The operations of hyperlinks, URL links, component links of TTRS and the default specifications of light sets,
// with each allocation of the call failing in turn.

#include <memory>

#include "interfaces/default_specifications.h"
#include "interfaces/links.h"
#include "platform/plm/document.h"
#include "platform/xml/reader.h"
#include "suite/exact/exact_model.h"
#include "tests/heap/structure_links.h"

namespace {

/// The bracket whose edge note has two hyperlinks beside its URL, and whose set declares ISO defaults.
ZEKIANXLightSet_var LinkedBracket() {
  // The description is plain data at this point, so links and defaults go in before exact::Build
  // turns it into a model. Nothing is added to the set once it has been rebuilt.
  exact::Set bracket = DescribeBracket();
  for (exact::Annotation& annotation : bracket.annotations) {
    // Annotations are picked by name, and the ones with another name stay as DescribeBracket made
    // them. If no annotation were called "Edge note", the loop would change nothing and the rows
    // on the note would have no hyperlinks to work on.
    if (annotation.name != "Edge note") continue;
    annotation.web.hidden_text = "see the shop";
    // Assigning replaces whatever list the description held, so the note has exactly these two
    // links. Two are needed to show that a call walks the list rather than stopping at its first
    // entry.
    annotation.web.hyperlinks = {{.anchor_text = "Shop", .address = "https://example.com/shop"},
                                 {.anchor_text = "Spec", .address = "https://example.com/spec"}};
  }
  // The ISO read rows further down ask for these values. The write rows use others, such as
  // Envelope in place of Minimax and X in place of GE, so a write is a real change and not a
  // repeat of what the set already says.
  bracket.iso_defaults = exact::IsoDefaults{.linear = ZEKANXLinearSizeOperatorISO::Minimax,
                                            .angular = ZEKANXAngularSizeOperatorISO::GlobalLeastSquares,
                                            .form_association = ZEKANXISO1101CapitalizedSymb::GE,
                                            .form_filtering = "G0.8-",
                                            .location_filtering = "S2.5-"};
  // The description is not used again and can be moved into the build. What is generated from the
  // model is read back by Rebuild, so the rows work on a set that came out of the reader and not
  // on the description itself.
  return Rebuild(Generate(exact::Build(std::move(bracket))));
}

// The source holds the function and not its result, so no set is built when this constant is
// initialised.
const From kNote{.set = LinkedBracket, .object = "Edge note"};
// No object is named, so rows with this source run on the interfaces of the set itself.
const From kSet{.set = LinkedBracket};
// LinkedRims is called both with no argument and with true, and a bare function name could not
// carry that choice. The lambda settles it.
const From kRims{.set = [] { return LinkedRims(); }, .object = "Rims"};
// Passing true selects the form that the GetLiveSessionCompExtLinks row works on, while the light
// form row uses the source without an argument.
const From kRimsByXmlIds{.set = [] { return LinkedRims(true); }, .object = "Rims"};

/// Hyperlinks, in a list of the caller's that holds an empty one already.
struct Hyperlinks {
  // The empty entry makes the treatment of earlier contents visible. If two links called Shop and
  // Spec are appended, Show gives "[][Shop][Spec]"; if the list is cleared first, it gives
  // "[Shop][Spec]".
  ZEKVltList<ZEKINOLHyperlink> value{Ref<ZEKINOLHyperlink>()};
  std::string Show() const {
    std::string shown;
    // The list holds an empty entry from the start, so the handle has to be tested before its
    // anchor is read.
    for (const auto& hyperlink : value) shown += hyperlink ? "[" + hyperlink->GetAnchorText().ToUtf8() + "]" : "[]";
    return shown;
  }
};

/// Records of hyperlinks in light form, in a list of the caller's that holds an empty one already.
struct Records {
  // As with the hyperlinks above, the empty record shows whether a call adds to the list or starts
  // it afresh.
  ZEKVltList<HyperlinkCompExtLinks> value{Ref<HyperlinkCompExtLinks>()};
  std::string Show() const {
    std::string shown;
    for (const auto& record : value) {
      // A record becomes anchor, address and type with bars between them, and an empty one becomes
      // "none". The semicolon added afterwards closes both forms, so an untouched list reads
      // "none;".
      shown += record ? (record->anchor_text + "|" + record->address + "|").ToUtf8() + std::to_string(record->type)
                      : std::string("none");
      shown += ";";
    }
    return shown;
  }
};

/// The anchors of an object's hyperlinks.
std::string AnchorsOf(ZEKBaseUnknown* object) {
  Hyperlinks hyperlinks;
  // The rows that change the links hold a ZEKINOLHyperlinksSetCompExtLinks, which they pass here
  // as a plain ZEKBaseUnknown. Making the manager from it lets the changed state be read back
  // through another interface than the one that wrote it.
  const ZEKINOLHyperlinksManager_var manager{object};
  return std::to_string(manager->GetHyperlinks(hyperlinks.value)) + " " + hyperlinks.Show();
}

/// A row on the first hyperlink of the edge note.
template <class Outputs, class Call>
RoadCase OnHyperlink(std::string operation, Call call) {
  // A hyperlink has no name that a From could look up, so the row brings its own set-up, which
  // fills in the set, the object and the call. Both lambdas capture by value, because the set-up
  // runs after this function has returned and its parameter is gone.
  return OperationMade<ZEKINOLHyperlink, Outputs>(std::move(operation), [call](auto& road) {
    // The set is stored in the road next to the hyperlink taken from it, so it is held for as long
    // as the road is.
    road.set = LinkedBracket();
    ZEKVltList<ZEKINOLHyperlink> hyperlinks;
    Find<ZEKINOLHyperlinksManager>(road.set, "Edge note")->GetHyperlinks(hyperlinks);
    // Calling front() on an empty list is undefined, so with no hyperlinks the object is left as
    // it was.
    if (!hyperlinks.empty()) road.object = hyperlinks.front();
    road.call = call;
  });
}

/// A handle that the caller keeps, empty at first.
struct Held {
  ZEKBaseUnknown_var value;
  // The handle itself is reported and not what it holds. The effect of the exchange on the note is
  // told separately, by AnchorsOf.
  std::string Show() const { return value ? "kept" : "none"; }
};

/// A component handed out with its reference.
struct Component {
  ZEKBaseUnknown_var value;
  // LightNameOf is reached with a component in hand; a missing one is a valid answer and reads
  // "none".
  std::string Show() const { return value ? "[" + LightNameOf(value) + "]" : "none"; }
};

/// A list that the caller deletes.
struct URLs {
  // GetURLs returns a bare pointer, and owning it here frees the list on every way out of a row.
  std::unique_ptr<ZEKListValZEKUnicodeString> value;
  std::string Show() const {
    // A missing list and an empty list are told apart: the first reads "none", the second gives an
    // empty text.
    if (!value) return "none";
    std::string shown;
    for (const ZEKUnicodeString& url : *value) shown += url.ToUtf8() + ";";
    return shown;
  }
};

// The text is made once, ahead of the table that uses it. Were it built from the literal inside
// the AddURL row, making the argument would be part of the call whose allocations fail.
const ZEKUnicodeString kURL = "https://example.com/more";

/// Sets the edge note's hyperlinks from an element of a document of its own.
RoadCase SetLightForm() {
  return OperationMade<ZEKINOLHyperlinksSetCompExtLinks>(
      "ZEKINOLHyperlinksSetCompExtLinks::SetHyperlinksLightForm",
      [](auto& road) {
        // The set and the document are both prepared here, outside road.call, so the call consists
        // of SetHyperlinksLightForm alone.
        road.set = LinkedBracket();
        road.object = Find<ZEKINOLHyperlinksSetCompExtLinks>(road.set, "Edge note");
        // The element has a hidden text and two links of type 0, with anchors that differ from
        // Shop and Spec, so the anchors read back tell new links from old ones. The reader is
        // shared and not uniquely owned because the call that captures it must stay copyable.
        const auto reader = std::make_shared<ZEKXmlReader>(
            R"(<Hyperlinks><HiddenText Text="read"/><Hyperlink AnchorText="Read" Address="https://r" Type="0"/>)"
            R"(<Hyperlink AnchorText="Again" Address="https://a" Type="0"/></Hyperlinks>)");
        const ZEKIDOMNode_var node = reader->Root().Node();
        // The reader is captured although the body never names it: this keeps the parsed document
        // alive for as long as the call can use its node.
        road.call = [reader, node](auto& object, Nothing&) { return object.SetHyperlinksLightForm(node); };
      },
      S_OK, [](ZEKINOLHyperlinksSetCompExtLinks& object) { return AnchorsOf(&object); });
}

// A row gives the operation's name, the source of its object and the call. Where needed, the
// HRESULT that belongs to the call follows, and then a function that reads the object's state, for
// operations whose effect does not appear in an output.
const std::vector<RoadCase> kHyperlinks = {
    OnHyperlink<Text>("ZEKINOLHyperlink::GetTargetName",
                      [](auto& hyperlink, Text& out) {
                        // GetTargetName returns a text and no HRESULT, so a failed allocation can
                        // be noticed only through the watch. It has to exist before the operation
                        // runs, and so it is not created among the arguments of Take.
                        const ZEKAllocationWatch watch;
                        return Take(watch, hyperlink.GetTargetName(), ZEKUnicodeString(), out.value);
                      }),
    OnHyperlink<Text>("ZEKINOLHyperlink::GetAnchorText",
                      [](auto& hyperlink, Text& out) {
                        const ZEKAllocationWatch watch;
                        return Take(watch, hyperlink.GetAnchorText(), ZEKUnicodeString(), out.value);
                      }),
    OnHyperlink<Flag>("ZEKINOLHyperlink::HasLinkType",
                      [](auto& hyperlink, Flag& out) {
                        // The answer is brought to exactly 1 or 0, so the text shown does not
                        // depend on which nonzero value stands for true.
                        out.value = hyperlink.HasLinkType() ? 1 : 0;
                        return S_OK;
                      }),
    OnHyperlink<Text>("ZEKINOLHyperlink::GetAddress",
                      [](auto& hyperlink, Text& out) { return hyperlink.GetAddress(out.value); }),
    OnHyperlink<Component>("ZEKINOLHyperlink::GetTargetComponent",
                           [](auto& hyperlink, Component& out) {
                             // The pointer comes with a reference that now belongs to the caller.
                             // Adopt takes that one over; an ordinary handle would add a second,
                             // and the first would never be released.
                             out.value = ZEKBaseUnknown_var::Adopt(hyperlink.GetTargetComponent());
                             return S_OK;
                           }),
    OnHyperlink<Code>("ZEKINOLHyperlink::GetLinkType",
                      [](auto& hyperlink, Code& out) { return hyperlink.GetLinkType(out.value); }),
    OperationOf<ZEKINOLHyperlinksManager, Integer>("ZEKINOLHyperlinksManager::Slot16", kNote,
                                                   [](auto& manager, Integer& out) {
                                                     // The returned number is the whole result. The
                                                     // operation has no way to report a failure, so the
                                                     // row answers S_OK itself and leaves the comparison
                                                     // to the value.
                                                     out.value = manager.Slot16();
                                                     return S_OK;
                                                   }),
    OperationOf<ZEKINOLHyperlinksManager, Integer>("ZEKINOLHyperlinksManager::Slot17", kNote,
                                                   [](auto& manager, Integer& out) {
                                                     out.value = manager.Slot17();
                                                     return S_OK;
                                                   }),
    OperationOf<ZEKINOLHyperlinksManager, Hyperlinks>(
        "ZEKINOLHyperlinksManager::GetHyperlinks", kNote,
        [](auto& manager, Hyperlinks& out) { return manager.GetHyperlinks(out.value); }),
    OperationOf<ZEKINOLHyperlinksManager, Text>(
        "ZEKINOLHyperlinksManager::GetHiddenText", kNote,
        [](auto& manager, Text& out) { return manager.GetHiddenText(out.value); }),
    OperationOf<ZEKINOLHyperlinksCompExtLinks, Records>(
        "ZEKINOLHyperlinksCompExtLinks::GetHyperlinksLightForm", kNote,
        [](auto& object, Records& out) { return object.GetHyperlinksLightForm(nullptr, out.value); }),
    OperationOf<ZEKINOLHyperlinksCompExtLinks, Records>(
        "ZEKINOLHyperlinksCompExtLinks::GetHyperlinksLightForm, of URLs", {.object = "Edge note"},
        [](auto& object, Records& out) { return object.GetHyperlinksLightForm(nullptr, out.value); }),
    SetLightForm(),
    OperationOf<ZEKINOLHyperlinksSetCompExtLinks, Held>(
        "ZEKINOLHyperlinksSetCompExtLinks::ExchangeHyperlinksLightForm", kNote,
        [](auto& object, Held& out) { return object.ExchangeHyperlinksLightForm(out.value); }, S_OK,
        [](ZEKINOLHyperlinksSetCompExtLinks& object) { return AnchorsOf(&object); }),
};
ZEK_OPERATION_ROADS(Hyperlinks, kHyperlinks)

const std::vector<RoadCase> kURLLinks = {
    OperationOf<ZEKIDMUURLLink>(
        "ZEKIDMUURLLink::AddURL", kNote,
        [](auto& links, Nothing&) {
          // AddURL gives nothing back, so the watch is set up first and its verdict becomes the
          // HRESULT of the row. The number of URLs is read afterwards to show whether the new one
          // was stored.
          const ZEKAllocationWatch watch;
          links.AddURL(kURL);
          return watch.Failed() ? E_OUTOFMEMORY : S_OK;
        },
        S_OK, [](ZEKIDMUURLLink& links) { return std::to_string(links.GetURLCount()); }),
    OperationOf<ZEKIDMUURLLink, Integer>("ZEKIDMUURLLink::Slot17", kNote,
                                         [](auto& links, Integer& out) {
                                           out.value = links.Slot17();
                                           return S_OK;
                                         }),
    OperationOf<ZEKIDMUURLLink, URLs>("ZEKIDMUURLLink::GetURLs", kNote,
                                      [](auto& links, URLs& out) {
                                        const ZEKAllocationWatch watch;
                                        ZEKListValZEKUnicodeString* const urls = links.GetURLs();
                                        // Both conditions are needed. A null list without a failed
                                        // allocation is an answer and is shown as "none", and a
                                        // list delivered in spite of a failure counts as success.
                                        // A null after a failure is reported as out of memory,
                                        // with the output left as it was.
                                        if (watch.Failed() && urls == nullptr) return E_OUTOFMEMORY;
                                        // From here the list belongs to the output, which deletes
                                        // it.
                                        out.value.reset(urls);
                                        return S_OK;
                                      }),
    OperationOf<ZEKIDMUURLLink, Integer>("ZEKIDMUURLLink::GetURLCount", kNote,
                                         [](auto& links, Integer& out) {
                                           out.value = links.GetURLCount();
                                           return S_OK;
                                         }),
    OperationOf<ZEKIDMUURLLink>("ZEKIDMUURLLink::Slot20", kNote,
                                [](auto& links, Nothing&) {
                                  // There is no value to compare, so this row covers just that the
                                  // call runs through while allocations fail.
                                  links.Slot20();
                                  return S_OK;
                                }),
    OperationOf<ZEKIDMUURLLink, Integer>("ZEKIDMUURLLink::Slot21", kNote,
                                         [](auto& links, Integer& out) {
                                           out.value = links.Slot21();
                                           return S_OK;
                                         }),
    OperationOf<ZEKIDMUURLLink, Text>("ZEKIDMUURLLink::GetName", kNote,
                                      [](auto& links, Text& out) {
                                        const ZEKAllocationWatch watch;
                                        return Take(watch, links.GetName(), ZEKUnicodeString(), out.value);
                                      }),
    OperationOf<ZEKIDMUURLLink>("ZEKIDMUURLLink::Slot24", kNote,
                                [](auto& links, Nothing&) {
                                  links.Slot24();
                                  return S_OK;
                                }),
    OperationOf<ZEKIDMUURLLink, Handed<ZEKILinkableObject>>("ZEKIDMUURLLink::GetLinkableObject", kNote,
                                                            [](auto& links, Handed<ZEKILinkableObject>& out) {
                                                              const ZEKAllocationWatch watch;
                                                              // The reference is adopted at once, so it is
                                                              // released even if the lines below leave early. The
                                                              // test that follows is the one used for GetURLs: out
                                                              // of memory is reported for a failure that also left
                                                              // no object.
                                                              auto object = Var<ZEKILinkableObject>::Adopt(
                                                                  links.GetLinkableObject());
                                                              if (watch.Failed() && !object) return E_OUTOFMEMORY;
                                                              out.value = std::move(object);
                                                              return S_OK;
                                                            }),
};
ZEK_OPERATION_ROADS(URLLinks, kURLLinks)

/// Texts of the caller's, which hold one already.
struct LinkTexts {
  // One text is held in each list, so an untouched pair reads "held; |held;". A call that clears
  // one list and appends to the other would show in the text.
  ZEKListValZEKUnicodeString links{ZEKUnicodeString("held")};
  ZEKListValZEKUnicodeString paths{ZEKUnicodeString("held")};
  std::string Show() const {
    std::string shown;
    for (const ZEKUnicodeString& link : links) shown += link.ToUtf8() + ";";
    // The bar marks where the links end and the paths begin; without it a text put into the wrong
    // list could go unnoticed.
    shown += " |";
    for (const ZEKUnicodeString& path : paths) shown += path.ToUtf8() + ";";
    return shown;
  }
};

/// Components of the caller's list, which holds one already.
struct Components {
  ZEKListValZEKBaseUnknown_var value{ZEKBaseUnknown_var()};
  std::string Show() const {
    std::string shown;
    // The empty handle from the start goes to LinkTarget as well if the call leaves it in the
    // list, so LinkTarget has to accept one.
    for (const ZEKBaseUnknown_var& component : value) shown += LinkTarget(component) + ";";
    return shown;
  }
};

const std::vector<RoadCase> kGeometryLinks = {
    OperationOf<ZEKINOLGeomCompExtLinks, LinkTexts>("ZEKINOLGeomCompExtLinks::GetCompExtLinksLightForm", kRims,
                                                    [](auto& links, LinkTexts& out) {
                                                      // The links are written in relation to a document,
                                                      // which here is that of the car's shape. Links and
                                                      // paths go into two separate lists of the caller's.
                                                      return links.GetCompExtLinksLightForm(
                                                          LinkedCar().car_shape->GetDocument()->GetImpl(), 1, out.links,
                                                          out.paths);
                                                    }),
    OperationOf<ZEKINOLGeomCompExtLinks, Components>(
        "ZEKINOLGeomCompExtLinks::GetLiveSessionCompExtLinks", kRimsByXmlIds,
        [](auto& links, Components& out) { return links.GetLiveSessionCompExtLinks(out.value); }),
};
ZEK_OPERATION_ROADS(GeometryLinks, kGeometryLinks)

/// Entries of the caller's list, which holds one already.
struct Entries {
  ZEKListValZEKBaseUnknown_var value{ZEKBaseUnknown_var()};
  // The count includes the empty entry. With the two entries of DefaultEntries in the set,
  // appending gives 3 and replacing gives 2.
  std::string Show() const { return std::to_string(value.Size()); }
};

/// Two entries of default specifications, made before any walk.
const ZEKListValZEKBaseUnknown_var& DefaultEntries() {
  // The set and the list are created on the first call and deliberately never deleted, so no
  // destructor runs for them at exit and the entries stay valid for any row that uses them.
  static const ZEKIANXLightSet_var* const set = new ZEKIANXLightSet_var(LightBracket());
  // The order matters: both entries are looked up in the set made just above.
  static const ZEKListValZEKBaseUnknown_var* const entries =
      new ZEKListValZEKBaseUnknown_var{Find(*set, "Edge note"), Find(*set, "Base flatness")};
  return *entries;
}

/// The set, once the entries that a row gives it are made.
const From kSetToTakeDefaults{.set = [] {
  // The result is not needed, just the creation. The row's call asks for DefaultEntries too, and
  // if that were the first time, building a whole bracket would fall among the allocations that
  // are made to fail.
  DefaultEntries();
  return LinkedBracket();
}};
const From kSetWithDefaults{.set = [] {
  ZEKIANXLightSet_var set = LinkedBracket();
  // The entries are put in during set-up, so the GetDefaultSpecs row has two of them to copy. This
  // also creates the shared entries, and no separate call is needed for that.
  ZEKIANXLightDefaultSpecifications_var(set)->SetDefaultSpecs(DefaultEntries());
  return set;
}};

/// The rows that the two ISO interfaces share.
template <class Interface>
std::vector<RoadCase> ISORows(const std::string& prefix) {
  using Scope = ZEKANXFeatureFilteringScope;
  // A success code that is not S_OK: its top bit is clear, so SUCCEEDED accepts it, but a
  // comparison with S_OK does not. The ISO rows therefore name it explicitly.
  constexpr HRESULT kSuccess = 0x00040201;
  // Writing the type out gives the call a null pointer to a text and not a bare nullptr. The
  // lambda of the last row captures it by value, since it outlives this function.
  const ZEKUnicodeString* const no_text = nullptr;
  // The lambdas take the set as auto, so one table serves both interfaces as long as their
  // operations have the same names and parameters. The prefix keeps the names of the rows apart.
  return {
      OperationOf<Interface, Enum<ZEKANXLinearSizeOperatorISO>>(
          prefix + "GetLinearSizeOperator", kSet,
          [](auto& set, auto& out) { return set.GetLinearSizeOperator(out.value); }, kSuccess),
      OperationOf<Interface>(
          prefix + "SetLinearSizeOperator", kSet,
          [](auto& set, Nothing&) { return set.SetLinearSizeOperator(ZEKANXLinearSizeOperatorISO::Envelope, 1); },
          kSuccess),
      OperationOf<Interface, Enum<ZEKANXAngularSizeOperatorISO>>(
          prefix + "GetAngularSizeOperator", kSet,
          [](auto& set, auto& out) { return set.GetAngularSizeOperator(out.value); }, kSuccess),
      OperationOf<Interface>(
          prefix + "SetAngularSizeOperator", kSet,
          [](auto& set, Nothing&) {
            // The set declares GlobalLeastSquares, so this value differs from the one being
            // replaced.
            return set.SetAngularSizeOperator(ZEKANXAngularSizeOperatorISO::GlobalMinimax, 1);
          },
          kSuccess),
      OperationOf<Interface, Enum<ZEKANXISO1101CapitalizedSymb>>(
          prefix + "GetFormAssociationDefaultSpecElement", kSet,
          [](auto& set, auto& out) { return set.GetFormAssociationDefaultSpecElement(out.value); }, kSuccess),
      OperationOf<Interface>(
          prefix + "SetFormAssociationDefaultSpecElement", kSet,
          [](auto& set, Nothing&) { return set.SetFormAssociationDefaultSpecElement(ZEKANXISO1101CapitalizedSymb::X); },
          kSuccess),
      OperationOf<Interface, Flag>(
          prefix + "GetGDTFeatureFilteringApplication", kSet,
          [](auto& set, Flag& out) { return set.GetGDTFeatureFilteringApplication(Scope::Location, out.value); },
          kSuccess),
      OperationOf<Interface>(
          prefix + "SetGDTFeatureFilteringApplication", kSet,
          [](auto& set, Nothing&) { return set.SetGDTFeatureFilteringApplication(Scope::Form, 1); }, kSuccess),
      OperationOf<Interface, Text>(
          prefix + "GetGDTFeatureFiltering", kSet,
          [](auto& set, Text& out) { return set.GetGDTFeatureFiltering(Scope::Form, out.value); }, kSuccess),
      OperationOf<Interface>(
          prefix + "SetGDTFeatureFiltering", kSet,
          [no_text](auto& set, Nothing&) { return set.SetGDTFeatureFiltering(Scope::Form, no_text); }, kSuccess),
  };
}

std::vector<RoadCase> DefaultSpecifications() {
  std::vector<RoadCase> rows = {
      OperationOf<ZEKIANXLightDefaultSpecifications>(
          "ZEKIANXLightDefaultSpecifications::SetDefaultSpecs", kSetToTakeDefaults,
          [](auto& set, Nothing&) { return set.SetDefaultSpecs(DefaultEntries()); }, S_OK,
          [](ZEKIANXLightDefaultSpecifications& set) {
            // This list starts empty, unlike the one in Entries, so its size is the number of
            // entries the set gives back: 2 once both have been taken.
            ZEKListValZEKBaseUnknown_var entries;
            set.GetDefaultSpecs(entries);
            return std::to_string(entries.Size()) + " " + std::to_string(set.HasDefaultSpecs());
          }),
      OperationOf<ZEKIANXLightDefaultSpecifications, Entries>(
          "ZEKIANXLightDefaultSpecifications::GetDefaultSpecs", kSetWithDefaults,
          [](auto& set, Entries& out) { return set.GetDefaultSpecs(out.value); }),
      OperationOf<ZEKIANXLightDefaultSpecifications, Integer>("ZEKIANXLightDefaultSpecifications::HasDefaultSpecs",
                                                              kSet,
                                                              [](auto& set, Integer& out) {
                                                                // The source has ISO defaults but was never given
                                                                // entries through SetDefaultSpecs, so the row asks a
                                                                // set in the state that the reader left it in.
                                                                out.value = set.HasDefaultSpecs();
                                                                return S_OK;
                                                              }),
  };
  // The temporary vector lives until the loop ends and nobody else reads it, so its rows can be
  // moved out and not copied.
  for (RoadCase& row : ISORows<ZEKIANXSetISODefaultSpecifications>("ZEKIANXSetISODefaultSpecifications::")) {
    rows.push_back(std::move(row));
  }
  for (RoadCase& row : ISORows<ZEKINOLSetISODefaultSpecifications>("ZEKINOLSetISODefaultSpecifications::")) {
    rows.push_back(std::move(row));
  }
  return rows;
}
// The table is assembled by a function, since part of it comes from a template that is used for
// two interfaces.
ZEK_OPERATION_ROADS(DefaultSpecifications, DefaultSpecifications())

}  // namespace
