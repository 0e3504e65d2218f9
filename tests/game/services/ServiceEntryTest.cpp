/*
 * Pins the table that turns a request id into a route: a screen name, an event name and an art
 * path. The first test compares routes with expected text, and the second looks for the art path
 * in the screen's layout on disk, so neither opens a screen.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "game/services/ServiceEntry.h"

using game::ServiceEntry;

namespace {

TEST(ServiceEntryTest, EachRequestIdOpensItsScreenAndAnyOtherFeedsThePet) {
    struct Case {
        const char* id;
        const char* screen;
        const char* event;
    };
    // Ids match letter for letter: "clear" opens CleanUI, while "Clear", the empty id and the
    // unlisted "injection" all land on EatUI.
    const Case cases[] = {
        {"clear", "CleanUI", "start_clean"},
        {"eat", "EatUI", "start_eat"},
        {"brushteeth", "BrushTeethUI", "start_brushteeth"},
        {"fever", "FeverUI", "start_fever"},
        {"nail", "NailUI", "start_nail"},
        {"endoscopic", "EndoscopicUI", "start_endoscopic"},
        {"treament", "TreatmentUI", "start_treatment"},
        {"injection", "EatUI", "start_eat"},
        {"", "EatUI", "start_eat"},
        {"Clear", "EatUI", "start_eat"},
    };
    for (const Case& c : cases) {
        game::ServiceRoute route = ServiceEntry::RouteFor(c.id);
        EXPECT_STREQ(route.screen, c.screen) << "\"" << c.id << "\"";
        EXPECT_STREQ(route.event, c.event) << "\"" << c.id << "\"";
    }
}

TEST(ServiceEntryTest, EachRoutesArtIsTheFolderItsScreenDraws) {
    for (const char* id : {"clear", "eat", "brushteeth", "fever", "nail", "endoscopic", "treament"}) {
        const game::ServiceRoute route = ServiceEntry::RouteFor(id);
        std::ifstream in(std::string(PH_CONTENT_DIR) + "/ui/" + route.screen + ".json");
        ASSERT_TRUE(in) << route.screen;
        const std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The opening quote ties the match to the start of a sprite reference; with no closing
        // quote, a folder prefix is enough.
        EXPECT_NE(layout.find(std::string("\"sprite:") + route.art), std::string::npos) << id << ": " << route.art;
    }
}

}  // namespace
