/*
 * Turns a score and a defence into what the bar shows: a fill fraction and a text. Both functions
 * depend on their arguments alone and keep no state, so they can be called in any order.
 */
#include "screens/run/fight/DefenceBar.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/GameUtils.h"

namespace {

// Digits enough for a double's precision; both numbers drop the same number of trailing digits.
constexpr std::size_t KeptDigits = 17;

}  // namespace

namespace DefenceBar {

float Fill(const engine::BigInteger& score, const engine::BigInteger& defence)
{
    // The defence is tested first, so the division below never meets a zero.
    if (defence.Sign() <= 0 || score >= defence) return 0.f;
    if (score.Sign() <= 0) return 1.f;
    const std::size_t digits = defence.ToString().size();
    engine::BigInteger s = score, d = defence;
    // A 20-digit defence is divided by 10^3, as is the score; a score below 1000 then becomes 0
    // and the bar shows full.
    if (digits > KeptDigits) {
        const engine::BigInteger scale = engine::BigInteger::Pow(10, static_cast<uint32_t>(digits - KeptDigits));
        s /= scale;
        d /= scale;
    }
    const double fill = 1.0 - s.ToDouble() / d.ToDouble();
    if (!std::isfinite(fill)) return 0.f;
    return std::clamp(static_cast<float>(fill), 0.f, 1.f);
}

std::string Label(const engine::BigInteger& score, const engine::BigInteger& defence)
{
    const engine::BigInteger left = defence - score;
    const std::string total = GameUtils::GetNumFormatChina(defence, true);
    if (left.Sign() > 0) return GameUtils::GetNumFormatChina(left, true) + "/" + total;
    return "0/" + total;
}

}  // namespace DefenceBar
