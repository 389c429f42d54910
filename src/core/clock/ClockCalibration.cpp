/*
 * Reads, checks and writes the clock's calibration file setting.ini. Reading goes from bytes to
 * GBK text, then through SplitCalibrationFields to ParseCalibration. Its helpers LeadingInt16,
 * ParseTimeOfDay and ParseCivilDate each answer nullopt for anything malformed, and
 * ReadSettingBytes records in a SettingFileRead how far that chain got. StateOfCalibration then
 * ranks that record as Missing, Damaged, Future, Void or Valid, comparing plain second counts
 * built from a day number. Writing runs the other way: FreshCalibration builds the four fields,
 * CalibrationFileBytes joins and encodes them, and WriteSettingFile hands the bytes to the atomic
 * writer.
 */
#include "core/clock/ClockCalibration.h"

#include <charconv>
#include <cstdio>
#include <system_error>
#include <vector>

#include "core/app/Gbk.h"
#include "core/app/Numeric.h"
#include "core/clock/GameTime.h"

namespace zicalc {

namespace {

// Only space and tab count as blanks; line ends never reach a field because SplitCalibrationFields
// splits on them.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads 1 to maxDigits digits at `pos`, moving past them.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, std::size_t minDigits, std::size_t maxDigits)
{
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end]) && end - pos < maxDigits) {
        ++end;
    }
    // A digit right after maxDigits refuses the whole number instead of splitting it, so "12345"
    // read as a four-digit year fails; pos moves only on success.
    if (end - pos < minDigits || (end < text.size() && IsDigit(text[end]))) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = pos; i < end; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    pos = end;
    return value;
}

bool IsLeapYear(int year)
{
    // Century years are leap years only when divisible by 400.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must lie in 1 … 12 because it indexes kDays; ParseCivilDate checks that range before
    // calling.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Seconds from 1970-01-01 00:00:00 local time, ignoring daylight saving as the calibration does.
std::int64_t LocalSeconds(int year, int month, int day, int secondOfDay)
{
    // Only the order and the differences of these counts are used, so the epoch and the time zone
    // do not matter.
    return DaysFromCivil(year, month, day) * kRealDaySeconds + secondOfDay;
}

// WeekdayOf counts 1 = Sunday … 7 = Saturday, like the file's weekday line, so 3 is Tuesday.
constexpr int kTuesday = 3;
constexpr int kMaintenanceSecondOfDay = 8 * 3600;

}  // namespace

std::optional<CalibrationFields> SplitCalibrationFields(std::string_view text)
{
    std::vector<std::string> fields;
    std::string current;
    bool pending = false;  // something since the last line end
    // The loop stops as soon as a fourth field is complete, so nothing after it, including further
    // lines, is looked at.
    for (std::size_t i = 0; i < text.size() && fields.size() < 4; ++i) {
        const char c = text[i];
        if (c == ',') {
            fields.push_back(std::move(current));
            current.clear();
            // pending stays true after a comma, so a trailing comma still yields a final empty
            // field: "a,b,c," splits into a, b, c and an empty fourth.
            pending = true;
        } else if (c == '\r' || c == '\n') {
            // CR LF is one line end; a lone CR or LF also ends the field, and an empty line gives
            // an empty field.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            fields.push_back(std::move(current));
            current.clear();
            pending = false;
        } else {
            current.push_back(c);
            pending = true;
        }
    }
    // A last line without its line end still counts.
    if (fields.size() < 4 && pending) {
        fields.push_back(std::move(current));
    }
    if (fields.size() < 4) {
        return std::nullopt;
    }
    return CalibrationFields{fields[0], fields[1], fields[2], fields[3]};
}

