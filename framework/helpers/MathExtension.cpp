#include "framework/helpers/MathExtension.h"

#include <cmath>
#include <cstdlib>

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"

namespace Vantor {

thread_local std::string MathExtension::timerStringBuilder = [] {
    std::string s;
    s.reserve(8);
    return s;
}();

float MathExtension::ConvertToDecimal(float x, int n) {
    if (!std::isfinite(x)) return x;
    if (n < 0 || n > 28) {
        engine::Log::Error("ConvertToDecimal: decimal places out of range: " + std::to_string(n));
        return x;
    }
    // The runtime's float-to-decimal conversion keeps 7 significant digits.
    engine::numfmt::NumberBuffer nb = engine::numfmt::FromDouble(x, 7);
    std::string& d = nb.digits;
    int pos = nb.scale + n;   // digits kept
    if (pos < static_cast<int>(d.size())) {
        bool up = false;
        if (pos >= 0) {
            char next = d[pos];
            bool beyond = d.find_first_not_of('0', pos + 1) != std::string::npos;
            if (next > '5' || (next == '5' && beyond)) {
                up = true;
            } else if (next == '5') {
                int prev = pos > 0 ? d[pos - 1] - '0' : 0;
                up = prev % 2 == 1;   // half to even
            }
        }
        d.resize(pos > 0 ? pos : 0);
        if (up) engine::numfmt::IncrementLastDigit(nb);
    }
    if (d.empty()) return 0.0f;
    std::string text = (nb.negative ? "-0." : "0.") + d + "e" + std::to_string(nb.scale);
    return std::strtof(text.c_str(), nullptr);
}

namespace {
void AppendTwoDigits(std::string& out, int64_t v) {
    if (v < 10) out += '0';
    out += std::to_string(v);
}
}  // namespace

std::string MathExtension::CoverNumberToTimer(float seconds, bool withHours) {
    // The largest duration the runtime's span holds, in seconds.
    constexpr double kMaxSeconds = 922337203685.0;
    double s = seconds;
    if (!(s > 0)) s = 0;   // negative and NaN
    if (s > kMaxSeconds) s = kMaxSeconds;
    engine::TimeSpan span = engine::TimeSpan::FromSeconds(s);
    std::string& sb = timerStringBuilder;
    sb.clear();
    if (withHours) {
        AppendTwoDigits(sb, static_cast<int64_t>(span.Days()) * 24 + span.Hours());
        sb += ':';
    }
    AppendTwoDigits(sb, span.Minutes());
    sb += ':';
    AppendTwoDigits(sb, span.Seconds());
    return sb;
}

std::string MathExtension::CoverByte(int64_t length) {
    constexpr int64_t KB = 1024;
    constexpr int64_t MB = KB << 10, GB = MB << 10, TB = GB << 10, PB = TB << 10, EB = PB << 10;
    const float len = static_cast<float>(length);
    if (length < KB) return engine::Format("{0} Bytes", length);
    if (length < MB) return engine::Format("{0:F2} KB", len / static_cast<float>(KB));
    if (length < GB) return engine::Format("{0:F2} MB", len / static_cast<float>(MB));
    if (length < TB) return engine::Format("{0:F2} GB", len / static_cast<float>(GB));
    if (length < PB) return engine::Format("{0:F2} TB", len / static_cast<float>(TB));
    if (length < EB) return engine::Format("{0:F2} PB", len / static_cast<float>(PB));
    return engine::Format("{0:F2} EB", len / static_cast<float>(EB));
}

}  // namespace Vantor
