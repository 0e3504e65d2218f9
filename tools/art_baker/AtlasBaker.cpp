/*
 * Turns a folder of SVG files into atlas pages and a JSON index, at full and optionally half size.
 * Bake lists the sources, lets worker threads load or rasterise each into its own slot, then packs
 * and writes on the calling thread. Sources, slots, sizes, pet flags and groups are matched by
 * index alone, so their order must not change between the steps. Problems gather in the report,
 * and Bake returns early once a stage has left any; the raster cache is pruned only after
 * everything is written.
 */
#include "tools/art_baker/AtlasBaker.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "tools/art_baker/AtlasPacker.h"
#include "tools/art_baker/Image.h"
#include "tools/art_baker/RasterCache.h"
#include "tools/art_baker/RsvgRasteriser.h"
#include "tools/art_baker/SvgHeader.h"

namespace artbaker {
namespace fs = std::filesystem;

// Matches at the start of the name only, so "pets/cat/ear" counts and its copy
// "closeup/pets/cat/ear" does not. A prefix without a closing slash takes in longer names too,
// such as "world/bubble_big".
bool DrawnWithPets(const std::string& spriteName) {
    for (const char* prefix : {"pets/", "pads/", "icons/", "fx/", "world/bubble", "room/shadow"})
        if (spriteName.starts_with(prefix)) return true;
    return false;
}

// Keeps the prefix and the one folder below it: for "services/bath/tub" the search starts at 9,
// finds the slash at 13 and returns "services/bath". A name with no further slash, such as
// "services/bath", falls into the shared group.
std::string PageGroup(const std::string& spriteName) {
    for (const char* prefix : {"services/", "minigames/", "closeup/pets/", "closeup/pads/"}) {
        if (!spriteName.starts_with(prefix)) continue;
        const std::size_t end = spriteName.find('/', std::string_view(prefix).size());
        return end == std::string::npos ? std::string() : spriteName.substr(0, end);
    }
    return {};
}

bool ShownCloseUp(const std::string& spriteName) {
    if (spriteName.starts_with("pads/")) return spriteName.ends_with("/pad");
    return spriteName.starts_with("pets/") && !spriteName.ends_with("/avatar");
}

namespace {

// One SVG can stand behind two entries, with the same path but another name and zoom. The name
// becomes the key in atlas.json, so it has to be unique.
struct Source {
    std::string name;  // "ui/panel"
    fs::path path;
    double zoom = 1;   // page pixels per SVG px
};

struct Sprite {
    Image image;
    int width = 0, height = 0;  // as authored (1 px per SVG px), whatever the image's scale
    SvgHeader header;
    // Held until the bake ends, when Prune is given the keys that were used.
    std::string cacheKey;
};

// One result slot per source, filled by whichever worker takes it.
struct Slot {
    // Run leaves either a sprite or an error text here, so the sprite may be dereferenced only
    // where the error is empty.
    std::optional<Sprite> sprite;
    std::string error;
};

std::vector<Source> FindSources(const fs::path& root) {
    std::vector<Source> sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        fs::path relative = entry.path().lexically_relative(root);
        relative.replace_extension();
        sources.push_back({relative.generic_string(), fs::absolute(entry.path())});
    }
    // Folder iteration has no fixed order. Sorting keeps group numbers and packing input the same
    // from one bake to the next.
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.name < b.name; });
    // Counted before the loop appends, so the close-up entries are not visited themselves. Each
    // new entry is built before push_back can reallocate, while sources[i] is still valid.
    const std::size_t authored = sources.size();
    for (std::size_t i = 0; i < authored; ++i)
        if (ShownCloseUp(sources[i].name))
            sources.push_back({kCloseUpPrefix + sources[i].name, sources[i].path, kCloseUpZoom});
    return sources;
}

