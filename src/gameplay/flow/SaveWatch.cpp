#include "gameplay/flow/SaveWatch.h"

#include "engine/device/Preferences.h"
#include "framework/tuning/Tools.h"

using namespace engine;

void SaveWatch::Update() {
    Preferences::ReportStores();
    // Once a run: a disk that stays full must not cover every screen with the same words.
    const int runs = Preferences::FailureRuns();
    if (runs > failureRuns) Tools::ShowTip(FailureTip);
    failureRuns = runs;  // A folder opened anew counts from 0.
}
