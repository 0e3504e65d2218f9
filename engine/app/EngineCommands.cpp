/*
 * Turns three script commands into tasks: a dump of the node tree, a forced network state and the
 * cost of one drawn frame. Each parser checks its words when the script line is read and returns
 * nullopt for a wrong shape, else a lambda that the runner calls with a frame counter from 0. Dump
 * and render-stats answer through EventStream, so a later wait-until can match them too.
 * Registration also tells Assets how to place a node on screen.
 */
#include "engine/app/EngineCommands.h"

#include "engine/app/AppServices.h"
#include "engine/app/EventStream.h"
#include "engine/app/NodePoint.h"
#include "engine/app/ScriptRunner.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

using Args = std::vector<std::string>;
using Task = ScriptRunner::Task;

std::optional<Task> Dump(const Args& a, const std::string&, std::string*) {
    if (a.size() > 1) return std::nullopt;
    std::string path = a.empty() ? "" : a[0];
    return [path](int) {
        if (path.empty() || path == "/") {
            // No object stands above the scene roots, so a node named "/" is made up here to hold
            // the roots of the loaded scenes in one tree.
            nlohmann::json root = {{"name", "/"}, {"path", "/"}, {"children", nlohmann::json::array()}};
            for (Scene* s : SceneManager::LoadedScenes())
                for (GameObject* r : s->roots())
                    if (!r->isDestroying()) root["children"].push_back(Assets::Dump(*r));
            EventStream::Emit("dump", {{"path", "/"}, {"tree", root}});
            return ScriptStatus::Ok();
        }
        // The path is looked up when the task runs, so a missing node fails with its own message
        // instead of the command's synopsis.
        GameObject* o = GameObject::Find(path);
        if (!o) return ScriptStatus::Fail("no node at " + path);
        EventStream::Emit("dump", {{"path", path}, {"tree", Assets::Dump(*o)}});
        return ScriptStatus::Ok();
    };
}

std::optional<Task> Network(const Args& a, const std::string&, std::string*) {
    if (a.size() != 1 || (a[0] != "online" && a[0] != "offline")) return std::nullopt;
    bool online = a[0] == "online";
    return [online](int) {
        AppServices::reachability().SetForced(online);
        return ScriptStatus::Ok();
    };
}

// Draws the next frame and reports what drawing it cost (for the benches).
std::optional<Task> RenderStatsCommand(const Args& a, const std::string&, std::string*) {
    if (!a.empty()) return std::nullopt;
    return [](int f) {
        if (!Renderer::initialized()) return ScriptStatus::Fail("no renderer to draw with");
        // The request goes out once, on frame 0. Later calls only poll, and the stats are read
        // once no frame is pending.
        if (f == 0) Renderer::RequestFrame();
        if (Renderer::framePending()) return ScriptStatus::Run();
        const RenderStats& s = Renderer::stats();
        EventStream::Emit("render_stats", {{"draw_calls", s.drawCalls},
                                           {"batches", s.batches},
                                           {"vertices", s.vertices},
                                           {"world_drawn", s.worldDrawn},
                                           {"fill_screens", s.fillScreens},
                                           {"hidden_calls", s.hiddenCalls}});
        return ScriptStatus::Ok();
    };
}

}  // namespace

void RegisterEngineCommands() {
    // With the built-ins in the table, ScriptRunner::Run finds "wait" there and does not register
    // them again.
    ScriptRunner::RegisterBuiltins();
    ScriptRunner::Register("dump", "[PATH]", Dump);
    ScriptRunner::Register("network", "online|offline", Network);
    ScriptRunner::Register("render-stats", "", RenderStatsCommand);
    // A dumped node's "screen" is where tap-node would touch it; null off screen.
    Assets::SetScreenPointProvider([](GameObject& o) -> std::optional<Vec2> {
        std::optional<NodePoint> at = PointOfNode(o);
        if (!at || !at->onScreen) return std::nullopt;
        return at->canvas;
    });
}

}  // namespace eng
