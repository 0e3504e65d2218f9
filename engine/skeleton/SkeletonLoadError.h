#pragma once
// What is wrong with a skeleton file: which file, which field (a path such
// as "bones[2].parent" or "animations.walk.bones.body.rotate[1].curve") and
// what the problem is. Thrown inside the loader, which turns it into a
// result; nothing outside SkeletonJson needs to catch it.
#include <stdexcept>
#include <string>
#include <utility>

namespace eng {

class SkeletonLoadError : public std::runtime_error {
public:
    SkeletonLoadError(std::string file, std::string field, std::string problem)
        : std::runtime_error(file + ": " + (field.empty() ? "" : field + ": ") + problem),
          file_(std::move(file)),
          field_(std::move(field)) {}

    const std::string& File() const { return file_; }
    const std::string& Field() const { return field_; }

private:
    std::string file_;
    std::string field_;
};

}  // namespace eng
