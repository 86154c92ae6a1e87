// Nothing in an attribute string is escaped, so a text that holds one of its marks may be read back as something
// else. The generator writes such a text as it is, since stored documents are read that way, and says so in the log.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "module/annotation/attribute_fields.h"

/// The texts that the generator puts into one attribute string, by field, as the object gave them.
struct WrittenTexts {
  NoteKind note = NoteKind::None;
  std::optional<ZEKUnicodeString> text;  ///< of a text, flag note or NOA
  std::optional<ZEKUnicodeString> capture_text;
  std::optional<ZEKUnicodeString> label;  ///< of a datum or datum target
  std::optional<ZEKUnicodeString> limits_text;
  std::optional<ZEKUnicodeString> standard;  ///< with its general value, as the string holds it
  std::vector<std::pair<int, ZEKUnicodeString>> roughness_texts;
  std::optional<std::array<ZEKUnicodeString, 3>> frame_labels;
  std::optional<ZEKUnicodeString> own_url;
  std::optional<ZEKUnicodeString> trailing_text;
  /// Written beside the string too, where the reader takes it whole.
  ZEKUnicodeString hidden_text;
  /// Whether the document holds hyperlinks beside the string, which then tell whether there is a hidden text.
  bool has_hyperlinks = false;
  std::vector<ZEKUnicodeString> urls;  ///< those written, empty ones left out
  /// Sets and frames have their URLs written, but none read again: no reader reads them otherwise.
  bool has_url_reader = true;
  /// The characters of the items that the string leaves out, since the document would hold nothing of them.
  std::size_t lost_with_left_out = 0;

  /// Whether one of the texts holds a character that some field of the string ends at.
  bool MayBeMisread() const;
  /// Drops from each text the characters that an attribute value loses in a document.
  void HoldAsTheDocumentDoes();
};

/// Reads `attributes`, with the index trailer of `related` behind it, as the readers of light objects do, and writes
/// one line to the error log for each text that comes back otherwise: the object's name, the field, the value and what
/// is read instead.
void ReportTextsReadBackOtherwise(std::u16string_view name, unsigned short type_code, std::u16string_view attributes,
                                  const ZEKRawCollint& related, const WrittenTexts& written);
