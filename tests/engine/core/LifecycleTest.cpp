/*
 * Pins down the order of Behaviour callbacks, object lookup, scene loading and sibling order by
 * driving the engine a whole frame at a time. Recorder components append their tag and callback
 * name to one shared log, which the tests compare with the expected sequence. Calls such as
 * AddComponent and SetActive act at once, while Start, the updates and destruction need Frames to
 * run, so where Frames stands in a test is part of what it checks.
 */
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Shared by the recorders of all objects, so it shows the order between objects as well as within
// one. It outlives a single test, which is why SetUp empties it.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    // Prefix of the log entries. On an active object Awake and OnEnable have already run when
    // AddComponent returns, so a tag set afterwards shows only in later callbacks.
    std::string tag = "r";
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
};

}  // namespace

TEST_F(LifecycleTest, OrderAcrossActivationAndDestroy) {
    GameObject* o = GameObject::Create("o");
    o->AddComponent<Recorder>();
    // No frame has run yet: waking and enabling happen inside AddComponent, while Start is left to
    // the first frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

    g_calls.clear();
    o->SetActive(false);
    Frames(1);
    o->SetActive(true);
    // The inactive frame adds no Update, and switching back on enables the component without
    // waking it again.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));

    g_calls.clear();
    GameObject::Destroy(o);
    EXPECT_TRUE(g_calls.empty()) << "destroy is deferred to the end of the frame";
    Frames(1);
    // No Update once destroy was asked for; teardown at the end of the frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndNeverStartsWhileInactive) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>();
    Frames(2);
    // The child is active itself but its parent is not, so even Awake is held back until the
    // parent is activated.
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingParentTearsDownChildrenAndReleasesHandles) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->tag = "child";
    // Taken before the destruction because the child pointer can't be used afterwards, while a
    // handle can still be asked whether its object lives.
    Handle h = child->handle();
    GameObject::Destroy(parent);
    Frames(1);
    EXPECT_FALSE(IsAlive(h));
    EXPECT_EQ(g_calls.back(), "child.OnDestroy");
    EXPECT_EQ(GameObject::Find("parent"), nullptr);
}

TEST_F(LifecycleTest, ComponentsFoundOnObjectAndInChildren) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &a->transform());
    b->AddComponent<Recorder>();
    GameObject* c = GameObject::Create("c", &root->transform());
    c->AddComponent<Recorder>();
    c->SetActive(false);

    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
    // Without an argument the search skips c, which is inactive, and finds only b's recorder;
    // passing true brings the count to 2.
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
    // The upward search begins at the object itself, not at its parent.
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
    EXPECT_EQ(GameObject::Find("root/a/b"), b);
}

TEST_F(LifecycleTest, ScenesLoadAdditivelyInTheBackgroundAndUnloadByName) {
    // Builds one root object named after the scene, so finding IdleRoot or HomeRoot tells whether
    // that scene's content is there.
    SceneManager::SetLoader([](const std::string& name, Scene&) {
        GameObject::Create(name + "Root");
        return true;
    });
    SceneManager::LoadSceneAdditive("Idle");
    auto op = SceneManager::LoadSceneAsync("Home");
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_FALSE(op->isDone) << "a background load takes several frames";
    EXPECT_EQ(GameObject::Find("HomeRoot"), nullptr);
    // The second frame finishes the load: the operation reports done and the scene's objects can
    // be found, neither of which held after the first.
    Frames(1);
    EXPECT_TRUE(op->isDone);
    ASSERT_NE(GameObject::Find("HomeRoot"), nullptr);
    EXPECT_EQ(GameObject::Find("HomeRoot")->scene()->name(), "Home");

    GameObject* survivor = GameObject::Create("Survivor", nullptr);
    survivor->transform().SetParent(nullptr);
    Scene* idle = SceneManager::GetSceneByName("Idle");
    // Keeper is created while Idle is the active scene and then marked DontDestroyOnLoad, so it
    // must still be found after Idle is unloaded.
    SceneManager::SetActiveScene(idle);
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->DontDestroyOnLoad();
    EXPECT_TRUE(SceneManager::UnloadScene("Idle"));
    Frames(1);
    EXPECT_EQ(GameObject::Find("IdleRoot"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("HomeRoot"), nullptr);
    // The name no longer matches a loaded scene, so a second unload reports false.
    EXPECT_FALSE(SceneManager::UnloadScene("Idle"));
}

TEST_F(LifecycleTest, SiblingOrderMovesToLastAndToAnIndex) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    GameObject* c = GameObject::Create("c", &root->transform());
    // The order a, b, c becomes b, c, a here, and c, b, a once c is moved to index 0, which leaves
    // b at index 1.
    a->transform().SetAsLastSibling();
    EXPECT_EQ(root->transform().GetChild(2), &a->transform());
    c->transform().SetSiblingIndex(0);
    EXPECT_EQ(root->transform().GetChild(0), &c->transform());
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    GameObject::Create("a", &root->transform());
    // The bracketed index counts from zero among children of the same name: the older a is child 2
    // and the new one child 3, so a[1] is child 3.
    EXPECT_EQ(root->transform().Find("a[1]"), root->transform().GetChild(3));
}

namespace {
// Reads its child's tag while shutting down, as a field reads its label.
class ReadsChild : public Behaviour {
public:
    // A plain pointer read during teardown, so the child component must still exist when the
    // parent's OnDisable and OnDestroy run.
    Recorder* child = nullptr;
    void OnDisable() override { g_calls.push_back("parent saw " + child->tag); }
    void OnDestroy() override { g_calls.push_back("parent destroyed, child " + child->tag); }
};
}  // namespace

TEST_F(LifecycleTest, WholeSubtreeIsDisabledThenDestroyedBeforeAnythingIsFreed) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* kid = GameObject::Create("kid", &parent->transform());
    auto* rec = kid->AddComponent<Recorder>();
    rec->tag = "kid";
    parent->AddComponent<ReadsChild>()->child = rec;
    g_calls.clear();
    GameObject::Destroy(parent);
    Frames(1);
    // Two passes over the subtree, each with the parent first: everything is disabled, then
    // everything is destroyed. Freeing the kid between the passes would leave the parent's pointer
    // dangling in its OnDestroy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"parent saw kid", "kid.OnDisable", "parent destroyed, child kid",
                                                 "kid.OnDestroy"}));
}
