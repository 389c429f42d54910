/*
 * Simulates a pet's levelling and point placement from the values typed into the 确定 fields, and
 * turns that state into a PetPlan and back. Start checks the entry, fixes growth from the typed HP
 * and records a StartSnapshot. The stepping methods then move level_, points_, remaining_ and
 * shares_ against baseline_ (the points last confirmed) and available_ (the potential left at that
 * confirmation). Recompute refreshes stats_ only on Start, a level step, Confirm and Refund, so
 * placed points reach the stats once confirmed. The stepping, share and slot methods do nothing
 * while inactive, Start does nothing while active, and RestorePlan works in either state.
 */
#include "core/pets/PetSimulation.h"

#include <variant>

#include "core/app/Numeric.h"
#include "core/pets/Form4Names.h"

namespace zicalc {

namespace {

// Shares are kept in tenths, and the five attributes plus the unassigned field always sum to 50:
// 1.5 is stored as 15.
constexpr std::int32_t kShareTotal = 50;  // tenths: the five points of a level

constexpr const char* kStatusEmpty = "不能为空";
constexpr const char* kStatusWrong = "输入有误";
constexpr const char* kWarnEmpty = "各输入项均不能为空！";
constexpr const char* kWarnZero = "各输入项均不能为0！";

// What 确定 reads from its fields once they pass its checks.
struct StartValues final {
    std::int32_t hp = 0;
    PetPoints points{};
    std::int32_t potential = 0;
    PetAptitudes aptitudes{};
};

enum class EntryFault { Empty, Wrong };

// The checks of 确定: every field filled, then every field a number its field can hold, and no 0
// where a 0 makes no pet (the potential and 躲闪资质 may be 0); the level on the list.
std::variant<StartValues, EntryFault> ReadStartEntry(const PetEntry& entry)
{
    // Emptiness is checked across all fields before any number, so one empty field gives Empty
    // even when another holds text that is not a number.
    bool anyEmpty = entry.hp.empty() || entry.potential.empty();
    for (const auto& p : entry.points) {
        anyEmpty = anyEmpty || p.empty();
    }
    for (const auto& a : entry.aptitudes) {
        anyEmpty = anyEmpty || a.empty();
    }
    if (anyEmpty) {
        return EntryFault::Empty;
    }
    // A bad level counts as Wrong, like a bad number.
    bool wrong = entry.level < 0 || entry.level > kSimulatorMaxLevel;
    // Each failing field sets wrong and reads as 0. Parsing goes on, so every field is looked at,
    // and the result is decided only at the end.
    const auto number = [&wrong](const std::string& text, bool zeroAllowed, std::int32_t max) {
        const auto v = ParseInt32(text);
        if (!v || *v > max || (*v == 0 && !zeroAllowed)) {
            wrong = true;
            return std::int32_t{0};
        }
        return *v;
    };
    StartValues start;
    start.hp = number(entry.hp, false, kSimulatorMaxHp);
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        start.points[i] = number(entry.points[i], false, kSimulatorMaxInput);
    }
    start.potential = number(entry.potential, true, kSimulatorMaxInput);
    for (std::size_t i = 0; i < kPetAptitudeCount; ++i) {
        start.aptitudes[i] = number(entry.aptitudes[i], i == 5, kSimulatorMaxInput);
    }
    if (wrong) {
        return EntryFault::Wrong;
    }
    return start;
}

// The fields of 确定 as a plan's start values fill them.
PetEntry EntryOf(const PetPlan& plan)
{
    // Turns a plan back into the 确定 texts, so that PetPlanValid puts its start values through the
    // very checks 确定 applies.
    PetEntry e;
    e.level = plan.startLevel;
    e.hp = FormatInt(plan.hp);
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        e.points[i] = FormatInt(plan.startPoints[i]);
    }
    e.potential = FormatInt(plan.startPotential);
    for (std::size_t i = 0; i < kPetAptitudeCount; ++i) {
        e.aptitudes[i] = FormatInt(plan.aptitudes[i]);
    }
    return e;
}

// A plan's allocation stays this far inside 32 bits, so that no later step can overflow.
constexpr std::int64_t kPlanValueLimit = std::int64_t{1} << 29;

constexpr const char* kWarnPlanInvalid = "方案无效：数值超出范围";

