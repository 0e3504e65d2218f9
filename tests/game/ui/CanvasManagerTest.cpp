/*
 * Checks how CanvasManager opens, caches, lists and closes screens, using small screen assets
 * written to disk by the tests. Screens are opened through the fixture's Open and closed either by
 * the manager or by themselves; the per-layer lists, the counters in CountingScreen and the log
 * then show what happened. A destroyed screen goes away at the end of the frame, so tests let a
 * frame pass before expecting it gone. The last tests cover the event stream and a second manager.
 */
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/EventStream.h"
#include "engine/core/SceneManager.h"
#include "game/ui/ScreenFixture.h"

using namespace eng;
using game::CanvasManager;
using game::UILayer;
using screen_test::CountingScreen;

namespace {

// Provides one screen of each kind: Kept on Popup survives its closing, Fresh on Menu destroys
// itself. They sit on different layers so that the count of one does not disturb the other.
class CanvasManagerTest : public screen_test::ScreenFixture {
protected:
    void SetUp() override {
        // The base has to run first, since it sets up the content folder that WriteScreen fills.
        ScreenFixture::SetUp();
        WriteScreen("Kept", "Popup");
        WriteScreen("Fresh", "Menu", true);
    }
    size_t Listed(UILayer layer) const { return canvas->OpenedOn(layer).size(); }
};

TEST_F(CanvasManagerTest, BuildsTheThreeLayerContainersUnderUI) {
    // An ASSERT, because the loop indexes the three containers.
    ASSERT_EQ(canvas->UILayerParents.size(), 3u);
    const char* names[] = {"Menu", "Popup", "Top"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(canvas->UILayerParents[i]->name(), names[i]);
        EXPECT_EQ(canvas->UILayerParents[i]->transform().parent()->gameObject().name(), "UI");
    }
    EXPECT_EQ(CanvasManager::Ins(), canvas);
    // A screen opens under the container of the layer its asset names.
    CountingScreen* kept = Open("Kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->transform().parent(), &canvas->UILayerParents[1]->transform());
    EXPECT_EQ(GameObject::Find("Canvas/UI/Popup/Kept"), &kept->gameObject());
}

TEST_F(CanvasManagerTest, KeptScreenOpenedTwiceIsListedOnceAndClosesOnce) {
    CountingScreen* first = Open("Kept");
    // Other is opened in between so that Kept is no longer in front. Otherwise the second opening
    // could leave the order alone and still pass.
    WriteScreen("Other", "Popup");
    Open("Other");
    CountingScreen* second = Open("Kept");
    ASSERT_EQ(first, second);
    EXPECT_TRUE(first->gameObject().activeSelf());
    // Init runs at each opening, including one served from the cache.
    EXPECT_EQ(first->inits, 2);
    EXPECT_EQ(first->UIID, "Kept");
    // In front of its layer, and listed once, newest last.
    EXPECT_EQ(first->transform().GetSiblingIndex(), first->transform().parent()->childCount() - 1);
    // Three openings give two entries, because reopening Kept moves its entry to the end instead
    // of adding another.
    ASSERT_EQ(Listed(UILayer::Popup), 2u);
    EXPECT_EQ(canvas->OpenedOn(UILayer::Popup).back(), first);

    canvas->CloseUI("Kept");
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->closes, 1);
    EXPECT_EQ(Listed(UILayer::Popup), 1u);
    EXPECT_FALSE(log.Contains("No Opened UI Name"));

    // It is no longer listed: a second close reports it and does nothing else.
    canvas->CloseUI("Kept");
    EXPECT_EQ(first->closes, 1);
    EXPECT_EQ(log.Count("No Opened UI Name Kept"), 1);
    // Still cached: the next opening reuses it, whatever saveLoaded says.
    EXPECT_EQ(Open("Kept", false), first);
}

// With saveLoaded false nothing is cached, so two openings give two live copies with the same
// name, and closing by name has to pick one of them.
TEST_F(CanvasManagerTest, NotKeptScreenIsRebuiltAtEveryOpening) {
    CountingScreen* a = Open("Fresh", false);
    CountingScreen* b = Open("Fresh", false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->gameObject().activeSelf() && b->gameObject().activeSelf());
    EXPECT_EQ(canvas->LoadedScreen("Fresh"), nullptr);
    EXPECT_EQ(Listed(UILayer::Menu), 2u);

    // The oldest live copy closes first; it destroys itself and drops out.
    canvas->CloseUI("Fresh");
    // The count goes up during the call, but the object lives until the end of the frame. It is
    // read before Frames(1) because a must not be used afterwards.
    EXPECT_EQ(a->closes, 1);
    Frames(1);
    ASSERT_EQ(Listed(UILayer::Menu), 1u);
    EXPECT_EQ(canvas->OpenedOn(UILayer::Menu).front(), b);
}

TEST_F(CanvasManagerTest, StaleEntriesOfScreensThatClosedThemselves) {
    // A kept screen that closed itself stays listed and is closed once more by the manager.
    CountingScreen* kept = Open("Kept");
    // Called on the screen directly, so the manager does not take it off its list.
    kept->Close();
    EXPECT_EQ(Listed(UILayer::Popup), 1u);
    canvas->CloseUI(kept);
    // One closing was its own and one came from the manager, which does not check whether the
    // screen is already hidden.
    EXPECT_EQ(kept->closes, 2);
    EXPECT_EQ(Listed(UILayer::Popup), 0u);
    EXPECT_FALSE(log.Contains("No Opened UI Name"));

    // A destroyed screen's entry counts as nothing: closing by name reports it.
    CountingScreen* fresh = Open("Fresh", false);
    fresh->Close();
    // Once the destroy has gone through, the entry is no longer counted.
    Frames(1);
    EXPECT_EQ(Listed(UILayer::Menu), 0u);
    canvas->CloseUI("Fresh");
    EXPECT_EQ(log.Count("No Opened UI Name Fresh"), 1);
}

// Covers two ways a list could grow without end: a cached screen reopened without being closed,
// and rebuilt copies that destroy themselves.
TEST_F(CanvasManagerTest, ReopeningEveryFrameKeepsTheListsBounded) {
    WriteScreen("Popup2", "Top");
    CountingScreen* popup = nullptr;
    for (int frame = 0; frame < 600; ++frame) {
        popup = Open("Popup2");
        Frames(1);
    }
    // All 600 openings reached the same cached object, so the pointer from the last round stands
    // for every round.
    EXPECT_EQ(popup->inits, 600);
    EXPECT_EQ(Listed(UILayer::Top), 1u);
    // Destroyed copies of rebuilt screens leave no entries behind either.
    for (int i = 0; i < 50; ++i) {
        Open("Fresh", false)->Close();
        Frames(1);
    }
    Open("Fresh", false);
    // Fifty copies came and went, and only the one opened last is still alive.
    EXPECT_EQ(Listed(UILayer::Menu), 1u);
    canvas->CloseUI("Popup2");
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(Listed(UILayer::Top), 0u);
}

TEST_F(CanvasManagerTest, ChildIndexOtherThanInFrontIsLoggedAndUsed) {
    Open("Kept");
    WriteScreen("Second", "Popup");
    // Index 0 puts Second behind Kept, although a newly opened screen normally goes in front.
    CountingScreen* second = Open("Second", true, 0);
    EXPECT_EQ(second->transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(log.Contains("OverrideIndex 0"));
    // With two siblings, index 1 is the front place. It is logged all the same, because what
    // counts is that an index other than kInFront was passed.
    Open("Second", true, 1);
    EXPECT_EQ(second->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(log.Count("OverrideIndex"), 2);
}

TEST_F(CanvasManagerTest, MissingOrBrokenScreenAssetOpensNothing) {
    // HomeUI was never written to the test's content folder, so the file is missing.
    EXPECT_EQ(canvas->OpenUI("HomeUI"), nullptr);
    EXPECT_TRUE(log.Contains("ui/HomeUI.json"));
    // Written by hand because WriteScreen would always add a CountingScreen. The ui folder already
    // exists from SetUp, and the cache has to be cleared here as WriteScreen would do.
    std::ofstream(content / "ui/NoScreen.json") << R"({"components": []})";
    Assets::ClearCache();
    EXPECT_EQ(canvas->OpenUI("NoScreen"), nullptr);
    EXPECT_TRUE(log.Contains("has no screen component"));
    for (UILayer layer : {UILayer::Menu, UILayer::Popup, UILayer::Top}) EXPECT_EQ(Listed(layer), 0u);
    // Gives an object built for the failed opening a frame to be destroyed before the container is
    // checked for leftovers.
    Frames(1);
    EXPECT_EQ(canvas->UILayerParents[0]->transform().childCount(), 0);
}

TEST_F(CanvasManagerTest, ScreenEventsFollowStateChangesOnly) {
    std::string file = content / "events.jsonl";
    ASSERT_TRUE(EventStream::Open(file));
    CountingScreen* kept = Open("Kept");
    Open("Kept");  // already showing: no second event
    canvas->CloseUI("Kept");
    Open("Kept");
    kept->Close();  // closed by itself: still a state change
    CountingScreen* fresh = Open("Fresh", false);
    fresh->Close();
    Frames(1);  // the destroy happens at the end of the frame
    // Closed before the file is read, so that all events have been written out.
    EventStream::Close();

    std::vector<std::string> seen;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto e = nlohmann::json::parse(line);
        // Other kinds of event may share the stream, so only the two screen kinds are kept, in the
        // order they were written.
        if (e["kind"] == "screen_open" || e["kind"] == "screen_close")
            seen.push_back(e["kind"].get<std::string>() + " " + e["screen"].get<std::string>());
    }
    // Four openings lead to three open events, since the second one found Kept already showing.
    std::vector<std::string> expected = {"screen_open Kept", "screen_close Kept", "screen_open Kept",
                                         "screen_close Kept", "screen_open Fresh", "screen_close Fresh"};
    EXPECT_EQ(seen, expected);
    // The script query sees what is showing.
    Open("Kept");
    EXPECT_TRUE(canvas->IsScreenActive("Kept"));
    EXPECT_FALSE(canvas->IsScreenActive("Fresh"));
}

TEST_F(CanvasManagerTest, DuplicateSurvivingManagerRemovesItself) {
    // The fixture's own manager has to go first, or the survivor below would itself be the
    // duplicate.
    GameObject::Destroy(canvasObject);
    Frames(1);
    EXPECT_EQ(CanvasManager::Ins(), nullptr);
    GameObject* keptCanvas = GameObject::Create("KeptCanvas");
    // The object is inactive while the component is added, so dontDestroyOnLoad is set before
    // activation makes the manager act on it.
    keptCanvas->SetActive(false);
    auto* survivor = keptCanvas->AddComponent<CanvasManager>();
    survivor->dontDestroyOnLoad = true;
    keptCanvas->SetActive(true);
    EXPECT_EQ(CanvasManager::Ins(), survivor);
    EXPECT_EQ(keptCanvas->scene(), SceneManager::DontDestroyScene());

    GameObject* duplicate = GameObject::Create("Duplicate");
    duplicate->SetActive(false);
    duplicate->AddComponent<CanvasManager>()->dontDestroyOnLoad = true;
    duplicate->SetActive(true);
    // The duplicate is marked for destruction during SetActive itself, but is only removed at the
    // end of the frame, hence the second check after Frames(1).
    EXPECT_TRUE(duplicate->isDestroying());
    EXPECT_EQ(CanvasManager::Ins(), survivor);
    Frames(1);
    EXPECT_EQ(CanvasManager::Ins(), survivor) << "the duplicate going away leaves the registration alone";
}

}  // namespace
