#pragma once
// The triangles of one frame for one target, in draw order. Drawables add
// geometry in world units; the list maps it to pixels through its view and
// merges consecutive geometry of one texture and clip into a batch, which is
// one SDL_RenderGeometry call.
#include <SDL.h>

#include <span>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"

namespace eng {

class Texture;

struct PixelRect {
    float x0, y0, x1, y1;
    bool contains(const PixelRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    // Float noise short of an edge still covers every pixel centre.
    bool covers(const PixelRect& o) const {
        constexpr float kSlack = 0.25f;
        return o.x0 >= x0 - kSlack && o.y0 >= y0 - kSlack && o.x1 <= x1 + kSlack && o.y1 <= y1 + kSlack;
    }
    float area() const { return (x1 - x0) * (y1 - y0); }
};

class DrawList {
public:
    struct Batch {
        const Texture* texture;  // null: flat colour
        SDL_Rect clip;
        BlendMode blend;
        bool opaque;  // every texel and vertex fully opaque under Alpha: copied, not blended
        int firstVertex, vertexCount;
        int firstIndex, indexCount;
        // Pixels the batch writes (its shapes' areas, after clipping) and
        // the box around them.
        float area = 0;
        PixelRect bounds{};
        bool hidden = false;  // wholly under a later cover: skipped
    };
    // An upright rectangle drawn fully opaque: whatever lies wholly under it
    // and was drawn before it is never seen.
    struct Cover {
        PixelRect box;
        int batch;
    };

    void Clear();
    // For SDL's software renderer: upright sprites go on whole pixels in the
    // order it blits (see AsPlainBlit). Off for a GPU, where sub-pixel
    // positions keep slow motion smooth.
    void SetBlitRects(bool on) { blitRects_ = on; }
    // World units to target pixels (y down); set by the renderer per camera.
    void SetView(const Affine2& worldToPixel) { view_ = worldToPixel; }
    const Affine2& view() const { return view_; }

    // Corners in order around the quad; uvs in 0..1 of the texture. Geometry
    // is cut to the clip, to the texture (parts mapped outside it are not
    // drawn) and into pieces the rasteriser interpolates without overflow;
    // corners that are not finite drop the shape. An opaque quad (its texels
    // all opaque, as the atlas marks a sprite) drawn with a fully opaque tint
    // under Alpha is copied without blending, which is the same picture for
    // less work.
    void AddQuad(const Texture* texture, const Vec2 (&positions)[4], const Vec2 (&uvs)[4], Color tint,
                 bool opaque = false);
    // Triangles by index; colours per vertex (multiplied by tint) when given.
    void AddMesh(const Texture* texture, std::span<const Vec2> positions, std::span<const Vec2> uvs,
                 std::span<const int> indices, Color tint, std::span<const Color> colors = {});

    // The blend of what is added from now on; Clear goes back to Alpha.
    void SetBlend(BlendMode mode) { blend_ = mode; }
    BlendMode blend() const { return blend_; }

    // Clipping in target pixels, each one inside the one before.
    void PushClip(const SDL_Rect& pixels);
    void PopClip();
    const SDL_Rect& clip() const { return clips_.back(); }
    bool clipEmpty() const { return clip().w <= 0 || clip().h <= 0; }

    const std::vector<Batch>& batches() const { return batches_; }
    // Whether an opaque rectangle covers the whole target (the list's first
    // clip): then what the target had before this list is never seen (the
    // world under a full screen). Under a flat one, what was added before it
    // is gone too.
    bool coversTarget() const;
    void Hide(size_t batch) { batches_[batch].hidden = true; }
    // The opaque rectangles, in draw order.
    const std::vector<Cover>& covers() const { return covers_; }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    size_t vertexCount() const { return vertices_.size(); }
    // Rasterises every batch not hidden; returns the draw calls made.
    int Execute(SDL_Renderer* renderer) const;

private:
    Batch& BatchFor(const Texture* texture, int vertexCount, bool opaque);
    // Adds a convex polygon in target pixels, cut to the clip rectangle.
    void AddPolygon(const Texture* texture, const SDL_Vertex* polygon, int count, bool opaque = false);
    void AddFan(const Texture* texture, const SDL_Vertex* polygon, int count, bool opaque);
    // Adds a shape's area and box to the last batch; notes it when it covers.
    void Tally(const SDL_Vertex* polygon, int count, float area, bool opaque);
    void AddCover(PixelRect box, int batch);
    bool IsOpaqueCover(const SDL_Vertex* v, const SDL_Rect& current) const;
    static SDL_Color ToSdl(Color c);
    static SDL_BlendMode ToSdl(BlendMode mode);

    Affine2 view_;
    BlendMode blend_ = BlendMode::Alpha;
    bool blitRects_ = false;
    bool coversTarget_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<Cover> covers_;
    std::vector<SDL_Vertex> mesh_;  // scratch for AddMesh
    std::vector<SDL_Rect> clips_{SDL_Rect{0, 0, 1 << 20, 1 << 20}};
};

}  // namespace eng
