#include <SDL.h>
#include <emscripten.h>

#include "engine/input/Input.h"
#include "engine/platform/SaveSync.h"

namespace eng {
namespace {

constexpr int kDebounceMs = 200;

// Module.syncSaves (web/browser-pre.js) copies the data folder to IndexedDB;
// node's build writes the machine's files directly and has none.
EM_JS(void, SyncSavesSoon, (int delayMs), {
    if (!Module.syncSaves || Module.saveTimer) return;
    Module.saveTimer = setTimeout(
        function() {
            Module.saveTimer = 0;
            Module.syncSaves();
        },
        delayMs);
});

EM_JS(void, SyncSavesNow, (), {
    if (!Module.syncSaves) return;
    if (Module.saveTimer) clearTimeout(Module.saveTimer);
    Module.saveTimer = 0;
    Module.syncSaves();
});

// A hidden page gets no more frames, so the event cannot wait in the queue:
// SDL hands it to watchers as it arrives, and the game's own background
// handlers (which may still save) run before the copy starts.
int WatchVisibility(void*, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN) {
        Input::SetApplicationPaused(true);
        SyncSavesNow();
    }
    return 0;
}

}  // namespace

void SaveSync::Install() {
    static bool installed = false;
    if (!installed) SDL_AddEventWatch(WatchVisibility, nullptr);
    installed = true;
}

void SaveSync::Written() {
    SyncSavesSoon(kDebounceMs);
}

}  // namespace eng
