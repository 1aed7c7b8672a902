/*
 * Tests the graphics device that draws nothing and the audio device that records its calls, first
 * by themselves and then within an engine. The engine tests build on the shared fixture; one
 * replaces its engine to keep hold of the graphics device and count the frames drawn. The last one
 * looks views up by path, in the scene and among kept objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/CoreFixture.h"
#include "platform/core/NullGraphicsDevice.h"
#include "platform/core/PngBytes.h"
#include "platform/core/RecordingAudioDevice.h"

using ::testing::ElementsAre;

TEST(NullGraphicsDeviceTest, MeasuresTextPerCharacterAndReadsPngSizes) {
    NullGraphicsDevice device;
    // Characters, not bytes: the suit symbol is three bytes of UTF-8.
    EXPECT_EQ(device.measureText("A♠ 10", 20, false), (Vec2{0.55f * 20 * 5, 20}));
    EXPECT_EQ(device.measureText("", 20, true).x, 0);

    TempFolder dir;
    dir.write("a.png", pngHeader(300, 200));
    // Named as a PNG but without PNG bytes, so loading has to go by the content.
    dir.write("b.png", "GIF89a not a png at all");
    auto texture = device.loadTexture((dir.path() / "a.png").string());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 300);
    EXPECT_EQ(texture->height(), 200);
    LogCapture log;
    EXPECT_EQ(device.loadTexture((dir.path() / "b.png").string()), nullptr);
    EXPECT_TRUE(log.contains(Log::Level::Error, "b.png"));
}

TEST(NullGraphicsDeviceTest, RendersTextOfAnySizeAsATextureOfWholePixels) {
    NullGraphicsDevice device;
    struct Case {
        float size;
        int width, height;
    };
    // Three characters at 0.55 of the size give 0.55 x 20 x 3 = 33. A huge size is held at 1 <<
    // 30, which still fits an int, and a negative one becomes zero.
    for (const Case& c : {Case{20, 33, 20}, Case{1e10f, 1 << 30, 1 << 30}, Case{-3, 0, 0}}) {
        SCOPED_TRACE(c.size);
        auto texture = device.renderText("abc", c.size, false);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
    }
}

TEST(RecordingAudioDeviceTest, RecordsMusicAndEffectsWithTheirMuting) {
    RecordingAudioDevice audio;
    auto bg = std::make_shared<AudioClip>("BG");
    auto click = std::make_shared<AudioClip>("BT");
    audio.playMusic(bg, true);
    audio.playEffect(click, 1);
    audio.setEffectsMuted(true);
    audio.playEffect(click, 1);
    audio.setEffectsMuted(false);
    audio.playEffect(click, 0.5f);
    audio.playEffect(nullptr, 1);

    EXPECT_EQ(audio.music(), "BG");
    EXPECT_TRUE(audio.musicLoops());
    EXPECT_THAT(audio.audibleEffects(), ElementsAre("BT", "BT"));
    // The music, two audible clicks and the muted one; the null clip leaves no entry. The music
    // comes first, which puts the muted click at index 2.
    EXPECT_EQ(audio.played().size(), 4u);
    EXPECT_TRUE(audio.played()[2].muted);
    audio.stopMusic();
    EXPECT_EQ(audio.music(), "");
}

class EngineFrameTest : public EngineTest {};

TEST_F(EngineFrameTest, DrawsEachFrameThroughItsGraphicsDevice) {
    // Released first, because assigning over it would build the new engine while the old one still
    // lives.
    engine.reset();
    auto device = std::make_unique<NullGraphicsDevice>();
    // Taken before the move empties the unique_ptr; usable as long as the engine keeps the device.
    NullGraphicsDevice* null = device.get();
    EngineConfig config;
    config.resourceDir = resources.path().string();
    config.graphics = std::move(device);
    engine = std::make_unique<Engine>(std::move(config));
    step(3);
    EXPECT_EQ(null->framesDrawn(), 3);
    EXPECT_EQ(engine->frameCount(), 3u);
    EXPECT_NEAR(engine->time(), 3.0 / 60, 1e-6);

    // Drawing seldom skips frames but not time; render() still draws on request.
    engine->setDrawEvery(4);
    // One draw in four adds two to the three so far, while time counts all 3 + 8 = 11 frames.
    step(8);
    EXPECT_EQ(null->framesDrawn(), 5);
    EXPECT_NEAR(engine->time(), 11.0 / 60, 1e-6);
    engine->render();
    EXPECT_EQ(null->framesDrawn(), 6);
}

TEST_F(EngineFrameTest, FindsViewsByPathInTheSceneThenInKeptObjects) {
    View* menu = addView("Menu");
    View* play = addView("Play", menu);
    View* manager = addView("Manager");
    engine->keep(*manager);
    // Added after keep(), so the lookup must see the kept object's present children.
    View* sound = addView("Sound", manager);
    EXPECT_EQ(engine->findView("Menu/Play"), play);
    EXPECT_EQ(engine->findView("Manager/Sound"), sound);
    EXPECT_EQ(engine->findView("Menu/Nope"), nullptr);
    EXPECT_EQ(engine->findView(""), nullptr);
    EXPECT_EQ(play->path(), "Menu/Play");
}
