/*
 * Builds object trees from layout, prefab and scene JSON and checks their fields, references,
 * activation, overrides and errors. Each test writes its files through the fixture, loads them by
 * asset name, then looks objects up by path and compares. The probes record what their Awake saw,
 * which shows whether fields and references were in place by then. The last test runs a table of
 * bad layouts under one shared parent, which has to be childless again after each.
 */
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/assets/AssetsFixture.h"

using namespace eng;
using assets_test::Marker;
using assets_test::Mood;
using assets_test::Probe;

namespace {

class LayoutLoaderTest : public assets_test::AssetsTest {};

// Looks up a descendant by a path such as "Panel/Slot[1]", where [1] is the second sibling of that
// name. Gives null when Find does, so callers that use the result at once rely on the path being
// there.
GameObject* Child(GameObject* o, const char* path) {
    Transform* t = o->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// The root's probe refers to nodes that come later in the JSON, so its references can be resolved
// only once those nodes exist. "@" is the root, "@Panel" a node by path, and
// "@Panel/Button:Marker" a component on a node.
TEST_F(LayoutLoaderTest, SetsEveryKindOfFieldAndReferenceBeforeAwake) {
    // The file has to exist, because a prefab field that names an absent prefab fails the load.
    Write("prefabs/Item.json", R"({"name": "Item"})");
    Write("ui/Shop.json", R"({
      "layer": 5,
      "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 1]},
      "components": [{"type": "Probe", "count": 3, "speed": 1.5, "label": "hi", "flag": true,
        "size": [4, 5], "offset": [1, 2, 3], "tint": "#FF000080", "mood": "Grumpy",
        "target": "@Panel/Button", "marker": "@Panel/Button:Marker", "peer": "@Panel",
        "icon": "sprite:ui/star", "templ": "prefab:Item",
        "items": ["@", "@Panel", "@Panel/Slot[1]"], "markers": ["@Panel/Button", "@Panel/Slot:Marker"],
        "steps": [1, 2, 3], "weights": [0.5], "tags": ["a", "b"],
        "frames": ["sprite:ui/star", "sprite:ui/heart"]}],
      "children": [{"name": "Panel", "components": [{"type": "Probe", "peer": "@:Probe", "target": null}],
        "children": [
          {"name": "Button", "components": [{"type": "Marker", "id": 7}]},
          {"name": "Slot", "components": [{"type": "Marker", "id": 1}]},
          {"name": "Slot", "components": [{"type": "Marker", "id": 2}]}]}]})");
    GameObject* host = GameObject::Create("Host");
    std::string error;
    GameObject* shop = Assets::InstantiateLayout("UI/Shop", &host->transform(), &error);
    ASSERT_NE(shop, nullptr) << error;

    EXPECT_EQ(shop->name(), "Shop") << "a layout's root is named after its file";
    EXPECT_EQ(shop->transform().parent(), &host->transform());
    EXPECT_EQ(shop->layer(), 5);
    EXPECT_EQ(Child(shop, "Panel/Button")->layer(), 5) << "children take the layer of their parent";
    EXPECT_EQ(shop->transform().localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(shop->transform().localEulerAngles(), Vec3(0, 0, 90));
    EXPECT_EQ(shop->transform().localScale(), Vec3(2, 2, 1));

    GameObject* panel = Child(shop, "Panel");
    GameObject* button = Child(shop, "Panel/Button");
    GameObject* slot0 = Child(shop, "Panel/Slot");
    GameObject* slot1 = Child(shop, "Panel/Slot[1]");
    auto* p = shop->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "hi");
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->size, Vec2(4, 5));
    EXPECT_EQ(p->offset, Vec3(1, 2, 3));
    // In "#FF000080" the last two digits are alpha: 0x80 is 128, so alpha is 128 / 255, about
    // 0.502.
    EXPECT_FLOAT_EQ(p->tint.r, 1);
    EXPECT_FLOAT_EQ(p->tint.g, 0);
    EXPECT_NEAR(p->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->mood, Mood::Grumpy);
    EXPECT_EQ(p->target, button);
    EXPECT_EQ(p->marker, button->GetComponent<Marker>());
    EXPECT_EQ(p->peer, panel->GetComponent<Probe>())
        << "an untyped component reference finds the field's type";
    EXPECT_EQ(p->icon, (AssetRef{AssetKind::Sprite, "ui/star"}));
    EXPECT_EQ(p->templ, (AssetRef{AssetKind::Prefab, "Item"}));
    // "@Panel/Slot[1]" is the second Slot; with no index the name means the first, as the markers
    // below show.
    EXPECT_EQ(p->items, (std::vector<GameObject*>{shop, panel, slot1}));
    EXPECT_EQ(p->markers,
              (std::vector<Marker*>{button->GetComponent<Marker>(), slot0->GetComponent<Marker>()}));
    EXPECT_EQ(p->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->weights, (std::vector<float>{0.5f}));
    EXPECT_EQ(p->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->frames,
              (std::vector<AssetRef>{{AssetKind::Sprite, "ui/star"}, {AssetKind::Sprite, "ui/heart"}}));

