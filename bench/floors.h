// What the libraries alone need for the same bytes: the limits that the module is measured against.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

/// A document as a flat list of the calls that build it, with every name and value ready in UTF-8.
class DocumentRecipe {
 public:
  explicit DocumentRecipe(const std::string& document);
  /// Builds the document node by node, saves it to memory and frees the nodes, as a generation does.
  std::string BuildAndSave() const;

 private:
  enum class Call { Open, Attribute, Text, Close };
  struct Step {
    Call call;
    const char* name;
    const char* value;
  };
  void Record(pugi::xml_node element);

  std::unique_ptr<pugi::xml_document> source_;
  std::vector<Step> steps_;
  std::size_t size_;
};

/// The parsed document; null when it is ill-formed.
std::unique_ptr<pugi::xml_document> ParseAlone(const std::string& document);

/// The size of the bytes compressed at level 9 into a new buffer.
std::size_t CompressAlone(const std::string& bytes);
