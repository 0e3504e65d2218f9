// A skeleton shown enlarged draws each image from its larger bake where the
// atlas has one, in the same place and size, and from its own image where not.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/SkeletonMesh.h"
#include "SkeletonFixtures.h"

using namespace eng;

namespace {

// A sprite of w x h authored pixels whose page holds it at `zoom` times that.
const Texture* AddSprite(const std::string& name, float w, float h, float zoom) {
    PixelBuffer pixels(static_cast<int>(w * zoom), static_cast<int>(h * zoom));
    Texture* page = Atlas::AddTexture(std::make_unique<Texture>("page/" + name, std::move(pixels)));
    Sprite s;
    s.name = name;
    s.texture = page;
    s.w = w;
    s.h = h;
    s.pw = w * zoom;
    s.ph = h * zoom;
    Atlas::AddSprite(s);
    return page;
}

class SkeletonMeshTest : public testing::Test {
protected:
    void SetUp() override {
        Atlas::Clear();
        for (const char* name : {"pets/base/tail", "pets/base/body", "pads/plain", "pets/eyes/open"})
            own[name] = AddSprite(name, 40, 20, 1);
        larger["pets/base/body"] = AddSprite("closeup/pets/base/body", 40, 20, 2.5f);
        larger["pads/plain"] = AddSprite("closeup/pads/plain", 40, 20, 2.5f);
        pet.Step(0);
    }
    void TearDown() override { Atlas::Clear(); }

    // The texture and the first corner of each image, in draw order (every
    // image has a texture of its own, so each is a batch of its own).
    std::vector<std::pair<const Texture*, SDL_FPoint>> Draw(SkeletonMesh& mesh) {
        DrawList list;
        // Well inside the list's clip, which starts at 0, 0.
        mesh.Submit(pet.skeleton, Affine2::TRS({100, 100}, 0, {10, 10}), Color{1, 1, 1, 1}, list);
        std::vector<std::pair<const Texture*, SDL_FPoint>> quads;
        for (const DrawList::Batch& b : list.batches())
            quads.emplace_back(b.texture, list.vertices()[static_cast<size_t>(b.firstVertex)].position);
        return quads;
    }

    skeleton_test::Pet pet;
    std::map<std::string, const Texture*> own, larger;
};

TEST_F(SkeletonMeshTest, AVariantDrawsTheLargerBakeWhereThereIsOneInTheSamePlace) {
    SkeletonMesh plain, closeUp;
    closeUp.SetSpriteVariant("closeup/");
    const auto asNamed = Draw(plain);
    const auto enlarged = Draw(closeUp);
    ASSERT_EQ(asNamed.size(), 4u);
    ASSERT_EQ(enlarged.size(), asNamed.size());
    const std::pair<const char*, const Texture*> expected[] = {
        {"tail", own["pets/base/tail"]},  // no larger bake: its own image
        {"body", larger["pets/base/body"]},
        {"pad", larger["pads/plain"]},
        {"eyes", own["pets/eyes/open"]},
    };
    for (size_t i = 0; i < asNamed.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(enlarged[i].first, expected[i].second);
        EXPECT_FLOAT_EQ(enlarged[i].second.x, asNamed[i].second.x);
        EXPECT_FLOAT_EQ(enlarged[i].second.y, asNamed[i].second.y);
    }
    // Back to no variant: the own images again, not the cached larger ones.
    closeUp.SetSpriteVariant("");
    EXPECT_EQ(Draw(closeUp)[1].first, own["pets/base/body"]);
}

// Bounds are measured once per pose; what changes the pose or what shows
// must be seen at once, and a moved object's bounds move with it.
TEST_F(SkeletonMeshTest, BoundsFollowEveryChangeOfPoseSlotOrPlace) {
    SkeletonMesh mesh;
    const Affine2 place = Affine2::TRS({3, 1}, 0, {1, 1});
    auto fresh = [&](const Affine2& at) { return SkeletonMesh().Bounds(pet.skeleton, at); };
    auto same = [](const WorldRect& a, const WorldRect& b) {
        return a.xMin == b.xMin && a.yMin == b.yMin && a.xMax == b.xMax && a.yMax == b.yMax;
    };
    const WorldRect first = mesh.Bounds(pet.skeleton, place);
    ASSERT_FALSE(first.empty());
    struct Case {
        const char* what;
        std::function<void()> change;
        Affine2 at;
    };
    const int tail = pet.data->FindBone("tail"), tailSlot = pet.data->FindSlot("tail");
    const int tailShown = pet.skeleton.Slot(tailSlot).attachment;
    const Case cases[] = {
        {"nothing", [] {}, place},
        {"the tail bone turned", [&] {
             pet.skeleton.Bone(tail).rotation += 40;
             pet.skeleton.UpdateWorldTransforms();
         }, place},
        {"the object moved", [] {}, Affine2::TRS({-7, 2.5f}, 0, {1, 1})},
        {"the object flipped", [] {}, Affine2::TRS({-7, 2.5f}, 0, {-1, 1})},
        {"the tail hidden", [&] { pet.skeleton.Slot(tailSlot).attachment = -1; }, place},
        {"the tail shown again", [&] { pet.skeleton.Slot(tailSlot).attachment = tailShown; }, place},
        {"the setup pose back", [&] {
             pet.skeleton.SetToSetupPose();
             pet.skeleton.UpdateWorldTransforms();
         }, place},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const WorldRect got = mesh.Bounds(pet.skeleton, c.at), want = fresh(c.at);
        EXPECT_TRUE(same(got, want)) << got.xMin << " " << got.yMin << " " << got.xMax << " " << got.yMax << " against "
                                     << want.xMin << " " << want.yMin << " " << want.xMax << " " << want.yMax;
    }
    // Turned, the box of the pose's own bounds holds the exact ones.
    const Affine2 turned = Affine2::TRS({1, 1}, 30, {1, 1});
    const WorldRect got = mesh.Bounds(pet.skeleton, turned), exact = fresh(turned);
    EXPECT_TRUE(got.xMin <= exact.xMin + 1e-5f && got.yMin <= exact.yMin + 1e-5f && got.xMax >= exact.xMax - 1e-5f &&
                got.yMax >= exact.yMax - 1e-5f);
}

}  // namespace
