/*
 * Validates four packaged templates against the registered component types. The components go into
 * the registry first, then an engine over the real resource folder supplies the files, and
 * TemplateLoader lists what does not bind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/ServicesComponents.h"
#include "dev/DevComponents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/TemplateLoader.h"
#include "platform/phone/PhoneServices.h"
#include "platform/ui/BuiltinComponents.h"
#include "shell/frame/FrameComponents.h"
#include "shell/profile/LoginDialog.h"
#include "shell/profile/RegisterDialog.h"

namespace {

// The development screens and the sign-in forms build from the packaged files with
// every component known and every field and handler resolved.
TEST(ServicesTemplatesTest, PackagedScreensAndFormsBindCompletely) {
    // Registration has to come before validate(), since a component type the registry does not
    // know would be reported as a problem.
    registerBuiltinComponents();
    FrameComponents::Register();
    ServicesComponents::Register();
    DevComponents::Register();
    ComponentRegistry::instance().add<LoginDialog>("LoginDialog");
    ComponentRegistry::instance().add<RegisterDialog>("RegisterDialog");
    EngineConfig config;
    config.resourceDir = CASINO_RESOURCE_DIR;
    Engine engine(std::move(config));
    TemplateLoader loader(engine.resources());
    for (const char* path : {"Scenes/Dev/Ads", "Scenes/Dev/Login", "GUI/Dialogs/Login/Login",
                             "GUI/Dialogs/Register/Register"}) {
        // The expectation below does not stop the loop, so one run reports on all four paths, each
        // with its first problem.
        std::vector<std::string> problems = loader.validate(path);
        EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems[0]);
    }
    // This test has no EngineFixture to put the class-wide phone services back, so it does so
    // itself for the tests that follow.
    PhoneServices::reset();
}

}  // namespace
