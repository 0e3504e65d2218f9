#pragma once
// Reads the skeleton format (content/skeletons/<name>.json). Strict: an
// unknown key, a wrong type, a missing name, a reference to a bone, slot or
// attachment that does not exist, a bad curve or keys out of time order is an
// error naming the file and the field, and nothing is loaded.
#include <memory>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace eng {

struct SkeletonLoadResult {
    std::shared_ptr<const SkeletonData> data;  // null on error
    std::string error;  // "<file>: <field>: <problem>", empty on success
    std::string file;
    std::string field;  // empty when the file as a whole is at fault

    explicit operator bool() const { return data != nullptr; }
};

class SkeletonJson {
public:
    static SkeletonLoadResult LoadFile(const std::string& path);
    // `fileName` names the source in errors; its stem names the data.
    static SkeletonLoadResult Parse(std::string_view text, const std::string& fileName);
};

}  // namespace eng