// Floor of a / b for b > 0, exact for every integer.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // C++ division truncates toward zero, which is one too high for a negative quotient with a
    // remainder: -7 / 50 gives 0, and the correction makes it -1.
    std::int64_t q = a / b;
    if (a % b != 0 && a < 0) {
        --q;
    }
    return q;
}

std::string ThousandthsText(std::int64_t thousandths)
{
    // Shows growth, kept in thousandths, with three decimals: 1234 becomes "1.234".
    return FormatFixed(static_cast<double>(thousandths) / 1000.0, 3);
}

// Something shown changed: the window shows the view again, nothing else.
Outcome Done()
{
    return {};
}

// The point or share an index of a "+"/"-" array stands for (0 … 4 raise, 5 … 9 lower).
std::size_t Attribute(int index)
{
    // With five attributes, index 7 of the 0 … 9 array gives attribute 2 and lowers it; index 2
    // raises the same attribute.
    return static_cast<std::size_t>(index % static_cast<int>(kPetPointCount));
}

bool Raises(int index)
{
    return index < static_cast<int>(kPetPointCount);
}

std::string StepToolTip(bool up, std::int32_t step, std::int32_t rightStep, const char* unit)
{
    const char* sign = up ? "+" : "-";
    return std::string("按住左键连续") + sign + FormatInt(step) + unit + ",右键一次" + sign + FormatInt(rightStep) +
           unit;
}

}  // namespace

std::string LevelButtonToolTip(bool up)
{
    return StepToolTip(up, kLevelStep, kLevelRightStep, "级");
}

std::string PointButtonToolTip(bool up)
{
    return StepToolTip(up, kPointStep, kPointRightStep, "点");
}

std::string ShareButtonToolTip(bool up)
{
    const char* sign = up ? "+" : "-";
    return std::string("左键") + sign + FormatFixed(kShareStepTenths / 10.0, 1) + ",右键" + sign +
           FormatFixed(kShareRightStepTenths / 10.0, 1);
}

namespace {

}  // namespace

// Solves the HP formula of DerivedStats for growth in thousandths; the old scale divides by 2
// instead of 6. Example: level 10, HP 300, aptitude 1000, constitution 20 gives x = (300 − 10) ×
// 1000 = 290000. The new scale is 290000 / 120 → 2416 and the old scale 290000 / 40 → 7250. Its
// callers pass checked start values, so constitution is never 0.
PetGrowth StartGrowth(std::int32_t level, std::int32_t hp, std::int32_t aptitudeHp, std::int32_t constitution)
{
    // Truncated, unlike the growth calculator, which rounds; a negative growth goes down.
    const double x = (hp - aptitudeHp / 1000.0 * level) * 1000.0;
    const std::int64_t six = 6 * static_cast<std::int64_t>(constitution);
    const std::int64_t two = 2 * static_cast<std::int64_t>(constitution);
    return PetGrowth{FloorInt(x / static_cast<double>(six)), FloorInt(x / static_cast<double>(two))};
}

PetStats DerivedStats(std::int32_t level, std::int64_t growth, const PetAptitudes& aptitudes, const PetPoints& points)
{
    // Each expression in its own order, with the growth as its three decimals show it.
    const double g = static_cast<double>(growth) / 1000.0;
    // growth arrives in thousandths and g is the same value as a decimal: 2416 gives 2.416.
    const double l = level;
    const double con = points[0];
    const double mag = points[1];
    const double str = points[2];
    const double end = points[3];
    const double agi = points[4];
    const double aptAtk = aptitudes[0];
    const double aptDef = aptitudes[1];
    const double aptHp = aptitudes[2];
    const double aptMp = aptitudes[3];
    const double aptSpd = aptitudes[4];
    const double lMp = l * aptMp;
    PetStats d{};
    // d[0] is the HP. With the StartGrowth example it gives 10 + 2.416 × 20 × 6 = 299.92, floored
    // to 299, one below the typed 300, which is why Start puts the typed HP back.
    d[0] = FloorInt((l * aptHp) / 1000 + (g * con) * 6);
    d[1] = FloorInt((mag * g) * 3 + (lMp + lMp) / 1000);
    d[2] = FloorInt(g * str + ((g * 10 + 14) * (l * aptAtk)) / 7500);
    d[3] = FloorInt(((g * end) * 4) / 3 + (((g * 19) / 3 + 9.4) * (l * aptDef)) / 7500);
    // Speed depends only on agility and its aptitude, not on level or growth.
    d[4] = FloorInt((aptSpd * agi) / 1000);
    d[5] = FloorInt((lMp + lMp) / 10000 + (end * 0.2 + (str * 0.4 + (mag * 0.7 + (con * 0.3 + (l * g) * 0.6)))));
    return d;
}

