/*
 * Checks the two singleton bases: the one in game::Singleton, which registers when its component
 * wakes and lets the latest instance win, and the one in app_base, where a duplicate destroys
 * itself and Instance() can search the scene for a survivor. The tests steer the moment of waking
 * by deactivating an object before adding the component. They step a frame after a destruction to
 * let it take effect, and they read the captured log for the two messages of the second kind.
 */
#include "engine/core/SceneManager.h"
#include "game/app/AppBaseSingleton.h"
#include "game/app/Singleton.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class SceneManagerStub : public game::Singleton<SceneManagerStub> {};

// Instance() and the duplicate check report the class by name, so kTypeName has to match the name
// spelled in the two expected messages below.
class AdsStub : public game::app_base::Singleton<AdsStub> {
public:
    static constexpr const char* kTypeName = "AdsStub";
};

constexpr const char* kMissing = "[SINGLETON] The class AdsStub could not be found in the scene!";
constexpr const char* kDuplicate =
    "[SINGLETON] There is more than one instance of class AdsStub in the scene!";

bool InDontDestroyScene(const GameObject* o) {
    return o->scene() == SceneManager::DontDestroyScene();
}

using SingletonTest = testing_support::EngineTest;

}  // namespace

TEST_F(SingletonTest, SceneSingletonRegistersOnWakeAndLatestWins) {
    EXPECT_EQ(SceneManagerStub::Ins(), nullptr);

    GameObject* holder = GameObject::Create("holder");
    // An inactive object holds back the component's waking, which separates adding it from
    // registering it.
    holder->SetActive(false);
    auto* first = holder->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Ins(), nullptr) << "registration waits for the component to wake";
    holder->SetActive(true);
    EXPECT_EQ(SceneManagerStub::Ins(), first);

    auto* second = GameObject::Create("other")->AddComponent<SceneManagerStub>();
    EXPECT_EQ(SceneManagerStub::Ins(), second) << "a duplicate silently takes the registration over";
    EXPECT_TRUE(log.entries().empty());

    // The replaced one going away must not clear the live registration.
    GameObject::Destroy(holder);
    Frames(1);
    EXPECT_EQ(SceneManagerStub::Ins(), second);
    GameObject::Destroy(&second->gameObject());
    Frames(1);
    EXPECT_EQ(SceneManagerStub::Ins(), nullptr);
}

TEST_F(SingletonTest, NeedDontDestroyMovesTheObjectOutOfItsScene) {
    for (bool keep : {false, true}) {
        GameObject* o = GameObject::Create(keep ? "kept" : "plain");
        o->SetActive(false);
        // The flag is set while the object is still inactive because it is read on waking; set
        // afterwards, it would come too late to move the object.
        o->AddComponent<SceneManagerStub>()->needDontDestroy = keep;
        o->SetActive(true);
        EXPECT_EQ(InDontDestroyScene(o), keep) << o->name();
    }
}

TEST_F(SingletonTest, PlatformSingletonWarnsWhenNoneExists) {
    EXPECT_EQ(AdsStub::Instance(), nullptr);
    EXPECT_EQ(log.Count(kMissing), 1);
}

TEST_F(SingletonTest, PlatformSingletonDuplicateDestroysItselfAndSurvivorIsFoundAgain) {
    auto* survivor = GameObject::Create("ads")->AddComponent<AdsStub>();
    GameObject* dupObject = GameObject::Create("ads2");
    dupObject->AddComponent<AdsStub>();
    // The handle is taken while the object still exists, so its fate can be asked after the frame
    // without touching a dead pointer.
    Handle dup = dupObject->handle();

    EXPECT_EQ(log.Count(kDuplicate), 1);
    EXPECT_EQ(AdsStub::Instance(), survivor) << "the first stays registered until the duplicate is gone";
    Frames(1);
    EXPECT_FALSE(IsAlive(dup));

    // The duplicate's destruction cleared the registration; a search finds the survivor.
    EXPECT_EQ(AdsStub::Instance(), survivor);
    EXPECT_EQ(log.Count(kMissing), 0);
}

TEST_F(SingletonTest, PlatformSingletonSearchLooksIntoChildrenAndSkipsObjectsBeingDestroyed) {
    GameObject* services = GameObject::Create("services");
    auto* ads = GameObject::Create("ads", &services->transform())->AddComponent<AdsStub>();
    // A duplicate's destruction is what leaves a live instance unregistered.
    auto clearRegistration = [] {
        // The newcomer destroys itself and takes the registration with it, so the next Instance()
        // call has to search.
        GameObject::Create("dup")->AddComponent<AdsStub>();
        Frames(1);
    };

    clearRegistration();
    EXPECT_EQ(AdsStub::Instance(), ads);

    clearRegistration();
    // No frame is stepped here on purpose: the object is still present but marked for destruction,
    // which is the state the search must pass over.
    GameObject::Destroy(services);
    EXPECT_EQ(AdsStub::Instance(), nullptr) << "an object on its way out is not found";
    EXPECT_EQ(log.Count(kMissing), 1);
}

TEST_F(SingletonTest, PlatformSingletonKeepsOnlyTheRegisteredObjectAcrossUnloads) {
    GameObject* first = GameObject::Create("ads");
    first->SetActive(false);
    first->AddComponent<AdsStub>()->dontDestroyOnLoad = true;
    first->SetActive(true);
    GameObject* second = GameObject::Create("ads2");
    second->SetActive(false);
    second->AddComponent<AdsStub>()->dontDestroyOnLoad = true;
    second->SetActive(true);

    EXPECT_TRUE(InDontDestroyScene(first));
    EXPECT_FALSE(InDontDestroyScene(second)) << "a duplicate is destroyed, not kept";
}
