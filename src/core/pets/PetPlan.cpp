#include "core/pets/PetPlan.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "core/app/Numeric.h"
#include "core/pets/PetCatalogue.h"

namespace zicalc {

namespace {

// ---- Layout of the bytes behind a code (version 1) ----
//
//   version byte
//   kind, start level, HP, five start points, start potential, six aptitudes   unsigned varints
//   level − start level                                                        zigzag varint
//   flags                                                                      unsigned varint
//   five confirmed additions: baseline − (start points + levels)               unsigned varints
//   [flags & kPlacing]   five placed points (points − baseline), five shares    unsigned varints
//   [flags & kOwnStats]  five stats points − baseline                           zigzag varints
//   [flags & kOwnPotential] available − its value from the start, remaining − its value from
//                          available                                           zigzag varints
//   CRC-16/CCITT-FALSE (poly 0x1021, init 0xFFFF, not reflected) of all the above, big-endian
//
// What a plan usually holds (nothing placed, the derived values from the baseline, the potential
// as the steps left it) costs nothing beyond the flags, which keeps common codes short.
constexpr std::uint32_t kPlacing = 1u << 0;
constexpr std::uint32_t kShareFormShift = 1;  // six bits: a share text written "0.0"
constexpr std::uint32_t kStartStats = 1u << 7;
constexpr std::uint32_t kOwnStats = 1u << 8;
constexpr std::uint32_t kOwnPotential = 1u << 9;
constexpr std::uint32_t kKnownFlags = (1u << 10) - 1;

constexpr std::size_t kCrcBytes = 2;
// Five bytes carry 35 bits, enough for any 32-bit field; more is never written.
constexpr std::size_t kMaxVarintBytes = 5;

constexpr std::string_view kBase32 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

std::uint16_t Crc16CcittFalse(std::string_view bytes)
{
    std::uint16_t crc = 0xFFFF;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(c) << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                      : static_cast<std::uint16_t>(crc << 1);
        }
    }
    return crc;
}

std::uint64_t ZigZag(std::int64_t v)
{
    return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}