std::string_view OriginVerdict(std::int64_t oldGrowth, std::int32_t level, std::int32_t potential,
                               const PetPoints& points)
{
    // Growth on the old scale outside 1 … 3999 thousandths is judged a fake at once. Otherwise
    // points plus potential are compared with 10 × level + 100. Example: level 10 expects 200, so
    // 195 in all gives 野生/合成 and 205 gives 怀疑假图.
    if (oldGrowth >= 4000 || oldGrowth <= 0) {
        return "怀疑假图";
    }
    std::int64_t total = potential;
    for (const std::int32_t p : points) {
        total += p;
    }
    const std::int64_t expected = 10 * static_cast<std::int64_t>(level) + 100;
    if (total == expected) {
        return "可能宝宝";
    }
    return total < expected ? "野生/合成" : "怀疑假图";
}

PetSimulationView PetSimulation::view() const
{
    PetSimulationView v;
    // While inactive, the level, HP, points and potential show the entered texts, so whatever was
    // typed, even invalid, stays in its field. The other stats always come from stats_.
    v.level = active_ ? FormatInt(level_) : FormatInt(entered_.level);
    v.stats[0] = active_ ? FormatInt(stats_[0]) : entered_.hp;
    for (std::size_t k = 1; k < kPetStatCount; ++k) {
        v.stats[k] = FormatInt(stats_[k]);
    }
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        v.points[i] = active_ ? FormatInt(points_[i]) : entered_.points[i];
    }
    v.available = active_ ? FormatInt(available_) : entered_.potential;
    v.remaining = FormatInt(remaining_);
    for (std::size_t i = 0; i < kPetShareFieldCount; ++i) {
        const double value = shares_[i] / 10.0;
        // Tenths are shown as points: 15 gives 1.5. A field a share button touched keeps one
        // decimal; otherwise FormatDouble writes the value.
        v.shares[i] = shareForms_[i] == ShareForm::OneDecimal ? FormatFixed(value, 1) : FormatDouble(value);
    }
    v.aptitudes = entered_.aptitudes;
    v.growthNew = growthNewText_;
    v.growthOld = growthOldText_;
    v.status = status_;
    v.inputsLocked = active_;
    v.startEnabled = !active_;
    v.activeEnabled = active_;
    // 读取 is offered only while running and after a 保存.
    v.loadEnabled = active_ && saveSlot_.has_value();
    return v;
}

void PetSimulation::ResetShares()
{
    // Every attribute's share goes to 0 and the whole 5.0 to the unassigned field.
    shares_ = {0, 0, 0, 0, 0, kShareTotal};
    shareForms_.fill(ShareForm::Plain);
}

void PetSimulation::Recompute()
{
    // statsPoints_ records the points these stats came from; TakePlan compares it with baseline_
    // to choose the plan's stats basis.
    stats_ = DerivedStats(level_, growth_ ? growth_->newScale : 0, aptitudes_, points_);
    statsAtStart_ = false;
    statsPoints_ = points_;
}

Outcome PetSimulation::Start(const PetEntry& entry)
{
    if (active_) {
        return {};
    }
    // The fields keep what was typed whatever the outcome.
    entered_ = entry;
    const auto read = ReadStartEntry(entry);
    if (const auto* fault = std::get_if<EntryFault>(&read)) {
        Outcome failed;
        if (*fault == EntryFault::Empty) {
            status_ = kStatusEmpty;
            return failed.Warn(kWarnEmpty).Focus(form4::kCombo1);
        }
        status_ = kStatusWrong;
        return failed.Warn(kWarnZero).Focus(form4::kCombo1);
    }
    const StartValues& start = std::get<StartValues>(read);

    // The entry has passed. From here snapshot_ is set whenever the simulation is active, and
    // Refund and Reset read it.
    active_ = true;
    level_ = entry.level;
    aptitudes_ = start.aptitudes;
    points_ = start.points;
    baseline_ = start.points;
    // Nothing is placed yet, so all of the potential is both available and remaining.
    available_ = remaining_ = start.potential;
    growth_ = StartGrowth(level_, start.hp, aptitudes_[2], points_[0]);
    growthNewText_ = ThousandthsText(growth_->newScale);
    growthOldText_ = ThousandthsText(growth_->oldScale);
    Recompute();
    stats_[0] = start.hp;  // the HP as the game shows it, until something recomputes it
    statsAtStart_ = true;
    // The snapshot keeps the typed HP, not the derived one.
    snapshot_ = StartSnapshot{level_, points_, start.potential, stats_};
    status_ = std::string(OriginVerdict(growth_->oldScale, level_, start.potential, points_));
    return Done();
}

