/*
 * Checks that saved values and preferences come back from disk unchanged, and that the file stays
 * whole when a write fails, is killed or competes with another process. Values go into the slot
 * cached by SaveStore and StoreCachedFile writes them out; a restart followed by CacheFile then
 * ensures that what is compared was read from the file and not left in memory. The process tests
 * fork real writers on one path, and judge by the text found there and the number of files in its
 * folder.
 */
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <fstream>
#include <thread>

#include "engine/math/OrderedMap.h"
#include "engine/platform/Failure.h"
#include "engine/platform/Random.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

enum class Crop { Oats, Rye };
BOOST_DESCRIBE_ENUM(Crop, Oats, Rye)

struct Farm {
  std::string name;
  OrderedMap<Crop, std::tuple<int, float>> harvest;
  OrderedMap<Vec2, std::vector<bool>> wells;
  std::map<std::string, Vec3> barns;
  Grid<int> fields;
  std::optional<Color> flag;
  // With a default of 5, an empty debt that was left out of the file could come back as 5 instead
  // of empty.
  std::optional<int> debt = 5;

  bool operator==(const Farm&) const = default;
  SAVED_FIELDS(Farm, name, harvest, wells, barns, fields, flag, debt)
};

class StorageTest : public WorldTest {
 protected:
  bool Open() {
    SaveStore::SetDefaultPath(slot);
    return SaveStore::CacheFile(slot);
  }
  // ASSERT needs a void function and leaves just this helper, so the calling test runs on after a
  // failure here.
  void StoreAndReopen() {
    ASSERT_TRUE(SaveStore::StoreCachedFile(slot));
    Restart();
    ASSERT_TRUE(Open());
  }

  std::filesystem::path slot = dataDir / "new folder" / "Slot.json";
  std::filesystem::path preferences = dataDir / "preferences.json";
};

TEST_F(StorageTest, EveryKindOfValueComesBackAsItWas) {
  Farm farm{"Høme \"1\"",
            {{Crop::Rye, {3, 0.1f}}, {Crop{7}, {-1, 2}}},
            {{{0.5f, -2}, {true, false}}},
            {{"1", {1, 2, 3}}},
            Grid<int>(3, 2),
            Color::FromRgb(0x2b2233),
            std::nullopt};
  farm.fields(2, 1) = 99;
  std::vector<float> floats{7.038531e-26f, 1e-45f, 3.4028235e38f, INFINITY, -INFINITY};
  while (floats.size() < 5000) {
    const auto number = std::bit_cast<float>(static_cast<uint32_t>(Random::Source().Bits()));
    // NaN is unequal to itself, so a single one would make the comparison of the vectors fail even
    // if it came back bit for bit.
    if (!std::isnan(number)) floats.push_back(number);
  }

  Open();
  SaveStore::Save("farm", farm);
  SaveStore::Save("floats", floats);
  SaveStore::Save("nothing", nullptr);
  StoreAndReopen();

  EXPECT_EQ(SaveStore::Load<Farm>("farm"), farm);
  EXPECT_EQ(SaveStore::Load<std::vector<float>>("floats"), floats);
  EXPECT_TRUE(SaveStore::KeyExists("nothing"));
  EXPECT_EQ(SaveStore::Load("absent", 4), 4);
  EXPECT_THROW(SaveStore::Load("farm", 4), Failure);
  EXPECT_THAT(*Files::ReadText(slot), testing::HasSubstr(R"("Rye":[3,0.1])"));
}

TEST_F(StorageTest, KeepsTheOldFileOrTheNewWhicheverWriteStepFails) {
  using enum Files::WriteStep;
  for (const auto failing : {MakeFolders, Open, Write, Sync, Close, Rename, SyncFolder}) {
    SCOPED_TRACE(static_cast<int>(failing));
    // The using enum brings in an enumerator Open that hides the fixture's method, so the call
    // needs this->.
    this->Open();
    SaveStore::Save("gold", 1);
    StoreAndReopen();
    const auto oldText = Files::ReadText(slot);

    SaveStore::Save("gold", 2);
    // The hook is asked before a step is carried out, and true makes that step fail. SyncFolder
    // comes after Rename, so by then the new text is in place: the store reports success and 2 is
    // loaded, where a failure at an earlier step leaves 1.
    Files::InjectFaults([&](Files::WriteStep step) {
      // A crash at this very moment would also find the old file.
      EXPECT_EQ(Files::ReadText(slot) == oldText, step != SyncFolder);
      return step == failing;
    });
    const bool inPlace = failing == SyncFolder;
    if (!inPlace) ExpectError("Could not write");
    EXPECT_EQ(SaveStore::StoreCachedFile(slot), inPlace);

    Restart();
    EXPECT_TRUE(this->Open());
    EXPECT_EQ(SaveStore::Load("gold", 0), inPlace ? 2 : 1);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(slot.parent_path()), {}), 1);
  }
}

/// A copy of this process that writes `text` to `path` `times` times (for ever if 0), and exits
/// with 0 if every write succeeded.
pid_t StartWriter(const std::filesystem::path& path, const std::string& text, int times) {
  const pid_t child = fork();
  if (child != 0) return child;
  bool written = true;
  // The write stands before && so that it is still tried after an earlier one has failed.
  for (int i = 0; times == 0 || i < times; ++i) written = Files::WriteText(path, text) && written;
  // _exit skips the exit handlers and static destructors copied from the parent, so the child
  // neither goes on with the tests nor flushes inherited output a second time.
  _exit(written ? 0 : 1);
}