std::int64_t UnZigZag(std::uint64_t v)
{
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

void PutVarint(std::string& out, std::uint64_t v)
{
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// Reads the fields; any shortfall or malformed number marks the whole read as bad.
class FieldReader final {
public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint64_t Unsigned()
    {
        std::uint64_t v = 0;
        for (std::size_t n = 0; n < kMaxVarintBytes; ++n) {
            if (pos_ >= bytes_.size()) {
                bad_ = true;
                return 0;
            }
            const auto b = static_cast<std::uint8_t>(bytes_[pos_++]);
            v |= static_cast<std::uint64_t>(b & 0x7F) << (7 * n);
            if ((b & 0x80) == 0) {
                // A last byte of 0 after others is a longer spelling of a shorter number.
                if (n > 0 && b == 0) {
                    bad_ = true;
                }
                return v;
            }
        }
        bad_ = true;
        return 0;
    }
    std::int64_t Signed() { return UnZigZag(Unsigned()); }

    bool bad() const { return bad_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool bad_ = false;
};

std::int64_t Sum(const PetPoints& p)
{
    return std::accumulate(p.begin(), p.end(), std::int64_t{0});
}

// The potential a plan has when nothing but level steps, placing and 加点 made it.
std::int64_t StepsAvailable(const PetPlan& plan, const PetPoints& confirmed)
{
    return std::int64_t{plan.startPotential} + 5 * (std::int64_t{plan.level} - plan.startLevel) - Sum(confirmed);
}

struct Derived final {
    PetPoints confirmed{};
    PetPoints placed{};
    PetPoints statsOffset{};
    std::int64_t availableOffset = 0;
    std::int64_t remainingOffset = 0;
    std::uint32_t flags = 0;
};

Derived Split(const PetPlan& plan)
{
    Derived d;
    const std::int32_t levels = plan.level - plan.startLevel;
    bool placing = false;
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        d.confirmed[i] = plan.baseline[i] - plan.startPoints[i] - levels;
        d.placed[i] = plan.points[i] - plan.baseline[i];
        placing = placing || d.placed[i] != 0 || plan.shareTenths[i] != 0;
    }
    if (placing) {
        d.flags |= kPlacing;
    }
    for (std::size_t i = 0; i < kPetShareFieldCount; ++i) {
        if (plan.sharesOneDecimal[i]) {
            d.flags |= 1u << (kShareFormShift + i);
        }
    }
    if (plan.statsBasis == PetStatsBasis::Start) {
        d.flags |= kStartStats;
    } else if (plan.statsBasis == PetStatsBasis::Points && plan.statsPoints != plan.baseline) {
        // The baseline's own points are the baseline case: one view, one code.
        d.flags |= kOwnStats;
        for (std::size_t i = 0; i < kPetPointCount; ++i) {
            d.statsOffset[i] = plan.statsPoints[i] - plan.baseline[i];
        }
    }
    d.availableOffset = plan.available - StepsAvailable(plan, d.confirmed);
    d.remainingOffset = plan.remaining - (plan.available - Sum(d.placed));
    if (d.availableOffset != 0 || d.remainingOffset != 0) {
        d.flags |= kOwnPotential;
    }
    return d;
}

std::string PlanBytes(const PetPlan& plan)
{
    const Derived d = Split(plan);
    std::string out;
    out.push_back(static_cast<char>(kPetPlanCodeVersion));
    PutVarint(out, static_cast<std::uint32_t>(plan.kind));
    PutVarint(out, static_cast<std::uint32_t>(plan.startLevel));
    PutVarint(out, static_cast<std::uint32_t>(plan.hp));
    for (const auto p : plan.startPoints) {
        PutVarint(out, static_cast<std::uint32_t>(p));
    }
    PutVarint(out, static_cast<std::uint32_t>(plan.startPotential));
    for (const auto a : plan.aptitudes) {
        PutVarint(out, static_cast<std::uint32_t>(a));
    }
    PutVarint(out, ZigZag(std::int64_t{plan.level} - plan.startLevel));
    PutVarint(out, d.flags);
    for (const auto c : d.confirmed) {
        PutVarint(out, static_cast<std::uint32_t>(c));
    }
    if ((d.flags & kPlacing) != 0) {
        for (const auto p : d.placed) {
            PutVarint(out, static_cast<std::uint32_t>(p));
        }
        for (const auto s : plan.shareTenths) {
            PutVarint(out, static_cast<std::uint32_t>(s));
        }
    }
    if ((d.flags & kOwnStats) != 0) {
        for (const auto s : d.statsOffset) {
            PutVarint(out, ZigZag(s));
        }
    }
    if ((d.flags & kOwnPotential) != 0) {
        PutVarint(out, ZigZag(d.availableOffset));
        PutVarint(out, ZigZag(d.remainingOffset));
    }
    const std::uint16_t crc = Crc16CcittFalse(out);
    out.push_back(static_cast<char>(crc >> 8));
    out.push_back(static_cast<char>(crc & 0xFF));
    return out;
}

std::string Base32(std::string_view bytes)
{
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<std::uint8_t>(c);
        bits += 8;
        while (bits >= 5) {
            out.push_back(kBase32[(buffer >> (bits - 5)) & 31]);
            bits -= 5;
        }
    }
    if (bits > 0) {
        out.push_back(kBase32[(buffer << (5 - bits)) & 31]);
    }
    return out;
}

// Canonical base32 (upper case, unused bits zero) to bytes; nothing for a length no byte count
// gives or a tail with bits set.
std::optional<std::string> FromBase32(std::string_view text)
{
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const auto at = kBase32.find(c);
        if (at == std::string_view::npos) {
            return std::nullopt;
        }
        buffer = ((buffer << 5) | static_cast<std::uint32_t>(at)) & 0xFFFF;
        bits += 5;
        if (bits >= 8) {
            out.push_back(static_cast<char>((buffer >> (bits - 8)) & 0xFF));
            bits -= 8;
        }
    }
    if (bits >= 5 || (buffer & ((1u << bits) - 1)) != 0) {
        return std::nullopt;
    }
    return out;
}

