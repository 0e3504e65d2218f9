/*
 * Adds the script command "soak-check", which finds its way from whatever screen is open back to
 * the room and then tests the state of the game. The task is called with a rising frame number: at
 * intervals it goes back, or taps the play button where going back does nothing. Once the room is
 * in front, BrokenRule compares balances and owned pets with what is in the scene. The command
 * ends with success, the broken rule, or a timeout that names the screen it was stuck on.
 */
#include "game/app/SoakCommands.h"

#include <algorithm>
#include <cmath>

#include "engine/app/ScriptRunner.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/PetData.h"
#include "game/data/StaticDataManager.h"
#include "game/ui/BackKey.h"
#include "game/ui/BaseUIMenu.h"
#include "game/ui/CanvasManager.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"
#include "game/world/RoomBounds.h"

namespace game {
namespace {

constexpr const char* kRoomScreen = "GamePlayUI";
constexpr const char* kPlayButton = "PlayBtn";
constexpr int kFinger = 9;       // clear of the fingers a script uses
constexpr int kStepFrames = 45;  // time for a screen to close or open
// World units: the screen shows about 9.6 either side of the floor's middle;
// a pet a little past a wall is on its way back in.
constexpr float kRoomHalfHeight = 12;
constexpr float kWallSlack = 2;

// Searches depth first and returns the first match. An inactive object is skipped with everything
// below it, so a hidden button is never found. The starting node itself is not compared.
eng::GameObject* FindNamed(eng::Transform& node, const char* name) {
    for (eng::Transform* child : node.children()) {
        if (!child->gameObject().activeInHierarchy()) continue;
        if (child->gameObject().name() == name) return &child->gameObject();
        if (eng::GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// A room screen that is not loaded counts as not being in the room.
bool InTheRoom(eng::GameObject* front) {
    CanvasManager* canvas = CanvasManager::Ins();
    BaseUIMenu* room = canvas ? canvas->LoadedScreen(kRoomScreen) : nullptr;
    return front && room && &room->gameObject() == front;
}

// Empty when every rule holds.
std::string BrokenRule() {
    // Nothing below can be judged without the progress, so its absence is reported as a failure
    // too.
    DynamicDataManager* data = DynamicDataManager::Ins();
    if (!data) return "the player's progress is not loaded";
    if (data->NumCoin() < 0 || data->NumHeart() < 0)
        return "a negative balance: " + std::to_string(data->NumCoin()) + " coins, " +
               std::to_string(data->NumHeart()) + " hearts";
    // Each kind's stored count is clamped before it is added: -1 counts as 0, and a number above
    // kMaxPetsOfAKind counts as that limit.
    int owned = 0;
    if (StaticDataManager* catalogue = StaticDataManager::Ins())
        for (const PetClass& pet : catalogue->petData.listPet)
            owned += std::clamp(data->LoadDataPrefs(pet.id), 0, DynamicDataManager::kMaxPetsOfAKind);
    CharacterManager* roster = CharacterManager::Ins();
    // Without bounds only the height is tested. With walls at -10 and 10, a pet at x = 11.5 still
    // counts and one at 12.5 does not.
    const RoomBounds* bounds = RoomBounds::Ins();
    int inRoom = 0;
    if (roster)
        for (Character* pet : roster->listCharacter) {
            eng::Vec3 p = pet->transform().position();
            // Somewhere a player can see it: between the walls, not fallen
            // through the floor nor lost in the sky (NaN fails every test).
            bool seen = std::abs(p.y) <= kRoomHalfHeight &&
                        (!bounds || (p.x >= bounds->Left() - kWallSlack && p.x <= bounds->Right() + kWallSlack));
            if (pet->gameObject().activeInHierarchy() && seen) ++inRoom;
        }
    // Only a shortage breaks the rule: 3 owned with 2 in the room fails, while 2 owned with 3 in
    // the room passes. Without a roster inRoom stays 0, so owning a single pet is enough to fail.
    if (inRoom < owned)
        return std::to_string(owned) + " pets owned but " + std::to_string(inRoom) + " in the room";
    return {};
}

std::optional<eng::ScriptRunner::Task> SoakCheck(const std::vector<std::string>& a, const std::string&,
                                                 std::string*) {
    // Counted in frames: 30 * 60 = 1800, or 30 s at 60 frames a second. An argument replaces it; a
    // second argument or one that does not parse gives nullopt.
    int limit = 30 * 60;
    if (a.size() > 1 || (a.size() == 1 && !eng::ScriptRunner::ParseSeconds(a[0], &limit)))
        return std::nullopt;
    // The lambda is mutable because the frame and place of the last tap must survive from one call
    // to the next.
    return [limit, tapAt = -1, tapPos = eng::Vec2{}](int f) mutable {
        eng::GameObject* front = BackKey::FrontScreen();
        // A tap spans several calls: begun at frame 45, it is released at 47 in the same place.
        if (f == tapAt + 2) eng::Input::InjectTouch(kFinger, eng::TouchPhase::Ended, tapPos);
        // The room is judged only after the release frame, so the task does not finish with its
        // finger still down.
        if (InTheRoom(front) && f > tapAt + 2) {
            std::string broken = BrokenRule();
            return broken.empty() ? eng::ScriptStatus::Ok() : eng::ScriptStatus::Fail("invariant: " + broken);
        }
        // Tested after the room, so arriving on the very last frame still gets its verdict.
        if (f >= limit)
            return eng::ScriptStatus::Fail("no way back to the room from " +
                                           (front ? front->name() : std::string("no screen")));
        // Acts every 45th frame, leaving a screen time to finish opening or closing. Back() does
        // its work inside the condition; the play button is tried only when it returns false.
        if (f % kStepFrames == 0 && front && !BackKey::Back()) {
            if (eng::GameObject* play = FindNamed(front->transform(), kPlayButton)) {
                eng::EventSystem::NodePoint at = eng::EventSystem::ScreenPointOf(*play);
                // A button outside the screen is not tapped; the next attempt comes 45 frames
                // later.
                if (at.onScreen) {
                    eng::Input::InjectTouch(kFinger, eng::TouchPhase::Began, at.canvas);
                    tapAt = f;
                    tapPos = at.canvas;
                }
            }
        }
        return eng::ScriptStatus::Run();
    };
}

}  // namespace

void SoakCommands::Register() {
    eng::ScriptRunner::Register("soak-check", "[TIMEOUT]", SoakCheck);
}

}  // namespace game
