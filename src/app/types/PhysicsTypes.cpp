/*
 * Registers the collider, body and path classes; the three shaped colliders have no headers of
 * their own name above.
 */
#include "app/ContentTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathGraph.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

namespace keepward {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<BoxCollider, CapsuleCollider, CircleCollider, PhysicsBody, PathAgent, PathGraph>();
}

}  // namespace keepward