// Reads the bytes of a code whose check bytes matched.
std::variant<PetPlan, PetPlanCodeError> ReadPlanBytes(std::string_view bytes)
{
    if (bytes.empty() || static_cast<std::uint8_t>(bytes[0]) != kPetPlanCodeVersion) {
        return PetPlanCodeError::Version;
    }
    FieldReader in(bytes.substr(1));
    bool range = true;
    // A field beyond what an int32 holds is out of range whatever it stands for.
    const auto small = [&range](std::int64_t v) {
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            range = false;
            return std::int32_t{0};
        }
        return static_cast<std::int32_t>(v);
    };
    const auto u = [&] { return small(static_cast<std::int64_t>(std::min<std::uint64_t>(in.Unsigned(), 1ull << 40))); };
    const auto z = [&] { return in.Signed(); };

    PetPlan plan;
    plan.kind = u();
    plan.startLevel = u();
    plan.hp = u();
    for (auto& p : plan.startPoints) {
        p = u();
    }
    plan.startPotential = u();
    for (auto& a : plan.aptitudes) {
        a = u();
    }
    const std::int64_t levels = z();
    plan.level = small(std::int64_t{plan.startLevel} + levels);
    const std::uint64_t flags = in.Unsigned();
    if (flags > kKnownFlags || ((flags & kStartStats) != 0 && (flags & kOwnStats) != 0)) {
        return PetPlanCodeError::Format;
    }
    PetPoints confirmed{};
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        confirmed[i] = u();
        plan.baseline[i] = small(std::int64_t{plan.startPoints[i]} + levels + confirmed[i]);
    }
    PetPoints placed{};
    if ((flags & kPlacing) != 0) {
        for (auto& p : placed) {
            p = u();
        }
        for (auto& s : plan.shareTenths) {
            s = u();
        }
    }
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        plan.points[i] = small(std::int64_t{plan.baseline[i]} + placed[i]);
    }
    for (std::size_t i = 0; i < kPetShareFieldCount; ++i) {
        plan.sharesOneDecimal[i] = (flags & (1u << (kShareFormShift + i))) != 0;
    }
    plan.statsBasis = PetStatsBasis::Baseline;
    if ((flags & kStartStats) != 0) {
        plan.statsBasis = PetStatsBasis::Start;
    } else if ((flags & kOwnStats) != 0) {
        plan.statsBasis = PetStatsBasis::Points;
        bool differs = false;
        for (std::size_t i = 0; i < kPetPointCount; ++i) {
            const std::int64_t offset = z();
            differs = differs || offset != 0;
            plan.statsPoints[i] = small(std::int64_t{plan.baseline[i]} + offset);
        }
        if (!differs) {
            return PetPlanCodeError::Format;
        }
    }
    std::int64_t availableOffset = 0;
    std::int64_t remainingOffset = 0;
    if ((flags & kOwnPotential) != 0) {
        availableOffset = z();
        remainingOffset = z();
    }
    plan.available = small(StepsAvailable(plan, confirmed) + availableOffset);
    plan.remaining = small(plan.available - Sum(placed) + remainingOffset);
    if (in.bad() || !in.atEnd()) {
        return PetPlanCodeError::Format;
    }
    if (!range || !PetPlanValid(plan)) {
        return PetPlanCodeError::OutOfRange;
    }
    // One plan, one code: anything spelt otherwise (a flag with nothing behind it) is not a code
    // this program wrote.
    const std::string again = PlanBytes(plan);
    if (again.size() != bytes.size() + kCrcBytes || std::string_view(again).substr(0, bytes.size()) != bytes) {
        return PetPlanCodeError::Format;
    }
    return plan;
}

