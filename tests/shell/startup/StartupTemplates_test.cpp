#include <string>
#include <vector>

#include "economy/MissionComponents.h"
#include "economy/RewardsComponents.h"
#include "platform/core/TemplateLoader.h"
#include "shell/startup/StartupFixture.h"

namespace {

class StartupTemplatesTest : public StartupTest {};

// The start-up and lobby scenes and the settings and rating templates build with every
// component known and every field and handler resolved.
TEST_F(StartupTemplatesTest, PackagedScenesAndTemplatesBindCompletely) {
    // The start-up scene holds the mission and purchase managers, and the lobby opens
    // the missions and carries the free-coin tile.
    MissionComponents::Register();
    RewardsComponents::Register();
    startEngine();
    TemplateLoader loader(engine->resources());
    for (const char* path : {"Scenes/Loading", "Scenes/Home", "GUI/Dialogs/Setting/Setting",
                             "GUI/Dialogs/Setting/LanguageOption", "GUI/Dialogs/Rate/RateDialog"}) {
        std::vector<std::string> problems = loader.validate(path);
        EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems[0]);
    }
}

}  // namespace