    // Awake ran once per probe, after fields and references were in place.
    EXPECT_EQ(Probe::awakes, 2);
    EXPECT_EQ(p->awakeCount, 3);
    EXPECT_EQ(p->awakeTarget, button);
    // Panel has a probe of its own, so a path read from the node that holds the reference would
    // give that one instead.
    EXPECT_EQ(panel->GetComponent<Probe>()->awakePeer, p) << "\"@:Probe\" is the root's probe";
    EXPECT_EQ(slot1->GetComponent<Marker>()->id, 2);
}

// Puts two instances of one prefab in a room. Paths written in the prefab start at the instance's
// own root, while the room's paths start at the room, so "@Rex/Body" passes through Rex into its
// instance.
TEST_F(LayoutLoaderTest, PrefabInstancesAreFreshTreesWithTheirOwnReferencesAndOverrides) {
    Write("prefabs/world/Pet.json", R"({
      "components": [{"type": "Probe", "count": 1, "target": "@Body"},
                     {"type": "Marker", "id": 1}, {"type": "Marker", "id": 2}],
      "children": [{"name": "Body", "components": [{"type": "Marker", "id": 1}]}]})");
    Write("ui/Room.json", R"({
      "components": [{"type": "Probe", "target": "@Rex/Body", "peer": "@Tom:Probe"}],
      "children": [
        {"prefab": "prefab:world/Pet", "name": "Rex", "transform": {"position": [5, 0, 0]},
         "components": [{"type": "Probe", "count": 2},
                        {"type": "Marker"}, {"type": "Marker", "id": 9}, {"type": "Marker", "id": 5}],
         "children": [{"name": "Hat"}]},
        {"prefab": "prefab:world/Pet", "name": "Tom", "active": false}]})");
    std::string error;
    GameObject* room = Assets::InstantiateLayout("UI/Room", nullptr, &error);
    ASSERT_NE(room, nullptr) << error;

    GameObject* rex = Child(room, "Rex");
    GameObject* tom = Child(room, "Tom");
    ASSERT_NE(rex, nullptr);
    ASSERT_NE(tom, nullptr);
    auto* rexProbe = rex->GetComponent<Probe>();
    auto* tomProbe = tom->GetComponent<Probe>();
    EXPECT_NE(Child(rex, "Body"), Child(tom, "Body"));
    EXPECT_EQ(rexProbe->target, Child(rex, "Body")) << "a prefab's references stay inside its instance";
    EXPECT_EQ(tomProbe->target, Child(tom, "Body"));
    EXPECT_EQ(rexProbe->count, 2) << "an override sets the prefab root's component of that type";
    EXPECT_EQ(tomProbe->count, 1);
    // The nth entry of a type sets the nth such component; one more is added.
    std::vector<int> markerIds;
    // The prefab's ids are 1 and 2 and the override entries give none, 9 and 5. The first entry
    // leaves 1 alone, the second turns 2 into 9, and the third has no counterpart, so a marker
    // with 5 is added.
    for (auto& c : rex->components())
        if (auto* m = dynamic_cast<Marker*>(c.get())) markerIds.push_back(m->id);
    EXPECT_EQ(markerIds, (std::vector<int>{1, 9, 5}));
    // Body from the prefab comes first; a child listed beside the prefab key is appended after it.
    ASSERT_EQ(rex->transform().childCount(), 2);
    EXPECT_EQ(rex->transform().GetChild(1)->gameObject().name(), "Hat");
    EXPECT_EQ(rex->transform().localPosition(), Vec3(5, 0, 0));

    auto* roomProbe = room->GetComponent<Probe>();
    EXPECT_EQ(roomProbe->target, Child(rex, "Body")) << "the outer layout reaches into an instance";
    EXPECT_EQ(roomProbe->peer, tomProbe);
    EXPECT_TRUE(rexProbe->awoken);
    // The override's 2 was in place before Awake, which never saw the prefab's own 1.
    EXPECT_EQ(rexProbe->awakeCount, 2);
    EXPECT_FALSE(tom->activeSelf());
    // Tom is inactive, so Awake is held back although the fields are already set.
    EXPECT_FALSE(tomProbe->awoken);

    // Instantiate by reference: every call builds its own tree.
    GameObject* a = Assets::Instantiate({AssetKind::Prefab, "world/Pet"}, nullptr);
    ASSERT_NE(a, nullptr);
    // State shared between instances would show up in b as 99 instead of 1.
    a->GetComponent<Probe>()->count = 99;
    GameObject* b = Assets::Instantiate({AssetKind::Prefab, "world/Pet"}, nullptr);
    ASSERT_NE(b, nullptr);
    // With no name in the file, the root takes the last part of the asset name: world/Pet gives
    // Pet.
    EXPECT_EQ(b->name(), "Pet");
    EXPECT_EQ(b->GetComponent<Probe>()->count, 1);
    EXPECT_EQ(b->GetComponent<Probe>()->target, Child(b, "Body"));
    EXPECT_NE(Child(a, "Body"), Child(b, "Body"));

    // The resolver knows this sprite, yet the kind alone is refused, with null and a logged
    // message.
    EXPECT_EQ(Assets::Instantiate({AssetKind::Sprite, "ui/star"}, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("only prefabs can be instantiated"));
}