// An empty file gives an empty string, not nullopt: only a failed open or a read error counts as
// unreadable.
std::optional<std::string> ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Slices are checked against the baked size, which only the rasteriser knows for sure.
std::optional<std::string> SliceProblem(const SvgHeader& header, const Image& image) {
    if (!header.slice) return std::nullopt;
    const auto [left, top, right, bottom] = *header.slice;
    // Borders may meet but not overlap: 12+12 passes on a 24 px wide image and is reported on a 20
    // px one.
    if (left + right > image.width() || top + bottom > image.height()) {
        return "data-slice borders " + std::to_string(left) + "+" + std::to_string(right) + " x " +
               std::to_string(top) + "+" + std::to_string(bottom) + " do not fit in the image (" +
               std::to_string(image.width()) + " x " + std::to_string(image.height()) + " px)";
    }
    return std::nullopt;
}

class Worker {
  public:
    Worker(const RasterCache& cache, const RsvgRasteriser& rasteriser, std::atomic<int>& rasterised)
        : cache_(cache), rasteriser_(rasteriser), rasterised_(rasterised) {}

    // An exception leaving a thread would end the whole process. Caught here, it becomes this
    // source's error and the other sources still get their turn.
    void Run(const Source& source, Slot& slot) const {
        try {
            slot.sprite = Load(source);
        } catch (const std::exception& e) {
            slot.error = source.path.string() + ": " + e.what();
        }
    }

  private:
    Sprite Load(const Source& source) const {
        const std::optional<std::string> text = ReadText(source.path);
        if (!text) throw std::runtime_error("cannot read the file");
        Sprite sprite;
        sprite.header = SvgHeader::Parse(*text);
        // Both bakes of a pet part read the same SVG text, so the zoom has to be in the key or
        // they would share one cached image. At 2.6 the name ends in "@2.600000".
        const std::string zoomed = source.zoom == 1 ? source.name : source.name + "@" + std::to_string(source.zoom);
        sprite.cacheKey = RasterCache::Key(zoomed, *text);

        const fs::path cached = cache_.PathFor(sprite.cacheKey);
        std::optional<Image> image = Image::LoadPng(cached);
        if (!image) {
            // The rasteriser writes under a pending name and the rename comes after it succeeds,
            // so an interrupted run leaves no half-written image under the name the cache looks
            // up. A cached PNG that does not load is also redone this way.
            const fs::path pending = cache_.PendingPathFor(sprite.cacheKey);
            if (const std::optional<std::string> failure = rasteriser_.Rasterise(source.path, pending, source.zoom)) {
                fs::remove(pending);
                throw std::runtime_error(*failure);
            }
            ++rasterised_;
            fs::rename(pending, cached);
            image = Image::LoadPng(cached);
            if (!image) throw std::runtime_error("the rasteriser wrote no readable PNG");
        }
        // Checked after both paths, so an image from the cache is held to the same rule as a fresh
        // one.
        if (const std::optional<std::string> problem = SliceProblem(sprite.header, *image))
            throw std::runtime_error(*problem);
        // Two passes cover the pixels a linear filter can reach from any visible edge.
        image->BleedIntoTransparent(2);
        // Divides the zoom back out to get the authored size. A 33 px part at 2.6 is 85.8 px;
        // drawn 86 px wide it gives 33.08, which rounds to 33.
        sprite.width = static_cast<int>(std::lround(image->width() / source.zoom));
        sprite.height = static_cast<int>(std::lround(image->height() / source.zoom));
        sprite.image = std::move(*image);
        return sprite;
    }

    // Borrowed, not owned: the cache, the rasteriser and the counter are locals of Bake and must
    // outlive the threads. The counter is atomic because several threads raise it.
    const RasterCache& cache_;
    const RsvgRasteriser& rasteriser_;
    std::atomic<int>& rasterised_;
};

void RunAll(const std::vector<Source>& sources, std::vector<Slot>& slots, const Worker& worker, int jobs) {
    std::atomic<std::size_t> next{0};
    auto drain = [&] {
        // The atomic counter hands out each index once, so no two threads write the same slot and
        // the slots need no lock. A slow source holds up only the thread that took it.
        for (std::size_t i = next++; i < sources.size(); i = next++) worker.Run(sources[i], slots[i]);
    };
    // The calling thread drains too, so 4 jobs start 3 threads. They join when this vector is
    // destroyed, which happens before next and drain go because it was declared after them; on
    // return every slot is filled.
    std::vector<std::jthread> threads;
    for (int t = 1; t < jobs; ++t) threads.emplace_back(drain);
    drain();
}

