/*
 * Builds small worlds of YAML and CSV text and checks how they become components, definitions,
 * tables and strings. The types below exist to be filled by that text: a field listed in
 * DESIGNER_FIELDS can be set from content, the others record what happened at run time.
 * ContentTest starts with no content folders, registers these types and adds files in memory; the
 * test of overlaid folders writes real files instead and restarts to read them. LoadEverything
 * returns the list of mistakes it met, so an empty list means that all content loaded.
 */
#include <fstream>

#include "engine/content/BoundActions.h"
#include "engine/content/LocalizedString.h"
#include "engine/content/Table.h"
#include "engine/math/OrderedMap.h"
#include "support/WorldTest.h"

namespace keepward {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Metal { Tin, Gold };
BOOST_DESCRIBE_ENUM(Metal, Tin, Gold)

struct Charm : Definition {
  int power = 1;
  Ref<Charm> twin;
  // An item may be written out in place or be the name of a definition elsewhere, in which case
  // the object is shared.
  std::vector<Ref<Charm>> parts;
  DESIGNER_FIELDS(Charm, power, twin, parts)
};

struct FireCharm : Charm {
  float heat = 0;
  DESIGNER_FIELDS(FireCharm, heat)
};

// This is no component, so a reference of this type has to be resolved to whichever component
// implements it.
struct IRinger {
  virtual ~IRinger() = default;
  virtual int Rings() const = 0;
};

// Ring and Hear are the targets of bound actions, one taking a number and one an object. Their
// results stay out of DESIGNER_FIELDS, so content cannot preset them.
struct Bell : Component, IRinger {
  void Ring(int times) { rings += times; }
  void Hear(Ref<SceneObject> from) { heardFrom = from; }
  int Rings() const override { return rings; }

  int rings = 0;
  Ref<SceneObject> heardFrom;
  Metal metal = Metal::Tin;
  DESIGNER_FIELDS(Bell, metal)
};

// Adds no fields of its own. It puts a step between Bell and Belfry, across which metal must still
// be found.
struct LoudBell : Bell {};

class Belfry : public LoudBell {
 public:
  Ref<SceneObject> roof;
  Ref<IRinger> ringer;
  std::vector<Ref<Bell>> bells;
  OrderedMap<Metal, float> weights;
  Ref<Charm> charm;
  Template spare;
  LocalizedString title;
  BoundActions onHour;

 private:
  DESIGNER_FIELDS(Belfry, roof, ringer, bells, weights, charm, spare, title, onHour)
};

// The member names double as the column headings of the table. An empty cell leaves the default,
// such as the weight of 2.
struct OreRow {
  std::string Id;
  Metal Kind = Metal::Tin;
  float Weight = 2;
  DESIGNER_FIELDS(OreRow, Id, Kind, Weight)
};

class ContentTest : public WorldTest {
 protected:
  ContentTest() { Begin(); }

