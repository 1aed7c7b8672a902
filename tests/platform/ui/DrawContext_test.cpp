/*
 * Draws through a DrawContext into a RecordingGraphics and measures the triangles that arrive,
 * using their areas, outermost positions, texture coordinates and colours in place of pixels. The
 * context holds shapes back in a batch, so the record is complete only after a flush, which drawn
 * does before it hands the record out. Calling beginFrame empties the record between two cases of
 * one test. Local (0, 0) lies at (640, 360) on the screen.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/core/DrawContext.h"
#include "platform/ui/RecordingGraphics.h"

namespace {

class DrawContextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        graphics.beginFrame({});
        // Texture and square are both 100 by 100, so a share of one is the same share of the
        // other.
        sprite.texture = std::make_shared<RecordingGraphics::FakeTexture>(100, 100, "square");
    }
    // What the context drew so far.
    RecordingGraphics& drawn() {
        // Without the flush, shapes still waiting in the batch would be absent. Afterwards a test
        // may read graphics directly until it draws again.
        context.flush();
        return graphics;
    }

    RecordingGraphics graphics;
    // Refers to graphics, so it has to be declared after it: members are built in order of
    // declaration and destroyed in reverse.
    DrawContext context{graphics};
    Sprite sprite;
    // Centred on the origin, which puts it at 590 to 690 across and 310 to 410 down on the screen.
    const Rect square{-50, -50, 100, 100};
};

TEST_F(DrawContextTest, LocalPointsMapToTheScreenWithYDown) {
    EXPECT_EQ(context.toScreen({0, 0}), (Vec2{640, 360}));
    EXPECT_EQ(context.toScreen({-640, 360}), (Vec2{0, 0}));
    context.setTransform(Transform2D::translateRotateScale({100, 50}, 0, {2, 2}));
    // (10, 10) is doubled to (20, 20) and moved to (120, 70). On the screen that is 640 + 120 and
    // 360 - 70, because y is flipped.
    EXPECT_EQ(context.toScreen({10, 10}), (Vec2{760, 290}));
    // The left edge is -50 * 2 + 100 = 0, at screen x 640. The top edge is 50 * 2 + 50 = 150, at
    // screen y 210.
    ScreenRect box = context.screenBounds(square);
    EXPECT_FLOAT_EQ(box.x, 640);
    EXPECT_FLOAT_EQ(box.y, 210);
    EXPECT_FLOAT_EQ(box.width, 200);
}

TEST_F(DrawContextTest, HorizontalFillShowsThatShareOfTheSpriteFromItsOrigin) {
    context.drawSprite(sprite, square, {}, {FillMethod::Horizontal, 0.3f, FillOrigin::Left});
    EXPECT_NEAR(drawn().totalArea(), 3000, 0.5);
    float maxX = 0, maxU = 0;
    // at throws when nothing was drawn, so an empty frame fails the test instead of reading past
    // the end.
    for (const auto& vertex : graphics.draws.at(0).vertices) {
        maxX = std::max(maxX, vertex.position.x);
        maxU = std::max(maxU, vertex.uv.x);
    }
    EXPECT_FLOAT_EQ(maxX, 620);  // the left 30 of 100
    EXPECT_FLOAT_EQ(maxU, 0.3f);

    graphics.beginFrame({});
    context.drawSprite(sprite, square, {}, {FillMethod::Horizontal, 0.3f, FillOrigin::Right});
    // Starts at the far right so that any vertex lowers it. The right 30 of 590 to 690 begin at
    // 660.
    float minX = 1280;
    for (const auto& vertex : drawn().draws.at(0).vertices)
        minX = std::min(minX, vertex.position.x);
    EXPECT_FLOAT_EQ(minX, 660);
}

TEST_F(DrawContextTest, RadialFillCoversItsShareOfATurn) {
    // An eighth of a turn runs from the middle of the bottom edge to its corner, a triangle of 50
    // * 50 / 2 = 1250, which is an eighth of 10000.
    for (float amount : {0.0f, 0.125f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        graphics.beginFrame({});
        context.drawSprite(sprite, square, {}, {FillMethod::Radial360, amount, FillOrigin::Bottom});
        // Any share that ends on a corner or an edge middle of a square is exact.
        EXPECT_NEAR(drawn().totalArea(), 10000 * amount, 1) << amount;
    }
    // A quarter from the bottom going clockwise is the lower-left quarter.
    graphics.beginFrame({});
    context.drawSprite(sprite, square, {}, {FillMethod::Radial360, 0.25f, FillOrigin::Bottom});
    for (const auto& vertex : drawn().draws.at(0).vertices) {
        EXPECT_LE(vertex.position.x, 640 + 1e-3);
        EXPECT_GE(vertex.position.y, 360 - 1e-3);  // below the centre on screen
    }
    graphics.beginFrame({});
    // The added false turns the fill counter-clockwise, so the same quarter now lies to the right
    // of the centre.
    context.drawSprite(sprite, square, {},
                       {FillMethod::Radial360, 0.25f, FillOrigin::Bottom, false});
    for (const auto& vertex : drawn().draws.at(0).vertices)
        EXPECT_GE(vertex.position.x, 640 - 1e-3);
}

TEST_F(DrawContextTest, RoundedRectHasItsGradientBorderAndCorners) {
    RoundedRectStyle style;
    style.radius = 10;
    style.gradientTop = Color{200, 0, 0, 255};
    style.gradientBottom = Color{0, 0, 200, 255};
    style.borderWidth = 2;
    style.borderColor = Color{0, 255, 0, 255};
    context.fillRoundedRect(square, style);
    // Four corners lose (1 - pi / 4) of a 10 x 10 square each.
    const float expected = 10000 - 4 * 100 * (1 - 3.14159265f / 4);
    // About 9914. Corners made of straight edges differ a little from true arcs, hence the
    // tolerance. Overlaps count twice in totalArea, so a border laid over the fill would add some
    // 800 and fail.
    EXPECT_NEAR(drawn().totalArea(), expected, 15);

    const auto& vertices = graphics.draws.at(0).vertices;
    for (const auto& vertex : vertices) {
        // Both gradient colours have no green, so full green marks the border alone.
        if (vertex.color.g == 255)
            continue;  // the border
        // Inside the border the colour runs from blue at the bottom to red at the top.
        float t = (410 - vertex.position.y) / 100;
        // 410 is the bottom edge on the screen. A vertex at y 335 has t 0.75 and so needs red 150
        // and blue 50.
        EXPECT_NEAR(vertex.color.r, 200 * t, 1.5);
        EXPECT_NEAR(vertex.color.b, 200 * (1 - t), 1.5);
    }
    // The loop above skips border vertices, so it would also pass if there were none; this check
    // rules that out.
    bool hasBorder = std::any_of(vertices.begin(), vertices.end(),
                                 [](const Vertex& v) { return v.color.g == 255; });
    EXPECT_TRUE(hasBorder);
}

TEST_F(DrawContextTest, PlainBarFillsByShrinkingAndAlphaScalesEveryColour) {
    RoundedRectStyle style;
    style.fill = {255, 255, 255, 200};
    context.setAlpha(0.5f);
    // A fill of 0.4 leaves 40 x 100 of the square, and a fill alpha of 200 at context alpha 0.5
    // becomes 100.
    context.fillRoundedRect(square, style, {FillMethod::Horizontal, 0.4f, FillOrigin::Left});
    EXPECT_NEAR(drawn().totalArea(), 4000, 0.5);
    for (const auto& vertex : graphics.draws.at(0).vertices)
        EXPECT_EQ(vertex.color.a, 100);
    // Neither shape may leave any area: the first has a fill amount of 0, the second an alpha of
    // 0.
    graphics.beginFrame({});
    context.fillRoundedRect(square, style, {FillMethod::Horizontal, 0, FillOrigin::Left});
    context.setAlpha(0);
    context.fillRoundedRect(square, style);
    EXPECT_EQ(drawn().totalArea(), 0);
}

TEST_F(DrawContextTest, ClipsNestAndEachChangeSendsThePendingBatchFirst) {
    context.fillRoundedRect(square, {});
    context.pushClip({600, 300, 100, 100});
    // Reads graphics directly, because drawn would flush and so hide a pushClip that had not done
    // so itself.
    EXPECT_EQ(graphics.draws.size(), 1u);  // drawn before the clip came in
    EXPECT_FALSE(graphics.draws[0].clip);
    context.pushClip({650, 250, 100, 100});
    // Nested clips intersect: 600 to 700 with 650 to 750 leaves 650 to 700 across, and 300 to 400
    // with 250 to 350 leaves 300 to 350 down.
    ASSERT_TRUE(graphics.clip);
    EXPECT_FLOAT_EQ(graphics.clip->x, 650);
    EXPECT_FLOAT_EQ(graphics.clip->y, 300);
    EXPECT_FLOAT_EQ(graphics.clip->width, 50);
    EXPECT_FLOAT_EQ(graphics.clip->height, 50);
    context.fillRoundedRect(square, {});
    // The second square has to go out under the inner clip before the outer one is restored.
    context.popClip();
    ASSERT_EQ(graphics.draws.size(), 2u);
    EXPECT_FLOAT_EQ(graphics.draws[1].clip->width, 50);
    context.popClip();
    EXPECT_FALSE(graphics.clip);
}

}  // namespace
