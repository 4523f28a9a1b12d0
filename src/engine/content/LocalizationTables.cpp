#include "engine/content/LocalizationTables.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldCodec.h"
#include "engine/platform/Failure.h"
#include "engine/scene/World.h"

namespace keepward {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

struct Strings final : System {
  const Entries& Table(const std::string& file) {
    if (const auto found = tables.find(file); found != tables.end()) return found->second;
    ContentFiles& files = Content().Files();
    return tables[file] = files.Exists(file) ? ReadAs<Entries>(files.Parse(file)) : Entries();
  }

  static std::vector<Locale> ReadLocales() {
    const ContentNode node = Content().Files().Parse("strings/locales.yaml");
    if (node.AsList().empty()) node.Fail("there must be a locale");
    return ReadAs<std::vector<Locale>>(node);
  }

  std::vector<Locale> locales = ReadLocales();
  int selected = 0;
  std::map<std::string, Entries> tables;
  Event<> onLocaleChanged;
};

}  // namespace

std::optional<std::string> LocalizationTables::Find(std::string_view table, std::string_view key) {
  Strings& strings = World::Get<Strings>();
  for (int locale : {strings.selected, 0}) {
    const Entries& entries =
        strings.Table(fmt::format("strings/{}/{}.yaml", strings.locales[locale].code, table));
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
  }
  return std::nullopt;
}

std::string LocalizationTables::Get(std::string_view table, std::string_view key) {
  auto text = Find(table, key);
  return text ? std::move(*text) : fmt::format("[missing text: {}/{}]", table, key);
}

const std::vector<Locale>& LocalizationTables::Locales() { return World::Get<Strings>().locales; }
int LocalizationTables::SelectedLocale() { return World::Get<Strings>().selected; }
Event<>& LocalizationTables::OnLocaleChanged() { return World::Get<Strings>().onLocaleChanged; }

void LocalizationTables::SelectLocale(int index) {
  if (index < 0 || index >= std::ssize(Locales())) {
    throw Failure(fmt::format("there is no locale {}", index));
  }
  if (std::exchange(World::Get<Strings>().selected, index) != index) OnLocaleChanged().Raise();
}

AsyncResult<bool> LocalizationTables::Initialization() {
  AsyncResult<bool> ready;
  ready.Complete(true);
  return ready;
}

void LocalizationTables::LoadEverything() {
  for (const Locale& locale : Locales()) {
    for (const std::string& file : Content().Files().List("strings/" + locale.code, ".yaml")) {
      World::Get<Strings>().Table(file);
    }
  }
}

}  // namespace keepward
