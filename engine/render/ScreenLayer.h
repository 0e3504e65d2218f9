#pragma once
// Something drawn over the world in screen space: canvases, and any overlay
// or advert layer. Layers draw after every world camera, in increasing
// screenOrder (ties: order of registration).
namespace eng {

class DrawList;

class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual int screenOrder() const = 0;
    // Layout work before anything reads positions (input and drawing).
    virtual void PrepareLayer() {}
    // Sets the list's view it needs, then adds its triangles.
    virtual void SubmitLayer(DrawList& list) = 0;
};

}  // namespace eng
