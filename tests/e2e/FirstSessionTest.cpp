// A new player's first session through the executable, and a run killed in
// the middle of a purchase, each followed by a restart on the same data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "LiveGame.h"

namespace {

using e2e::LiveGame;
using nlohmann::json;

constexpr const char* kOverlay = "Canvas/UI/Menu/GamePlayUI";
constexpr const char* kClubRow = "Canvas/UI/Popup/ClubPopup/Window/List/Viewport/Content/ItemPetClub";
constexpr const char* kShopRows = "Canvas/UI/Menu/ShopUI/Window/Pages/Furniture/Viewport/Content/ItemShopFurniture";

class Session {
public:
    explicit Session(LiveGame& game) : game_(game) {}

    void Do(const std::string& command) { ASSERT_TRUE(game_.Run(command)) << command; }
    json Dump(const std::string& path) {
        EXPECT_TRUE(game_.Run("dump " + path)) << path;
        return game_.LastDump();
    }
    // From the loading screen to the room's overlay.
    void Play() {
        Do("wait-until screen HomeUI 30");
        Do("wait 1");
        Do("tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn");
        Do("wait-until screen GamePlayUI 5");
    }
    float CameraX() { return Dump("Canvas")["position"][0].get<float>(); }
    // The tap point of a node, when it is on screen.
    std::optional<std::pair<float, float>> Point(const json& node) {
        if (!node.contains("screen") || node["screen"].is_null()) return std::nullopt;
        float x = node["screen"][0], y = node["screen"][1];
        if (x < 0 || x > 1080 || y < 0 || y > 1920) return std::nullopt;
        return std::make_pair(x, y);
    }
    // The hint hand's distance (world units) from a node, or nothing while it is hidden.
    std::optional<float> HandFrom(const std::string& path) {
        json hand = Dump("Canvas/SuggestObject/Hand");
        if (!hand["active"].get<bool>()) return std::nullopt;
        json target = Dump(path);
        return std::hypot(hand["position"][0].get<float>() - target["position"][0].get<float>(),
                          hand["position"][1].get<float>() - target["position"][1].get<float>());
    }

private:
    LiveGame& game_;
};

// Children of a dump tree carrying a component of that type.
std::vector<json> WithComponent(const json& tree, const std::string& type) {
    std::vector<json> out;
    std::function<void(const json&)> walk = [&](const json& n) {
        if (n.contains("components") && n["components"].contains(type)) out.push_back(n);
        for (const json& c : n.value("children", json::array())) walk(c);
    };
    walk(tree);
    return out;
}

bool Heard(const LiveGame& game, const std::function<bool(const json&)>& match) {
    for (const json& e : game.events())
        if (match(e)) return true;
    return false;
}
auto Pref(const char* key, int value) {
    return [key, value](const json& e) { return e["kind"] == "pref" && e["key"] == key && e["value"] == value; };
}

TEST(FirstSessionE2E, TheHandLeadsToTheFreePetAndPieceWhichTheNextStartStillHas) {
    TempDir dir;
    {
        LiveGame game(dir);
        Session s(game);
        s.Play();
        s.Do("wait 2.2");
        std::optional<float> toClub = s.HandFrom(std::string(kOverlay) + "/ClubBtn");
        ASSERT_TRUE(toClub) << "the hint hand shows";
        EXPECT_LT(*toClub, 0.05f) << "and taps on the club button";

        // The club gives the first pet for nothing; it comes out of its box in the room.
        s.Do(std::string("tap-node ") + kOverlay + "/ClubBtn");
        s.Do("wait-until screen ClubPopup 3");
        s.Do("wait 0.6");
        s.Do(std::string("tap-node ") + kClubRow + "/BuyBtn");
        EXPECT_TRUE(Heard(game, Pref("pet_cat", 1)));
        s.Do("wait-until screen GamePlayUI 15");
        std::vector<json> pets = WithComponent(s.Dump("Map"), "Character");
        ASSERT_EQ(pets.size(), 1u);
        EXPECT_NEAR(pets[0]["scale"][0].get<float>(), 1, 1e-3) << "out of its box";
        EXPECT_NE(pets[0]["components"]["Character"]["petSkinSave"].get<std::string>().find("\"cat\""),
                  std::string::npos);

        // Then the hand leads to the shop, which gives the first piece for nothing.
        s.Do("wait 2.2");
        std::optional<float> toShop = s.HandFrom(std::string(kOverlay) + "/ShopBtn");
        ASSERT_TRUE(toShop);
        EXPECT_LT(*toShop, 0.05f);
        s.Do(std::string("tap-node ") + kOverlay + "/ShopBtn");
        s.Do("wait-until screen ShopUI 3");
        s.Do("wait 0.6");
        s.Do(std::string("tap-node ") + kShopRows + "/BuyBtn");
        EXPECT_TRUE(Heard(game, Pref("fur_cushion", 1)));
        s.Do("wait-until screen BuyUI 2");
        s.Do("wait-until screen GamePlayUI 15");
        json cushion = s.Dump("Map/Cushion");
        EXPECT_NEAR(s.CameraX(), cushion["position"][0].get<float>(), 1e-3) << "the camera flew to the piece";

        // Pan to the pet, carry it to the screen's edge until the room brings the cushion
        // into view, and drop it there.
        std::optional<std::pair<float, float>> pet;
        for (int i = 0; i < 6 && !(pet = s.Point(s.Dump("Map/Pet"))); ++i) s.Do("drag 950 1300 150 1300 0.4");
        ASSERT_TRUE(pet) << "the pet can be reached";
        // Bring it to the middle, clear of the buttons down the right-hand side.
        s.Do("drag 540 1300 " + std::to_string(1080 - pet->first) + " 1300 0.4");
        pet = s.Point(s.Dump("Map/Pet"));
        ASSERT_TRUE(pet);
        // A touch on a pet under a care request would take it into the service: wait for a free moment.
        for (int i = 0; i < 30 && !s.Dump("Map/Pet")["components"]["Character"]["speakingBox"].is_null(); ++i)
            s.Do("wait 1");
        s.Do("pan-to Map/Pet");
        pet = s.Point(s.Dump("Map/Pet"));
        ASSERT_TRUE(pet) << "the pet can be reached";
        s.Do("down 0 " + std::to_string(pet->first) + " " + std::to_string(pet->second));
        s.Do("wait 0.3");
        s.Do("move 0 40 1200");
        std::optional<std::pair<float, float>> seat;
        for (int i = 0; i < 20; ++i) {
            s.Do("wait 0.25");
            seat = s.Point(s.Dump("Map/Cushion"));
            if (seat && seat->first > 300) break;
        }
        ASSERT_TRUE(seat) << "the carried pet pans the room to the cushion";
        s.Do("move 0 " + std::to_string(seat->first) + " " + std::to_string(seat->second));
        s.Do("wait 0.3");
        s.Do("up 0");
        s.Do("wait 1");
        // The cushion takes the pet in: it sits on the piece, whose play has begun.
        const json after = s.Dump("Map");
        std::vector<json> playing = WithComponent(after, "CharacterControl");
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0]["components"]["CharacterControl"]["state"], "Playing");
        std::vector<json> seats = WithComponent(after, "Seat");
        ASSERT_EQ(seats.size(), 1u);
        EXPECT_EQ(seats[0]["components"]["Seat"]["state"], "Playing");
        s.Do("quit");
        EXPECT_EQ(game.Finish(), 0);
    }

    LiveGame again(dir);
    Session s(again);
    s.Play();
    json room = s.Dump("Map");
    EXPECT_EQ(WithComponent(room, "Character").size(), 1u) << "the pet is still there";
    EXPECT_EQ(WithComponent(room, "Seat").size(), 1u) << "and so is its cushion";
    s.Do("quit");
    EXPECT_EQ(again.Finish(), 0);
}

