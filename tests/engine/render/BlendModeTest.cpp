/*
 * Checks blend modes at two levels: the colours that reach the captured frame, and the batches
 * DrawList forms from the quads it is given. The frame tests place solid sprites over a known
 * background and compare single pixels with values worked out by hand. The DrawList tests add
 * quads directly and look at how they are grouped, since a change of mode or of the opaque flag
 * must start a new batch. One test joins the pieces: a camera draws into a render texture, which a
 * canvas image then multiplies over the screen.
 */
#include <cstdlib>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

class BlendModeTest : public testing_support::RenderTest {
protected:
    // Returns the renderer so that a test can change its mode, opacity or sorting order between
    // captures.
    static SpriteRenderer* Place(const std::string& sprite, Vec3 at, BlendMode mode, int layer = 0) {
        GameObject* o = GameObject::Create(sprite);
        o->SetLayer(layer);
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite.Set(sprite);
        r->blendMode = mode;
        return r;
    }
    // Allows a difference of 2 per channel, since blending rounds to whole steps; alpha is not
    // compared.
    static void ExpectNear(Rgba got, Rgba want) {
        EXPECT_LE(std::abs(got.r - want.r), 2) << int(got.r) << " vs " << int(want.r);
        EXPECT_LE(std::abs(got.g - want.g), 2) << int(got.g) << " vs " << int(want.g);
        EXPECT_LE(std::abs(got.b - want.b), 2) << int(got.b) << " vs " << int(want.b);
    }
};

