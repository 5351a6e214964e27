/*
 * Builds small physics worlds whose contact and pointer moments become text lines in one journal,
 * in the order they are delivered. Box and Sphere give each object a component that writes to the
 * scene's journal; stepping the world fills it, and LinesOf and Count read it back. Those
 * components hold a pointer to the journal, so a scene has to stay where it was built.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {

// Writes every contact and pointer moment its object receives, after the number of physics
// steps run so far, as lines like "12 Runner trigger begin Gate" or "3 Button press".
class MomentJournal : public Component {
 public:
  // Keeps a pointer, not a copy, so several components can share one vector and a test can clear
  // it between steps. The vector must outlive the last moment delivered.
  explicit MomentJournal(std::vector<std::string>& lines) : lines_(&lines) {}

  void OnTriggerBegin(Collider& other) override { Note("trigger begin", other); }
  void OnTriggerStay(Collider& other) override { Note("trigger stay", other); }
  void OnTriggerEnd(Collider& other) override { Note("trigger end", other); }
  void OnCollisionBegin(const Collision& collision) override {
    // Keeps a copy of the latest begin for tests to inspect after the step. Stay and end leave it
    // unchanged.
    lastCollision = collision;
    Note("collision begin", collision.Other());
  }
  void OnCollisionStay(const Collision& collision) override {
    Note("collision stay", collision.Other());
  }
  void OnCollisionEnd(const Collision& collision) override {
    Note("collision end", collision.Other());
  }
  void OnPointerPress() override { Note("press"); }
  void OnPointerDrag() override { Note("drag"); }
  void OnPointerEnter() override { Note("enter"); }
  void OnPointerExit() override { Note("exit"); }
  void OnPointerOver() override { Note("over"); }
  void OnPointerRelease() override { Note("release"); }
  void OnPointerClick() override { Note("click"); }

  Collision lastCollision;

 private:
  // Reads the step count at delivery, so moments of the first step are numbered 1.
  void Note(const char* what, Collider& other) {
    lines_->push_back(fmt::format("{} {} {} {}", GetWorld().Time().physicsStepCount, Owner().name,
                                  what, other.Owner().name));
  }
  void Note(const char* what) {
    lines_->push_back(
        fmt::format("{} {} {}", GetWorld().Time().physicsStepCount, Owner().name, what));
  }

  std::vector<std::string>* lines_;
};

// Moves its object by a fixed velocity in each physics step, through the transform.
class StepMover : public Component {
 public:
  explicit StepMover(Vec3 velocity) : velocity_(velocity) {}
  void OnPhysicsStep() override {
    // With frames of exactly one step, frameTime is the length of a step: 17.5 units/s moves the
    // object 17.5 × 0.02 = 0.35 units.
    Owner().transform.TranslateWorld(velocity_ * GetWorld().Time().frameTime);
  }

 private:
  Vec3 velocity_;
};

// A world whose physics steps once per frame (frames of exactly one fixed step).
struct PhysicsScene {
  PhysicsScene() : physics(world.AddSystem<PhysicsWorld>()) {}

  // The position is set before the collider is added, so the collider starts in its place. There
  // is no rigid body until a test adds one to the returned object.
  SceneObject& Box(std::string name, Vec3 position, Vec3 size, bool trigger) {
    SceneObject& object = world.CreateObject(std::move(name));
    object.transform.SetPosition(position);
    object.AddComponent<MomentJournal>(journal);
    object.AddComponent<BoxCollider>(BoxCollider::Def{.size = size, .trigger = trigger});
    return object;
  }

  SceneObject& Sphere(std::string name, Vec3 position, float radius, bool trigger) {
    SceneObject& object = world.CreateObject(std::move(name));
    object.transform.SetPosition(position);
    object.AddComponent<MomentJournal>(journal);
    object.AddComponent<SphereCollider>(SphereCollider::Def{.radius = radius, .trigger = trigger});
    return object;
  }

  // The journal lines received by `name`, without the step numbers.
  std::vector<std::string> LinesOf(const std::string& name) const {
    std::vector<std::string> result;
    for (const std::string& line : journal) {
      const std::string rest = line.substr(line.find(' ') + 1);
      // Looks for the name only at the start, with the space included, so "Wall" matches neither
      // "Wall2 ..." nor a line where Wall is the other side.
      if (rest.rfind(name + " ", 0) == 0) {
        result.push_back(rest);
      }
    }
    return result;
  }

  // Counts lines holding the fragment anywhere, so a name that extends another, such as "Plate2"
  // for "Plate", is counted too.
  std::size_t Count(const std::string& fragment) const {
    return static_cast<std::size_t>(std::count_if(
        journal.begin(), journal.end(),
        [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
  }

  // Must stay above `physics`: members are initialised in declaration order, and the constructor
  // gets that reference from the world.
  TestWorld world{0.02f};
  PhysicsWorld& physics;
  std::vector<std::string> journal;
};

}  // namespace platform::testing