// With a page count of 3, page3.png and page12.rgba are removed and page2.png stays. The part
// between "page" and the extension must be a whole number, so names like page_old.png or
// page1a.png are left alone.
void RemoveStalePages(const fs::path& outDir, int pageCount) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(outDir, error)) {
        const std::string file = entry.path().filename().string();
        const bool png = file.ends_with(".png"), raw = file.ends_with(".rgba");
        if (!file.starts_with("page") || (!png && !raw)) continue;
        const char* first = file.data() + 4;
        const char* last = file.data() + file.size() - (png ? 4 : 5);
        int index = 0;
        const auto [end, parseError] = std::from_chars(first, last, index);
        if (parseError == std::errc() && end == last && first != last && index >= pageCount)
            fs::remove(entry.path(), error);
    }
}

// Packs the sprites, writes their pages and atlas.json into outDir; returns
// the page count. `scale` is page pixels per authored pixel: sizes, pivots and
// slices stay as authored, the page rectangle ("pw", "ph") is what was drawn.
int WriteAtlas(const fs::path& outDir, const std::vector<Source>& sources, const std::vector<Sprite*>& sprites,
               double scale, const AtlasPacker& packer, int padding, const std::vector<bool>& withPets,
               const std::vector<int>& groups, BakeReport& report) {
    // Measured from the images passed in, because the half-size call brings smaller ones than
    // those Bake measured.
    std::vector<PackSize> sizes;
    for (const Sprite* sprite : sprites) sizes.push_back({sprite->image.width(), sprite->image.height()});
    const PackResult packed = packer.Pack(sizes, withPets, groups);
    std::vector<Image> pages;
    for (const PackSize& size : packed.pages) pages.emplace_back(size.width, size.height);

    nlohmann::json atlas = {{"scale", scale}, {"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Sprite& sprite = *sprites[i];
        const PackPlacement& at = packed.placements[i];
        pages[static_cast<std::size_t>(at.page)].BlitExtruded(sprite.image, at.x, at.y, padding);
        nlohmann::json entry = {{"page", at.page},
                                {"x", at.x},
                                {"y", at.y},
                                {"w", sprite.width},
                                {"h", sprite.height},
                                {"pivot", {sprite.header.pivotX, sprite.header.pivotY}}};
        // Written only when drawn and authored sizes differ: a 100 px wide part close up has "w"
        // 100 and "pw" 260. Without them the page rectangle is "w" by "h".
        if (sprite.image.width() != sprite.width || sprite.image.height() != sprite.height) {
            entry["pw"] = sprite.image.width();
            entry["ph"] = sprite.image.height();
        }
        if (sprite.header.slice) entry["slice"] = *sprite.header.slice;
        if (sprite.image.Opaque()) entry["opaque"] = true;
        atlas["sprites"][sources[i].name] = std::move(entry);
    }

    fs::create_directories(outDir);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string file = "page" + std::to_string(p) + ".png";
        const std::string raw = "page" + std::to_string(p) + ".rgba";
        if (!pages[p].SavePng(outDir / file)) report.errors.push_back((outDir / file).string() + ": cannot write the page");
        if (!pages[p].SaveRaw(outDir / raw)) report.errors.push_back((outDir / raw).string() + ": cannot write the page");
        atlas["pages"].push_back(file);
    }
    const int pageCount = static_cast<int>(pages.size());
    // After a failed page write the old index is not replaced and no old page is deleted.
    if (!report.ok()) return pageCount;
    RemoveStalePages(outDir, pageCount);

    // atlas.json is what the build checks for; it appears whole and last.
    const fs::path json = outDir / "atlas.json";
    const fs::path pendingJson = outDir / "atlas.json.pending";
    {
        // The inner block closes the stream before the rename, and the flush brings out write
        // errors, such as a full disk, while the old atlas.json is still in place.
        std::ofstream out(pendingJson, std::ios::binary | std::ios::trunc);
        out << atlas.dump(1) << '\n';
        if (!out.flush()) {
            report.errors.push_back(pendingJson.string() + ": cannot write");
            return pageCount;
        }
    }
    fs::rename(pendingJson, json);
    return pageCount;
}

}  // namespace

