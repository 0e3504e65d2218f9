/*
 * Writes the bytes to a ".part" file in the target's folder, then renames it into place.
 */
#include "tools/sound_synth/AtomicFile.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path partial = path;
    partial += ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out first, so a full disk shows up in the check below.
        out.flush();
        if (!out) {
            out.close();
            // A failed clean-up must not hide the write error.
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            throw std::runtime_error("cannot write " + partial.string());
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) throw std::runtime_error("cannot replace " + path.string() + ": " + error.message());
}

}  // namespace synth
