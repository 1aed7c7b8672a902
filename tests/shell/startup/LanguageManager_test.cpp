/*
 * Checks the language tables, the stored language choice and the listeners told of a change. Each
 * test writes its own small tables to a temporary folder and starts an engine over it, and
 * LoadData then reads both the tables and the stored language. Starting again on the same folder
 * acts as a restart, with the stored choice kept. Text lookups go by id and current language, and
 * fall back to the id's digits when there is no text.
 */
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "shell/startup/LanguageItem.h"
#include "shell/startup/LanguageManager.h"
#include "shell/startup/StartupFixture.h"

namespace {

// The columns are not in the order of the LANGUAGE values: English is the second text column but
// is stored as 0.
constexpr const char* kHeader = "Id\tVie\tEng\tPor\tGer\tIta\tEsp\n";

// Small tables that show the rules: a duplicate id in a later table, an empty cell,
// a table that is missing (Pokers) and one with broken rows (Slots).
class LanguageTest : public StartupTest {
  protected:
    // Id 2 has an empty German cell, and id 1 comes back in Messages with other texts. In Slots,
    // row 4 stops after English and "x5" is not a number, while row 6 is whole and has to survive
    // its neighbours.
    void SetUp() override {
        StartupTest::SetUp();
        tables.write("Configs/Languages/Commoms.txt", std::string(kHeader) +
                                                          "1\tMột\tOne\tUm\tEins\tUno\tUno\n" +
                                                          "2\tHai\tTwo\tDois\t\tDue\tDos\n");
        tables.write("Configs/Languages/Messages.txt",
                     std::string(kHeader) + "1\tSai\tWrong\tErrado\tFalsch\tSbagliato\tMal\n" +
                         "3\tBa\tThree\tTrês\tDrei\tTre\tTres\n");
        tables.write("Configs/Languages/Slots.txt",
                     std::string(kHeader) + "4\tBốn\tFour\n" +
                         "x5\tNăm\tFive\tCinco\tFünf\tCinque\tCinco\n" +
                         "6\tSáu\tSix\tSeis\tSechs\tSei\tSeis\n");
    }
    LanguageManager& loaded() {
        startEngine(tables.path().string());
        LanguageManager* manager = LanguageManager::Instance();
        manager->LoadData();
        return *manager;
    }

    TempFolder tables;
};

// Counts its calls; registered as a language listener under a handler name.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    // Builds a new callback on every call. The lambda inside cannot be compared, so a repeat or a
    // removal has to be recognised by the owner and the handler name.
    OnLoadLanguage callback() {
        return OnLoadLanguage(this, "OnLoadLanguage", [this] { calls->push_back(name); });
    }
};

TEST_F(LanguageTest, LooksUpTheCurrentLanguageAndFallsBackToTheIdsDigits) {
    struct Case {
        LANGUAGE language;
        int id;
        std::string text;
    };
    // Id 1 gives the Commoms text, not the later "Wrong". German id 2 is an empty cell, ids 4 and
    // 5 sit in broken rows, 2009 is in no table and 9 is no language, so all of these give the
    // digits.
    const std::vector<Case> cases = {
        {LANGUAGE::ENG, 1, "One"},
        {LANGUAGE::VIE, 1, "Một"},
        {LANGUAGE::ESP, 1, "Uno"},
        {LANGUAGE::ITA, 2, "Due"},
        {LANGUAGE::GER, 2, "2"},
        {LANGUAGE::POR, 3, "Três"},
        {LANGUAGE::ENG, 4, "4"},
        {LANGUAGE::ENG, 5, "5"},
        {LANGUAGE::GER, 6, "Sechs"},
        {LANGUAGE::ENG, 2009, "2009"},
        {static_cast<LANGUAGE>(9), 1, "1"},
    };
    LanguageManager& manager = loaded();
    for (const Case& c : cases) {
        manager.language = c.language;
        EXPECT_EQ(manager.GetString(c.id), c.text)
            << "language " << static_cast<int>(c.language) << ", id " << c.id;
    }
}

TEST_F(LanguageTest, BrokenRowsAreLoggedWithFileAndLineAndTheRestLoads) {
    LogCapture log;
    LanguageManager& manager = loaded();
    EXPECT_TRUE(log.contains(Log::Level::Error, "Configs/Languages/Slots line 2"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "Configs/Languages/Slots line 3"));
    EXPECT_TRUE(log.contains(Log::Level::Error, "Configs/Languages/Pokers"));
    EXPECT_EQ(manager.languages.size(), 4u);  // ids 1, 2, 3 and 6
    EXPECT_EQ(manager.getLanguageById(1)->Eng, "One");
}

