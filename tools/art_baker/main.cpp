// Bakes content/art into atlas pages; run by the build (target bake_art).
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>

#include "tools/art_baker/AtlasBaker.h"

namespace {

// Returns the exit code so that main can hand it straight on: 2 means a bad command line, 1 a
// failed bake.
int Usage(const char* problem) {
    std::fprintf(stderr,
                 "art_baker: %s\n"
                 "usage: art_baker --source DIR --out DIR [--half-out DIR] --cache DIR [--rsvg PROGRAM] [--jobs N]\n",
                 problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    artbaker::BakeOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Each flag takes exactly one value, so the loop consumes two arguments per round. This
        // test comes before the flag is recognised, so an unknown flag at the very end is reported
        // as lacking its value.
        if (i + 1 >= argc) return Usage(("missing value after " + flag).c_str());
        const char* value = argv[++i];
        if (flag == "--source") {
            options.sourceDir = value;
        } else if (flag == "--out") {
            options.outDir = value;
        } else if (flag == "--half-out") {
            options.halfOutDir = value;
        } else if (flag == "--cache") {
            options.cacheDir = value;
        } else if (flag == "--rsvg") {
            options.rsvgProgram = value;
        } else if (flag == "--jobs") {
            const char* end = value + std::char_traits<char>::length(value);
            // Comparing the end pointer refuses trailing text such as "4x", which would otherwise
            // be read as 4.
            if (std::from_chars(value, end, options.jobs).ptr != end || options.jobs < 1)
                return Usage("--jobs takes a positive whole number");
        } else {
            return Usage(("unknown option " + flag).c_str());
        }
    }
    // The remaining flags are optional and leave BakeOptions at its defaults.
    if (options.sourceDir.empty() || options.outDir.empty() || options.cacheDir.empty())
        return Usage("--source, --out and --cache are required");

    try {
        const artbaker::BakeReport report = artbaker::AtlasBaker(options).Bake();
        // Prints every collected error before giving up, so one run shows them all. Problems
        // thrown as exceptions reach the handler below and end with the same exit code.
        for (const std::string& error : report.errors)
            std::fprintf(stderr, "art_baker: error: %s\n", error.c_str());
        if (!report.ok()) return 1;
        std::printf("art_baker: %d sprites on %d pages, %d rasterised\n", report.sprites, report.pages,
                    report.rasterised);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "art_baker: error: %s\n", e.what());
        return 1;
    }
}
