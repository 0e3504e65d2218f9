#include "engine/platform/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/SaveSync.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

bool WriteFully(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the text is in place either way.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> TextFile::ReadAll(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!fs::is_regular_file(path, ec) || !in) {
        Log::Error("Cannot read " + path + ": not a readable file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Log::Error("Cannot read " + path + ": read error");
        return std::nullopt;
    }
    return std::move(text).str();
}

bool TextFile::WriteAtomic(const std::string& path, std::string_view text) {
    fs::path target(path);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    // Hidden and unique, in the same folder so that the rename stays on one
    // file system. mkstemp makes it private to the user (0600), which suits
    // save files.
    std::string temp = folder + "/." + target.filename().string() + ".XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("Cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    // Unbuffered writes, so fsync is all the flushing there is.
    bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("Cannot write " + path + ": " + std::strerror(error));
        return false;
    }
    SyncFolder(folder);
    SaveSync::Written();
    return true;
}

int TextFile::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // "." + a name + "." + the six letters or digits mkstemp puts in.
        bool ours = name.size() >= 9 && name[0] == '.' && name[name.size() - 7] == '.' &&
                    std::all_of(name.end() - 6, name.end(), [](unsigned char c) { return std::isalnum(c); });
        std::error_code kind;
        if (!ours || !it->is_regular_file(kind)) continue;
        if (fs::remove(it->path(), kind)) {
            ++removed;
            Log::Warning("Removed " + it->path().string() + ", left by a write that did not finish");
        }
    }
    return removed;
}

bool TextFile::Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

}  // namespace eng
