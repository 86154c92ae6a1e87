#pragma once

#include <string>

#include "module/document/light_util.h"
#include "tests/support/testing.h"

/// XML laid out over several lines, without the line breaks and the indentation that follows them.
inline std::string OneLine(std::string_view xml) {
  std::string line;
  for (std::size_t at = 0; at < xml.size();) {
    if (xml[at] == '\n') {
      at = xml.find_first_not_of("\n ", at);
      if (at < xml.size() && xml[at] != '<') line += ' ';
    } else {
      line += xml[at++];
    }
  }
  return line;
}

/// A wrapper with a new document.
class DocumentFixture : public testing::Test {
 protected:
  using Texts = ZEKListValZEKUnicodeString;

  DocumentFixture() { Restart(); }

  /// What has been written under the root since the last call.
  std::string Written() {
    ZEKUnicodeString stream;
    EXPECT_EQ(util_.GenerateStream(&stream), S_OK);
    Restart();
    const std::string text = stream.ToUtf8();
    const std::size_t start = text.find('>', text.find("<Nolvane")) + 1;
    return start == text.size() ? "" : text.substr(start, text.rfind("</Nolvane>") - start);
  }

  ZEKANXLightUtil util_;
  ZEKIDOMNode_var root_;
  ZEKIDOMNode_var node_;

 private:
  void Restart() {
    EXPECT_EQ(util_.Init("Nolvane", "7", "1"), S_OK);
    EXPECT_EQ(util_.GetRootNode(root_), S_OK);
  }
};
