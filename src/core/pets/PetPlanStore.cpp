/*
 * Keeps the named plans in a JSON file of name → code strings, read and written by a small reader
 * and writer that handle only that shape. Load fills entries_ with every member of the file,
 * whether its code reads or not, and Rebuild derives plans_ from the members that read. Save and
 * Remove build a whole new entry list and hand it to Write. Write replaces the file only if it
 * still holds the bytes last seen here (lastBytes_), and adopts the list in memory only once the
 * write succeeds. blocked_, set by Load, stops every write until a later Load clears it.
 */
#include "core/pets/PetPlanStore.h"

#include <variant>

#include "core/app/FileIo.h"
#include "core/app/Numeric.h"
#include "core/app/Utf8.h"
#include "core/pets/PetPlan.h"

namespace zicalc {

namespace {

// Far more than any number of plans a player keeps; a larger file is not this program's.
constexpr std::size_t kMaxPlanFileBytes = 1024 * 1024;

// The blanks trimmed from either end of a name: ASCII space, tab, CR, LF and the ideographic space
// U+3000. Blanks inside the name stay.
bool IsNameBlank(char32_t cp)
{
    return cp == ' ' || cp == '\t' || cp == '\r' || cp == '\n' || cp == 0x3000;
}

// ---- The JSON of the file: one object of strings ----

class JsonReader final {
public:
    // Reads from a view it does not own, so the text must outlive the reader; pos_ only ever moves
    // forward.
    explicit JsonReader(std::string_view text) : s_(text) {}

    // The members in file order, or nothing if the text is not exactly one object of strings.
    std::optional<std::vector<std::pair<std::string, std::string>>> Object()
    {
        std::vector<std::pair<std::string, std::string>> members;
        SkipBlanks();
        if (!Take('{')) {
            return std::nullopt;
        }
        SkipBlanks();
        // An object that closes at once is the file "{}". Otherwise members follow, each a string
        // key, ':', a string value, then ',' or '}'.
        if (!Take('}')) {
            for (;;) {
                SkipBlanks();
                // Keys and values may only be strings: a number, true, an array or a nested object
                // makes the whole text fail.
                auto key = String();
                SkipBlanks();
                if (!key || !Take(':')) {
                    return std::nullopt;
                }
                SkipBlanks();
                auto value = String();
                if (!value) {
                    return std::nullopt;
                }
                // Repeated keys are all kept, in file order; Load decides what a repeat means.
                members.emplace_back(std::move(*key), std::move(*value));
                SkipBlanks();
                if (Take('}')) {
                    break;
                }
                if (!Take(',')) {
                    return std::nullopt;
                }
            }
        }
        SkipBlanks();
        // Anything after the closing brace, a second object included, rejects the text.
        if (pos_ != s_.size()) {
            return std::nullopt;
        }
        return members;
    }

private:
    void SkipBlanks()
    {
        // Only JSON's four whitespace characters are skipped, so a U+3000 or a byte-order mark
        // before '{' makes the read fail.
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) {
            ++pos_;
        }
    }

