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
#include "game/services/framework/ServiceFixture.h"

namespace service_test {

class FeedingTest : public ServiceTest {
protected:
    // Walk-in 2 s, then the items grow from 2.5 s to 2.8 s.
    static constexpr double kItemsReady = 2.8;

    game::EatUI* OpenFeeding() {
        feeding = Open<game::EatUI>(game::StaticClass::EatUI, {cat}, false);
        return feeding;
    }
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
        for (size_t i = 0; i < kinds.size(); ++i) {
            nlohmann::json& slot = (*tools)["children"][i];
            nlohmann::json made = kinds[i] == "food" ? food : drink;
            const std::string from = made["name"], to = slot["name"];
            made["name"] = to;
            made["rect"]["anchoredPosition"][0] = slot["rect"]["anchoredPosition"][0];
            ReplaceAll(made, "@Tools/" + from, "@Tools/" + to);
            slot = made;
        }
        std::string error;
        eng::GameObject* screen =
            eng::LayoutLoader::Instantiate("ui/EatUI.json", layout, &screens->UILayerParents[0]->transform(), &error);
        EXPECT_NE(screen, nullptr) << error;
        feeding = screen->GetComponent<game::EatUI>();
        feeding->Init({cat});
        return feeding;
    }

    game::DragToolUI& item(int i) const { return *dynamic_cast<game::DragToolUI*>(feeding->Tool[static_cast<size_t>(i)]); }
    game::DragToolUI& towel() const { return item(game::EatUI::kTowel); }
    game::CharacterEatUI& pet() const { return *dynamic_cast<game::CharacterEatUI*>(feeding->Character); }

    // Waits (up to a bound) until the tool can be picked up.
    static void WaitReady(const game::DragToolUI& tool, double bound) {
        for (double waited = 0; !tool.IsReady && waited < bound; waited += 1.0 / 60) Frames(1);
    }
    // Drags the tool towards the pet's centre, a step a frame, until the pet
    // takes it (hitTime: the frame's start), then lifts the finger.
    void UseOnPet(game::DragToolUI& tool) {
        WaitReady(tool, 30);
        ASSERT_TRUE(tool.IsReady);
        Press(tool.gameObject());
        const eng::Vec2 to = PointOf(pet().gameObject());
        for (int i = 0; i < 120 && tool.IsPicked; ++i) MoveStep(to, 24);
        ASSERT_FALSE(tool.IsPicked) << "the pet never took the tool";
        hitTime = eng::Time::timeAsDouble() - eng::Time::deltaTime();
        Release();
    }
    double SinceHit() const { return eng::Time::timeAsDouble() - hitTime; }
    void WaitSinceHit(double seconds) const {
        while (SinceHit() < seconds - 1e-6) Frames(1);
    }

    double hitTime = 0;
    game::EatUI* feeding = nullptr;

private:
    static void ReplaceAll(nlohmann::json& j, const std::string& from, const std::string& to) {
        if (j.is_string()) {
            std::string s = j;
            if (s.rfind(from, 0) == 0 && (s.size() == from.size() || s[from.size()] == '/' || s[from.size()] == ':'))
                j = to + s.substr(from.size());
        } else if (j.is_structured()) {
            for (auto& v : j) ReplaceAll(v, from, to);
        }
    }
};

}  // namespace service_test
