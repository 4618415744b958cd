/*
 * Fills the material slots of a ground mesh from the theme's ground and side columns, each with a
 * default name to go with it.
 */
#include "gameplay/level/ChangeMatMono.h"

#include "data/tables/beans/t_envColorBean.h"

using namespace engine;

namespace {

constexpr const char* DefaultTop = "dimian_01";
constexpr const char* DefaultSide = "cedimian_01";

}  // namespace

void ChangeMatMono::Describe(Fields& fields) {
    ThemedMesh::Describe(fields);
    fields("isFlip", isFlip)("isHaveSide", isHaveSide);
}

void ChangeMatMono::SetShareMat() {
    if (render) render->SetSharedMaterial(Load(DefaultTop));
}

void ChangeMatMono::Repaint() {
    auto& materials = render->materials;
    materials = {Themed(&t_envColorBean::m_ground, DefaultTop), Themed(&t_envColorBean::m_groundSide, DefaultSide)};
    if (isFlip) std::swap(materials.front(), materials.back());
    // Has to follow the swap, as it drops whatever is second by then: the side normally, the top
    // when isFlip is set.
    if (!isHaveSide) materials.pop_back();
}