bool PetSimulation::CanStepLevel(std::int32_t delta) const
{
    if (!active_) {
        return false;
    }
    // Only the four step sizes are accepted. Lowering needs five available points per level to
    // give back, and neither direction may leave 0 … kSimulatorMaxLevel.
    switch (delta) {
        case kLevelStep:
            return level_ < kSimulatorMaxLevel;
        case -kLevelStep:
            return level_ > 0 && available_ >= 5 * kLevelStep;
        case kLevelRightStep:
            return level_ <= kSimulatorMaxLevel - kLevelRightStep;
        case -kLevelRightStep:
            return level_ >= kLevelRightStep && available_ >= 5 * kLevelRightStep;
        default:
            return false;
    }
}

Outcome PetSimulation::StepLevel(std::int32_t delta)
{
    if (!CanStepLevel(delta)) {
        return {};
    }
    // Points placed but not confirmed go back before the level moves.
    points_ = baseline_;
    remaining_ = available_;
    ResetShares();
    level_ += delta;
    // Each level adds or takes one point on every attribute and five potential. A +1 step from
    // points of 20 each with 10 available gives 21 each and 15 available.
    for (auto& p : points_) {
        p += delta;
    }
    baseline_ = points_;
    remaining_ += 5 * delta;
    available_ += 5 * delta;
    Recompute();
    return Done();
}

Outcome PetSimulation::RaisePoint(std::size_t i, std::int32_t n)
{
    if (!active_ || i >= kPetPointCount || (n != kPointStep && n != kPointRightStep)) {
        return {};
    }
    // A left step needs only some potential left, while a right step needs all n.
    if (n == kPointStep ? remaining_ <= 0 : remaining_ < n) {
        return {};
    }
    points_[i] += n;
    remaining_ -= n;
    return Done();
}

Outcome PetSimulation::LowerPoint(std::size_t i, std::int32_t n)
{
    if (!active_ || i >= kPetPointCount || (n != kPointStep && n != kPointRightStep)) {
        return {};
    }
    // Points come off only down to baseline_, so what was confirmed stays. A left step needs the
    // point above its baseline, a right step needs n above.
    if (n == kPointStep ? points_[i] <= baseline_[i] : points_[i] < baseline_[i] + n) {
        return {};
    }
    points_[i] -= n;
    remaining_ += n;
    return Done();
}

Outcome PetSimulation::RaiseShare(std::size_t i, std::int32_t tenths)
{
    if (!active_ || i >= kPetPointCount || (tenths != kShareStepTenths && tenths != kShareRightStepTenths)) {
        return {};
    }
    // Shares move between an attribute and the unassigned field shares_[5], so the sum stays 50. A
    // left step needs only some unassigned share, a right step all of the tenths.
    std::int32_t& unassigned = shares_[kPetPointCount];
    if (tenths == kShareStepTenths ? unassigned <= 0 : unassigned < tenths) {
        return {};
    }
    shares_[i] += tenths;
    unassigned -= tenths;
    // From now on both fields show one decimal.
    shareForms_[i] = shareForms_[kPetPointCount] = ShareForm::OneDecimal;
    return Done();
}

Outcome PetSimulation::LowerShare(std::size_t i, std::int32_t tenths)
{
    if (!active_ || i >= kPetPointCount || (tenths != kShareStepTenths && tenths != kShareRightStepTenths)) {
        return {};
    }
    // Share goes back to the unassigned field, which can hold at most 50, and the attribute never
    // drops below 0.
    std::int32_t& unassigned = shares_[kPetPointCount];
    const bool allowed = tenths == kShareStepTenths ? unassigned < kShareTotal && shares_[i] > 0
                                                    : unassigned <= kShareTotal - tenths && shares_[i] >= tenths;
    if (!allowed) {
        return {};
    }
    shares_[i] -= tenths;
    unassigned += tenths;
    shareForms_[i] = shareForms_[kPetPointCount] = ShareForm::OneDecimal;
    return Done();
}

