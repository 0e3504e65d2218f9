#pragma once
#include <stdexcept>
#include <string>

namespace synth {

// A recipe that cannot be rendered. Names the file and the field path
// (e.g. "effects[3].layers[0].wave") so the author can go straight to it.
class RecipeError : public std::runtime_error {
  public:
    RecipeError(std::string file, std::string field, const std::string& message);

    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }

  private:
    std::string file_;
    std::string field_;
};

}  // namespace synth
