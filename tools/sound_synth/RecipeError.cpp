/*
 * Joins file, field and message into the exception's text, leaving out an empty field, and keeps
 * file and field for callers to read separately.
 */
#include "tools/sound_synth/RecipeError.h"

namespace synth {

namespace {
std::string Describe(const std::string& file, const std::string& field, const std::string& message) {
    return field.empty() ? file + ": " + message : file + ": " + field + ": " + message;
}
}  // namespace

RecipeError::RecipeError(std::string file, std::string field, const std::string& message)
    : std::runtime_error(Describe(file, field, message)), file_(std::move(file)), field_(std::move(field)) {}

}  // namespace synth
