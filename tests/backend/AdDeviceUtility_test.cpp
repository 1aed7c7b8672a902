/*
 * Checks the device-side helpers for adverts: the MD5 digest and the ASCII conversion as plain
 * functions, then the test device id and the sample banner, which need a started engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "backend/AdDeviceUtility.h"
#include "backend/AdsBannerSample.h"
#include "platform/phone/DeviceIdentity.h"

namespace {

// The 80-character message fills one 64-byte block and puts 16 bytes in a second, so state has to
// carry over between blocks.
TEST(AdDeviceUtilityTest, HashesAsMd5InUpperCaseHex) {
    // The test suite of RFC 1321, and a message spanning two blocks.
    const std::pair<std::string, std::string> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"}};
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(AdDeviceUtility::CalculateMD5Hash(text), digest) << '"' << text << '"';
}

TEST(AdDeviceUtilityTest, AsciiBytesTurnEveryOtherCharacterIntoAQuestionMark) {
    EXPECT_EQ(AdDeviceUtility::GetASCIIBytes("Ab1"), (std::vector<std::uint8_t>{'A', 'b', '1'}));
    // Replacement goes by character, not by UTF-8 byte: é takes two bytes and ♠ three, yet each
    // gives one question mark.
    EXPECT_EQ(AdDeviceUtility::GetASCIIBytes("é♠x"), (std::vector<std::uint8_t>{'?', '?', 'x'}));
}

class AdDeviceIdTest : public EngineFixture {};

TEST_F(AdDeviceIdTest, TheTestDeviceIdIsTheDigestOfTheDevicesId) {
    startEngine();
    std::string id = DeviceIdentity::uniqueIdentifier();
    EXPECT_EQ(AdDeviceUtility::GetAndroidId(), id);
    EXPECT_EQ(AdDeviceUtility::GetTestDeviceId(), AdDeviceUtility::CalculateMD5Hash(id));
}

TEST_F(AdDeviceIdTest, TheSampleBannerIsSizedForTheScreensDensity) {
    startEngine();
    View* view = engine->sceneRoot().createChild("Banner");
    auto* sample = view->addComponent<AdsBannerSample>();
    // The base size of 350 by 50 is scaled by dpi / 160, so 480 dpi gives a factor of 3 and 1050
    // by 150. One view serves the three rows, so a size computed from the previous one would fail.
    const std::pair<float, Vec2> cases[] = {
        {160, {350, 50}}, {320, {700, 100}}, {480, {1050, 150}}};
    for (const auto& [dpi, size] : cases) {
        sample->dpi = dpi;
        sample->ShowSampleBanner();
        EXPECT_EQ(view->size().x, size.x) << dpi;
        EXPECT_EQ(view->size().y, size.y) << dpi;
    }
}

}  // namespace
