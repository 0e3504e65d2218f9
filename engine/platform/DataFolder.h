#pragma once
// The persistent data folder: where the preference store, the pet look files
// and the user's settings live. File names given by callers (the game names
// pet files after skin names from data) must stay inside it.
#include <string>
#include <string_view>
#include <utility>

namespace eng {

class DataFolder {
  public:
    // dirOverride is the --data-dir flag; empty means the platform's per-user
    // folder. The folder is created if missing; a failure is logged and later
    // writes into it fail with their own errors. Temporaries left by writes
    // that were killed half-way are removed.
    static DataFolder Open(std::string_view dirOverride = {});

    // Absolute path without a trailing separator.
    const std::string& Root() const { return root_; }

    // Root() + "/" + name, or empty (with a logged error) when name is empty,
    // "." or "..", or holds a path separator, so it cannot reach outside.
    std::string PathFor(std::string_view name) const;

  private:
    explicit DataFolder(std::string root) : root_(std::move(root)) {}

    std::string root_;
};

}  // namespace eng
