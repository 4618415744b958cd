#pragma once

/// Vibration; silent where there is no device for it.
namespace engine::Haptics {

/// Looks for a device. Runs without a person at them never call this.
void OpenDevice();

void SetEnabled(bool enabled);
bool IsEnabled();

/// One short tick. `intensity` is 0..1.
void Transient(float intensity, int milliseconds);

}  // namespace engine::Haptics
