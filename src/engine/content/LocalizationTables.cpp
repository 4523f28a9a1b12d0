/*
 * Looks texts up by table and key, and checks the tables for mistakes. The tables read so far, the
 * locales and the selected index sit in one `Strings` system that the world keeps. A lookup reads
 * a table's file the first time it is needed, then tries the selected locale before locale 0.
 * `LoadEverything` goes through the same cache. When comparing, it also parses each folder's copy
 * separately and hands the copies to `TableCheck`, which adds its messages to one shared list.
 */
#include "engine/content/LocalizationTables.h"

#include <algorithm>
#include <iterator>
#include <regex>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldCodec.h"
#include "engine/platform/Failure.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"

namespace keepward {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

/// The tables read so far, each file once, and the list of locales: kept by the world.
struct Strings final : System {
  // The returned reference stays good while other tables are added, because a `std::map` does not
  // move its elements. A file that does not exist is kept as an empty table, so it is looked for
  // only once.
  const Entries& Table(const std::string& file) {
    if (const auto found = tables.find(file); found != tables.end()) return found->second;
    ContentFiles& files = Content().Files();
    // The right side of the assignment runs first, so a file that fails to parse leaves no entry
    // behind and is tried again at the next call.
    return tables[file] = files.Exists(file) ? ReadAs<Entries>(files.Parse(file)) : Entries();
  }

  // Refusing an empty list guarantees that locale 0 exists. `Find` falls back to it, and
  // `LoadEverything` takes it as English.
  static std::vector<Locale> ReadLocales() {
    const ContentNode node = Content().Files().Parse("strings/locales.yaml");
    if (node.AsList().empty()) node.Fail("there must be a locale");
    return ReadAs<std::vector<Locale>>(node);
  }

  std::vector<Locale> locales = ReadLocales();
  // An index into `locales`; `SelectLocale` checks the range before changing it.
  int selected = 0;
  // Keyed by the whole path, such as "strings/en/ui.yaml", so the same table in two languages
  // makes two entries.
  std::map<std::string, Entries> tables;
  Event<> onLocaleChanged;
};

}  // namespace

std::optional<std::string> LocalizationTables::Find(std::string_view table, std::string_view key) {
  Strings& strings = World::Get<Strings>();
  // With locale 2 selected this tries 2, then 0. A key that is present with an empty text counts
  // as found and does not fall back.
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
  // `std::exchange` returns the former index, so choosing the current locale again raises nothing.
  // The new index is already stored when the listeners run, so the texts they fetch are in the new
  // language.
  if (std::exchange(World::Get<Strings>().selected, index) != index) OnLocaleChanged().Raise();
}

AsyncResult<bool> LocalizationTables::Initialization() {
  AsyncResult<bool> ready;
  ready.Complete(true);
  return ready;
}

