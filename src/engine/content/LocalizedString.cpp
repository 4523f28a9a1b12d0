/*
 * Reads a "Table/Key" reference, checks that its text exists, and fetches that text with its
 * placeholders filled in, once or after each change of language.
 */
#include "engine/content/LocalizedString.h"

namespace keepward {

LocalizedString LocalizedString::FromContent(const ContentNode& node, const ContentReader&) {
  if (node.IsNull()) return {};
  const size_t slash = node.AsText().find('/');
  if (slash == std::string::npos) node.FailExpecting("Table/Key");
  LocalizedString string{node.text.substr(0, slash), node.text.substr(slash + 1)};
  if (!LocalizationTables::Find(string.table, string.key)) {
    node.Fail(fmt::format("no string '{}' in the table {}", string.key, string.table));
  }
  return string;
}

std::string LocalizedString::Get(const Arguments& arguments) const {
  if (key.empty()) return {};
  std::string text = LocalizationTables::Get(table, key);
  for (const auto& [name, value] : arguments) {
    const std::string placeholder = "{" + name + "}";
    // The search resumes after the inserted value, so a value that contains its own placeholder
    // cannot loop forever.
    for (size_t at = 0; (at = text.find(placeholder, at)) != text.npos; at += value.size()) {
      text.replace(at, placeholder.size(), value);
    }
  }
  return text;
}

void LocalizedString::Follow(const Object* listener,
                             std::function<void(const std::string&)> receive) const {
  // The closure holds copies of the string and the callback, so later calls do not depend on this
  // object still existing.
  const auto deliver = [string = *this, receive = std::move(receive)] { receive(string.Get()); };
  LocalizationTables::OnLocaleChanged().Subscribe(listener, deliver);
  deliver();
}

}  // namespace keepward