// Covers a node that is inactive itself, one below an inactive parent, and an inactive root. Awake
// is held back for each until the object becomes active in the hierarchy, and then finds the
// file's fields set.
TEST_F(LayoutLoaderTest, InactiveNodesStayInactiveAndWakeWithTheirFieldsLater) {
    Write("ui/Popup.json", R"({
      "children": [
        {"name": "Closed", "active": false, "components": [{"type": "Probe", "count": 4}],
         "children": [{"name": "Inner", "components": [{"type": "Probe"}]}]},
        {"name": "Open", "components": [{"type": "Probe"}]}]})");
    Write("ui/Hidden.json", R"({"active": false, "components": [{"type": "Probe", "count": 8}]})");

    GameObject* popup = Assets::InstantiateLayout("UI/Popup", nullptr);
    ASSERT_NE(popup, nullptr);
    GameObject* closed = Child(popup, "Closed");
    GameObject* inner = Child(popup, "Closed/Inner");
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(inner->activeSelf());
    EXPECT_FALSE(inner->activeInHierarchy());
    EXPECT_FALSE(closed->GetComponent<Probe>()->awoken);
    EXPECT_FALSE(inner->GetComponent<Probe>()->awoken);
    EXPECT_TRUE(Child(popup, "Open")->GetComponent<Probe>()->awoken);
    // The waiting Awake calls of the whole subtree run before SetActive returns, so no frame is
    // needed before the checks.
    closed->SetActive(true);
    EXPECT_EQ(closed->GetComponent<Probe>()->awakeCount, 4);
    EXPECT_TRUE(inner->GetComponent<Probe>()->awoken);

    GameObject* hidden = Assets::InstantiateLayout("UI/Hidden", nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(hidden->GetComponent<Probe>()->awoken);
    hidden->SetActive(true);
    EXPECT_EQ(hidden->GetComponent<Probe>()->awakeCount, 8);
}

// The "rect" key fills whichever component is registered as RectTransform, either FakeRect or one
// registered earlier. The values are read back through Dump, so the test needs no rect type at
// compile time.
TEST_F(LayoutLoaderTest, RectKeyBecomesTheRegisteredRectTransform) {
    Write("ui/Card.json", R"({"rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [200, 100]},
      "children": [{"name": "Label", "rect": {"pivot": [0, 0]}}]})");
    GameObject* card = Assets::InstantiateLayout("UI/Card", nullptr);
    ASSERT_NE(card, nullptr);
    nlohmann::json dump = Assets::Dump(*card);
    const auto& rect = dump["components"]["RectTransform"];
    EXPECT_EQ(rect["anchorMin"], nlohmann::json::parse("[0, 1]"));
    EXPECT_EQ(rect["anchorMax"], nlohmann::json::parse("[1, 1]"));
    EXPECT_EQ(rect["sizeDelta"], nlohmann::json::parse("[200, 100]"));
    EXPECT_EQ(dump["children"][0]["components"]["RectTransform"]["pivot"], nlohmann::json::parse("[0, 0]"));
}