namespace {

/// The "{...}" and "<...>" of a text, which a translation must keep as they are.
std::multiset<std::string> MarksOf(const std::string& text) {
  // "<b>Hi {name}</b>" gives "<b>", "</b>" and "{name}". A multiset keeps repeats but not
  // positions, so a translation may reorder its marks but not drop one of two equal ones.
  static const std::regex mark(R"(\{[^{}]*\}|<[^<>]*>)");
  std::multiset<std::string> marks;
  for (auto each = std::sregex_iterator(text.begin(), text.end(), mark);
       each != std::sregex_iterator(); ++each) {
    marks.insert(each->str());
  }
  return marks;
}

std::string Listed(const std::multiset<std::string>& marks) {
  std::string list;
  for (const std::string& each : marks) list += (list.empty() ? "" : " ") + each;
  return list;
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
std::string_view TableName(std::string_view file) { return file.substr(file.rfind('/') + 1); }

/// The folder that a copy of a file lies in: what its location has before the file's own name.
std::string_view FolderOf(const ContentNode& copy, std::string_view file) {
  // For the file "strings/en/ui.yaml", a copy at "extra/strings/en/ui.yaml" gives "extra/". The
  // end is cut by length alone, without comparing it.
  std::string_view path = copy.location.file;
  path.remove_suffix(std::min(file.size(), path.size()));
  return path;
}

/// Gathers what is wrong with the tables, each as "file:line: message".
class TableCheck {
 public:
  explicit TableCheck(std::vector<std::string>& problems) : problems(problems) {}

  /// Runs one step of the check; a file that cannot be read is told once.
  template <class Step>
  void Attempt(Step&& step) {
    // An error ends only the step that threw it, and the caller goes on with the next. Several
    // steps may parse the same broken file, hence the search for an equal message. Exceptions
    // other than `ContentError` pass through.
    try {
      step();
    } catch (const ContentError& error) {
      if (!std::ranges::count(problems, error.what())) problems.emplace_back(error.what());
    }
  }

  /// Every text of one folder's copy of a table can be drawn.
  void Drawable(const ContentNode& copy) {
    for (const ContentNode& entry : copy.AsMap()) {
      for (const char32_t character : FontLibrary::Uncovered(entry.text)) {
        Tell(entry.location, fmt::format("{}: no font of the game has the character U+{:04X}",
                                         entry.key, static_cast<std::uint32_t>(character)));
      }
    }
  }

  /// Each key of one folder's copy of a translated table is one of English, and its text keeps
  /// the English text's placeholders and tags.
  void Translated(const ContentNode& copy, const ContentNode* english) {
    // One message stands for the whole copy here, instead of one for each of its keys.
    if (!english) {
      Tell(copy.location, "there is no such English table");
      return;
    }
    for (const ContentNode& entry : copy.AsMap()) {
      const ContentNode* original = english->Find(entry.key);
      if (!original) {
        Tell(entry.location, fmt::format("{}: English has no such key", entry.key));
        continue;
      }
      const auto wanted = MarksOf(original->text);
      const auto found = MarksOf(entry.text);
      if (wanted == found) continue;
      std::multiset<std::string> lacking, added;
      // `set_difference` needs sorted input, which a multiset gives, and it respects counts: "{n}
      // of {n}" against "{n}" leaves one "{n}" lacking.
      std::ranges::set_difference(wanted, found, std::inserter(lacking, lacking.end()));
      std::ranges::set_difference(found, wanted, std::inserter(added, added.end()));
      std::vector<std::string> differences;
      if (!lacking.empty()) differences.push_back("lacking " + Listed(lacking));
      if (!added.empty()) differences.push_back("not in English " + Listed(added));
      Tell(entry.location, fmt::format("{}: the placeholders and tags differ from English ({})",
                                       entry.key, fmt::join(differences, ", ")));
    }
  }

  /// The translation of one folder's English table, in that same folder, has every key of it. A
  /// missing key is told at the line where it belongs: that of the next key that it has.
  void Complete(const ContentNode& english, std::string_view folder, std::string_view file,
                const std::vector<ContentNode>& copies, const ContentNode& whole) {
    const auto copy = std::ranges::find(
        copies, folder, [&](const ContentNode& each) { return FolderOf(each, file); });
    if (copy == copies.end()) {
      Tell(ContentLocation::StartOf(fmt::format("{}{}", folder, file)), "the table is missing");
      return;
    }
    std::vector<std::pair<ContentLocation, std::string_view>> missing;
    // The fallback for keys missing after the last one that the copy shares with English: its last
    // entry, or its own location if it has none.
    ContentLocation where = copy->location;
    if (!copy->items.empty()) where = copy->items.back().location;
    const std::vector<ContentNode>& entries = english.AsMap();
    // Walking backwards keeps `where` at the nearest later English key that the copy has. If
    // English has a, b, c and the copy has a and c, then b is told at the line of c.
    for (auto each = entries.rbegin(); each != entries.rend(); ++each) {
      const ContentNode& entry = *each;
      if (const ContentNode* mine = copy->Find(entry.key)) {
        where = mine->location;
      } else if (!whole.Find(entry.key)) {
        // A key that this copy lacks but `whole` has is not reported.
        missing.emplace_back(where, entry.key);
      }
    }
    // The keys were gathered last to first, so a second reversal tells them in English order.
    for (auto each = missing.rbegin(); each != missing.rend(); ++each) {
      Tell(each->first, fmt::format("{}: missing, though English has it", each->second));
    }
  }

 private:
  void Tell(const ContentLocation& where, std::string_view message) {
    // The error is built only for its text and never thrown, so these messages look like the ones
    // that `Attempt` catches.
    problems.emplace_back(ContentError(where, message).what());
  }

  std::vector<std::string>& problems;
};

}  // namespace

std::vector<std::string> LocalizationTables::LoadEverything(bool compare) {
  std::vector<std::string> problems;
  TableCheck check(problems);
  const ContentFiles& files = Content().Files();
  if (!compare) {
    // Without comparing, filling the cache is the whole check: a table that cannot be read throws
    // inside `Attempt`.
    for (const Locale& locale : Locales()) {
      for (const std::string& file : files.List("strings/" + locale.code, ".yaml")) {
        check.Attempt([&] { World::Get<Strings>().Table(file); });
      }
    }
    return problems;
  }

  const std::string englishFolder = "strings/" + Locales().front().code;
  std::map<std::string, ContentNode, std::less<>> english;
  for (const std::string& file : files.List(englishFolder, ".yaml")) {
    check.Attempt([&] {
      World::Get<Strings>().Table(file);
      // Keyed by the bare file name, such as "ui.yaml", so that a table of another language finds
      // its English counterpart.
      english[std::string(TableName(file))] = files.Parse(file);
      for (const ContentNode& copy : files.ParseEach(file)) check.Drawable(copy);
    });
  }

  const std::vector<Locale>& locales = Locales();
  for (auto each = std::next(locales.begin()); each != locales.end(); ++each) {
    const Locale& locale = *each;
    const std::string folder = "strings/" + locale.code;
    // The content folders that hold tables of this language.
    std::set<std::string_view> holders;
    for (const std::string& file : files.List(folder, ".yaml")) {
      check.Attempt([&] {
        World::Get<Strings>().Table(file);
        const auto found = english.find(TableName(file));
        for (const ContentNode& copy : files.ParseEach(file)) {
          holders.insert(FolderOf(copy, file));
          check.Drawable(copy);
          check.Translated(copy, found == english.end() ? nullptr : &found->second);
        }
      });
    }
    if (holders.empty()) continue;
    // Going by the English tables rather than the language's own also finds a table that the
    // language lacks altogether.
    for (const auto& [table, node] : english) {
      const std::string englishFile = fmt::format("{}/{}", englishFolder, table);
      const std::string file = fmt::format("{}/{}", folder, table);
      check.Attempt([&] {
        const std::vector<ContentNode> copies = files.ParseEach(file);
        // An empty node stands in for a file that does not exist, so no key is excused by it.
        const ContentNode whole = files.Exists(file) ? files.Parse(file) : ContentNode();
        for (const ContentNode& copy : files.ParseEach(englishFile)) {
          const std::string_view holder = FolderOf(copy, englishFile);
          // A folder with English texts but no table of this language is passed over.
          if (holders.contains(holder)) check.Complete(copy, holder, file, copies, whole);
        }
      });
    }
  }
  return problems;
}

}  // namespace keepward
