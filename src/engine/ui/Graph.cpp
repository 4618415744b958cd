/*
 * Hands a hosted scene object to the canvas at each draw and destroys it on disposal; without one,
 * both do nothing.
 */
#include "engine/ui/Graph.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Pen.h"

namespace engine::ui {

SceneObject* Graph::Hosted() const { return hosting.object; }
void Graph::Host(SceneObject* object) { hosting.object = object; }

void Graph::Describe(Fields& fields) {
    Object::Describe(fields);
    fields("view", view);
}

void Graph::Draw(const Pen& pen) {
    // The length of the transform's x axis serves as the object's scale.
    if (SceneObject* object = Hosted())
        pen.canvas.DrawObject(*object, pen.toGlobal(Size() / 2.0f), Length(pen.toGlobal.x), FromEuler(view));
}

void Graph::OnDispose() {
    if (SceneObject* object = Hosted()) object->Destroy();
}

}  // namespace engine::ui