// A scene file holds a list of roots, and its paths start at the scene: "@Canvas/Popup" on World
// names a child of another root.
TEST_F(LayoutLoaderTest, ScenesLoadByNameWithReferencesAcrossRoots) {
    Assets::Init();
    Write("scenes/Home.json", R"({"roots": [
      {"name": "World", "components": [{"type": "Probe", "target": "@Canvas/Popup"}]},
      {"name": "Canvas", "children": [{"name": "Popup"}]}]})");
    // Lost is valid by itself; the unknown "camera" key beside it fails the load, so Lost must not
    // survive.
    Write("scenes/Broken.json", R"({"roots": [{"name": "Lost"}], "camera": 1})");

    Scene* home = SceneManager::LoadSceneAdditive("Home");
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->roots().size(), 2u);
    auto* probe = GameObject::Find("World")->GetComponent<Probe>();
    EXPECT_EQ(probe->target, GameObject::Find("Canvas/Popup"));
    // Canvas is listed after World, so World's Awake must have waited for the later root and the
    // resolved reference.
    EXPECT_EQ(probe->awakeTarget, GameObject::Find("Canvas/Popup"));
    EXPECT_EQ(GameObject::Find("World")->scene(), home);

    EXPECT_EQ(SceneManager::LoadSceneAdditive("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("content/scenes/Broken.json: camera: unknown key"));
    EXPECT_EQ(SceneManager::LoadSceneAdditive("Absent"), nullptr);
    EXPECT_TRUE(log.Contains("content/scenes/Absent.json: not found"));
    // One frame passes first, so the search looks at what is left afterwards and not at the moment
    // of failure.
    Frames(1);
    EXPECT_EQ(GameObject::Find("Lost"), nullptr);
}

// Every error names the file and the key path, nothing built survives, and
// no Awake runs on a half-built tree.
TEST_F(LayoutLoaderTest, ErrorsNameTheFileAndTheKey) {
    // Loop names itself as a child, so expanding it would never end unless the loader notices the
    // cycle.
    Write("prefabs/Loop.json", R"({"children": [{"prefab": "prefab:Loop"}]})");
    // The wrong type sits in the prefab, so the error has to name Inner.json and not the layout
    // that includes it.
    Write("prefabs/Inner.json", R"({"components": [{"type": "Probe", "count": "x"}]})");
    // The expected text is matched as a substring, so some rows leave out the file name.
    struct Case {
        const char* what;
        const char* layout;  // null: no such file
        const char* expected;
    };
    // Key paths count from 0: children[1].components[0].target is a field of the second child's
    // first component, and steps[1] is the "x" in [1, "x"]. The two oversized numbers fail at
    // different stages. 1e999 is beyond a double and is reported without a key path, while 1e300
    // fits a double but not a float, whose limit is about 3.4e38, and is reported at the speed
    // field.
    const Case cases[] = {
        {"unknown field", R"({"components": [{"type": "Probe", "colour": 1}]})",
         "content/ui/Bad.json: components[0].colour: unknown key"},
        {"unknown node key", R"({"children": [{"name": "A", "colour": 1}]})",
         "content/ui/Bad.json: children[0].colour: unknown key"},
        {"wrong type", R"({"components": [{"type": "Probe", "count": "three"}]})",
         "content/ui/Bad.json: components[0].count: expected an integer"},
        {"fraction for an integer", R"({"components": [{"type": "Probe", "count": 1.5}]})",
         "components[0].count: expected an integer"},
        {"short vector", R"({"components": [{"type": "Probe", "offset": [1, 2]}]})",
         "components[0].offset: expected [x, y, z]"},
        {"bad list element", R"({"components": [{"type": "Probe", "steps": [1, "x"]}]})",
         "components[0].steps[1]: expected an integer"},
        {"unknown enum name", R"({"components": [{"type": "Probe", "mood": "Sleepy"}]})",
         "components[0].mood: expected one of Calm, Happy, Grumpy"},
        {"malformed colour", R"({"components": [{"type": "Probe", "tint": "#GG0000"}]})",
         "components[0].tint: expected \"#RRGGBB\""},
        {"missing sprite", R"({"components": [{"type": "Probe", "icon": "sprite:ui/nope"}]})",
         "content/ui/Bad.json: components[0].icon: missing sprite \"ui/nope\""},
        {"missing sprite in a list",
         R"({"components": [{"type": "Probe", "frames": ["sprite:ui/star", "sprite:x"]}]})",
         "components[0].frames[1]: missing sprite \"x\""},
        {"asset of another kind", R"({"components": [{"type": "Probe", "icon": "clip:tap"}]})",
         "components[0].icon: expected a sprite reference"},
        {"missing prefab", R"({"components": [{"type": "Probe", "templ": "prefab:Nope"}]})",
         "components[0].templ: missing prefab \"Nope\""},
        {"kind nobody resolves", R"({"components": [{"type": "Probe", "sound": "clip:tap"}]})",
         "components[0].sound: no resolver for clip assets is registered"},
        {"unresolved node", R"({"children": [{"name": "Top"},
           {"name": "X", "components": [{"type": "Probe", "target": "@Top/CloseBtn"}]}]})",
         "content/ui/Bad.json: children[1].components[0].target: unresolved reference \"@Top/CloseBtn\""},
        {"reference without @", R"({"components": [{"type": "Probe", "target": "Top"}]})",
         "components[0].target: expected a node reference"},
        {"component missing on the node", R"({"components": [{"type": "Probe", "marker": "@:Marker"}]})",
         "components[0].marker: unresolved reference \"@:Marker\""},
        {"component of another type", R"({"components": [{"type": "Probe", "peer": "@A:Marker"}],
           "children": [{"name": "A", "components": [{"type": "Marker"}]}]})",
         "components[0].peer: \"@A:Marker\" is a Marker, not a Probe"},
        {"component for a node field", R"({"components": [{"type": "Probe", "target": "@:Probe"}]})",
         "components[0].target: \"@:Probe\" names a component"},
        {"run-time state", R"({"components": [{"type": "Probe", "awoken": true}]})",
         "components[0].awoken: is run-time state"},
        {"unknown component type", R"({"components": [{"type": "Nope"}]})",
         "content/ui/Bad.json: components[0].type: unknown component type \"Nope\""},
        {"node without a name", R"({"children": [{}]})", "children[0].name: a node needs a name"},
        {"transform and rect", R"({"transform": {}, "rect": {}})", "rect: a node has a transform or a rect"},
        {"unknown transform key", R"({"transform": {"pos": [0, 0, 0]}})", "transform.pos: unknown key"},
        {"unknown rect key", R"({"rect": {"anchor": [0, 0]}})", "rect.anchor: unknown key"},
        {"missing nested prefab", R"({"children": [{"prefab": "prefab:world/Nope"}]})",
         "content/ui/Bad.json: children[0].prefab: missing prefab \"world/Nope\""},
        {"prefab holding itself", R"({"children": [{"prefab": "prefab:Loop"}]})",
         "content/prefabs/Loop.json: children[0].prefab: prefab \"Loop\" includes itself"},
        {"error inside a nested prefab", R"({"children": [{"prefab": "prefab:Inner"}]})",
         "content/prefabs/Inner.json: components[0].count: expected an integer"},
        {"malformed JSON", R"({"name": )", "content/ui/Bad.json: parse error"},
        {"number beyond any double", R"({"components": [{"type": "Probe", "speed": 1e999}]})",
         "content/ui/Bad.json: number overflow"},
        {"number beyond any float", R"({"components": [{"type": "Probe", "speed": 1e300}]})",
         "components[0].speed: expected a number"},
        {"no such file", nullptr, "content/ui/Bad.json: not found"},
    };
    GameObject* host = GameObject::Create("Host");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row's file has to go, or the "no such file" row would load it.
        std::filesystem::remove(root_ / "ui/Bad.json");
        if (c.layout) Write("ui/Bad.json", c.layout);
        // The row without a layout skips Write and the cache clearing inside it, so the cache is
        // cleared here as well.
        Assets::ClearCache();
        // Otherwise a message from an earlier row could satisfy the log check below.
        log.Clear();
        std::string error;
        EXPECT_EQ(Assets::InstantiateLayout("UI/Bad", &host->transform(), &error), nullptr);
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The message has to reach the log as well as the caller's string.
        EXPECT_TRUE(log.Contains(c.expected));
        EXPECT_EQ(host->transform().childCount(), 0) << "a failed tree is taken off its parent at once";
        // The counter is zeroed only in SetUp, so this covers the earlier rows too.
        EXPECT_EQ(Probe::awakes, 0);
        Frames(1);
    }
}
