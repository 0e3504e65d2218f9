/*
 * Builds a small tree by hand and compares its JSON dump with a literal, using values that bring
 * out rounding, world-space positions, repeated names, null references and negative zero.
 */
#include "engine/assets/Assets.h"
#include "tests/engine/assets/AssetsFixture.h"

using namespace eng;
using assets_test::Marker;
using assets_test::Mood;
using assets_test::Probe;

namespace {
class NodeDumpTest : public assets_test::AssetsTest {};
}  // namespace

TEST_F(NodeDumpTest, EncodesATreeWithRoundingEnumsReferencesAndNulls) {
    GameObject* root = GameObject::Create("Root");
    root->SetLayer(3);
    // The dump rounds to four decimals, so 1.23456 becomes 1.2346.
    root->transform().SetLocalPosition({1.23456f, 2, 0});
    root->transform().SetLocalScale({2, 2, 1});
    GameObject* item0 = GameObject::Create("Item", &root->transform());
    // The dump holds world values: the local x of 1 is doubled by the root's scale and added to
    // 1.23456, giving 3.2346 after rounding. The scale is combined too, [2, 2, 1] though none is
    // set here.
    item0->transform().SetLocalPosition({1, 0, 0});
    item0->AddComponent<Marker>()->id = 1;
    // The second sibling of a name gets the path Root/Item[1]; its second marker is keyed
    // Marker[1] in the same way.
    GameObject* item1 = GameObject::Create("Item", &root->transform());
    item1->AddComponent<Marker>()->id = 2;
    item1->AddComponent<Marker>()->id = 3;
    GameObject::Create("Hidden", &root->transform())->SetActive(false);

    auto* p = root->AddComponent<Probe>();
    p->count = 3;
    p->speed = 0.123456f;
    p->label = "x";
    p->flag = true;
    p->size = {1, 2};
    p->offset = {0.5f, -0.00001f, 0};
    p->tint = {1, 0.5f, 0, 1};
    p->mood = Mood::Happy;
    p->target = item0;
    // A component reference is dumped as the path of its node, without the component's type.
    p->marker = item1->GetComponent<Marker>();
    p->icon = {AssetKind::Sprite, "ui/star"};
    p->items = {root, nullptr};
    p->steps = {1, 2};
    p->weights = {0.333333f};
    p->tags = {"a"};

    Assets::SetScreenPointProvider([root](GameObject& o) -> std::optional<Vec2> {
        if (&o == root) return Vec2{10.123456f, 20};
        return std::nullopt;
    });

    auto expected = nlohmann::json::parse(R"({
      "name": "Root", "path": "Root", "active": true, "layer": 3,
      "position": [1.2346, 2, 0], "scale": [2, 2, 1], "screen": [10.1235, 20],
      "components": {"Probe": {
        "count": 3, "speed": 0.1235, "label": "x", "flag": true, "size": [1, 2], "offset": [0.5, 0, 0],
        "tint": [1, 0.5, 0, 1], "mood": "Happy", "target": "Root/Item", "marker": "Root/Item[1]",
        "peer": null, "icon": "ui/star", "templ": null, "sound": null, "items": ["Root", null], "markers": [],
        "steps": [1, 2], "weights": [0.3333], "tags": ["a"], "frames": [], "awoken": true}},
      "children": [
        {"name": "Item", "path": "Root/Item", "active": true, "layer": 3,
         "position": [3.2346, 2, 0], "scale": [2, 2, 1], "screen": null,
         "components": {"Marker": {"id": 1}}, "children": []},
        {"name": "Item", "path": "Root/Item[1]", "active": true, "layer": 3,
         "position": [1.2346, 2, 0], "scale": [2, 2, 1], "screen": null,
         "components": {"Marker": {"id": 2}, "Marker[1]": {"id": 3}}, "children": []},
        {"name": "Hidden", "path": "Root/Hidden", "active": false, "layer": 3,
         "position": [1.2346, 2, 0], "scale": [2, 2, 1], "screen": null,
         "components": {}, "children": []}]})");
    nlohmann::json dump = Assets::Dump(*root);
    EXPECT_EQ(dump, expected) << dump.dump(2);
    // Negative zero compares equal to zero, so the comparison above cannot catch it. The offset of
    // -0.00001 rounds to zero, and only the printed text would show a sign left behind.
    EXPECT_EQ(dump.dump().find("-0"), std::string::npos) << "no negative zero";
}
