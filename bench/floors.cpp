/*
 * Does with pugixml and libdeflate alone the work that a generation, a rebuild or a compression is
 * compared with. A DocumentRecipe parses its document once and flattens it into steps;
 * BuildAndSave replays them on a new tree, so it can run repeatedly without parsing again.
 * ParseAlone and CompressAlone keep nothing between calls.
 */
#include "bench/floors.h"

#include <libdeflate.h>

namespace {

struct StringWriter : pugi::xml_writer {
  void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
  std::string text;
};

}  // namespace

// The steps hold pointers to strings inside source_, so source_ must stay alive and unchanged as
// long as they are used. The document must be well-formed, as its root is read at once.
DocumentRecipe::DocumentRecipe(const std::string& document) : source_(ParseAlone(document)), size_(document.size()) {
  Record(source_->document_element());
}

void DocumentRecipe::Record(pugi::xml_node element) {
  steps_.push_back({Call::Open, element.name(), nullptr});
  for (const pugi::xml_attribute attribute : element.attributes())
    steps_.push_back({Call::Attribute, attribute.name(), attribute.value()});
  for (const pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) {
      Record(child);
    } else {
      // CDATA comes here too and is replayed as ordinary text, so it is saved escaped.
      steps_.push_back({Call::Text, nullptr, child.value()});
    }
  }
  steps_.push_back({Call::Close, nullptr, nullptr});
}

std::string DocumentRecipe::BuildAndSave() const {
  pugi::xml_document document;
  pugi::xml_node at = document;
  for (const Step& step : steps_) {
    switch (step.call) {
      case Call::Open:
        at = at.append_child(step.name);
        break;
      case Call::Attribute:
        at.append_attribute(step.name).set_value(step.value);
        break;
      case Call::Text:
        at.append_child(pugi::node_pcdata).set_value(step.value);
        break;
      case Call::Close:
        at = at.parent();
        break;
    }
  }
  StringWriter writer;
  writer.text.reserve(size_);
  document.save(writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return std::move(writer.text);
}

std::unique_ptr<pugi::xml_document> ParseAlone(const std::string& document) {
  auto parsed = std::make_unique<pugi::xml_document>();
  // Blank text is kept only where it is the sole child of its element; indentation between
  // elements is dropped.
  const auto options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  return parsed->load_buffer(document.data(), document.size(), options, pugi::encoding_utf8) ? std::move(parsed)
                                                                                             : nullptr;
}

std::size_t CompressAlone(const std::string& bytes) {
  const std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
      libdeflate_alloc_compressor(9), libdeflate_free_compressor);
  // The bound covers the worst case, so the compression cannot run out of room and return 0.
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), bytes.size());
  const auto buffer = std::make_unique_for_overwrite<char[]>(bound);
  return libdeflate_zlib_compress(compressor.get(), bytes.data(), bytes.size(), buffer.get(), bound);
}