Outcome PetSimulation::ApplyShares()
{
    if (!active_) {
        return {};
    }
    // Points placed by hand are discarded first, and the share split starts again from baseline_.
    points_ = baseline_;
    remaining_ = available_;
    std::int64_t placed = 0;
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        // A × S / 5 with S in tenths: A × tenths / 50, floored exactly.
        const auto part = FloorDiv(static_cast<std::int64_t>(available_) * shares_[i], kShareTotal);
        points_[i] += static_cast<std::int32_t>(part);
        placed += part;
    }
    remaining_ = static_cast<std::int32_t>(available_ - placed);
    // Fully split shares leave nothing over: the rounding remainder goes to 耐力.
    if (shares_[kPetPointCount] == 0 && remaining_ != 0) {
        points_[3] += remaining_;
        remaining_ = 0;
    }
    return Done();
}

Outcome PetSimulation::TakeAllRemaining(std::size_t i)
{
    if (!active_ || i >= kPetPointCount) {
        return {};
    }
    // The shares are cleared even when nothing remains to place.
    ResetShares();
    if (remaining_ != 0) {
        points_[i] += remaining_;
        remaining_ = 0;
    }
    return Done();
}

Outcome PetSimulation::TakeAllShare(std::size_t i)
{
    if (!active_ || i >= kPetShareFieldCount) {
        return {};
    }
    // Index 5, the unassigned field, resets all shares. Any other index takes the whole unassigned
    // share, shown without a fixed decimal.
    if (i == kPetPointCount) {
        ResetShares();
        return Done();
    }
    std::int32_t& unassigned = shares_[kPetPointCount];
    if (unassigned <= 0) {
        return {};
    }
    shares_[i] += unassigned;
    unassigned = 0;
    shareForms_[i] = shareForms_[kPetPointCount] = ShareForm::Plain;
    return Done();
}

Outcome PetSimulation::UndoPlacing()
{
    if (!active_) {
        return {};
    }
    // Drops everything placed since the last confirmation: points go back to baseline_ and
    // remaining to available_.
    ResetShares();
    remaining_ = available_;
    points_ = baseline_;
    return Done();
}

Outcome PetSimulation::Confirm()
{
    if (!active_) {
        return {};
    }
    // The placed points become the baseline and what is left the new available potential. After
    // this LowerPoint cannot take them off; only Refund can.
    available_ = remaining_;
    baseline_ = points_;
    ResetShares();
    Recompute();
    return Done();
}

Outcome PetSimulation::Refund()
{
    if (!active_) {
        return {};
    }
    // Gives back every point placed since the start but keeps the level. Example: start level 5,
    // potential 3, now level 8 means 3 levels, so 18 potential and each start point + 3.
    const std::int32_t levels = level_ - snapshot_->level;
    available_ = remaining_ = levels * 5 + snapshot_->potential;
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        points_[i] = snapshot_->points[i] + levels;
    }
    baseline_ = points_;
    ResetShares();
    Recompute();
    return Done();
}

Outcome PetSimulation::Reset()
{
    if (!active_) {
        return {};
    }
    // Copied before snapshot_ is reset, because the fields below are filled from it.
    const StartSnapshot start = *snapshot_;
    active_ = false;
    level_ = start.level;
    available_ = remaining_ = start.potential;
    points_ = baseline_ = start.points;
    // stats_ holds the start's values for the view, and entered_ keeps the aptitudes it already
    // had.
    stats_ = start.stats;
    statsAtStart_ = true;
    statsPoints_ = start.points;
    ResetShares();
    snapshot_.reset();
    saveSlot_.reset();
    growth_.reset();  // its texts stay until the next start
    status_ = "重设完毕";
    // The fields become inputs again, showing what the pet was at the start.
    entered_.level = start.level;
    entered_.hp = FormatInt(start.stats[0]);
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        entered_.points[i] = FormatInt(start.points[i]);
    }
    entered_.potential = FormatInt(start.potential);
    return Outcome().Focus(form4::kCombo1);
}

