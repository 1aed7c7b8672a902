/*
 * Validates the real packaged templates, so a renamed field or handler fails here and not when a
 * dialog opens.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dev/DevComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/TemplateLoader.h"
#include "platform/ui/BuiltinComponents.h"
#include "shell/frame/FrameComponents.h"
#include "shell/startup/StartupComponents.h"

namespace {

// The frame's packaged templates build with every field and handler resolved.
TEST(FrameTemplatesTest, PackagedTemplatesBindCompletely) {
    // Templates refer to components by name, so all four sets are registered before anything is
    // validated. The Dev set serves the two Dev paths.
    registerBuiltinComponents();
    FrameComponents::Register();
    StartupComponents::Register();
    DevComponents::Register();
    EngineConfig config;
    config.resourceDir = CASINO_RESOURCE_DIR;
    Engine engine(std::move(config));
    TemplateLoader loader(engine.resources());
    for (const char* path : {"GUI/MessageBox", "GUI/Notification", "GUI/Loading",
                             "GUI/Dev/FrameSample", "Scenes/Dev/Frame"}) {
        std::vector<std::string> problems = loader.validate(path);
        EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems[0]);
    }
    // Takes the whole folder, so a template added there is covered without naming it here.
    std::vector<std::string> problems = loader.validateAll("GUI/Common");
    EXPECT_TRUE(problems.empty()) << problems.size()
                                  << " problems, first: " << (problems.empty() ? "" : problems[0]);
}

}  // namespace
