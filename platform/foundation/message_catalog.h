// The texts that users see, by catalogue and key.
#pragma once

#include <span>
#include <string_view>

#include "platform/foundation/unicode_string.h"

struct ZEKMessage {
  std::string_view key;
  std::string_view text;  ///< UTF-8
};

class ZEK_PLATFORM_API ZEKMsgCatalog {
 public:
  using Messages = std::span<const ZEKMessage>;

  /// Makes a table the catalogue of that name and answers the one it replaces. The caller keeps the table alive.
  static Messages Register(std::string_view catalog, Messages messages);

  /// The text of a key; `default_text` when the catalogue or the key is unknown.
  static ZEKUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                       const ZEKUnicodeString& default_text = {});
};
