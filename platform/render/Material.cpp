/*
 * Looks properties up by name in a separate store for each kind of value; mainColor_ lies outside
 * them, so FindColor does not consult it.
 */
#include "platform/render/Material.h"

#include <utility>

namespace platform {

Material::Material(std::string initialName, Color mainColor)
    : name(std::move(initialName)), mainColor_(mainColor) {}

std::optional<Color> Material::FindColor(std::string_view property) const {
  return colors_.Get(property);
}

std::optional<float> Material::FindFloat(std::string_view property) const {
  return floats_.Get(property);
}

std::optional<Vec4> Material::FindVector(std::string_view property) const {
  return vectors_.Get(property);
}

}  // namespace platform