  // Can be called again within a test to drop the files added so far. Types and files come after
  // Restart because they belong to the content it sets up.
  void Begin() {
    Restart([](Platform& platform) {
      platform.contentDirs.clear();
      platform.registerTypes = nullptr;
    });
    Register<Charm, FireCharm, Bell, LoudBell, Belfry>();
    Content().Types().AddAction("Ring", &Bell::Ring);
    Content().Types().AddAction("Hear", &Bell::Hear);
    // The order fixes the locale's index: English is 0 and German is 1.
    Content().AddFile("strings/locales.yaml", "[{code: en, name: English}, {code: de, name: D}]");
    // Small carries three kinds of Bell: a plain one, a second one told apart by #2, and a Belfry.
    // A path starts at the component's own object, or at the top of the file if it begins with a
    // slash, as Small's /Roof does.
    Content().AddFile("templates/Tower.yaml", R"(
components:
  Belfry:
    roof: Roof
    ringer: Roof/Small
    bells: [Roof/Small, "Roof/Small:Bell#2"]
    weights: {Gold: 2, Tin: 1}
    onHour:
      - {target: Roof/Small, call: Ring, with: 3}
      - {target: Roof/Small, call: Hear, with: /Roof}
      - {target: Roof, call: SetActive, with: false}
children:
  Roof:
    position: [0, 2]
    children:
      Small:
        components: {Bell: , Bell#2: {metal: Gold}, Belfry: {roof: /Roof}}
  Door:
)");
  }
};

TEST_F(ContentTest, TemplateSaysOnlyHowItDiffersAndPathsStartAtTheirOwnFile) {
  // The town has a Roof of its own as a decoy: /Roof in the tower's file must lead to Church/Roof,
  // not to this one.
  const auto town = Make(R"(
children:
  Roof:
  Church:
    extends: Tower
    components: {Belfry: {metal: Gold, enabled: false}}
    children: {Door: remove, Roof: {scale: 2}})");

  const auto belfry = town->Find("Church")->GetComponent<Belfry>();
  EXPECT_EQ(belfry->metal, Metal::Gold);
  EXPECT_FALSE(belfry->IsEnabled());
  EXPECT_FALSE(town->Find("Church/Door"));
  // The church gives its roof a scale only, so the position is still the template's.
  EXPECT_EQ(belfry->roof->Position(), Vec2(0, 2));
  EXPECT_EQ(belfry->roof->LocalScale(), Vec2(2));
  EXPECT_EQ(belfry->bells[1]->metal, Metal::Gold);
  // Gold is written first in the template and stays first, although Tin has the lower enum value.
  EXPECT_EQ(belfry->weights.begin()->first, Metal::Gold);
  EXPECT_EQ(town->Find("Church/Roof/Small")->GetComponent<Belfry>()->roof, belfry->roof);
}

TEST_F(ContentTest, CopyOfALiveSubtreeRemapsOnlyInnerReferences) {
  const auto original = Instantiate(Template::Named("Tower"))->GetComponent<Belfry>();
  const auto outside = SceneObject::Create("Outside")->AddComponent<Bell>();
  // Not part of the subtree, so the copy must keep pointing at this very bell.
  original->bells.push_back(outside);

  const auto copy = Instantiate(original->GetObject(), Vec2(5, 0))->GetComponent<Belfry>();
  // Runs the copy's three actions: Ring with 3, Hear with its own roof, and switching that roof
  // off. The argument has to be remapped as well as the targets, or the copied bell would hear the
  // original's roof.
  copy->onHour.Invoke();

  // The copy's place (5, 0) plus the roof's offset (0, 2).
  EXPECT_EQ(copy->roof->Position(), Vec2(5, 2));
  EXPECT_EQ(copy->bells[2], outside);
  EXPECT_EQ(copy->ringer->Rings(), 3);
  EXPECT_EQ(copy->bells[0]->heardFrom, copy->roof);
  EXPECT_FALSE(copy->roof->IsActiveSelf());
  EXPECT_EQ(original->ringer->Rings(), 0);
  EXPECT_FALSE(original->bells[0]->heardFrom);
  EXPECT_TRUE(original->roof->IsActiveSelf());
}

TEST_F(ContentTest, DefinitionsAreSharedPolymorphicNestedAndMayBeCircular) {
  Content().AddFile("definitions/Hot.yaml", "{abstract: true, type: FireCharm, heat: 9}");
  // Ember takes its type and heat from the abstract Hot. It and Charm name each other as twins, so
  // a reference has to be available before its target is fully read.
  Content().AddFile("definitions/red/Ember.yaml", "{extends: Hot, power: 4, twin: Charm}");
  Content().AddFile("definitions/Charm.yaml", R"(
type: Charm
twin: red/Ember
parts: [{power: 7}, {type: FireCharm, heat: 1}, Ember])");

  // Asked for without a name, this must be the same object that Ember calls its twin.
  const auto charm = Content().Catalogue<Charm>();
  const auto ember = Content().Find<FireCharm>("Ember");
  EXPECT_EQ(ember->heat, 9);
  EXPECT_EQ(ember->twin, charm);
  EXPECT_EQ(charm->parts[0]->power, 7);
  // This part sets no power, so it has the default of 1 and nothing from the part before it, which
  // has 7.
  EXPECT_EQ(charm->parts[1].As<FireCharm>()->power, 1);
  EXPECT_EQ(charm->parts[2], ember);
  EXPECT_EQ(Make("components: {Belfry: {charm: Ember}}")->GetComponent<Belfry>()->charm, ember);
  EXPECT_THAT(Content().LoadEverything(), ElementsAre());
}

TEST_F(ContentTest, EveryKindOfMistakeIsNamedWithFileAndLine) {
  // Each text holds one mistake, and the message is a part of the expected report.
  const struct {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"templates/A.yaml", "components:\n  Gong:", "A.yaml:2: unknown component 'Gong'"},
      {"templates/A.yaml", "components:\n  Bell:\n    size: 1", "A.yaml:3: Bell has no field"},
      {"templates/A.yaml", "components:\n  Bell: {metal: Lead}",
       "A.yaml:2: metal: expected a Metal"},
      {"templates/A.yaml", "tag: x\nposition: [1, up]", "A.yaml:2: expected a number, found 'up'"},
      {"templates/A.yaml", "components:\n  Belfry: {roof: Nave}", "A.yaml:2: no object 'Nave'"},
      {"templates/A.yaml", "components:\n  Belfry: {charm: X}", "A.yaml:2: no Charm named 'X'"},
      {"templates/A.yaml", "components:\n  Belfry: {spare: X}", "A.yaml:2: no template 'X'"},
      {"templates/A.yaml", "components:\n  Belfry: {title: T/k}", "A.yaml:2: no string 'k'"},
      {"templates/A.yaml", "components:\n  Belfry: {onHour: {call: Ring}}", "needs an argument"},
      {"templates/A.yaml", "components:\n  Belfry: {onHour: {call: Hear, with: Nave}}",
       "A.yaml:2: no object 'Nave'"},
      {"templates/A.yaml", "children:\n  B:\n    extends: A", "A.yaml:3: inheritance cycle"},
      {"templates/A.yaml", "tag: a\ntag: b", "A.yaml:2: 'tag' appears twice"},
      {"scenes/A.yaml", "objects:\n  B: {extends: Z}", "A.yaml:2: there is no 'Z' to extend"},
      {"scenes/A.yaml", "objects:\n  B: [}", "A.yaml:2: "},
      {"definitions/A.yaml", "type: Bell", "A.yaml:1: unknown type of definition"},
      {"definitions/A.yaml", "type: Charm\npower: 1.5", "A.yaml:2: power: expected a whole"},
      {"strings/de/T.yaml", "a: b\nc: [d]", "T.yaml:2: c: expected text"},
  };
  for (const auto& [file, text, message] : cases) {
    // A fresh start keeps the previous case's file from adding its own error to the list.
    Begin();
    Content().AddFile(file, text);
    // ElementsAre with one matcher demands exactly one report, so a mistake may not set off
    // further ones.
    EXPECT_THAT(Content().LoadEverything(), ElementsAre(HasSubstr(message))) << text;
  }
}

TEST_F(ContentTest, TablesAreReadByColumnNameAndMistakesNameTheirLine) {
  // The columns are in another order than the members. The text also has Windows line ends, a
  // comma inside quotation marks, an empty cell, a blank line and no line end at the close.
  Content().AddFile("tables/Ore.csv", "Kind,Id,Weight\r\nGold,\"a, b\",\r\n\r\nTin,c,0.5");
  const auto rows = ReadTable<OreRow>("Ore");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Id, "a, b");
  EXPECT_EQ(rows[0].Weight, 2);
  EXPECT_EQ(rows[1].Weight, 0.5f);

