#include <bit>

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
    this->Open();
    SaveStore::Save("gold", 1);
    StoreAndReopen();
    const auto oldText = Files::ReadText(slot);

    SaveStore::Save("gold", 2);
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
    ASSERT_TRUE(Files::WriteText(preferences, damage));
    EXPECT_EQ(PreferenceStore::Get("xp", 0), 120);
    EXPECT_EQ(PreferenceStore::Get<std::string>("name"), "Ada");
  }
  EXPECT_TRUE(Files::Exists(preferences.string() + ".damaged"));
  EXPECT_EQ(PreferenceStore::Get("name", 7), 7) << "a value of another type is ignored";
}

}  // namespace
}  // namespace keepward
