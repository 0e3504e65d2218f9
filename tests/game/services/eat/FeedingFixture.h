/*
 * Opens the feeding screen for tests, either as shipped or with a chosen mix of foods and drinks
 * on the shelf. The mix is made by editing a copy of the layout before it is built, so the game
 * code under test runs unchanged. Both ways leave the inherited screen pointing at the opened
 * service, and a test must open one before it asks for a tool.
 */
#pragma once
// The feeding screen from its layout (or from a variant of it with other
// items on the shelf), and where its pieces are.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/LayoutLoader.h"
#include "engine/canvas/Image.h"
#include "game/services/DragToolUI.h"
#include "game/services/eat/CharacterEatUI.h"
#include "game/services/eat/DrinkToolUI.h"
#include "game/services/eat/EatUI.h"
#include "game/services/eat/FoodToolUI.h"
#include "game/services/eat/TowelFoodToolUI.h"
#include "game/ui/StaticClass.h"
#include "game/services/framework/CareScreenFixture.h"

namespace service_test {

class FeedingTest : public CareScreenTest<game::EatUI, game::CharacterEatUI> {
protected:
    // Walk-in 2 s, then the items grow from 2.5 s to 2.8 s.
    static constexpr double kItemsReady = 2.8;

    game::EatUI* OpenFeeding() { return OpenScreen(cat); }
    // The shipped layout with the shelf's items replaced: "food" or "drink" each.
    game::EatUI* OpenFeedingWith(const std::vector<std::string>& kinds) {
        nlohmann::json layout = *eng::Assets::LoadJson("UI/EatUI");
        nlohmann::json* tools = nullptr;
        nlohmann::json food, drink;
        for (auto& child : layout["children"])
            if (child["name"] == "Tools") tools = &child;
        for (auto& item : (*tools)["children"])
            for (auto& component : item["components"]) {
                if (component["type"] == "FoodToolUI") food = item;
                if (component["type"] == "DrinkToolUI") drink = item;
            }
        // Runs after both patterns have been copied out. Filling slots during the search could
        // overwrite the shipped food or drink before it was found.
        for (size_t i = 0; i < kinds.size(); ++i) {
            nlohmann::json& slot = (*tools)["children"][i];
            nlohmann::json made = kinds[i] == "food" ? food : drink;
            const std::string from = made["name"], to = slot["name"];
            made["name"] = to;
            made["rect"]["anchoredPosition"][0] = slot["rect"]["anchoredPosition"][0];
            // References inside the copied item still name the slot it came from. Unless they are
            // redirected, a food copied into another slot would point at the original's parts.
            ReplaceAll(made, "@Tools/" + from, "@Tools/" + to);
            slot = made;
        }
        std::string error;
        eng::GameObject* root =
            eng::LayoutLoader::Instantiate("ui/EatUI.json", layout, &screens->UILayerParents[0]->transform(), &error);
        EXPECT_NE(root, nullptr) << error;
        screen = root->GetComponent<game::EatUI>();
        screen->Init({cat});
        return screen;
    }

    game::DragToolUI& towel() const { return ToolAt(game::EatUI::kTowel); }

private:
    static void ReplaceAll(nlohmann::json& j, const std::string& from, const std::string& to) {
        if (j.is_string()) {
            std::string s = j;
            // Replaces whole path names only: a search for "@Tools/A" matches "@Tools/A",
            // "@Tools/A/Img" and "@Tools/A:Image" but leaves "@Tools/AB" alone.
            if (s.rfind(from, 0) == 0 && (s.size() == from.size() || s[from.size()] == '/' || s[from.size()] == ':'))
                j = to + s.substr(from.size());
        } else if (j.is_structured()) {
            for (auto& v : j) ReplaceAll(v, from, to);
        }
    }
};

}  // namespace service_test