  for (const auto& [text, message] : std::map<std::string, std::string>{
           {"Id,Kind", "Ore.csv:1: column 'Weight' is missing"},
           {"Id,Kind,Weight,Age", "Ore.csv:1: unknown column 'Age'"},
           {"Id,Kind,Weight\na,Tin", "Ore.csv:2: expected 3 cells"},
           {"Id,Kind,Weight\n\na,Tin,heavy", "Ore.csv:3: Weight: expected a number"},
           {"Id,Kind,Weight\n\"a,Tin,1", "Ore.csv:2: a quotation mark"}}) {
    Content().AddFile("tables/Ore.csv", text);
    EXPECT_THAT([] { ReadTable<OreRow>("Ore"); },
                testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST_F(ContentTest, StringsFollowTheLanguageAndFallBackOnEnglish) {
  Content().AddFile("strings/en/T.yaml", "{hail: Hello, wave: 'Wave {n} of {n}'}");
  Content().AddFile("strings/de/T.yaml", "hail: Hallo");
  std::vector<std::string> heard;
  // The listener hears the current text at once and the new one after a change. Selecting the same
  // language twice must not call it again, hence two entries.
  LocalizedString{"T", "hail"}.Follow(&listener, [&](const auto& text) { heard.push_back(text); });

  LocalizationTables::SelectLocale(1);
  LocalizationTables::SelectLocale(1);

  EXPECT_THAT(heard, ElementsAre("Hello", "Hallo"));
  // German has no wave, so the English text is used. The inserted value contains {n} itself and
  // must not be expanded a second time.
  EXPECT_EQ((LocalizedString{"T", "wave"}.Get({{"n", "{n}3"}})), "Wave {n}3 of {n}3");
  EXPECT_FALSE(LocalizationTables::Find("T", "gone"));
}

TEST_F(ContentTest, AFolderLaidOverAddsRowsEntriesAndListItemsToTheFilesItShares) {
  const auto write = [](const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed and complete when this statement ends.
    std::ofstream(file) << text;
  };
  const auto game = dataDir / "game";
  const auto addOn = dataDir / "addon";
  write(game / "strings/locales.yaml", "[{code: en, name: English}]");
  write(game / "strings/en/T.yaml", "{hail: Hello, bye: Bye}");
  write(addOn / "strings/en/T.yaml", "{bye: Farewell, wave: Wave}");
  write(game / "tables/Ore.csv", "Id,Kind,Weight\na,Gold,1\n");
  write(addOn / "tables/Ore.csv", "Id,Kind,Weight\nb,Tin,3\n");
  write(game / "templates/Tower.yaml", R"(
components:
  Belfry: {bells: [Roof], weights: {Gold: 2}}
children:
  Roof: {components: {Bell: }}
)");
  // Its path from the top of its own file must find the top of the tower it joins.
  write(addOn / "templates/Tower.yaml", R"(
components:
  Belfry: {bells: [/Annex], weights: {Tin: 1}, roof: Roof}
children:
  Annex: {components: {Bell: {metal: Gold}}}
)");
  const auto begin = [&] {
    Restart([&](Platform& platform) {
      // The later folder lies over the earlier one: its bye replaces the game's, while hail
      // remains.
      platform.contentDirs = {game, addOn};
      platform.registerTypes = nullptr;
    });
    Register<Charm, FireCharm, Bell, LoudBell, Belfry>();
  };
  begin();

  EXPECT_THAT(Content().LoadEverything(), ElementsAre());
  const auto ids = [] {
    std::vector<std::string> found;
    for (const OreRow& row : ReadTable<OreRow>("Ore")) found.push_back(row.Id);
    return found;
  };
  EXPECT_THAT(ids(), ElementsAre("a", "b"));
  EXPECT_EQ((LocalizedString{"T", "hail"}.Get()), "Hello");
  EXPECT_EQ((LocalizedString{"T", "bye"}.Get()), "Farewell");
  EXPECT_EQ((LocalizedString{"T", "wave"}.Get()), "Wave");
  // The tower sits one level down, so /Annex has to be looked up from Church; the town has no such
  // child.
  const auto town = Make("children:\n  Church: {extends: Tower}");
  const auto belfry = town->Find("Church")->GetComponent<Belfry>();
  // Lists are joined with the game's items first, so Roof's bell comes before Annex's. The weights
  // are merged by key.
  ASSERT_EQ(belfry->bells.size(), 2u);
  EXPECT_EQ(belfry->bells[0]->GetObject(), town->Find("Church/Roof"));
  EXPECT_EQ(belfry->bells[1]->metal, Metal::Gold);
  EXPECT_EQ(belfry->roof, town->Find("Church/Roof"));
  EXPECT_EQ(belfry->weights.size(), 2u);

  // A file made in memory stands for all of its namesakes.
  Content().AddFile("tables/Ore.csv", "Id,Kind,Weight\nc,Tin,1");
  EXPECT_THAT(ids(), ElementsAre("c"));

  // The same columns in another order are refused too. Starting again also drops the table made in
  // memory, which would otherwise hide this file.
  write(addOn / "tables/Ore.csv", "Id,Weight,Kind\nb,3,Tin\n");
  begin();
  // The function itself is passed, not its result, so that the matcher can call it and catch the
  // error.
  EXPECT_THAT(ids, testing::ThrowsMessage<ContentError>(
                       HasSubstr("addon/tables/Ore.csv:1: the columns differ from those of")));
}

using GameContentTest = WorldTest;

// Uses the plain world without the fixture's Begin, so what is loaded here is the content that
// WorldTest sets up.
TEST_F(GameContentTest, FixturesAreSoundToo) {
  EXPECT_THAT(Content().LoadEverything(), ElementsAre());
}

}  // namespace
}  // namespace keepward
