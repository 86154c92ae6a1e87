/*
 * Prints the annotations of a set as a text table by asking each one which interfaces it answers,
 * without knowing how the set is implemented. AnnotationTable first turns the views and captures
 * around, from holders that list annotations into a text of holder names per annotation. It then
 * builds one row per annotation from small functions that each fill one cell, leaving it empty
 * where nothing applies. Aligned comes last, because the column widths depend on all the rows.
 */
#include "examples/annotation_table.h"

#include <algorithm>
#include <array>
#include <map>

#include "interfaces/datum.h"
#include "interfaces/dimension.h"
#include "interfaces/set.h"
#include "interfaces/text.h"
#include "interfaces/tolerance.h"
#include "platform/foundation/number_text.h"
#include "platform/foundation/wide_text.h"
#include "platform/object/alias.h"
#include "suite/services/lists.h"

namespace {

using Text = ZEKUnicodeString;
using Row = std::array<Text, 8>;

// An empty word adds neither text nor separator, so callers need not test first: A, an empty word
// and C joined with a bar give A|C.
void AddWord(Text& list, const Text& word, const Text& separator = ", ") {
  if (!word.IsEmpty()) list += list.IsEmpty() ? word : separator + word;
}

Text NameOf(IUnknown* object) {
  const ZEKIAlias_var alias(object);
  return alias ? alias->GetAlias() : Text();
}

/// An annotation is of a type when it answers that type's interface.
template <class... Types>
Text TypeAmong(IUnknown* annotation) {
  // Skips the first seven characters of the interface name, so ZEKIANXFlatness would show as
  // Flatness. Each type passed in must have a name with this prefix.
  constexpr std::size_t kPrefixLength = std::string_view("ZEKIANX").size();
  Text type;
  (AddWord(type, Answers<Types>(annotation) ? Types::kName + kPrefixLength : ""), ...);
  return type;
}

Text ValueOf(IUnknown* annotation) {
  double first = 0, second = 0;
  if (const ZEKIANXToleranceZone_var zone{annotation}) {
    zone->GetValue(&first);
    return NumberText(first);
  }
  if (const ZEKIANXDimensionLimits_var limits{annotation}) {
    limits->GetLimits(&first, &second);
    // Equal limits show as one number, so 50 and 50 give a single 50, while 6.6 and 6.82 give a
    // range.
    return first == second ? NumberText(first) : NumberText(first) + " to " + NumberText(second);
  }
  return {};
}

Text ModifiersOf(IUnknown* annotation) {
  // Zero stands for "nothing to show", so an interface that is not answered adds no word. A zone
  // of 1 with a material condition of 1 gives "zone 1, material 1".
  int zone = 0, material = 0, envelope = 0, pattern = 0;
  if (const ZEKIANXToleranceZone_var it{annotation}) it->GetZoneInteger(&zone);
  if (const ZEKIANXMaterialCondition_var it{annotation}) it->GetMaterialCondition(&material);
  if (const ZEKIANXEnvelopCondition_var it{annotation}) it->GetEnvelopCondition(&envelope);
  if (const ZEKIANXDimensionPattern_var it{annotation}) it->GetDimensionPattern(&pattern);

  Text modifiers;
  if (zone > 0) AddWord(modifiers, "zone " + NumberText(zone));
  if (material > 0) AddWord(modifiers, "material " + NumberText(material));
  if (envelope > 0) AddWord(modifiers, "envelope");
  if (pattern > 0) AddWord(modifiers, NumberText(pattern) + " times");
  return modifiers;
}

Text WordsOf(IUnknown* annotation) {
  // The five questions below share this text, so their order matters for an annotation that
  // answers more than one of them.
  WideText text;
  if (const ZEKIANXDatumSimple_var it{annotation}) it->GetLabel(text.Out());
  if (const ZEKIANXDatumTarget_var it{annotation}) it->GetLabel(text.Out());
  if (const ZEKIANXDimensionLimits_var it{annotation}) it->GetLimitsText(text.Out());
  if (const ZEKIANXRoughness_var it{annotation}) it->GetText(1, text.Out());
  if (const ZEKIANXText_var it{annotation}) it->GetText(text.Out());
  return text.Text();
}

Text FrameOf(IUnknown* annotation) {
  ZEKIANXReferenceFrame_var frame;
  if (const ZEKIANXAssociatedRefFrame_var it{annotation}) it->GetReferenceFrame(frame.Out());
  // Still null when the annotation takes no frame or has none set; asking it for labels would then
  // fail.
  if (!frame) return {};
  WideText labels[3];
  frame->GetLabels(labels[0].Out(), labels[1].Out(), labels[2].Out());
  Text joined;
  for (const WideText& label : labels) AddWord(joined, label.Text(), "|");
  return joined;
}

/// For each annotation, the names of the views or captures that show it.
template <class List>
std::map<ZEKBaseUnknown*, Text> ShownBy(const Ref<List>& holders) {
  // Keyed by identity, since pointers to different interfaces of one object need not be equal. The
  // keys own nothing and are good only while the objects live.
  std::map<ZEKBaseUnknown*, Text> names;
  for (const auto& holder : ItemsOf(holders)) {
    ZEKIANXList_var shown;
    holder->GetComponents(shown.Out());
    for (const auto& annotation : ItemsOf(shown)) AddWord(names[IdentityOf(annotation)], NameOf(holder));
  }
  return names;
}

std::string Aligned(const std::vector<Row>& rows) {
  // Widths count characters, not UTF-8 bytes: a µ takes two bytes but one column, and counting
  // bytes would shift the cells after it.
  std::array<std::size_t, std::tuple_size_v<Row>> widths{};
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].GetLengthInChar());
  }
  std::string table;
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Two blanks part the columns: a cell of 3 characters in a column of 5 is followed by 4.
      table += row[i].ToUtf8() + std::string(widths[i] - row[i].GetLengthInChar() + 2, ' ');
    }
    // Removes the padding after the row's last word. The newline of the row before stops the
    // search, so earlier rows stay whole.
    table.erase(table.find_last_not_of(' ') + 1) += '\n';
  }
  return table;
}

}  // namespace