Outcome PetSimulation::Save()
{
    if (!active_) {
        return {};
    }
    // There is a single slot, so a second 保存 replaces the first; baseline_ and the snapshot are
    // not saved.
    saveSlot_ = SaveSlot{level_, stats_, shares_, points_, available_, remaining_, statsAtStart_, statsPoints_};
    status_ = "保存完毕";
    return Outcome().Warn("保存完毕！");
}

Outcome PetSimulation::Load()
{
    if (!active_ || !saveSlot_) {
        return {};
    }
    level_ = saveSlot_->level;
    stats_ = saveSlot_->stats;
    shares_ = saveSlot_->shares;
    // After a 读取 every share field shows one decimal, whatever it showed when saved.
    shareForms_.fill(ShareForm::OneDecimal);
    // Points placed but not confirmed at 保存 come back as baseline, so LowerPoint can no longer
    // take them off. The stats come from the slot and are not recomputed.
    points_ = baseline_ = saveSlot_->points;
    available_ = saveSlot_->available;
    remaining_ = saveSlot_->remaining;
    statsAtStart_ = saveSlot_->statsAtStart;
    statsPoints_ = saveSlot_->statsPoints;
    status_ = "读取完毕";
    return Outcome().Warn("读取完毕！");
}

bool PetPlanValid(const PetPlan& plan)
{
    // RestorePlan relies on these checks: kind on the list, start values as 确定 accepts them, level
    // in range and every point within ±2^29. Points may be no lower than the start plus the levels
    // gained, shares 0 … 50 with a sum of at most 50, and potentials not negative.
    if (plan.kind < 0 || static_cast<std::size_t>(plan.kind) >= SimulatorPetNames().size()) {
        return false;
    }
    if (!std::holds_alternative<StartValues>(ReadStartEntry(EntryOf(plan)))) {
        return false;
    }
    if (plan.level < 0 || plan.level > kSimulatorMaxLevel) {
        return false;
    }
    const auto inside = [](std::int64_t v) { return v >= -kPlanValueLimit && v <= kPlanValueLimit; };
    // Example: start point 20, start level 5, plan level 8 means the baseline must be at least 23
    // and the placed point at least the baseline.
    const std::int64_t levels = std::int64_t{plan.level} - plan.startLevel;
    std::int64_t shareSum = 0;
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        // Level steps move every point with the level; what is confirmed or placed only adds.
        if (!inside(plan.baseline[i]) || !inside(plan.points[i]) || !inside(plan.statsPoints[i]) ||
            plan.baseline[i] < plan.startPoints[i] + levels || plan.points[i] < plan.baseline[i]) {
            return false;
        }
        if (plan.shareTenths[i] < 0 || plan.shareTenths[i] > kShareTotal) {
            return false;
        }
        shareSum += plan.shareTenths[i];
    }
    // A sum of at most 50 keeps the unassigned share RestorePlan derives, 50 − sum, from going
    // negative.
    if (shareSum > kShareTotal || plan.available < 0 || plan.remaining < 0 || !inside(plan.available) ||
        !inside(plan.remaining)) {
        return false;
    }
    switch (plan.statsBasis) {
        case PetStatsBasis::Start:
            // The start's values belong to the start's level.
            return plan.level == plan.startLevel;
        case PetStatsBasis::Baseline:
        case PetStatsBasis::Points:
            return true;
    }
    return false;
}

std::optional<PetPlan> PetSimulation::TakePlan(std::int32_t kind) const
{
    if (!active_) {
        return std::nullopt;
    }
    // Stores the start values, the current state and the five attribute shares; the unassigned
    // share follows from those. The HP is the snapshot's typed one.
    PetPlan plan;
    plan.kind = kind;
    plan.startLevel = snapshot_->level;
    plan.hp = static_cast<std::int32_t>(snapshot_->stats[0]);
    plan.startPoints = snapshot_->points;
    plan.startPotential = snapshot_->potential;
    plan.aptitudes = aptitudes_;
    plan.level = level_;
    plan.baseline = baseline_;
    plan.points = points_;
    plan.available = available_;
    plan.remaining = remaining_;
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        plan.shareTenths[i] = shares_[i];
    }
    for (std::size_t i = 0; i < kPetShareFieldCount; ++i) {
        plan.sharesOneDecimal[i] = shareForms_[i] == ShareForm::OneDecimal;
    }
    // Stats at the start or from baseline_ need no points stored; only stats from other points
    // store them.
    if (statsAtStart_) {
        plan.statsBasis = PetStatsBasis::Start;
    } else if (statsPoints_ == baseline_) {
        plan.statsBasis = PetStatsBasis::Baseline;
    } else {
        plan.statsBasis = PetStatsBasis::Points;
        plan.statsPoints = statsPoints_;
    }
    // A state the check refuses gives no plan rather than a code that would not load.
    if (!PetPlanValid(plan)) {
        return std::nullopt;
    }
    return plan;
}

