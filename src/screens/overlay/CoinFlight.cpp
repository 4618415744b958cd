/*
 * Moves a coin in two legs: a burst to a random point around its start, during which it fades in,
 * then a curve to the target. The end of the first leg starts the second, whose end disposes the
 * coin and then runs the caller's action.
 */
#include "screens/overlay/CoinFlight.h"

#include "engine/core/Random.h"
#include "framework/core/TweenExt.h"

using namespace engine;

namespace {

constexpr float BurstSeconds = 0.3f;
constexpr float CurveSpeed = 1200;  ///< UI units a second.

Vec2 InsideUnitCircle() {
    const float angle = Random().Float(0, 2 * Pi);
    // The square root spreads the points evenly over the disc; without it they would crowd at the
    // centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random().Float(0, 1));
}

void Curve(ui::Object& coin, const CoinFlight& flight, const Action& onArrival) {
    const auto arrive = [coin = Ref(coin), onArrival] {
        coin->Dispose();
        onArrival();
    };
    const auto rescale = [coin = Ref(coin), flight](float seconds) { coin->TweenScale(flight.arrivalScale, seconds); };
    TweenExt::MoveUIBezier(coin, flight.to, CurveSpeed, Ease::InQuad, {&coin, arrive}, {&coin, rescale});
}

}  // namespace

void CoinFlight::Fly(ui::Object& coin, ui::Panel& space, const Action& onArrival) const {
    space.AddChild(coin);
    coin.SetPivot(Vec2(0.5f), true);
    coin.SetPosition(from);
    coin.SetScale(burstScale);
    coin.SetAlpha(0);
    coin.TweenAlpha(1, BurstSeconds);
    // The flight is copied, since the caller's may be gone when the burst ends.
    const auto curve = [coin = Ref(coin), flight = *this, onArrival] { Curve(*coin, flight, onArrival); };
    TweenExt::MoveUIObj(coin, from, from + InsideUnitCircle() * burstRadius, BurstSeconds, Ease::OutCirc,
                        {&coin, curve});
}
