#pragma once
// Boxed arguments: screens and callbacks receive arrays of values of any type.
#include <any>
#include <cstddef>
#include <vector>

namespace eng {

using Boxed = std::any;
using BoxedArray = std::vector<std::any>;

// Returns the value at index as T, or nullptr when absent or of another type.
template <class T>
const T* Unbox(const BoxedArray& args, size_t index) {
    if (index >= args.size()) return nullptr;
    return std::any_cast<T>(&args[index]);
}

}  // namespace eng