// How far a read got, to report the error of the attempt that came closest to a plan.
int Depth(PetPlanCodeError e)
{
    switch (e) {
        case PetPlanCodeError::NotACode:
            return 0;
        case PetPlanCodeError::Checksum:
            return 1;
        case PetPlanCodeError::Version:
            return 2;
        case PetPlanCodeError::Format:
            return 3;
        case PetPlanCodeError::OutOfRange:
            return 4;
    }
    return 0;
}

// Reads the base32 text after the prefix (upper case, nothing else in it).
std::variant<PetPlan, PetPlanCodeError> ReadBody(std::string_view body)
{
    const auto bytes = FromBase32(body);
    if (!bytes || bytes->size() < 1 + kCrcBytes) {
        return PetPlanCodeError::Checksum;
    }
    const std::string_view all(*bytes);
    const std::string_view payload = all.substr(0, all.size() - kCrcBytes);
    const std::uint16_t crc = Crc16CcittFalse(payload);
    if (static_cast<std::uint8_t>(all[all.size() - 2]) != (crc >> 8) ||
        static_cast<std::uint8_t>(all[all.size() - 1]) != (crc & 0xFF)) {
        return PetPlanCodeError::Checksum;
    }
    return ReadPlanBytes(payload);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A code character in the canonical alphabet: letters of either case; the digit 0, which the
// alphabet lacks, as the letter O it is mistaken for (1 is left alone: it could be I or L).
std::optional<char> CodeChar(char c)
{
    if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
    }
    if (c == '0') {
        c = 'O';
    }
    if ((c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7')) {
        return c;
    }
    return std::nullopt;
}

// Full-width forms (what an input method in full-width mode types) as their ASCII letters, and
// the ideographic space as a blank; everything else as it is.
std::string Narrowed(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b0 = static_cast<std::uint8_t>(text[i]);
        if (b0 == 0xE3 && i + 2 < text.size() && static_cast<std::uint8_t>(text[i + 1]) == 0x80 &&
            static_cast<std::uint8_t>(text[i + 2]) == 0x80) {
            out.push_back(' ');
            i += 2;
            continue;
        }
        if (b0 == 0xEF && i + 2 < text.size()) {
            const auto b1 = static_cast<std::uint8_t>(text[i + 1]);
            const auto b2 = static_cast<std::uint8_t>(text[i + 2]);
            // U+FF01 … U+FF5E: EF BC 81 … EF BD 9E, the ASCII characters 0x21 … 0x7E.
            const int code = ((b1 & 0x3F) << 6) | (b2 & 0x3F);
            const int cp = 0xF000 | code;
            if ((b1 == 0xBC || b1 == 0xBD) && (b2 & 0xC0) == 0x80 && cp >= 0xFF01 && cp <= 0xFF5E) {
                out.push_back(static_cast<char>(cp - 0xFF01 + 0x21));
                i += 2;
                continue;
            }
        }
        out.push_back(static_cast<char>(b0));
    }
    return out;
}

constexpr int kMaxAttempts = 32;

// A body longer than any code is not read at all.
constexpr std::size_t kMaxBodyChars = 256;