size_t FilesIn(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

// As two games on one data folder would: each write takes the file's place whole, and a reader
// never meets a mixture of the two, an empty file or none at all.
TEST_F(StorageTest, WritesOfTwoGamesAtOnceEachTakeTheFileWhole) {
  const std::set<std::string> texts = {std::string(200000, 'a'), std::string(30000, 'b')};
  ASSERT_TRUE(Files::WriteText(slot, *texts.begin()));
  std::vector<pid_t> writers;
  writers.reserve(texts.size());
  for (const std::string& text : texts) writers.push_back(StartWriter(slot, text, 100));

  std::vector<int> statuses;
  int reads = 0;
  while (statuses.size() < writers.size()) {
    const std::string read = Files::ReadText(slot).value_or("none");
    ++reads;
    if (!texts.contains(read)) ADD_FAILURE() << "read " << read.size() << " bytes " << read[0];
    // waitpid gives 0 while the remaining writers still run, which ends the loop, and -1 when none
    // are left, which takes the break. A raw status of 0 means a normal exit with code 0.
    for (int status = 0; const pid_t ended = waitpid(-1, &status, WNOHANG);) {
      if (ended <= 0) break;
      statuses.push_back(status);
    }
  }
  EXPECT_THAT(statuses, testing::Each(0)) << "a write failed";
  EXPECT_GT(reads, 10);
  EXPECT_EQ(FilesIn(slot.parent_path()), 1u);
}

// A game killed in the middle of a write leaves the old text or the new, and the next read or write
// clears away the temporary file that it left.
TEST_F(StorageTest, AWriterKilledAtAnyMomentLeavesTheOldTextOrTheNew) {
  const std::string texts[] = {std::string(100000, 'a'), std::string(20000, 'b')};
  ASSERT_TRUE(Files::WriteText(slot, texts[0]));
  for (int round = 0; round < 30; ++round) {
    const pid_t writer = StartWriter(slot, texts[round % 2], 0);
    // Spreads the kills over the first 4 milliseconds of a writer's life: round 10 waits 3790
    // microseconds, round 11 waits 169.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 379 % 4000));
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const std::string read = Files::ReadText(slot).value_or("none");
    EXPECT_TRUE(read == texts[0] || read == texts[1]) << round << ": " << read.size() << " bytes";
  }
  // Whether or not a kill above came in the middle of a write, leave the temporary file of a
  // writer that is gone, as such a kill does.
  const pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  std::ofstream(std::filesystem::path(slot) += fmt::format(".{}.0.tmp", gone)) << "half a save";
  EXPECT_GT(FilesIn(slot.parent_path()), 1u);
  Open();
  EXPECT_EQ(FilesIn(slot.parent_path()), 1u);
}

TEST_F(StorageTest, DamagedFilesAreSetAsideAndNeverOverwritten) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"gold\": 1", ".damaged"},
      {"[1]", ".damaged.2"},
      {"{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}", ".damaged.3"}};
  for (const auto& [text, ending] : cases) {
    ASSERT_TRUE(Files::WriteText(slot, text));
    EXPECT_FALSE(Open());
    EXPECT_FALSE(SaveStore::KeyExists("gold"));
    EXPECT_TRUE(SaveStore::StoreCachedFile(slot));
  }
  for (const auto& [text, ending] : cases) EXPECT_EQ(Files::ReadText(slot.string() + ending), text);
}

TEST_F(StorageTest, WithoutAPathNoSlotIsTouched) {
  Open();
  SaveStore::Save("gold", 1);
  SaveStore::SetDefaultPath({});
  EXPECT_FALSE(SaveStore::KeyExists("gold"));
  SaveStore::Save("gold", 2);
  // The slot's gold of 1 had not been stored when the path was cleared, so it was the cache that
  // kept it, and the 2 saved without a path did not reach it.
  StoreAndReopen();
  EXPECT_EQ(SaveStore::Load("gold", 0), 1);
}

TEST_F(StorageTest, PreferencesAreWrittenByThemselvesAndFallBackOnTheLastGoodCopy) {
  PreferenceStore::Set("xp", 120);
  RunSeconds(1.1f);
  EXPECT_THAT(Files::ReadText(preferences).value_or(""), testing::HasSubstr("120"));
  PreferenceStore::Set("name", "Ada");

  for (const char* damage : {"{\"xp\": 1", ""}) {
    Restart();
    // The damage is done between the restart and the first Get, so that the next read of the
    // preferences meets it.
    ASSERT_TRUE(Files::WriteText(preferences, damage));
    EXPECT_EQ(PreferenceStore::Get("xp", 0), 120);
    EXPECT_EQ(PreferenceStore::Get<std::string>("name"), "Ada");
  }
  EXPECT_TRUE(Files::Exists(preferences.string() + ".damaged"));
  EXPECT_EQ(PreferenceStore::Get("name", 7), 7) << "a value of another type is ignored";
}

}  // namespace
}  // namespace keepward
