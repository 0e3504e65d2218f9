#pragma once
// Starts the guided lessons on what the game has at hand, for the debug
// panel: the sleep lesson between the first pet and the first seat in the
// room, the teeth lesson in a teeth-brushing screen opened for the first
// catalogue pet, from its toothbrush to its pet. False (logged) when the
// room or the screen lacks what the lesson points at.
namespace game::TutorialLessons {

bool StartSleep();
bool StartBrushTeeth();

}  // namespace game::TutorialLessons
