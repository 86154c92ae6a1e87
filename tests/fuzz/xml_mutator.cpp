// Few byte mutations leave a document well-formed, and the rest never get past the XML parser. So most mutations here
// change one value, or copy or remove one whole element.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Edits one value or element of an XML input per call, so that many results stay well-formed.
// LLVMFuzzerCustomMutator copies the buffer, lets Outline record spans of offsets into that copy,
// draws spans from a generator seeded by the caller, and writes the edited text back. The offsets
// fit the unedited text alone, hence a single edit. Input without values or elements, and two of
// eight draws, go to the byte mutator.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

struct Span {
  std::size_t start;
  std::size_t length;
};

/// The attribute values and texts, and the elements, as far as the text is XML.
struct Outline {
  explicit Outline(const std::string& xml) {
    std::vector<std::size_t> open;
    // Once no further '<' is found, at is npos, the search for '>' fails too and the loop ends.
    for (std::size_t at = xml.find('<'), end = 0; (end = xml.find('>', at)) != std::string::npos;) {
      AddAttributeValues(xml, at, end);
      const bool closing = xml[at + 1] == '/';
      if (!closing) open.push_back(at);
      // Names are not compared: an end tag closes the innermost open start. In <a><b/></a> this
      // records offset 3, length 4, then offset 0, length 11.
      if ((closing || xml[end - 1] == '/') && !open.empty()) {
        elements.push_back({open.back(), end + 1 - open.back()});
        open.pop_back();
      }
      at = xml.find('<', end);
      // Only text directly between a start and an end tag counts: <a>hi</a> gives offset 3, length
      // 2.
      if (at != std::string::npos && !closing && xml[at + 1] == '/') values.push_back({end + 1, at - end - 1});
    }
  }

  void AddAttributeValues(const std::string& xml, std::size_t at, std::size_t end) {
    for (std::size_t close = 0; (at = xml.find('"', at)) < end && (close = xml.find('"', at + 1)) < end;
         at = close + 1) {
      values.push_back({at + 1, close - at - 1});
    }
  }

  std::vector<Span> values;
  std::vector<Span> elements;
};

std::string Mutated(std::string value) {
  constexpr std::size_t kRoom = 32;
  const std::size_t size = value.size();
  value.resize(size + kRoom);
  value.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()), size, value.size()));
  // These characters would end the value or open markup. An ampersand stays.
  std::erase_if(value, [](unsigned char c) { return c < ' ' || c == '<' || c == '>' || c == '"'; });
  return value;
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  std::minstd_rand random(seed);
  std::string xml(data, data + size);
  const Outline outline(xml);
  if (outline.values.empty() || outline.elements.empty()) return LLVMFuzzerMutate(data, size, max_size);
  const auto any = [&](const std::vector<Span>& spans) { return spans[random() % spans.size()]; };
  const auto text_of = [&](Span span) { return xml.substr(span.start, span.length); };

  const Span value = any(outline.values);
  const Span element = any(outline.elements);
  switch (random() % 8) {
    case 0:
    case 1:
      xml.replace(value.start, value.length, Mutated(text_of(value)));
      break;
    case 2:
      xml.replace(value.start, value.length, text_of(any(outline.values)));
      break;
    case 3:  // Ids and type codes are small numbers.
      xml.replace(value.start, value.length, std::to_string(random() % (random() % 2 != 0 ? 5 : 70)));
      break;
    case 4:
      xml.insert(random() % 2 != 0 ? element.start : any(outline.elements).start, text_of(element));
      break;
    case 5:
      xml.erase(element.start, element.length);
      break;
    default:
      return LLVMFuzzerMutate(data, size, max_size);
  }
  // Text beyond max_size is cut off.
  return xml.copy(reinterpret_cast<char*>(data), max_size);
}
