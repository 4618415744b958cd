#pragma once

#include <string>

struct t_zoneBean;

/// A zone that generated levels can draw.
struct ZoneBean {
    int id = 0;
    int weight = 0;  ///< Changes with every draw.
    std::string name;
    int hard = 0;

    void LoadWithConfig(const t_zoneBean* row);
};