// The code starting at `at` (just after "ZJ"): the version digits, "-", then groups of code
// characters separated by blanks. Whatever follows the code in a chat line may look like more
// groups, so the groups are tried from all of them down to the first alone.
std::variant<DecodedPetPlan, PetPlanCodeError> ReadCodeAt(std::string_view text, std::size_t at)
{
    std::size_t i = at;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        ++i;
    }
    if (i == at || i >= text.size() || text[i] != '-') {
        return PetPlanCodeError::NotACode;
    }
    const std::string_view version = text.substr(at, i - at);
    ++i;
    std::vector<std::string> groups;
    std::size_t total = 0;
    while (i < text.size() && total <= kMaxBodyChars) {
        while (i < text.size() && IsBlank(text[i])) {
            ++i;
        }
        std::string group;
        while (i < text.size() && total + group.size() <= kMaxBodyChars) {
            const auto c = CodeChar(text[i]);
            if (!c) {
                break;
            }
            group.push_back(*c);
            ++i;
        }
        if (group.empty()) {
            break;
        }
        total += group.size();
        groups.push_back(std::move(group));
    }
    if (groups.empty()) {
        return PetPlanCodeError::NotACode;
    }
    if (version != "1") {
        return PetPlanCodeError::Version;
    }
    PetPlanCodeError closest = PetPlanCodeError::NotACode;
    bool tried = false;
    for (std::size_t n = groups.size(); n > 0; --n) {
        std::string body;
        for (std::size_t k = 0; k < n; ++k) {
            body += groups[k];
        }
        if (body.size() > kMaxBodyChars) {
            continue;
        }
        auto read = ReadBody(body);
        if (auto* plan = std::get_if<PetPlan>(&read)) {
            return DecodedPetPlan{*plan, std::string(kPetPlanCodePrefix) + body};
        }
        const auto error = std::get<PetPlanCodeError>(read);
        if (!tried || Depth(error) > Depth(closest)) {
            closest = error;
            tried = true;
        }
    }
    return tried ? closest : PetPlanCodeError::Format;
}

}  // namespace

std::string PetPlanCodeMessage(PetPlanCodeError error)
{
    switch (error) {
        case PetPlanCodeError::NotACode:
            return "方案码无效：不是方案码（应以 ZJ1- 开头）";
        case PetPlanCodeError::Version:
            return "方案码无效：版本不支持";
        case PetPlanCodeError::Checksum:
            return "方案码无效：校验失败，可能抄错或不完整";
        case PetPlanCodeError::Format:
            return "方案码无效：格式错误";
        case PetPlanCodeError::OutOfRange:
            return "方案码无效：数值超出范围";
    }
    return "方案码无效";
}

std::optional<std::string> EncodePetPlan(const PetPlan& plan)
{
    if (!PetPlanValid(plan)) {
        return std::nullopt;
    }
    return std::string(kPetPlanCodePrefix) + Base32(PlanBytes(plan));
}

std::variant<DecodedPetPlan, PetPlanCodeError> DecodePetPlan(std::string_view text)
{
    const std::string narrow = Narrowed(text);
    const std::string_view t(narrow);
    PetPlanCodeError closest = PetPlanCodeError::NotACode;
    // A pasted chat line holds one code or two; a text full of "ZJ" is not tried to its end.
    int attempts = 0;
    for (std::size_t i = 0; i + 1 < t.size() && attempts < kMaxAttempts; ++i) {
        if ((t[i] == 'Z' || t[i] == 'z') && (t[i + 1] == 'J' || t[i + 1] == 'j')) {
            ++attempts;
            auto read = ReadCodeAt(t, i + 2);
            if (std::holds_alternative<DecodedPetPlan>(read)) {
                return read;
            }
            const auto error = std::get<PetPlanCodeError>(read);
            if (Depth(error) > Depth(closest)) {
                closest = error;
            }
        }
    }
    return closest;
}

std::size_t MaxPetPlanCodeLength()
{
    // Every field at its longest: the start values at the input limits, every optional group
    // present, each 32-bit field five varint bytes.
    std::size_t bytes = 1;                                       // version
    bytes += 1 + 2 + 3;                                          // kind, start level, HP
    bytes += kPetPointCount * 2 + 2 + kPetAptitudeCount * 2;     // start points, potential, aptitudes
    bytes += 2 + 2;                                              // level offset, flags
    bytes += kPetPointCount * kMaxVarintBytes;                   // confirmed
    bytes += kPetPointCount * kMaxVarintBytes + kPetPointCount;  // placed, shares
    bytes += kPetPointCount * kMaxVarintBytes;                   // stats points
    bytes += 2 * kMaxVarintBytes;                                // potential offsets
    bytes += kCrcBytes;
    return kPetPlanCodePrefix.size() + (bytes * 8 + 4) / 5;
}

// ---- Comparison ----

const std::array<std::string_view, kPetFigureCount> kPetFigureNames{"气血", "魔法", "攻击",   "防御",
                                                                    "速度", "灵力", "成长率", "剩余潜能"};