TEST(FirstSessionE2E, APurchaseKilledDuringTheCameraFlightIsOwnedPlacedAndPaidOnceAtTheNextStart) {
    TempDir dir;
    const float startX = 0;
    {
        LiveGame game(dir, {"--pref", "pet_cat=1", "--pref", "fur_cushion=1", "--pref", "NumCoin=100"});
        Session s(game);
        s.Play();
        s.Do("wait 2.5");  // the overlay's buttons pop in
        s.Do(std::string("tap-node ") + kOverlay + "/ShopBtn");
        s.Do("wait-until screen ShopUI 3");
        s.Do("wait 0.6");
        ASSERT_EQ(s.Dump(std::string(kShopRows) + "[1]")["components"]["ItemShopFurniture"]["id"], "fur_rocking_horse");
        s.Do(std::string("tap-node ") + kShopRows + "[1]/BuyBtn");
        s.Do("wait-until screen BuyUI 2");
        // The box opens (1 s), the piece shows (2 s), then the camera sets off for it.
        s.Do("wait 3.4");
        const float x = s.CameraX();
        ASSERT_LT(x, startX - 0.5f) << "the camera is on its way";
        ASSERT_GT(x, -6.0f) << "and not there yet";
        EXPECT_TRUE(Heard(game, Pref("fur_rocking_horse", 1)));
        game.Kill();
    }

    LiveGame again(dir);
    Session s(again);
    s.Play();
    EXPECT_EQ(s.Dump("Managers/DynamicDataManager")["components"]["DynamicDataManager"]["numCoin"], 60)
        << "charged once";
    std::vector<std::string> pieces;
    const json room = s.Dump("Map");
    for (const json& child : room["children"])
        if (child["name"] == "Cushion" || child["name"] == "Rocking Horse") pieces.push_back(child["name"]);
    EXPECT_EQ(pieces, (std::vector<std::string>{"Cushion", "Rocking Horse"})) << "placed, once";
    s.Do("wait-until screen GamePlayUI 1");
    s.Do("quit");
    EXPECT_EQ(again.Finish(), 0);
}

}  // namespace
