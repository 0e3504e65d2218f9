/*
 * Finds the targets for the guided lessons and hands them to TutorialGUI. StartSleep takes them
 * from the room, moving the pet and the view so that both can be seen; StartBrushTeeth opens a
 * screen and searches it. Both check what they need before starting and return true only once the
 * lesson has been handed over.
 */
#include "game/economy/TutorialLessons.h"

#include <cmath>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/app/GameManager.h"
#include "game/data/StaticDataManager.h"
#include "game/economy/TutorialGUI.h"
#include "game/ui/BaseUIMenu.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/StaticClass.h"
#include "game/world/Character.h"
#include "game/world/CharacterControl.h"
#include "game/world/CharacterManager.h"
#include "game/world/FurnitureManager.h"
#include "game/world/Seat.h"
#include "game/world/TouchControl.h"

namespace game::TutorialLessons {
namespace {

// World units kept between a lesson's circles and the screen's sides.
constexpr float kLessonMargin = 1.5f;

// The first object under root carrying a component of that registered type.
eng::GameObject* FindByType(eng::GameObject& root, const char* typeName) {
    // Compares the text of the names, since equal names need not share one address. Null when
    // nothing matches.
    for (eng::Component* c : root.GetComponentsInChildren<eng::Component>(true))
        if (std::strcmp(c->TypeName(), typeName) == 0) return &c->gameObject();
    return nullptr;
}

}  // namespace

bool StartSleep() {
    TutorialGUI* tutorial = TutorialGUI::Ins();
    FurnitureManager* furniture = FurnitureManager::Ins();
    CharacterManager* pets = CharacterManager::Ins();
    Seat* seat = nullptr;
    // Stops at the first piece that is a Seat; a failed cast leaves seat null, so it stays null
    // when the room has none.
    if (furniture)
        for (Furniture* piece : furniture->ListFurniture)
            if ((seat = dynamic_cast<Seat*>(piece))) break;
    if (!tutorial || !seat || !pets || pets->listCharacter.empty()) {
        eng::Log::Warning("The sleep lesson needs a seat and a pet in the room");
        return false;
    }
    Character* character = pets->listCharacter.front();
    eng::GameObject& pet = character->gameObject();
    // The room holds still for the lesson, so its pet and seat must be in sight
    // together: a free pet further off than the screen is wide comes nearer first.
    const float seatX = seat->transform().position().x;
    GameManager* gm = GameManager::Ins();
    // A pet that is not free keeps its place, even if it is too far away.
    if (gm && gm->Cam && character->characterControl && character->characterControl->IsFree()) {
        const eng::WorldRect view = gm->Cam->viewBounds();
        // With a view from -10 to 10, most is 20 - 3 = 17. A pet at 30 and a seat at 5 are 25
        // apart, so the pet moves to 5 + 17 = 22; copysign keeps it on its own side of the seat.
        const float most = view.xMax - view.xMin - 2 * kLessonMargin;
        eng::Vec3 at = pet.transform().position();
        if (std::abs(at.x - seatX) > most) {
            at.x = seatX + std::copysign(most, at.x - seatX);
            pet.transform().SetPosition(at);
            character->CallActionAI();  // its next step starts from there
        }
    }
    // Reads the pet's position after any move. In the same example the view centres on 13.5, which
    // leaves both 8.5 from the middle and 1.5 inside the edges.
    if (TouchControl* room = TouchControl::Ins()) room->PanTo((seatX + pet.transform().position().x) / 2);
    tutorial->PlayTutorialSleep(seat->gameObject(), pet);
    return true;
}

bool StartBrushTeeth() {
    TutorialGUI* tutorial = TutorialGUI::Ins();
    StaticDataManager* data = StaticDataManager::Ins();
    CanvasManager* canvas = CanvasManager::Ins();
    if (!tutorial || !canvas || !data || data->petData.listPet.empty()) {
        eng::Log::Warning("The teeth lesson needs the guided overlay and a catalogue pet");
        return false;
    }
    // The screen is opened for the skin of the first catalogue pet, hence the check above that the
    // list is not empty.
    BaseUIMenu* screen = canvas->OpenUI(StaticClass::BrushTeethUI, {data->petData.listPet.front().skin},
                                        CanvasManager::kInFront, false);
    // A screen that failed to open gives null for both, and so ends in the same warning as a
    // missing part.
    eng::GameObject* brush = screen ? FindByType(screen->gameObject(), "BrushTeethToolUI") : nullptr;
    eng::GameObject* pet = screen ? FindByType(screen->gameObject(), "CharacterBrushTeeth") : nullptr;
    if (!brush || !pet) {
        eng::Log::Warning("The teeth lesson needs the teeth-brushing screen with its toothbrush and pet");
        return false;
    }
    tutorial->PlayTutorialBrushTeeth(*brush, *pet);
    return true;
}

}  // namespace game::TutorialLessons