AtlasBaker::AtlasBaker(BakeOptions options) : options_(std::move(options)) {}

BakeReport AtlasBaker::Bake() const {
    BakeReport report;
    if (!fs::is_directory(options_.sourceDir)) {
        report.errors.push_back(options_.sourceDir.string() + ": no such folder of art sources");
        return report;
    }
    const std::vector<Source> sources = FindSources(options_.sourceDir);
    report.sprites = static_cast<int>(sources.size());

    const RasterCache cache(options_.cacheDir);
    cache.EnsureFolder();
    const RsvgRasteriser rasteriser(options_.rsvgProgram);
    std::atomic<int> rasterised{0};
    std::vector<Slot> slots(sources.size());
    // hardware_concurrency may return 0 when the count is unknown; at least one job is used then.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    RunAll(sources, slots, Worker(cache, rasteriser, rasterised), options_.jobs > 0 ? options_.jobs : cores);
    report.rasterised = rasterised;

    const AtlasPacker packer(options_.maxPageSize, options_.padding);
    std::vector<PackSize> sizes;
    std::vector<bool> withPets;
    std::vector<int> groups;
    std::map<std::string, int> groupIds{{"", 0}};  // the shared art takes the first pages
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // Skipping a failed source leaves the three lists shorter than sources. That does no harm
        // only because Bake returns on any error before they are used by index.
        if (!slots[i].error.empty()) {
            report.errors.push_back(slots[i].error);
            continue;
        }
        const Image& image = slots[i].sprite->image;
        sizes.push_back({image.width(), image.height()});
        withPets.push_back(DrawnWithPets(sources[i].name));
        // The size is taken before the insert, so the first named group gets 1, the next new one
        // 2, and a known group keeps its number. Names without a group get 0.
        groups.push_back(groupIds.try_emplace(PageGroup(sources[i].name), static_cast<int>(groupIds.size())).first->second);
        if (!packer.Fits(sizes.back())) {
            report.errors.push_back(sources[i].path.string() + ": " + std::to_string(image.width()) + " x " +
                                    std::to_string(image.height()) + " px does not fit on a " +
                                    std::to_string(options_.maxPageSize) + " px page with its padding");
        }
    }
    if (!report.ok()) return report;

    const std::vector<Sprite*> sprites = [&] {
        std::vector<Sprite*> list;
        for (Slot& slot : slots) list.push_back(&*slot.sprite);
        return list;
    }();
    report.pages = WriteAtlas(options_.outDir, sources, sprites, 1, packer, options_.padding, withPets, groups, report);
    if (report.ok() && !options_.halfOutDir.empty()) {
        // The same art at half size, for windows at half the reference size:
        // drawn one texel to a pixel, it is sharper and far cheaper to fill.
        std::vector<Sprite> halves;
        halves.reserve(slots.size());
        for (const Slot& slot : slots) {
            Sprite half = *slot.sprite;
            half.image = slot.sprite->image.HalfSize();
            half.image.BleedIntoTransparent(2);
            halves.push_back(std::move(half));
        }
        // Pointers are collected only after the last push_back, since they have to stay valid
        // while the atlas is written.
        std::vector<Sprite*> halfSprites;
        for (Sprite& half : halves) halfSprites.push_back(&half);
        WriteAtlas(options_.halfOutDir, sources, halfSprites, 0.5, packer, options_.padding, withPets, groups, report);
    }
    if (!report.ok()) return report;
    // Reached only when the bake succeeded, so a failed one keeps its cached images for the next
    // try.
    std::set<std::string> usedKeys;
    for (const Slot& slot : slots) usedKeys.insert(slot.sprite->cacheKey);
    cache.Prune(usedKeys);
    return report;
}

}  // namespace artbaker
