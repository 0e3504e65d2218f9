#pragma once
// Skeleton files by name ("pet" is <content>/skeletons/pet.json), parsed once
// and shared by every instance.
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace eng {

class SkeletonCache {
public:
    // Null (logged once, naming the file and field) when missing or malformed.
    static std::shared_ptr<const SkeletonData> Get(const std::string& name);
    static bool Exists(const std::string& name);
    static void SetFolder(std::string folder);  // default <content>/skeletons
    static void Clear();
};

}  // namespace eng