namespace {

constexpr std::size_t kGrowthFigure = 6;

std::string FigureText(std::size_t figure, std::int64_t value)
{
    return figure == kGrowthFigure ? FormatFixed(static_cast<double>(value) / 1000.0, 3) : FormatInt(value);
}

}  // namespace

Rgb PetFigureColour(PetFigureVerdict verdict)
{
    switch (verdict) {
        case PetFigureVerdict::Better:
            return colours::kGreen;
        case PetFigureVerdict::Worse:
            return colours::kRed;
        case PetFigureVerdict::Equal:
            return colours::kBlack;
    }
    return colours::kBlack;
}

std::optional<std::array<std::int64_t, kPetFigureCount>> PetPlanFigures(const PetPlan& plan)
{
    // The simulator itself: the plan restored, its placed points confirmed, the window read.
    PetSimulation sim;
    if (sim.RestorePlan(plan).warning()) {
        return std::nullopt;
    }
    sim.Confirm();
    const auto after = sim.TakePlan(plan.kind);
    if (!after) {
        return std::nullopt;
    }
    std::array<std::int64_t, kPetFigureCount> figures{};
    const PetStats stats = sim.stats();
    std::copy(stats.begin(), stats.end(), figures.begin());
    figures[kGrowthFigure] = StartGrowth(plan.startLevel, plan.hp, plan.aptitudes[2], plan.startPoints[0]).newScale;
    figures[7] = after->remaining;
    return figures;
}

std::optional<std::array<PetFigureRow, kPetFigureCount>> ComparePetPlans(const PetPlan& left, const PetPlan& right)
{
    const auto l = PetPlanFigures(left);
    const auto r = PetPlanFigures(right);
    if (!l || !r) {
        return std::nullopt;
    }
    std::array<PetFigureRow, kPetFigureCount> rows;
    for (std::size_t k = 0; k < kPetFigureCount; ++k) {
        PetFigureRow& row = rows[k];
        row.name = kPetFigureNames[k];
        row.left = (*l)[k];
        row.right = (*r)[k];
        row.leftText = FigureText(k, row.left);
        row.rightText = FigureText(k, row.right);
        const std::int64_t diff = row.right - row.left;
        row.differenceText = (diff > 0 ? "+" : "") + FigureText(k, diff);
        row.verdict = diff > 0   ? PetFigureVerdict::Better
                      : diff < 0 ? PetFigureVerdict::Worse
                                 : PetFigureVerdict::Equal;
    }
    return rows;
}

// ---- Aptitudes from the encyclopedia ----

std::optional<std::int32_t> CatalogueAptitudeValue(std::string_view text, bool zeroAllowed)
{
    if (text.ends_with('+')) {
        text.remove_suffix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    const auto v = ParseInt32(text);
    if (!v || *v > kSimulatorMaxInput || (*v == 0 && !zeroAllowed)) {
        return std::nullopt;
    }
    return v;
}

std::optional<CatalogueAptitudes> CatalogueAptitudesFor(std::string_view simulatorName)
{
    constexpr std::string_view kMutated = "变异";
    CatalogueAptitudes result;
    std::string_view name = simulatorName;
    if (name.starts_with(kMutated)) {
        name.remove_prefix(kMutated.size());
        result.fromBaseKind = true;
    }
    const PetRecord* pet = FindPet(name);
    if (pet == nullptr) {
        return std::nullopt;
    }
    const std::array<std::string_view, kPetAptitudeCount> texts{pet->attack, pet->defence, pet->stamina,
                                                                pet->mana,   pet->speed,   pet->dodge};
    for (std::size_t i = 0; i < kPetAptitudeCount; ++i) {
        if (const auto v = CatalogueAptitudeValue(texts[i], i == 5)) {
            result.texts[i] = FormatInt(*v);
        } else {
            result.missing.push_back(i);
        }
    }
    return result;
}

}  // namespace zicalc
