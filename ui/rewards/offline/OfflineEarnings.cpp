/*
 * Turns an absence into gold by pure arithmetic on the Rules passed in, with no state kept between
 * calls. Minutes measures the absence, Earnings prices it either flat up to a cap or through the
 * manager's bands, and Compute then takes off the lazy-staff loss. Faulty tables are logged and
 * lead to a zero amount or no loss.
 */
#include "ui/rewards/offline/OfflineEarnings.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "player/SaveMath.h"

namespace OfflineEarnings {

using engine::BigInteger;

int Minutes(engine::DateTime now, engine::DateTime lastOffline) {
    const double s = std::trunc((now - lastOffline).TotalSeconds());
    if (!(s > 0)) return 0;
    // Caps the seconds before the cast, which would overflow an int. The result is at most
    // 35791394 minutes, so a caller can multiply it by 60 again without overflow.
    if (s >= 2147483647.0) return 2147483647 / 60;
    return static_cast<int>(s) / 60;
}

namespace {

BigInteger WithSkillBonus(const BigInteger& x, const Rules& rules) {
    return GlobalMethod::Multiplication(x, 1.0f + rules.skillBonus * 0.01f);
}

BigInteger Banded(const BigInteger& R, int minutes, const Rules& rules) {
    const auto& B = rules.incomeInterval;
    const auto& div = rules.revenueMultiplier;
    // One unusable divisor voids the whole amount, and the check comes before the first division.
    for (float f : div) {
        if (f <= 0 || !std::isfinite(f)) {
            engine::Log::Error("内购系数为0：" + std::to_string(f));
            return BigInteger(0);
        }
    }
    // Bands without a divisor of their own (or no bands at all) cannot be paid: a data fault the
    // validator refuses, answered here with nothing rather than an index past the end.
    if (B.empty() || div.size() < B.size()) {
        engine::Log::Error("StoreMgr 收益区间与系数数量不符");
        return BigInteger(0);
    }
    const int n = static_cast<int>(B.size());
    // Band j runs from L(j) to U(j) in minutes. With bounds 2 and 6 hours, divisors 1 and 2, R =
    // 100 and 300 minutes, the first band gives 120 * 100 = 12000 and the second 180 * 50 = 9000.
    // The sum of 21000 is then scaled by offlineMallCoe and the skill bonus.
    auto L = [&](int j) { return j == 0 ? 0LL : static_cast<long long>(B[j - 1]) * 60; };
    auto U = [&](int j) { return static_cast<long long>(B[j]) * 60; };
    auto rate = [&](int j) { return GlobalMethod::DivisionMethod(R, div[j]); };
    BigInteger sum(0);
    // Time beyond the last bound earns nothing more.
    if (minutes >= U(n - 1)) {
        for (int j = 0; j < n; ++j) sum += GlobalMethod::Multiplication(rate(j), static_cast<float>(U(j) - L(j)));
    } else {
        for (int j = 0; j < n - 1; ++j) {
            if (minutes >= U(j)) sum += GlobalMethod::Multiplication(rate(j), static_cast<float>(U(j) - L(j)));
            else if (minutes >= L(j)) sum += GlobalMethod::Multiplication(rate(j), static_cast<float>(minutes - L(j)));
        }
        if (minutes > L(n - 1)) sum += BigInteger(minutes - L(n - 1)) * rate(n - 1);
    }
    return WithSkillBonus(GlobalMethod::Multiplication(sum, rules.offlineMallCoe), rules);
}

}  // namespace

BigInteger Earnings(const BigInteger& R, int minutes, const Rules& rules) {
    if (minutes < 0) minutes = 0;
    if (rules.manager) return Banded(R, minutes, rules);
    const BigInteger base = GlobalMethod::Multiplication(R, rules.offlineMallCoe);
    const int counted = minutes > rules.offlineMaxTime ? rules.offlineMaxTime : minutes;
    return WithSkillBonus(base * BigInteger(counted), rules);
}

Amount Compute(const BigInteger& R, int minutes, const Rules& rules) {
    Amount a;
    a.earnings = Earnings(R, minutes, rules);
    a.lazyLoss = BigInteger(0);
    if (rules.manager) return a;
    // Without minutes per incident there are no incidents (a zero would divide by zero).
    const float per = rules.offlineLazy.size() >= 1 ? rules.offlineLazy[0] : 0.0f;
    const float lossFactor = rules.offlineLazy.size() >= 2 ? rules.offlineLazy[1] : 0.0f;
    if (!(per > 0) || rules.offlineLazy.size() < 2) {
        engine::Log::Error("offlineLazy 配置错误");
        return a;
    }
    // Incidents stop growing after 120 minutes, whatever offlineMaxTime says. At 30 minutes each,
    // 100 minutes give 3 incidents and 500 give 4.
    const float counted = minutes > 120 ? 120.0f : static_cast<float>(minutes);
    a.incidents = Vantor::SaveMath::SaturatedInt(std::trunc(counted / per));
    a.lazyLoss = GlobalMethod::Multiplication(R, lossFactor) * BigInteger(a.incidents);
    // The loss is cut to what was earned, so the earnings never turn negative and the panel shows
    // the amount really taken.
    if (a.lazyLoss > a.earnings) {
        a.lazyLoss = a.earnings;
        a.earnings = BigInteger(0);
    } else {
        a.earnings -= a.lazyLoss;
    }
    return a;
}

int CapMinutes(const Rules& rules) {
    if (!rules.manager) return rules.offlineMaxTime;
    return rules.incomeInterval.empty() ? 0 : rules.incomeInterval.back() * 60;
}

}  // namespace OfflineEarnings