TEST_F(LanguageTest, FirstStartStoresEnglishAndAChoiceSurvivesARestart) {
    LanguageManager& first = loaded();
    EXPECT_EQ(first.language, LANGUAGE::ENG);
    EXPECT_TRUE(store().has(LanguageManager::KEY_LANGUAGE));
    // The default of -1 keeps a missing key from passing as English, which is 0.
    EXPECT_EQ(store().getInt(LanguageManager::KEY_LANGUAGE, -1), 0);

    first.OnChangeLanguge(LANGUAGE::ITA);
    EXPECT_EQ(store().getInt(LanguageManager::KEY_LANGUAGE, -1), 4);

    // The second start reads Italian back from the store, so the first must have saved it inside
    // OnChangeLanguge.
    LanguageManager& second = loaded();
    EXPECT_EQ(second.language, LANGUAGE::ITA);
    EXPECT_EQ(second.GetString(3), "Tre");
}

// 17 lies outside the enum. The bad value is also overwritten with 0, so the next start finds a
// valid one.
TEST_F(LanguageTest, AStoredValueThatIsNoLanguageFallsBackToEnglish) {
    startEngine(tables.path().string());
    store().setInt(LanguageManager::KEY_LANGUAGE, 17);
    LogCapture log;
    LanguageManager::Instance()->LoadData();
    EXPECT_EQ(LanguageManager::Instance()->language, LANGUAGE::ENG);
    EXPECT_EQ(store().getInt(LanguageManager::KEY_LANGUAGE, -1), 0);
    EXPECT_TRUE(log.contains(Log::Level::Error, "stored language 17"));
}

// Registering a again neither adds a second call nor moves it behind b. The callback used to
// remove b is a new object, yet it matches the registered one.
TEST_F(LanguageTest, ListenersRunOnceEachInRegistrationOrder) {
    LanguageManager& manager = loaded();
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
    manager.AddListLanguage(a.callback());
    manager.AddListLanguage(b.callback());
    manager.AddListLanguage(a.callback());
    manager.AddListLanguage(c.callback());
    manager.RemoveListLanguage(b.callback());

    manager.OnChangeLanguge(LANGUAGE::VIE);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(LanguageTest, CommandLineLanguageWinsOverTheStoredOneAndIsStored) {
    struct Case {
        std::string code;
        bool accepted;
        LANGUAGE expected;
    };
    // Codes are accepted in either case and in two or three letters. An unknown code is refused
    // and an empty one is accepted as no choice, and both leave the stored Portuguese in force.
    const std::vector<Case> cases = {
        {"vi", true, LANGUAGE::VIE},  {"DE", true, LANGUAGE::GER},
        {"esp", true, LANGUAGE::ESP}, {"klingon", false, LANGUAGE::POR},
        {"", true, LANGUAGE::POR},
    };
    for (const Case& c : cases) {
        startEngine(tables.path().string());
        store().setInt(LanguageManager::KEY_LANGUAGE, static_cast<int>(LANGUAGE::POR));
        // Has to come before LoadData, which settles the language and stores it.
        EXPECT_EQ(LanguageManager::SetStartLanguage(c.code), c.accepted) << c.code;
        LanguageManager::Instance()->LoadData();
        EXPECT_EQ(LanguageManager::Instance()->language, c.expected) << c.code;
        EXPECT_EQ(store().getInt(LanguageManager::KEY_LANGUAGE, -1), static_cast<int>(c.expected))
            << c.code;
        // The start language is set through a static call and not tied to one engine, so it is
        // cleared to keep it out of the next case or test.
        LanguageManager::SetStartLanguage("");
    }
}

// A hidden label misses the change to Vietnamese and keeps "Drei". It catches up once it is active
// again and a frame has run.
TEST_F(LanguageTest, LabelFollowsTheLanguageWhileActiveOnly) {
    LanguageManager& manager = loaded();
    View* label = engine->sceneRoot().createChild("Label");
    Text* text = label->addComponent<Text>();
    text->setText("placeholder");
    LanguageItem* item = label->addComponent<LanguageItem>();
    item->keyLanguage = 3;
    step();
    EXPECT_EQ(text->text(), "Three");

    manager.OnChangeLanguge(LANGUAGE::GER);
    EXPECT_EQ(text->text(), "Drei");

    label->setActive(false);
    manager.OnChangeLanguge(LANGUAGE::VIE);
    EXPECT_EQ(text->text(), "Drei");
    label->setActive(true);
    step();
    EXPECT_EQ(text->text(), "Ba");
}

}  // namespace
