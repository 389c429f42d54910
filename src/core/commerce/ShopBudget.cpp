/*
 * Turns the pet-shop window's field texts into numbers, computes the budget and keeps the window's
 * texts in step. The change handlers store each new text in view_, check it, refresh the expansion
 * cost in Text3 and copy Text1 into Text4(0). Calculate reads Text4(0) to Text4(6) through
 * LeadingNumber, hands them to ShopBudget and writes the four formatted results into Text4(7) to
 * Text4(10). A refused input is put back to "0" and clears those results.
 */
#include "core/commerce/ShopBudget.h"

#include <algorithm>
#include <cmath>

#include "core/app/Numeric.h"

namespace zicalc {

double LeadingNumber(std::string_view text)
{
    // Example: "  -2.5kg" skips the blanks, takes the sign, reads 2 then .5 and stops at 'k',
    // giving -2.5; "" or "abc" gives 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    double sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        sign = text[i] == '-' ? -1 : 1;
        ++i;
    }
    double value = 0;
    double scale = 0;  // 0 before the decimal point, then the place value of the next digit
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else if (c == '.' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return sign * value;
}

std::string FormatHundredths(double value)
{
    // Infinity and NaN have no digits to round, so they are shown as FormatDouble gives them.
    if (!std::isfinite(value)) {
        return FormatDouble(value);
    }
    // Work on the decimal digits as shown, so ties are the ones a reader sees.
    std::string shown = FormatDouble(value);
    const bool negative = !shown.empty() && shown.front() == '-';
    if (negative) {
        shown.erase(0, 1);
    }
    std::string whole = shown;
    std::string frac;
    if (const auto point = shown.find('.'); point != std::string::npos) {
        whole = shown.substr(0, point);
        frac = shown.substr(point + 1);
    }
    // Pads to at least three fractional digits, the two kept and the deciding third: "5" gives
    // digits "500" and shows "5.00".
    frac.resize(std::max<std::size_t>(frac.size(), 3), '0');
    std::string digits = whole + frac.substr(0, 2);  // the value in hundredths
    // Example: "21.465" gives digits "2146" with a third digit of 5, so it becomes "2147" and
    // shows "21.47"; "9.995" carries through every 9 to "000" and gains a leading 1, showing
    // "10.00".
    if (frac[2] >= '5') {
        // Carry one hundredth up through the digits.
        std::size_t k = digits.size();
        while (k > 0) {
            --k;
            if (digits[k] == '9') {
                digits[k] = '0';
            } else {
                ++digits[k];
                break;
            }
            if (k == 0) {
                digits.insert(digits.begin(), '1');
            }
        }
    }
    std::string out = digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
    // A result of only zeros and the point, as when "-0.004" rounds to "0.00", loses its sign.
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    return (negative && !zero) ? "-" + out : out;
}

double ExpansionCost(double commerceIndex, double counters)
{
    return commerceIndex * 0.6 * 1.03 * counters;
}

std::int32_t DaysCharged(double hours)
{
    // Example: 30 hours is 1.25 days, floored to 1 and raised to 2 for the started day; 48 hours
    // gives exactly 2.
    const double days = hours / 24;
    auto charged = static_cast<std::int32_t>(FloorInt(days));
    if (days != std::floor(days)) {
        ++charged;
    }
    if (hours == 0) {
        charged = 1;
    }
    return charged;
}

ShopBudgetResult ShopBudget(double I, double N, double n, double H, double P, double R, double E)
{
    // The charged days enter only the counter term I × 500 × N × days; the hourly term uses H as
    // given.
    const std::int32_t days = DaysCharged(H);
    ShopBudgetResult r;
    r.capital = FormatHundredths(I * 0.3 * N);
    r.income = FormatHundredths(n * 16 * P * R / 10000);
    r.maintenance =
        FormatHundredths((I * 500 * N * days + I * 20 * n * H + (0.056 - (N - 1) * 0.004) * (P * 16 * n)) / 10000);
    // Profit is taken from the already rounded income and maintenance texts, so it is the
    // difference of the two figures shown; only E enters unrounded.
    r.profit = FormatHundredths(LeadingNumber(r.income) - LeadingNumber(r.maintenance) - E / 10000);
    return r;
}

Outcome ShopBudgetModel::ChangeText1(std::string text)
{
    view_.text1 = std::move(text);
    if (view_.text1.empty()) {
        // With no index, Text3 and the mirrored Text4(0) show 0 while Text1 keeps its empty text.
        view_.text3 = "0";
        view_.text4[0] = "0";
        return Outcome().Warn("商业指数不能为空！");
    }
    // The counter limit of Text2 is not looked at again here: a cost over too many counters shows.
    view_.text3 = FormatDouble(ExpansionCost(LeadingNumber(view_.text1), LeadingNumber(view_.text2)));
    // Text4(0) has no handler of its own: it is this copy of Text1 that Calculate reads as the
    // index.
    view_.text4[0] = view_.text1;
    return {};
}

Outcome ShopBudgetModel::ChangeText2(std::string text)
{
    view_.text2 = std::move(text);
    if (view_.text2.empty()) {
        view_.text3 = "0";
        return Outcome().Warn("商店柜台数不能为空！");
    }
    if (LeadingNumber(view_.text2) > 10) {
        view_.text3 = "0";
        return Outcome().Warn("商店柜台数不能多于10！");
    }
    view_.text3 = FormatDouble(ExpansionCost(LeadingNumber(view_.text1), LeadingNumber(view_.text2)));
    return {};
}

void ShopBudgetModel::ClearResults()
{
    for (std::size_t i = 7; i <= 10; ++i) {
        view_.text4[i] = "0";
    }
}

Outcome ShopBudgetModel::Refuse(std::size_t i, std::string message)
{
    // Clears the results and puts the refused field back to "0", so a later Calculate never reads
    // the refused text.
    ClearResults();
    view_.text4[i] = "0";
    return Outcome().Warn(std::move(message));
}

Outcome ShopBudgetModel::ChangeText4(std::size_t i, std::string text)
{
    // at() throws std::out_of_range for an index past Text4(10).
    view_.text4.at(i) = std::move(text);
    const std::string& t = view_.text4[i];
    const bool empty = t.empty();
    switch (i) {
        case 1:
            if (empty) {
                return Refuse(i, "总柜台数不能为空！");
            }
            if (LeadingNumber(t) > 10) {
                return Refuse(i, "总柜台数不能大于10！");
            }
            // Lowering the total below the open counters is let through; 计算 uses what is shown.
            return {};
        case 2:
            if (empty) {
                return Refuse(i, "营业中柜台数不能为空！");
            }
            if (LeadingNumber(t) > 10) {
                return Refuse(i, "营业中柜台数不能大于10！");
            }
            // Checked against Text4(1) as it stands: with a total of 6, an entry of 7 is refused
            // and this field goes back to "0".
            if (LeadingNumber(t) > LeadingNumber(view_.text4[1])) {
                return Refuse(i, "柜台数不能大于总柜台数！");
            }
            return {};
        case 3:
            return empty ? Refuse(i, "营业总时间不能为空！") : Outcome();
        case 4:
            return empty ? Refuse(i, "平均单价不能为空！") : Outcome();
        case 5:
            return empty ? Refuse(i, "补店次数不能为空！") : Outcome();
        case 6:
            return empty ? Refuse(i, "额外支出不能为空！") : Outcome();
        // Text4(0) and the result fields take their text without any check.
        default:
            return {};
    }
}

Outcome ShopBudgetModel::Calculate()
{
    const auto& f = view_.text4;
    const ShopBudgetResult r =
        ShopBudget(LeadingNumber(f[0]), LeadingNumber(f[1]), LeadingNumber(f[2]), LeadingNumber(f[3]),
                   LeadingNumber(f[4]), LeadingNumber(f[5]), LeadingNumber(f[6]));
    view_.text4[7] = r.capital;
    view_.text4[8] = r.income;
    view_.text4[9] = r.maintenance;
    view_.text4[10] = r.profit;
    return Outcome().Focus(form19::kText1);
}

Outcome ShopBudgetModel::Clear()
{
    // Each reset goes through its field's own handler, as a typed "0" would; none of them warns.
    ChangeText1("0");
    ChangeText2("0");
    // None of these "0" texts is refused (0 is neither above 10 nor above a total of 0), so
    // ClearResults is not reached and the results stay.
    for (std::size_t i = kInputFirst; i <= kInputLast; ++i) {
        ChangeText4(i, "0");
    }
    return Outcome().Focus(form19::kText1);
}

Outcome ShopBudgetModel::Press(ShopButton button)
{
    switch (button) {
        case ShopButton::Calculate:
            return Calculate();
        case ShopButton::Clear:
            return Clear();
        case ShopButton::HpTable:
            // The HP table needs no state here, so its press returns an empty outcome.
            break;
    }
    return {};
}

}  // namespace zicalc
