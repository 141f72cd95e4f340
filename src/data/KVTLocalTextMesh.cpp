/*
 * Looks up both references once, at creation, on its own scene object.
 */
#include "data/KVTLocalTextMesh.h"

#include "engine/SceneObject.h"

void KVTLocalTextMesh::OnCreate() {
  mesh = sceneObject()->GetComponent<engine::ui::TextMesh>();
  render = sceneObject()->GetComponent<engine::ui::MeshRenderer>();
}
