/*
 * Checks how resources are found by a path without extension under the temporary folder and turned
 * into text, JSON, tables, sprites and audio clips. Tests write their files first and then ask the
 * engine's loader. A failed load gives an empty result and an error line naming the path, which
 * the tests read back through errorMentions; exists() answers without logging.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/CoreFixture.h"
#include "platform/core/PngBytes.h"
#include "platform/core/RecordingAudioDevice.h"
#include "platform/core/Resources.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ResourcesTest : public EngineTest {
  protected:
    // Not to be confused with the fixture's resources, the folder the files are written to.
    Resources& res() { return engine->resources(); }
};

}  // namespace

TEST_F(ResourcesTest, TextTriesTxtThenTsvThenJsonAndDropsAByteOrderMark) {
    // The same name with two extensions: text() must take the .txt file and json() the .json one.
    resources.write("Configs/A.txt", "from txt");
    resources.write("Configs/A.json", "{}");
    resources.write("Configs/B.tsv", "from tsv");
    resources.write("Configs/B.json", "[]");
    resources.write("Configs/C.json", "\xEF\xBB\xBF{\"k\": 1}");
    EXPECT_EQ(res().text("Configs/A"), "from txt");
    EXPECT_EQ(res().text("Configs/B"), "from tsv");
    EXPECT_EQ(res().text("Configs/C"), "{\"k\": 1}");
    // JSON prefers the .json file, and the mark does not trouble the parser.
    ASSERT_NE(res().json("Configs/A"), nullptr);
    EXPECT_TRUE(res().json("Configs/A")->is_object());
    EXPECT_EQ((*res().json("Configs/C"))["k"], 1);
}

TEST_F(ResourcesTest, TablesKeepTheHeaderApartAndEveryCellAsWritten) {
    // Mixes both line endings with a blank line, which yields no row. The tab after 100 opens an
    // empty third cell, and the spaces around "two" are kept.
    resources.write("Configs/Daily.txt", "day\tcoins\tnote\r\n1\t100\t\n\n2\t\t two \r\n");
    auto table = res().table("Configs/Daily");
    ASSERT_NE(table, nullptr);
    EXPECT_THAT(table->header, ElementsAre("day", "coins", "note"));
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_THAT(table->rows[0], ElementsAre("1", "100", ""));
    EXPECT_THAT(table->rows[1], ElementsAre("2", "", " two "));

    resources.write("Configs/HeaderOnly.tsv", "a\tb\n");
    // A table without rows is still a table, not a failed load.
    EXPECT_THAT(res().table("Configs/HeaderOnly")->rows, IsEmpty());
}

TEST_F(ResourcesTest, SpritesAndSpriteFoldersLoadAndAreShared) {
    resources.write("Users/Avartars/7.png", pngHeader(64, 32));
    resources.write("Games/Cards/Cards/10.png", pngHeader(10, 10));
    resources.write("Games/Cards/Cards/2.png", pngHeader(20, 20));
    resources.write("Games/Cards/Cards/-1.png", pngHeader(30, 30));
    resources.write("Games/Cards/Cards/notes.txt", "not a sprite");

    auto avatar = res().sprite("Users/Avartars/7");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->name, "7");
    EXPECT_EQ(avatar->width(), 64);
    EXPECT_EQ(avatar->height(), 32);
    // A second request gives back the same object, not an equal copy.
    EXPECT_EQ(res().sprite("Users/Avartars/7"), avatar);

    auto cards = res().sprites("Games/Cards/Cards");
    std::vector<std::string> names;
    for (const auto& sprite : cards)
        names.push_back(sprite->name);
    // Names sort as text, not as numbers, so "10" comes before "2"; the .txt file is left out.
    EXPECT_THAT(names, ElementsAre("-1", "10", "2"));
    // Folder and single lookups share their sprites.
    EXPECT_EQ(cards[1], res().sprite("Games/Cards/Cards/10"));
}

TEST_F(ResourcesTest, AudioClipsLoadThroughTheAudioDevice) {
    // No real sound data is needed here, as the recording device takes these stubs; an empty file
    // is refused in the next test.
    resources.write("Sounds/BT.wav", "RIFF....WAVE");
    resources.write("Sounds/BG.ogg", "OggS....");
    auto click = res().audioClip("Sounds/BT");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name(), "BT");
    EXPECT_NE(res().audioClip("Sounds/BG"), nullptr);
    engine->audio().playEffect(click, 1);
    // Casting to a reference throws if the engine holds another kind of device, so the test cannot
    // go on with a wrong type.
    auto& recorder = dynamic_cast<RecordingAudioDevice&>(engine->audio());
    EXPECT_THAT(recorder.audibleEffects(), ElementsAre("BT"));
}

TEST_F(ResourcesTest, MissingUnreadableAndRefusedResourcesAreNoneWithAnErrorNamingThePath) {
    resources.write("Configs/Bad.json", "{ not json");
    resources.write("Users/Avartars/broken.png", "not a png");
    resources.write("Sounds/Empty.wav", "");
    // This file exists, so the refusals below come from the form of the path and not from a
    // missing file.
    resources.write("Configs/Secret.txt", "inside");

    EXPECT_FALSE(res().text("Configs/Nope"));
    EXPECT_TRUE(errorMentions({"Configs/Nope", "not found"}));
    EXPECT_EQ(res().json("Configs/Bad"), nullptr);
    EXPECT_TRUE(errorMentions({"Configs/Bad", "malformed JSON"}));
    resources.write("Configs/Deep.json", std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_EQ(res().json("Configs/Deep"), nullptr);
    EXPECT_TRUE(errorMentions({"Configs/Deep", "nested deeper than 128 levels"}));
    EXPECT_EQ(res().table("Configs/Nope"), nullptr);
    EXPECT_EQ(res().sprite("Users/Avartars/broken"), nullptr);
    // A file that is there but unusable says "cannot load", a missing one "not found", so the log
    // tells the two apart.
    EXPECT_TRUE(errorMentions({"Users/Avartars/broken", "cannot load"}));
    EXPECT_EQ(res().sprite("Users/Avartars/99"), nullptr);
    EXPECT_TRUE(errorMentions({"Users/Avartars/99", "not found"}));
    EXPECT_THAT(res().sprites("Games/Nothing"), IsEmpty());
    EXPECT_TRUE(errorMentions({"Games/Nothing", "no such folder"}));
    EXPECT_EQ(res().audioClip("Sounds/Empty"), nullptr);
    EXPECT_TRUE(errorMentions({"Sounds/Empty", "cannot load"}));

    // Steps to a parent, absolute paths, doubled or trailing slashes, backslashes and an empty
    // path are all refused, even where the path would lead back into the folder.
    for (const char* path : {"../Configs/Secret", "Configs/../Configs/Secret", "/etc/passwd",
                             "Configs//Secret", "Configs\\Secret", "", "Configs/"}) {
        // Cleared for each path, so that an earlier refusal cannot satisfy the check.
        log.clear();
        EXPECT_FALSE(res().text(path)) << path;
        EXPECT_TRUE(errorMentions({path, "refused"})) << path;
    }
    EXPECT_EQ(res().text("Configs/Secret"), "inside");
}

TEST_F(ResourcesTest, ExistsLooksWithoutLogging) {
    resources.write("Users/Avartars/3.png", pngHeader(1, 1));
    EXPECT_TRUE(res().exists("Users/Avartars/3"));
    // A folder counts as existing too.
    EXPECT_TRUE(res().exists("Users/Avartars"));
    EXPECT_FALSE(res().exists("Users/Avartars/4"));
    // A path that text() would refuse with an error is simply reported as absent here.
    EXPECT_FALSE(res().exists("../x"));
    EXPECT_EQ(errorCount(), 0);
}