    bool Take(char c)
    {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<unsigned> Hex4()
    {
        if (s_.size() - pos_ < 4) {
            return std::nullopt;
        }
        unsigned v = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = s_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        return v;
    }

    // Returns the string at pos_ with its escapes resolved, stored as UTF-8. It gives nothing for
    // a missing opening quote, a raw control byte, broken UTF-8, an unknown escape, a lone
    // surrogate or a string that never closes.
    std::optional<std::string> String()
    {
        if (!Take('"')) {
            return std::nullopt;
        }
        std::string out;
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '"') {
                ++pos_;
                return out;
            }
            // JSON allows control characters inside a string only in escaped form.
            if (static_cast<std::uint8_t>(c) < 0x20) {
                return std::nullopt;
            }
            if (c != '\\') {
                // DecodeUtf8At moves pos_ past the whole sequence, so a multi-byte character is
                // copied whole, and broken UTF-8 fails the string.
                const auto cp = DecodeUtf8At(s_, pos_);
                if (!cp) {
                    return std::nullopt;
                }
                AppendUtf8(out, *cp);
                continue;
            }
            ++pos_;
            if (pos_ >= s_.size()) {
                return std::nullopt;
            }
            const char e = s_[pos_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out.push_back(e);
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    auto unit = Hex4();
                    if (!unit) {
                        return std::nullopt;
                    }
                    char32_t cp = *unit;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (!Take('\\') || !Take('u')) {
                            return std::nullopt;
                        }
                        const auto low = Hex4();
                        if (!low || *low < 0xDC00 || *low > 0xDFFF) {
                            return std::nullopt;
                        }
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return std::nullopt;
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default:
                    return std::nullopt;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

void PutJsonString(std::string& out, std::string_view s)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : s) {
        const auto b = static_cast<std::uint8_t>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (b < 0x20 || b == 0x7F) {
            out += "\\u00";
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 15]);
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
}

// The file's whole text: one member per line, in list order.
std::string FileText(const auto& entries)
{
    // An empty store writes "{}" rather than an empty file, which the reader would refuse and Load
    // would then set aside.
    if (entries.empty()) {
        return "{}\n";
    }
    std::string out = "{\n";
    for (std::size_t k = 0; k < entries.size(); ++k) {
        out += "  ";
        PutJsonString(out, entries[k].name);
        out += ": ";
        PutJsonString(out, entries[k].code);
        // There is no comma after the last member, because after ',' the reader wants another key
        // and refuses '}'.
        out += k + 1 < entries.size() ? ",\n" : "\n";
    }
    out += "}\n";
    return out;
}

// Only the file name, not its folder, goes into messages.
std::string FileLabel(const std::filesystem::path& file)
{
    return PathText(file.filename());
}

// Moves a damaged file to the first free name of file.bad, file.bad2, … , never replacing an
// older copy. The chosen name, or nothing.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file)
{
    // Tries .bad, .bad2, … .bad999 in turn. A name in use moves on to the next, any other failure
    // gives up at once, and all 999 taken also gives nothing.
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path bad = file;
        bad += n == 1 ? std::string(".bad") : ".bad" + std::to_string(n);
        switch (MoveWithoutReplacing(file, bad)) {
            case MoveOutcome::Moved:
                return bad;
            case MoveOutcome::NameTaken:
                continue;
            case MoveOutcome::Failed:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

// Decodes the whole text first, so broken UTF-8 anywhere, in the blanks too, refuses the name.
// Length is counted in code points after trimming: 20 CJK characters pass although they take 60
// bytes.
std::optional<std::string> NormalisePetPlanName(std::string_view typed)
{
    std::vector<char32_t> cps;
    for (std::size_t i = 0; i < typed.size();) {
        const auto cp = DecodeUtf8At(typed, i);
        if (!cp) {
            return std::nullopt;
        }
        cps.push_back(*cp);
    }
    std::size_t first = 0;
    std::size_t last = cps.size();
    while (first < last && IsNameBlank(cps[first])) {
        ++first;
    }
    while (last > first && IsNameBlank(cps[last - 1])) {
        --last;
    }
    // Only blanks, or nothing typed, leaves first == last.
    if (first == last || last - first > kPetPlanNameMaxLength) {
        return std::nullopt;
    }
    std::string name;
    for (std::size_t k = first; k < last; ++k) {
        // C0 controls, DEL and C1 controls are refused only inside the trimmed name; tabs and line
        // breaks at the ends are already gone.
        if (cps[k] < 0x20 || (cps[k] >= 0x7F && cps[k] < 0xA0)) {
            return std::nullopt;
        }
        AppendUtf8(name, cps[k]);
    }
    return name;
}

PetPlanStore::PetPlanStore(std::filesystem::path file) : file_(std::move(file)) {}

// plans_ is entries_ without the entries whose code did not read, in the same order. It must be
// rebuilt after every change to entries_.
void PetPlanStore::Rebuild()
{
    plans_.clear();
    for (const Entry& e : entries_) {
        if (e.plan) {
            plans_.push_back(NamedPetPlan{e.name, *e.plan});
        }
    }
}

Outcome PetPlanStore::Load()
{
    // Everything is dropped first, blocked_ included, so loading again after the file is repaired
    // allows saving.
    entries_.clear();
    plans_.clear();
    blocked_.reset();
    const std::string label = FileLabel(file_);
    const FileRead read = ReadRegularFile(file_, kMaxPlanFileBytes);
    lastBytes_.reset();
    // With no file, lastBytes_ stays empty, so Write's check then accepts only a target that still
    // does not exist.
    if (read.error == FileError::Missing) {
        return {};
    }
    std::optional<std::vector<std::pair<std::string, std::string>>> members;
    if (read.ok()) {
        lastBytes_ = read.bytes;
        members = JsonReader(read.bytes).Object();
    } else if (read.error != FileError::TooLarge) {
        // Not read at all: a later save would replace what may be good plans.
        blocked_ = "无法读取方案文件 " + label + "：" + read.message;
        return Outcome().Warn(*blocked_ + "，方案暂不能保存。");
    }
    // Reached for text that is not one object of strings, and also for a file over
    // kMaxPlanFileBytes, which is left unread and set aside in the same way.
    if (!members) {
        // The bytes are forgotten because the file is being moved away, and no file at the path is
        // what Write then expects.
        lastBytes_.reset();
        const auto aside = SetAside(file_);
        // A file that cannot be moved blocks saving instead, since a write would replace the
        // damaged file.
        if (!aside) {
            blocked_ = "方案文件 " + label + " 已损坏，且无法改名保留";
            return Outcome().Warn(*blocked_ + "，方案暂不能保存。");
        }
        return Outcome().Warn("方案文件 " + label + " 已损坏，已改名为 " + FileLabel(*aside) +
                              " 保留，方案列表从空开始。");
    }
    std::vector<std::string> unreadable;
    for (auto& [name, code] : *members) {
        Entry entry{name, code, std::nullopt};
        const auto normal = NormalisePetPlanName(name);
        // Exists looks at the entries gathered so far, so only the first member of a name can be
        // read. Later members of that name are kept without a plan.
        const bool duplicate = normal && Exists(*normal);
        // A member is read only if its name is already in normal form and its code is exactly what
        // the decoder gives back. Any other spelling of a code stays in the file untouched but
        // unread.
        if (normal && *normal == name && !duplicate) {
            const auto decoded = DecodePetPlan(code);
            if (const auto* plan = std::get_if<DecodedPetPlan>(&decoded); plan && plan->code == code) {
                entry.plan = plan->plan;
            }
        }
        if (!entry.plan) {
            // Shown as the name it would have, or not at all: the file may hold anything.
            unreadable.push_back(normal ? *normal : std::string("（名称无效）"));
        }
        entries_.push_back(std::move(entry));
    }
    Rebuild();
    if (unreadable.empty()) {
        return {};
    }
    // At most five names are listed, then 等: seven unreadable plans give the first five names and
    // 等, with the count saying 7.
    constexpr std::size_t kNamesShown = 5;
    std::string list;
    for (std::size_t k = 0; k < unreadable.size() && k < kNamesShown; ++k) {
        list += (k > 0 ? "、" : "") + std::string("“") + unreadable[k] + "”";
    }
    if (unreadable.size() > kNamesShown) {
        list += "等";
    }
    return Outcome().Warn("方案文件 " + label + " 中有 " + FormatInt(static_cast<std::int64_t>(unreadable.size())) +
                          " 个方案无法读取，已跳过（文件中保留原样）：" + list);
}

std::vector<std::string> PetPlanStore::names() const
{
    std::vector<std::string> out;
    for (const auto& p : plans_) {
        out.push_back(p.name);
    }
    return out;
}

// Searches entries_, not plans_, so a name held only by an unreadable entry also counts, and
// saving under that name replaces the entry.
bool PetPlanStore::Exists(std::string_view name) const
{
    for (const Entry& e : entries_) {
        if (e.name == name) {
            return true;
        }
    }
    return false;
}

// Finds readable plans only: the name of an unreadable entry gives nullptr.
const PetPlan* PetPlanStore::Find(std::string_view name) const
{
    for (const auto& p : plans_) {
        if (p.name == name) {
            return &p.plan;
        }
    }
    return nullptr;
}

Outcome PetPlanStore::Write(std::vector<Entry> next)
{
    // Nothing is written while Load could neither read the file nor move it.
    if (blocked_) {
        return Outcome().Warn(*blocked_ + "，方案未保存。");
    }
    // The file as this store last read or wrote it, or none: anything else was written elsewhere
    // (by hand, say) since, and replacing it would lose that.
    const auto unchanged = [this](const std::filesystem::path& target) {
        std::error_code ec;
        const bool there = std::filesystem::exists(target, ec);
        // An error while checking counts as a change. An existing file passes only if it holds
        // exactly the bytes last seen here; when no bytes were seen, any file there is a change.
        if (ec || (there && (!lastBytes_ || !FileHolds(target, *lastBytes_)))) {
            return FileStatus{"changed", FileError::Changed};
        }
        return FileStatus{};
    };
    const std::string text = FileText(next);
    const FileStatus status = WriteFileAtomically(file_, text, unchanged);
    // A change made elsewhere reloads the file, so the list shows what it holds, and Load's own
    // warning follows on a line of its own.
    if (status.kind == FileError::Changed && !status.ok()) {
        const Outcome reread = Load();
        return Outcome().Warn("方案文件 " + FileLabel(file_) + " 刚在别处被改动，已重新读取，方案未保存，请再试一次。" +
                              (reread.warning() ? "\n" + *reread.warning() : std::string()));
    }
    if (!status.ok()) {
        return Outcome().Warn("方案未保存：" + status.error);
    }
    // Memory takes the new list only after the write succeeded, and the written text becomes the
    // bytes to expect next time.
    lastBytes_ = text;
    entries_ = std::move(next);
    Rebuild();
    return {};
}

Outcome PetPlanStore::Save(std::string_view name, const PetPlan& plan)
{
    // The name is normalised here too, so " Plan " and "Plan" land on the same entry.
    const auto normal = NormalisePetPlanName(name);
    if (!normal) {
        return Outcome().Warn("方案名称不能为空，最多 " + FormatInt(static_cast<std::int64_t>(kPetPlanNameMaxLength)) +
                              " 个字。");
    }
    const auto code = EncodePetPlan(plan);
    if (!code) {
        return Outcome().Warn("方案无效：数值超出范围");
    }
    // Works on a copy; entries_ stays as it is until Write succeeds.
    std::vector<Entry> next = entries_;
    bool replaced = false;
    for (Entry& e : next) {
        if (e.name == *normal) {
            // Replacing keeps the entry's place in the list, and every entry of that name is
            // replaced, unreadable ones included.
            e = Entry{*normal, *code, plan};
            replaced = true;
        }
    }
    if (!replaced) {
        // The count limit applies only to a new name, so a full store can still replace plans.
        if (next.size() >= kPetPlanMaxCount) {
            return Outcome().Warn("方案已有 " + FormatInt(static_cast<std::int64_t>(kPetPlanMaxCount)) +
                                  " 个，请先删除不用的方案。");
        }
        next.push_back(Entry{*normal, *code, plan});
    }
    return Write(std::move(next));
}

Outcome PetPlanStore::Remove(std::string_view name)
{
    // Drops every entry of that exact name, readable or not, without normalising it; when nothing
    // matches, nothing is written.
    std::vector<Entry> next;
    for (const Entry& e : entries_) {
        if (e.name != name) {
            next.push_back(e);
        }
    }
    if (next.size() == entries_.size()) {
        return {};
    }
    return Write(std::move(next));
}

}  // namespace zicalc
