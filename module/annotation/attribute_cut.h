// The one cut of an attribute string that all its readers share.
//
//   0^1^A;3#x&$)see note#x&http://host/a;b:2:5:
//   `-body-'`-------------tail------------'`-trailer
//
// Nothing in the string is escaped, so values are read from the body alone, and links from the tail alone.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/object/handle.h"

/// Opens each item of the tail.
inline constexpr std::u16string_view kItemMark = u"#x&";
/// Opens the item that is the hidden hyperlink text, or the text of a capture.
inline constexpr std::u16string_view kHiddenTextMark = u"#x&$)";

bool IsToleranceCode(unsigned short type_code);
/// The kinds whose string lists the annotations related through basic dimensions at its end, which the generator and
/// the factory write and every reader takes off: tolerances, datums, datum targets, basic dimensions and extended
/// cylinders.
bool CanCarryIndexTrailer(unsigned short type_code);

/// Ends the string of a kind that carries an index trailer: with the trailer of the related positions ":2:5:", or, when
/// there are none and the string ends like a trailer, with an empty item, so that its end is read as the value it is.
void AppendIndexTrailer(ZEKUnicodeString& text, const ZEKRawCollint& related);

/// Views into a string that the caller keeps.
struct AttributeCut {
  std::u16string_view body;
  std::u16string_view tail;     ///< from the first item mark on
  std::u16string_view trailer;  ///< ":" and one or more "number:", or nothing

  /// `related` are the ids that the trailer is known to list, if any. They keep a URL that ends like a trailer
  /// ("http://host:8080") apart from the trailer behind it.
  static AttributeCut Of(std::u16string_view text, unsigned short type_code, const ZEKRawCollint& related = {});

  /// The items of the tail without their marks, empty ones included.
  std::vector<std::u16string_view> TailItems() const;
  /// What follows the hidden-text mark that opens the tail, up to the next item; nothing when the tail does not open
  /// with that mark.
  std::optional<std::u16string_view> HiddenText() const;
  /// The items of the tail behind the hidden text, if any. `whole` is the hidden text as known from elsewhere: when
  /// the tail holds it, item marks within it included, all of it is passed.
  std::vector<std::u16string_view> ItemsAfterHiddenText(std::u16string_view whole = {}) const;
};

/// The attribute string of a light object of any kind, read once and cut.
class AttributeString : public AttributeCut {
 public:
  explicit AttributeString(IUnknown* light_object);
  AttributeString(const AttributeString&) = delete;
  AttributeString& operator=(const AttributeString&) = delete;

  /// False when the object has no attribute string; all its pieces are then empty.
  explicit operator bool() const { return present_; }
  const ZEKUnicodeString& Text() const { return text_; }
  /// The type code of an annotation; 0 for other objects.
  unsigned short TypeCode() const { return type_code_; }
  /// How many characters of the object's string the string is read without (`AttributeTextAsHeld`).
  std::size_t Lost() const { return lost_; }

 private:
  ZEKUnicodeString text_;
  std::size_t lost_ = 0;
  unsigned short type_code_ = 0;
  bool present_ = false;
};

/// A light object's attribute string as a document holds it, so that it reads as it will once it is written again:
/// without the characters that an attribute value loses, which `lost` counts. Another writer's document may hold them,
/// and the gap that one leaves can join the characters around it into a mark.
ZEKUnicodeString AttributeTextAsHeld(ZEKUnicodeString text, std::size_t* lost = nullptr);

/// Copies the hidden hyperlink text that the object's attribute string carries. E_FAIL, the output untouched, when it
/// carries none or an empty one. A capture's, flag note's or NOA's string never carries one: what stands in its
/// place there is the capture's text, or nothing.
HRESULT GetHiddenTextOf(IUnknown* light_object, ZEKUnicodeString& text);

/// The object's hidden hyperlink text as its hyperlinks answer it: the one that its document held beside them, else
/// the one of its attribute string, a light reference frame's too. E_FAIL, the output untouched, when it has none.
HRESULT GetHiddenHyperlinkText(IUnknown* light_object, ZEKUnicodeString& text);

/// Whether the object's hyperlinks hold records of their own.
bool HasHyperlinkRecords(IUnknown* object);
