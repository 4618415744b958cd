#pragma once

#include "data/tables/Bean.h"

/// A colour theme. Its materials are named under "Mat/".
struct t_envColorBean : TableRow {
    static constexpr TableKey Table{"envColor", 0x4D730817};

    int m_t_id = 0;
    std::string m_skybox;
    std::string m_fog;  ///< Hexadecimal digits without "#"; also the camera's background.
    std::string m_ground;
    std::string m_camera;
    std::string m_lava;
    std::string m_groundSide;

    void Columns(auto& column) {
        column("t_id", m_t_id)("skybox", m_skybox)("fog", m_fog)("ground", m_ground)("camera", m_camera);
        column("lava", m_lava)("groundSide", m_groundSide);
    }
};
