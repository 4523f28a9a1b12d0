// Feeds the readers of slot files and of preferences with real files of the game mangled at random.
// Whatever the bytes, a reader takes the keys of a whole document or none, never crashes, and never
// throws anything but the failure of a value of another type. A short run goes with the tests;
//   KEEPWARD_FUZZ_RUNS=200000 KEEPWARD_FUZZ_SEED=7 keepward-tests --gtest_filter='ReaderFuzz*'
// is the long one, and a failure names the run that found it.

#include <random>

#include "app/BuildInfo.h"
#include "engine/math/Grid.h"
#include "engine/math/OrderedMap.h"
#include "engine/platform/Failure.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

/// Mangles a text as a failing disk, a cut-off write or a curious player would.
class Mangler {
 public:
  Mangler(uint64_t seed, std::vector<std::string> seeds) : random(seed), seeds(std::move(seeds)) {}

  std::string Next() {
    std::string text = seeds[Below(seeds.size())];
    for (int changes = 1 + static_cast<int>(Below(4)); changes > 0; --changes) Change(text);
    return text;
  }

 private:
  size_t Below(size_t count) { return count == 0 ? 0 : random() % count; }

  void Change(std::string& text) {
    static const std::vector<std::string> tokens = {"{",
                                                    "}",
                                                    "[",
                                                    "]",
                                                    "\"",
                                                    "\\",
                                                    ",",
                                                    ":",
                                                    "0",
                                                    "-",
                                                    "e",
                                                    "1e309",
                                                    "-1e-400",
                                                    "null",
                                                    "true",
                                                    "\\u0000",
                                                    "\\ud800",
                                                    "18446744073709551616",
                                                    "-9223372036854775809",
                                                    std::string(1, '\0'),
                                                    "\xff",
                                                    "\xc3("};
    const size_t at = Below(text.size() + 1);
    switch (Below(8)) {
      case 0:  // A flipped bit.
        if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
        break;
      case 1:  // A token of JSON, or of what breaks it.
        text.insert(at, tokens[Below(tokens.size())]);
        break;
      case 2:  // A run of bytes gone.
        text.erase(at, Below(64));
        break;
      case 3:  // Cut off, as a write that never ended.
        text.resize(at);
        break;
      case 4: {  // A stretch repeated.
        const std::string stretch = text.substr(at, Below(200));
        text.insert(Below(text.size() + 1), stretch);
        break;
      }
      case 5: {  // A piece of another file.
        const std::string& other = seeds[Below(seeds.size())];
        text.insert(at, other.substr(Below(other.size() + 1), Below(300)));
        break;
      }
      case 6:  // A value deeply nested.
        text.insert(at, std::string(Below(3000), '[') + "1" + std::string(Below(3000), ']'));
        break;
      default: {  // A number made extreme.
        const size_t digit = text.find_first_of("0123456789", at);
        if (digit != std::string::npos) text.insert(digit, tokens[11 + Below(2)]);
        break;
      }
    }
  }

  std::mt19937_64 random;
  std::vector<std::string> seeds;
};

/// Reads the value in every shape that the game reads its keys in.
template <class Read>
void ReadInEveryShape(Read read) {
  read(int{});
  read(float{});
  read(bool{});
  read(std::string{});
  read(Vec2{});
  read(std::vector<float>{});
  read(std::vector<std::string>{});
  read(Grid<int>{});
  read(std::map<std::string, int>{});
  read(OrderedMap<int, std::vector<std::string>>{});
  read(std::vector<std::tuple<std::string, int, Vec2>>{});
}

class ReaderFuzzTest : public WorldTest {
 protected:
  static std::string Fixture(std::string_view name) {
    return Files::ReadText(BuildInfo::FixturesDir().parent_path() / "saves" / name).value();
  }
  Mangler MakeMangler() const {
    return Mangler(seed, {Fixture("SaveFile.json"), Fixture("preferences.json"), "{}",
                          R"({"a": [1, 2.5, "x", {"b": null}]})"});
  }

