/*
 * Advances the renderer's texture offset with time, each axis by itself, and does nothing on an
 * object without a renderer.
 */
#include "gameplay/level/MatScroller.h"

#include "engine/core/Clock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void MatScroller::Describe(Fields& fields) {
    fields("horizSpeed", horizSpeed)("horizUVMin", horizUVMin)("horizUVMax", horizUVMax);
    fields("vertSpeed", vertSpeed)("vertUVMin", vertUVMin)("vertUVMax", vertUVMax);
}

void MatScroller::OnCreate() { _meshRender = Object().Get<MeshRenderer>(); }

void MatScroller::OnFrame() {
    if (!_meshRender) return;
    Vec2& offset = _meshRender->textureOffset;
    // The bound is tested before the step: with bounds 1 and 2, an offset of 1.99 may go to 2.01,
    // and the next frame puts it back to 1.
    offset.x = offset.x > horizUVMax ? horizUVMin : offset.x + Clock::Delta() * horizSpeed;
    offset.y = offset.y > vertUVMax ? vertUVMin : offset.y + Clock::Delta() * vertSpeed;
}
