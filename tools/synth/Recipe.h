#pragma once

#include <string>
#include <vector>

#include "Voice.h"

/// A sound as it is authored. docs/formats/sounds.md describes the format.
class Recipe {
public:
    void Describe(engine::Fields& fields);

    /// The bytes of a WAV file.
    std::string ToWav() const;

private:
    float volume = 0.7f;
    std::vector<Voice> voices;
};
