#pragma once

#include <string>

#include "engine/core/Ref.h"

/// Hears whether the mediation SDK has started.
class MediationInitListner final : public engine::Tracked {
public:
    void onSuccess();
    void onError(const std::string& message);
};
