/*
 * Keeps one table of messages per catalogue name and searches it under a lock that registration
 * shares.
 */
#include "platform/foundation/message_catalog.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace {

constinit std::mutex catalogs_lock;

auto& Catalogs() {
  static std::map<std::string, ZEKMsgCatalog::Messages, std::less<>> catalogs;
  return catalogs;
}

}  // namespace

ZEKMsgCatalog::Messages ZEKMsgCatalog::Register(std::string_view catalog, Messages messages) {
  const std::lock_guard guard(catalogs_lock);
  // A name seen for the first time gets an empty entry, so its first registration answers an empty
  // span.
  return std::exchange(Catalogs()[std::string(catalog)], messages);
}

ZEKUnicodeString ZEKMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const ZEKUnicodeString& default_text) {
  const std::lock_guard guard(catalogs_lock);
  const auto found = Catalogs().find(catalog);
  if (found == Catalogs().end()) return default_text;
  // The first of duplicate keys wins. The text is converted under the lock, so after Register
  // answers no lookup still reads the replaced table.
  for (const ZEKMessage& message : found->second) {
    if (message.key == key) return ZEKUnicodeString(message.text);
  }
  return default_text;
}
