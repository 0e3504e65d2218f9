#pragma once
// Whole-file text reading and writing. A write replaces the file atomically:
// after a crash at any moment the file holds either the old text or the new
// one, never a mix or a truncated copy.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class TextFile {
  public:
    // The whole content, or nothing when the file does not exist (silently)
    // or cannot be read (with a logged error).
    static std::optional<std::string> ReadAll(const std::string& path);

    // Writes a temporary file beside the target, flushes it to disk and
    // renames it over the target. False (with a logged error, the old file
    // untouched) on any failure.
    static bool WriteAtomic(const std::string& path, std::string_view text);

    static bool Exists(const std::string& path);

    // Deletes the temporaries that writes killed half-way left in a folder
    // (only names WriteAtomic makes: ".<name>.XXXXXX"); returns how many.
    static int RemoveStaleTemporaries(const std::string& folder);
};

}  // namespace eng