  const int runs = FromEnvironment("KEEPWARD_FUZZ_RUNS", 400);
  const uint64_t seed = FromEnvironment("KEEPWARD_FUZZ_SEED", 1);
};

TEST_F(ReaderFuzzTest, ASlotReadsWholeOrIsKeptAsideAndItsValuesOnlyEverFailAsValues) {
  const auto slot = dataDir / "Campaign Saves" / "SaveFile1.json";
  Mangler mangler = MakeMangler();
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE(fmt::format("run {} of seed {}", run, seed));
    const std::string text = mangler.Next();
    ASSERT_TRUE(Files::WriteText(slot, text));
    SaveStore::SetDefaultPath(slot);
    const auto parsed = Json::Parse(text);
    const bool isDocument = parsed && std::holds_alternative<Json::Members>(parsed->value);
    const bool blank = text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;

    ASSERT_EQ(SaveStore::CacheFile(slot), isDocument || blank);
    if (!isDocument && !blank) {
      ASSERT_EQ(Files::ReadText(slot.string() + ".damaged"), text) << "kept aside as it was";
      ASSERT_FALSE(Files::Exists(slot));
      std::filesystem::remove(slot.string() + ".damaged");
      continue;
    }
    for (const auto& [key, value] : isDocument ? parsed->AsMembers() : Json::Members{}) {
      ASSERT_TRUE(SaveStore::KeyExists(key));
      ReadInEveryShape([&key = key]<class T>(T fallback) {
        try {
          SaveStore::Load(key, fallback);
        } catch (const Failure&) {
          // A value of another shape: the restore gives the slot up.
        }
      });
    }
    // What was read is written back as it was read.
    ASSERT_TRUE(SaveStore::StoreCachedFile(slot));
    SaveStore::SetDefaultPath({});
    SaveStore::SetDefaultPath(slot);
    ASSERT_TRUE(SaveStore::CacheFile(slot));
    // A key written twice holds its last value.
    std::map<std::string, Json> last;
    for (const auto& [key, value] : isDocument ? parsed->AsMembers() : Json::Members{}) {
      last.insert_or_assign(key, value);
    }
    for (const auto& [key, value] : last) ASSERT_EQ(SaveStore::Load<Json>(key), value) << key;
  }
}

TEST_F(ReaderFuzzTest, PreferencesAlwaysReadAndNeverThrow) {
  const auto preferences = dataDir / "preferences.json";
  const auto lastGood = dataDir / "preferences.last-good.json";
  Mangler mangler = MakeMangler();
  // A launch for each file costs more than a read: fewer of them.
  for (int run = 0; run < std::max(1, runs / 8); ++run) {
    SCOPED_TRACE(fmt::format("run {} of seed {}", run, seed));
    const std::string text = mangler.Next();
    const std::string lastGoodText = mangler.Next();
    ASSERT_TRUE(Files::WriteText(preferences, text));
    ASSERT_TRUE(Files::WriteText(lastGood, lastGoodText));
    Restart();
    const auto parsed = Json::Parse(text);
    if (parsed && std::holds_alternative<Json::Members>(parsed->value)) {
      for (const auto& [key, value] : parsed->AsMembers()) {
        ASSERT_TRUE(PreferenceStore::HasKey(key));
        ReadInEveryShape(
            [&key = key]<class T>(T fallback) { PreferenceStore::Get(key, fallback); });
      }
    }
    PreferenceStore::Set("fuzzed", run);
    ASSERT_TRUE(PreferenceStore::Save());
    ASSERT_TRUE(Json::Parse(Files::ReadText(preferences).value()));
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
      if (entry.path().string().find(".damaged") != std::string::npos)
        std::filesystem::remove(entry.path());
    }
  }
}

}  // namespace
}  // namespace keepward