std::optional<int> LeadingInt16(std::string_view text)
{
    // The blanks and the sign are handled here because from_chars accepts neither a leading blank
    // nor '+'; it is given only the digits and the fraction.
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    const std::size_t start = pos;
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        ++pos;
        ++digits;
    }
    // Fraction digits count too, so ".5" is a number; text after the number, as in "150 x", is
    // ignored.
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            ++pos;
            ++digits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + pos, value, std::chars_format::fixed);
    if (ec != std::errc{} || ptr != text.data() + pos) {
        return std::nullopt;
    }
    if (negative) {
        value = -value;
    }
    // Anything beyond 16 bits is refused before it is converted.
    if (!(value > -32768.5 && value < 32767.5)) {
        return std::nullopt;
    }
    // Half to even: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0.
    const std::int64_t rounded = RoundHalfEven(value);
    if (rounded < -32768 || rounded > 32767) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}

std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text)
{
    text = Trim(text);
    std::size_t pos = 0;
    const auto hour = ReadDigits(text, pos, 1, 2);
    if (!hour || pos >= text.size() || text[pos++] != ':') {
        return std::nullopt;
    }
    const auto minute = ReadDigits(text, pos, 1, 2);
    if (!minute || pos >= text.size() || text[pos++] != ':') {
        return std::nullopt;
    }
    const auto second = ReadDigits(text, pos, 1, 2);
    // Nothing may follow the seconds except blanks, which Trim has already removed; "7:5:9" reads
    // as 7, 5, 9.
    if (!second || pos != text.size() || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return TimeOfDay{*hour, *minute, *second};
}

std::optional<CivilDate> ParseCivilDate(std::string_view text)
{
    text = Trim(text);
    std::size_t pos = 0;
    // The year takes exactly four digits, and the first separator must come again before the day,
    // so "yyyy-M/d" is refused.
    const auto year = ReadDigits(text, pos, 4, 4);
    if (!year || pos >= text.size() || (text[pos] != '-' && text[pos] != '/')) {
        return std::nullopt;
    }
    const char separator = text[pos++];
    const auto month = ReadDigits(text, pos, 1, 2);
    if (!month || pos >= text.size() || text[pos++] != separator) {
        return std::nullopt;
    }
    const auto day = ReadDigits(text, pos, 1, 2);
    // The month's range is tested before DaysInMonth in this short-circuit order; a day past the
    // month's end, such as 30 in February, is refused.
    if (!day || pos != text.size() || *year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CivilDate{*year, *month, *day};
}

std::string CivilDateText(int year, int month, int day)
{
    char text[32];
    // Zero-padded: year 5, month 3, day 7 gives "0005-03-07".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

std::optional<Calibration> ParseCalibration(const CalibrationFields& fields)
{
    // All three parts are parsed before any is judged; the weekday field is never read.
    const auto phase = LeadingInt16(fields.phase);
    const auto time = ParseTimeOfDay(fields.time);
    const auto date = ParseCivilDate(fields.date);
    // A phase outside the game day would point past the period table.
    if (!phase || *phase < 0 || *phase >= kGameDaySeconds || !time || !date) {
        return std::nullopt;
    }
    return Calibration{*phase, date->year, date->month, date->day, time->hour, time->minute, time->second};
}

std::optional<std::string> CalibrationFileBytes(const CalibrationFields& fields)
{
    std::string text;
    // Fields go out in file order, untrimmed, each followed by CR LF, so the text ends with a line
    // break.
    for (const std::string* line : {&fields.phase, &fields.time, &fields.date, &fields.weekday}) {
        text += *line;
        text += "\r\n";
    }
    GbkResult gbk = EncodeGbk(text);
    if (!gbk.ok()) {
        return std::nullopt;
    }
    return std::move(gbk.text);
}

CalibrationFields FreshCalibration(int phase, const LocalMoment& now)
{
    // The weekday is worked out from the date of now, not taken from the caller.
    return {FormatInt(phase), TimeOfDayText(now.hour, now.minute, now.second),
            CivilDateText(now.year, now.month, now.day), FormatInt(WeekdayOf(now.year, now.month, now.day))};
}

bool CalibrationIsVoid(const Calibration& calibration, const LocalMoment& now)
{
    const std::int64_t calibrated =
        LocalSeconds(calibration.year, calibration.month, calibration.day, calibration.SecondOfDay());
    const std::int64_t current = LocalSeconds(now.year, now.month, now.day, now.SecondsSinceMidnight());
    if (current < calibrated) {
        return true;
    }
    // The first maintenance at or after the calibration moment.
    const int weekday = WeekdayOf(calibration.year, calibration.month, calibration.day);
    // Days from the calibration date to the next Tuesday on or after it: a Thursday (5) gives (3 −
    // 5 + 7) % 7 = 5, a Tuesday gives 0.
    const int daysAhead = (kTuesday - weekday + 7) % 7;
    std::int64_t maintenance =
        LocalSeconds(calibration.year, calibration.month, calibration.day, kMaintenanceSecondOfDay) +
        std::int64_t{daysAhead} * kRealDaySeconds;
    // A Tuesday calibration after 8:00 already lies past that day's maintenance, so the following
    // week's counts; one at exactly 8:00:00 keeps the same-day maintenance and is void at once.
    if (maintenance < calibrated) {
        maintenance += 7 * std::int64_t{kRealDaySeconds};
    }
    return maintenance <= current;
}

SettingFileRead ReadSettingFile(const std::filesystem::path& path)
{
    // A missing file gives the default record with exists false; any other failure keeps exists
    // true and has no calibration, so it ranks as Damaged with the reader's message.
    const FileRead file = ReadRegularFile(path, kMaxSettingBytes);
    if (file.error == FileError::Missing) {
        return {};
    }
    if (!file.ok()) {
        SettingFileRead unreadable;
        unreadable.exists = true;
        unreadable.error = file.error;
        unreadable.errorMessage = file.message;
        return unreadable;
    }
    return ReadSettingBytes(file.bytes);
}

CalibrationState StateOfCalibration(const SettingFileRead& read, const LocalMoment& now, bool checkMaintenance)
{
    // Future must be tested before CalibrationIsVoid, which also answers true for a later
    // calibration and would report Void; an equal moment is not Future.
    if (!read.exists) {
        return CalibrationState::Missing;
    }
    if (!read.calibration) {
        return CalibrationState::Damaged;
    }
    if (!checkMaintenance) {
        return CalibrationState::Valid;
    }
    const Calibration& c = *read.calibration;
    if (LocalSeconds(c.year, c.month, c.day, c.SecondOfDay()) >
        LocalSeconds(now.year, now.month, now.day, now.SecondsSinceMidnight())) {
        return CalibrationState::Future;
    }
    return CalibrationIsVoid(c, now) ? CalibrationState::Void : CalibrationState::Valid;
}

std::string CalibrationStateMessage(CalibrationState state, const SettingFileRead& read)
{
    switch (state) {
        case CalibrationState::Damaged:
            // Only a failed read sets error; a file that does not decode or holds bad fields gets
            // the fixed message. Void has no text here, so the caller supplies its own.
            if (read.error != FileError::None) {
                return "对时文件setting.ini无法读取：" + read.errorMessage + "。请先手动对时！";
            }
            return std::string(kDamagedSettingMessage);
        case CalibrationState::Future:
            return std::string(kFutureCalibrationMessage);
        default:
            return {};
    }
}

SettingFileRead ReadSettingBytes(std::string_view bytes)
{
    SettingFileRead read;
    // exists is set before decoding, so undecodable bytes count as a damaged file, not a missing
    // one.
    read.exists = true;
    const GbkResult text = DecodeGbk(bytes);
    if (!text.ok()) {
        return read;
    }
    read.fields = SplitCalibrationFields(text.text);
    if (read.fields) {
        read.calibration = ParseCalibration(*read.fields);
    }
    return read;
}

FileStatus WriteSettingFile(const std::filesystem::path& path, const CalibrationFields& fields)
{
    const auto bytes = CalibrationFileBytes(fields);
    if (!bytes) {
        // A field GBK cannot write is refused before the file is touched.
        return {"对时的内容中有GBK编码无法表示的字符", FileError::Other};
    }
    FileStatus status = WriteFileAtomically(path, *bytes);
    // Only the read-only case gets the fixed message; other failures keep the writer's own text.
    if (status.kind == FileError::ReadOnly) {
        status.error.assign(kSettingReadOnlyMessage);
    }
    return status;
}

}  // namespace zicalc