std::string AnnotationTable(ZEKBaseUnknown* object) {
  const ZEKINOLSet_var set(object);
  ZEKIANXList_var components;
  ZEKIANXViewList_var views;
  ZEKINOLCaptureList_var captures;
  set->GetComponents(components.Out());
  set->GetViews(views.Out());
  set->GetCaptures(captures.Out());
  // Not const, because the lookup by index below adds an empty text for an annotation that no view
  // or capture shows.
  auto in_views = ShownBy(views);
  auto in_captures = ShownBy(captures);

  std::vector<Row> rows = {{"Name", "Type", "Value", "Modifiers", "Label or text", "Frame", "View", "Capture"}};
  for (const auto& annotation : ItemsOf(components)) {
    // Frames get no row of their own; their labels appear in the Frame column of the annotations
    // that use them. Attributes are left out altogether.
    if (Answers<ZEKIANXReferenceFrame>(annotation) || Answers<ZEKIANXAttribute>(annotation)) continue;
    rows.push_back({NameOf(annotation),
                    TypeAmong<ZEKIANXDatumSimple, ZEKIANXDatumTarget, ZEKIANXFlatness, ZEKIANXTruePosition,
                              ZEKIANXLinearDimension, ZEKIANXBasicDim, ZEKIANXRoughness, ZEKIANXText>(annotation),
                    ValueOf(annotation), ModifiersOf(annotation), WordsOf(annotation), FrameOf(annotation),
                    in_views[IdentityOf(annotation)], in_captures[IdentityOf(annotation)]});
  }
  return Aligned(rows);
}
