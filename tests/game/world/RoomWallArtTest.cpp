// What a player sees first: the room at its starting place under the overlay.
// The buttons high on the overlay (home, games) hang over the wall, so no
// picture on the wall may sit under them there, or the two read as one clutter.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/render/SpriteRenderer.h"
#include "game/world/RoomFixture.h"

using namespace eng;

namespace {

class RoomWallArtTest : public room_test::RoomFixture {};

// A top-anchored control of the overlay with its children (the label under
// it), in room units with the camera where the room starts.
WorldRect ControlRect(const nlohmann::json& node) {
    const auto& r = node["rect"];
    const float w = r["sizeDelta"][0].get<float>(), h = r["sizeDelta"][1].get<float>();
    const float cx = r["anchorMin"][0].get<float>() * 1080 + r["anchoredPosition"][0].get<float>();
    const float cy = r["anchoredPosition"][1].get<float>();  // up from the top edge
    float left = cx - w / 2, right = cx + w / 2, top = cy + h / 2, bottom = cy - h / 2;
    for (const auto& child : node.value("children", nlohmann::json::array())) {
        if (!child.contains("rect")) continue;
        const auto& c = child["rect"];
        const float x = cx + (c["anchorMin"][0].get<float>() - 0.5f) * w + c["anchoredPosition"][0].get<float>();
        const float y = cy + (c["anchorMin"][1].get<float>() - 0.5f) * h + c["anchoredPosition"][1].get<float>();
        left = std::min(left, x - c["sizeDelta"][0].get<float>() / 2);
        right = std::max(right, x + c["sizeDelta"][0].get<float>() / 2);
        top = std::max(top, y + c["sizeDelta"][1].get<float>() / 2);
        bottom = std::min(bottom, y - c["sizeDelta"][1].get<float>() / 2);
    }
    // Canvas units to the room's: 100 a unit, the top edge 9.6 up from the centre.
    return {(left - 540) / 100, 9.6f + bottom / 100, (right - 540) / 100, 9.6f + top / 100};
}

TEST_F(RoomWallArtTest, AtTheStartNoPictureOnTheWallSitsUnderTheOverlaysHighButtons) {
    std::ifstream file(std::string(PH_SOURCE_DIR) + "/content/ui/GamePlayUI.json");
    const nlohmann::json layout = nlohmann::json::parse(file);
    Transform* art = room->transform().Find("WallArt");
    ASSERT_NE(art, nullptr);
    ASSERT_NEAR(camera->transform().position().x, 0, 1e-4) << "the room starts in its middle";
    for (const auto& node : layout["children"]) {
        if (!node.contains("rect") || node["rect"]["anchorMin"][1] != 1 || node["rect"]["anchorMax"][1] != 1) continue;
        const WorldRect control = ControlRect(node);
        for (Transform* piece : art->children()) {
            WorldRect bounds;
            auto* sprite = piece->gameObject().GetComponent<SpriteRenderer>();
            if (!sprite || !sprite->WorldBounds(bounds)) continue;
            EXPECT_FALSE(bounds.Overlaps(control)) << node["name"] << " over " << piece->gameObject().name();
        }
    }
}

}  // namespace
