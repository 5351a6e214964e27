#pragma once

namespace platform {

class BulletScene;
class ContactBook;
class ContactQueue;
class VolumeRegistry;

// Reads the contact manifolds of the step just run into the book and queues the moments: a
// trigger pair touches while a point found in this step has no separation (its manifold is
// emptied after each reading), a solid pair while its manifold holds any point (Bullet keeps
// resting contacts within a small threshold).
void ScanContacts(BulletScene& scene, VolumeRegistry& registry, ContactBook& book,
                  ContactQueue& queue);

}  // namespace platform