TEST_F(BlendModeTest, EachModeMeetsWhatIsBelowByItsRule) {
    // Over a grey of 100: orange (200, 100, 0) with the tint's opacity.
    struct Case {
        BlendMode mode;
        float alpha;
        Rgba want;
    };
    // With background 100, half-opaque Alpha gives 200 * 0.5 + 100 * 0.5 = 150 in red. Additive
    // gives 200 + 100 = 300, held at 255, and at half opacity 100 + 100 = 200. Multiply gives 200
    // * 100 / 255 = 78.
    const Case cases[] = {
        {BlendMode::Alpha, 1, {200, 100, 0, 255}},
        {BlendMode::Alpha, 0.5f, {150, 100, 50, 255}},
        {BlendMode::Additive, 1, {255, 200, 100, 255}},
        {BlendMode::Additive, 0.5f, {200, 150, 100, 255}},
        {BlendMode::Multiply, 1, {78, 39, 0, 255}},
    };
    Camera* cam = MakeCamera();
    cam->backgroundColor = {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    SolidSprite("orange", 100, 100, {200, 100, 0, 255});
    SpriteRenderer* sprite = Place("orange", {}, BlendMode::Alpha);
    for (const Case& c : cases) {
        SCOPED_TRACE(kBlendModeNames[static_cast<size_t>(c.mode)]);
        sprite->blendMode = c.mode;
        sprite->color.a = c.alpha;
        ExpectNear(Capture().At(270, 480), c.want);
    }
}

TEST_F(BlendModeTest, AnOpaqueSpriteIsCopiedWithoutBlendingOnlyWhileNothingCouldShowThrough) {
    struct Case {
        bool opaqueArt;
        float alpha;
        BlendMode mode;
        bool copied;
        Rgba want;  // over a grey of 100
    };
    // Copying needs all three at once: art marked opaque, full opacity and Alpha mode. The other
    // rows break one condition each. The last row ends in the same colour as the first, so only
    // the batch flag can tell them apart.
    const Case cases[] = {
        {true, 1, BlendMode::Alpha, true, {200, 100, 0, 255}},
        {true, 0.5f, BlendMode::Alpha, false, {150, 100, 50, 255}},
        {true, 1, BlendMode::Additive, false, {255, 200, 100, 255}},
        {true, 1, BlendMode::Multiply, false, {78, 39, 0, 255}},
        {false, 1, BlendMode::Alpha, false, {200, 100, 0, 255}},
    };
    Camera* cam = MakeCamera();
    cam->backgroundColor = {100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    // A copy of the sprite under a second name shares the texture, so the two differ in nothing
    // but name and the opaque mark.
    Sprite art = *SolidSprite("orange", 100, 100, {200, 100, 0, 255});
    art.name = "orange/opaque";
    art.opaque = true;
    Atlas::AddSprite(art);
    SpriteRenderer* sprite = Place("orange", {}, BlendMode::Alpha);
    const Vec2 p[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kBlendModeNames[static_cast<size_t>(c.mode)] << " alpha " << c.alpha
                                        << (c.opaqueArt ? " opaque art" : ""));
        DrawList list;
        list.SetBlend(c.mode);
        list.AddQuad(art.texture, p, uv, {1, 1, 1, c.alpha}, c.opaqueArt);
        // The same quad without the mark: it joins the first one's batch unless that one is
        // copied, which gives 1 batch or 2.
        list.AddQuad(art.texture, p, uv, {1, 1, 1, c.alpha}, false);
        ASSERT_FALSE(list.batches().empty());
        EXPECT_EQ(list.batches()[0].opaque, c.copied);
        EXPECT_EQ(list.batches().size(), c.copied ? 2u : 1u) << "copied and blended draws are batched apart";

        sprite->sprite.Set(c.opaqueArt ? "orange/opaque" : "orange");
        sprite->blendMode = c.mode;
        sprite->color.a = c.alpha;
        ExpectNear(Capture().At(270, 480), c.want);
    }
}

TEST_F(BlendModeTest, AMultipliedRenderTextureStainsTheScreenAndItsWhiteLeavesItAlone) {
    // A mask as a rub-clean spot uses it: a texture cleared white, a stain on
    // it, a white stamp wiping part of the stain, multiplied over the picture.
    MakeCamera()->backgroundColor = {1, 0, 0, 1};
    Atlas::AddTexture(std::make_unique<RenderTexture>("rt/mask", 540, 960));
    GameObject* maskCam = GameObject::Create("MaskCamera");
    auto* mc = maskCam->AddComponent<Camera>();
    mc->backgroundColor = {1, 1, 1, 1};
    // Layer 8 is seen by the mask camera alone, because the main camera is limited to layer 0
    // below; otherwise the stain and the stamp would also appear on the screen directly.
    mc->cullingMask = 1 << 8;
    mc->targetTexture.name = "rt/mask";
    Camera::main()->cullingMask = 1;
    SolidSprite("stain", 200, 200, {128, 128, 128, 255});
    SolidSprite("stamp", 100, 100, {255, 255, 255, 255});
    Place("stain", {0, 0, 0}, BlendMode::Alpha, 8);
    Place("stamp", {1, 1, 0}, BlendMode::Alpha, 8)->sortingOrder = 1;  // wipes the stain's upper right

    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* shown = GameObject::Create("Mask", &root->transform());
    auto* rt = shown->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the image over the whole canvas, so
    // mask and screen pixels line up one to one.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* image = shown->AddComponent<RawImage>();
    image->texture.name = "rt/mask";
    image->blendMode = BlendMode::Multiply;

    PixelBuffer f = Capture();
    // One world unit is 50 screen pixels here, so the stain covers 50 pixels each way from the
    // centre. This point lies in its lower left, outside the stamp: red 255 * 128 / 255 = 128.
    ExpectNear(f.At(270 - 30, 480 + 30), {128, 0, 0, 255});  // stained
    // This point is 0.8 units right and up, inside both the stain and the stamp; the stamp is
    // sorted above, so the mask is white there and the red stays whole.
    ExpectNear(f.At(270 + 40, 480 - 40), {255, 0, 0, 255});  // wiped clean
    ExpectNear(f.At(40, 40), {255, 0, 0, 255});              // never stained
}

TEST_F(BlendModeTest, DrawsOfOneTextureShareABatchOnlyWhileTheirModeIsTheSame) {
    SolidSprite("white", 10, 10, testing_support::kWhite);
    const Texture* t = Atlas::FindSprite("white")->texture;
    const Vec2 p[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawList list;
    list.AddQuad(t, p, uv, Color::White());
    list.AddQuad(t, p, uv, Color::White());
    list.SetBlend(BlendMode::Multiply);
    list.AddQuad(t, p, uv, Color::White());
    list.SetBlend(BlendMode::Alpha);
    // Back in the first mode, yet this quad may not join the first batch: that would draw it
    // before the multiplied one.
    list.AddQuad(t, p, uv, Color::White());
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[0].blend, BlendMode::Alpha);
    // Two quads of two triangles each make 12 indices.
    EXPECT_EQ(list.batches()[0].indexCount, 12);
    EXPECT_EQ(list.batches()[1].blend, BlendMode::Multiply);
    EXPECT_EQ(list.batches()[2].blend, BlendMode::Alpha);
    // A screen-wide flat quad hides what came before only when it is laid on plainly.
    const Vec2 all[4] = {{-1e4f, -1e4f}, {1e4f, -1e4f}, {1e4f, 1e4f}, {-1e4f, 1e4f}};
    // The quads that follow reach far past this clip on all sides, so they cover all that can be
    // seen through it.
    list.PushClip({0, 0, 540, 960});
    list.SetBlend(BlendMode::Multiply);
    // Multiplying needs the colours below, so the three earlier batches stay and this one is
    // added.
    list.AddQuad(nullptr, all, uv, Color::White());
    EXPECT_EQ(list.batches().size(), 4u);
    list.SetBlend(BlendMode::Alpha);
    // Plain opaque white hides everything in the clip, so the four earlier batches are dropped and
    // its own is left.
    list.AddQuad(nullptr, all, uv, Color::White());
    EXPECT_EQ(list.batches().size(), 1u);
    list.SetBlend(BlendMode::Additive);
    // Clear also resets the mode, so a list that is used again does not start in the mode last
    // set.
    list.Clear();
    EXPECT_EQ(list.blend(), BlendMode::Alpha);
}

}  // namespace