Outcome PetSimulation::RestorePlan(const PetPlan& plan)
{
    if (!PetPlanValid(plan)) {
        return Outcome().Warn(kWarnPlanInvalid);
    }
    // Works whether or not a simulation is running and replaces all of its state.
    const PetPoints statsPoints = plan.statsBasis == PetStatsBasis::Start      ? plan.startPoints
                                  : plan.statsBasis == PetStatsBasis::Baseline ? plan.baseline
                                                                               : plan.statsPoints;
    active_ = true;
    entered_ = EntryOf(plan);
    aptitudes_ = plan.aptitudes;
    growth_ = StartGrowth(plan.startLevel, plan.hp, aptitudes_[2], plan.startPoints[0]);
    growthNewText_ = ThousandthsText(growth_->newScale);
    growthOldText_ = ThousandthsText(growth_->oldScale);
    // A plan holds only the typed HP, so the snapshot's other stats are derived again and index 0
    // is set to the HP, as Start does.
    PetStats startStats = DerivedStats(plan.startLevel, growth_->newScale, aptitudes_, plan.startPoints);
    startStats[0] = plan.hp;
    snapshot_ = StartSnapshot{plan.startLevel, plan.startPoints, plan.startPotential, startStats};
    level_ = plan.level;
    baseline_ = plan.baseline;
    points_ = plan.points;
    available_ = plan.available;
    remaining_ = plan.remaining;
    std::int32_t shareSum = 0;
    for (std::size_t i = 0; i < kPetPointCount; ++i) {
        shares_[i] = plan.shareTenths[i];
        shareSum += plan.shareTenths[i];
    }
    // The unassigned field is whatever the five attribute shares leave of 50.
    shares_[kPetPointCount] = kShareTotal - shareSum;
    for (std::size_t i = 0; i < kPetShareFieldCount; ++i) {
        shareForms_[i] = plan.sharesOneDecimal[i] ? ShareForm::OneDecimal : ShareForm::Plain;
    }
    statsAtStart_ = plan.statsBasis == PetStatsBasis::Start;
    statsPoints_ = statsPoints;
    // stats_ is either the start's values or derived from the recorded points at the plan's level.
    stats_ = statsAtStart_ ? startStats : DerivedStats(level_, growth_->newScale, aptitudes_, statsPoints);
    // A state saved from another plan does not belong to this one.
    saveSlot_.reset();
    status_ = std::string(OriginVerdict(growth_->oldScale, plan.startLevel, plan.startPotential, plan.startPoints));
    return Done();
}

namespace {

std::int32_t LevelDelta(int index, PetPress press)
{
    // Index 1 raises the level and any other index lowers it; a left press steps by kLevelStep, a
    // right press by kLevelRightStep.
    const std::int32_t step = press == PetPress::Left ? kLevelStep : kLevelRightStep;
    return index == 1 ? step : -step;
}

}  // namespace

bool PetSimulation::CanPressLevel(int index, PetPress press) const
{
    return CanStepLevel(LevelDelta(index, press));
}

Outcome PetSimulation::PressLevel(int index, PetPress press)
{
    return StepLevel(LevelDelta(index, press));
}

Outcome PetSimulation::PressPoint(int index, PetPress press)
{
    const std::int32_t n = press == PetPress::Left ? kPointStep : kPointRightStep;
    return Raises(index) ? RaisePoint(Attribute(index), n) : LowerPoint(Attribute(index), n);
}

Outcome PetSimulation::PressShare(int index, PetPress press)
{
    // Index 10, just past the ten +/- buttons, is the "%" button.
    if (index == 2 * static_cast<int>(kPetPointCount)) {
        // "%" acts on a left click only.
        return press == PetPress::Left ? ApplyShares() : Outcome();
    }
    const std::int32_t tenths = press == PetPress::Left ? kShareStepTenths : kShareRightStepTenths;
    return Raises(index) ? RaiseShare(Attribute(index), tenths) : LowerShare(Attribute(index), tenths);
}

}  // namespace zicalc
