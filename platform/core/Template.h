#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Resources.h"

namespace platform {

class SceneObject;
class World;

// A named recipe that builds a fresh object hierarchy. Copies are made with World::Copy and
// are named "NAME(Clone)". Templates are compared by identity: two templates with the same
// name and recipe are still different templates.
class Template : public Asset {
 public:
  using Recipe = std::function<SceneObject&(World&)>;

  Template(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

  const std::string& Name() const { return name_; }
  // Builds the hierarchy at the scene root as the recipe leaves it. Use World::Copy instead,
  // which names, places and creates the copy.
  SceneObject& Build(World& world) const { return recipe_(world); }

 private:
  std::string name_;
  Recipe recipe_;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, Template::Recipe recipe) {
  return std::make_shared<const Template>(std::move(name), std::move(recipe));
}

}  // namespace platform
