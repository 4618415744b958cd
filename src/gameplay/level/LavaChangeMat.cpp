/*
 * Paints a lava mesh from the theme's lava column, or from the default material on request.
 */
#include "gameplay/level/LavaChangeMat.h"

#include "data/tables/beans/t_envColorBean.h"

using namespace engine;

namespace {

constexpr const char* DefaultLava = "rongyan_01";

}  // namespace

void LavaChangeMat::SetMat() {
    // Fills two material slots, where Repaint sets one shared material.
    if (render) render->materials.assign(2, Load(DefaultLava));
}

void LavaChangeMat::Repaint() { render->SetSharedMaterial(Themed(&t_envColorBean::m_lava, DefaultLava)); }
