/*
 * Places a node for scripted touches. A node with a collider is mapped here, through its canvas if
 * it has one and else the main camera; other nodes are left to EventSystem.
 */
#include "engine/app/NodePoint.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace eng {

std::optional<NodePoint> PointOfNode(const GameObject& node) {
    NodePoint p;
    if (const auto* collider = node.GetComponent<Collider2D>()) {
        // The offset is local to the node, so its transform turns it into the collider's centre in
        // the world.
        Vec3 world = node.transform().TransformPoint(Vec3(collider->offset, 0));
        if (Canvas* canvas = Canvas::Of(node)) {
            canvas->PrepareLayer();
            p.screen = canvas->view().Apply(world.xy());
        } else if (Camera* cam = Camera::main()) {
            p.screen = cam->WorldToScreen(world);
        } else {
            return std::nullopt;
        }
        p.canvas = Screen::ScreenToCanvas(p.screen);
        p.onScreen = node.activeInHierarchy() && Screen::IsInViewport(p.screen);
        return p;
    }
    EventSystem::NodePoint e = EventSystem::ScreenPointOf(node);
    // ScreenPointOf returns a plain value that cannot say "nowhere", so the lack of both canvas
    // and camera is caught here.
    if (!Canvas::Of(node) && !Camera::main()) return std::nullopt;
    p.canvas = e.canvas;
    p.screen = e.screen;
    p.onScreen = e.onScreen;
    return p;
}

}  // namespace eng
