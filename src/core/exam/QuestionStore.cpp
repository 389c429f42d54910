/*
 * Keeps the question bank file and the in-memory QuestionBank in step: it loads the file, reports
 * lines it could not list, and carries out append, replace, remove and UTF-8-to-GBK conversion as
 * whole-file saves. Every successful read or write ends in Take, which stores the raw bytes, the
 * per-record line spans, the stamp and the fault lists that later checks rely on. Edits that
 * rewrite the file first call CheckUnchanged and MalformedMessage; Rewrite then copies the
 * untouched writer-form lines from bytes_ and encodes only the rest. Save compares the file with
 * the expected bytes right before the replace, so an outside change becomes a Changed refusal
 * instead of being lost.
 */
#include "core/exam/QuestionStore.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <system_error>
#include <utility>

#include "core/app/FileIo.h"
#include "core/app/Gbk.h"

namespace zicalc {
namespace {

// The stamp pairs the byte count with the modification time; a failed time query is ignored,
// leaving file_time_type::min() in the stamp.
QuestionFileStamp StampOf(const std::filesystem::path& path, std::string_view bytes)
{
    QuestionFileStamp stamp;
    stamp.size = bytes.size();
    std::error_code ec;
    stamp.modified = std::filesystem::last_write_time(path, ec);
    return stamp;
}

}  // namespace

// Unlike Load, an over-long line is not refused here: content.longLine is left for the caller to
// judge.
std::optional<QuestionFileRead> ReadQuestionFile(const std::filesystem::path& path)
{
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    QuestionFileContent content = ParseQuestionFile(*bytes);
    const QuestionFileStamp stamp = StampOf(path, *bytes);
    return QuestionFileRead{std::move(*bytes), std::move(content), stamp};
}

FileStatus WriteQuestionFile(const std::filesystem::path& path, const std::vector<QuestionRecord>& records)
{
    // Every record is formatted and encoded before anything is written, so a field no line can
    // carry refuses the whole write and leaves the file as it was.
    std::optional<std::string> bytes = FormatQuestionFile(records);
    if (!bytes) {
        return FileStatus{std::string(kUnwritableFieldMessage)};
    }
    return WriteFileAtomically(path, *bytes);
}

std::string UndecodableMessage(std::size_t line)
{
    return "题库第" + std::to_string(line) + "行有无法识别的字符，题库只能查看，改正之前不能添加、修改或删除！";
}

namespace {

// Lists at most five line numbers joined by 、 and adds 等 when there are more; for example
// {3,8,9,12,20,31} gives 3、8、9、12、20等.
std::string LineList(const std::vector<std::size_t>& lines)
{
    constexpr std::size_t kShown = 5;
    std::string list;
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) {
        if (i > 0) {
            list += "、";
        }
        list += std::to_string(lines[i]);
    }
    if (lines.size() > kShown) {
        list += "等";
    }
    return list;
}

}  // namespace

std::string BadLinesMessage(const std::vector<std::size_t>& lines)
{
    return "题库第" + LineList(lines) + "行不是七项的完整题目，没有列出；改正之前不能修改或删除！";
}

std::string LineBreakLinesMessage(const std::vector<std::size_t>& lines)
{
    return "题库第" + LineList(lines) + "行中间有单独的回车符（换行），没有列出；改正之前不能修改或删除！";
}

std::string LongLineMessage(std::size_t line)
{
    return "题库第" + std::to_string(line) + "行超过了" + SizeText(kMaxQuestionLineBytes) +
           "，不是正常的题目，题库没有读入！";
}

std::string BankReadFailureMessage(const FileRead& read)
{
    // Chooses the player's message by error kind; any other kind carries the reader's own message.
    switch (read.error) {
        case FileError::Missing:
            return std::string(kBankMissingMessage);
        case FileError::NoPermission:
            return "题库文件无法读取（没有读取权限），请检查题库文件的权限！";
        case FileError::NotRegular:
            return "题库文件不是普通文件，无法读取！";
        case FileError::TooLarge:
            return "题库文件超过了" + SizeText(kMaxReadBytes) + "，不是正常的题库，没有读入！";
        default:
            return "题库文件无法读取：" + read.message + "！";
    }
}

QuestionStore::QuestionStore(QuestionBank& bank, std::filesystem::path path) : bank_(bank), path_(std::move(path)) {}

bool QuestionStore::FileExists() const
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path_, ec);
}

// Replaces all in-memory state from one read. irregular_ collects the indices of records whose
// lines cannot be copied byte for byte, which Rewrite must encode; when the file did not decode,
// lines is empty, so irregular_ stays empty too.
void QuestionStore::Take(QuestionFileRead read)
{
    bank_.Assign(std::move(read.content.records));
    stamp_ = read.stamp;
    bytes_ = std::move(read.bytes);
    lines_ = std::move(read.content.lines);
    irregular_.clear();
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        if (!lines_[k].normal) {
            irregular_.push_back(k);
        }
    }
    undecodableLine_ = read.content.undecodableLine;
    badLines_ = std::move(read.content.badLines);
    lineBreakLines_ = std::move(read.content.lineBreakLines);
}

std::optional<std::string> QuestionStore::MalformedMessage() const
{
    // Undecodable bytes outrank every other fault.
    if (undecodableLine_) {
        return UndecodableMessage(*undecodableLine_);
    }
    if (badLines_.empty()) {
        return std::nullopt;
    }
    std::vector<std::size_t> others;
    // set_difference needs both lists sorted; the parser appends line numbers in increasing order,
    // and lineBreakLines is a subset of badLines, so others holds the lines that are short of
    // seven fields.
    std::set_difference(badLines_.begin(), badLines_.end(), lineBreakLines_.begin(), lineBreakLines_.end(),
                        std::back_inserter(others));
    std::string message;
    if (!others.empty()) {
        message = BadLinesMessage(others);
    }
    if (!lineBreakLines_.empty()) {
        // Lines broken by a carriage return get their own message, on a new line after the others.
        message += (message.empty() ? "" : "\n") + LineBreakLinesMessage(lineBreakLines_);
    }
    return message;
}

std::optional<std::string> QuestionStore::Load()
{
    FileRead file = ReadRegularFile(path_);
    // A read failure or an over-long line returns its message and leaves the store and the bank as
    // they were.
    if (!file.ok()) {
        return BankReadFailureMessage(file);
    }
    QuestionFileContent content = ParseQuestionFile(file.bytes);
    if (content.longLine) {
        return LongLineMessage(*content.longLine);
    }
    const QuestionFileStamp stamp = StampOf(path_, file.bytes);
    Take(QuestionFileRead{std::move(file.bytes), std::move(content), stamp});
    bank_.MarkLoaded();
    return MalformedMessage();
}

void QuestionStore::RefreshIfChanged()
{
    FileRead file = ReadRegularFile(path_);
    // Does nothing when the file cannot be read, holds exactly the bytes already taken, or has an
    // over-long line; the store then keeps its last state.
    if (!file.ok() || file.bytes == bytes_) {
        return;
    }
    QuestionFileContent content = ParseQuestionFile(file.bytes);
    if (content.longLine) {
        return;
    }
    const QuestionFileStamp stamp = StampOf(path_, file.bytes);
    Take(QuestionFileRead{std::move(file.bytes), std::move(content), stamp});
}

FileStatus QuestionStore::Save(std::string_view bytes, const std::string& expected, bool backUp)
{
    // An append may create the file; every other save needs it as it was read.
    auto unchanged = [&](const std::filesystem::path& target) {
        // Only an append (empty expected bytes, no backup) may find no file; a missing file then
        // counts as unchanged, while an error from exists falls through to FileHolds.
        if (expected.empty() && !backUp) {
            std::error_code ec;
            if (!std::filesystem::exists(target, ec) && !ec) {
                return true;
            }
        }
        return FileHolds(target, expected);
    };
    // Compared right before the replace, after the new bytes are on disk: a line another program
    // appended a moment ago is never written over. The backup is of the bytes compared, and as it
    // takes a moment of its own, the file is looked at once more after it.
    bool hookRefused = false;
    const BeforeReplace guard = [&](const std::filesystem::path& target) -> FileStatus {
        if (!unchanged(target)) {
            return {std::string(kChangedOutsideMessage), FileError::Changed};
        }
        // hookRefused records that the status already holds the hook's own message, so the
        // wrapping at the end leaves it alone.
        if (backUp && beforeRewrite_) {
            if (std::optional<std::string> refused = beforeRewrite_(expected)) {
                hookRefused = true;
                return {std::move(*refused), FileError::Other};
            }
            if (!unchanged(target)) {
                return {std::string(kChangedOutsideMessage), FileError::Changed};
            }
        }
        return {"", FileError::None};
    };
    FileStatus status;
    // With writer_ set, the guard runs once on the resolved path before writer_ is called, instead
    // of inside the atomic write.
    if (writer_) {
        status = guard(ResolveLinks(path_));
        if (status.ok()) {
            status = writer_(path_, bytes);
        }
    } else {
        status = WriteFileAtomically(path_, bytes, guard);
    }
    if (status.ok() || status.kind == FileError::Changed || hookRefused) {
        return status;  // the backup's refusal is already a message of ours
    }
    // A read-only file gets the bank's own message; other failures keep their kind and add the
    // low-level error under the save-failed message.
    if (status.kind == FileError::ReadOnly) {
        return {std::string(kBankReadOnlyMessage), FileError::ReadOnly};
    }
    return {std::string(kSaveFailedMessage) + "\n" + status.error, status.kind};
}

BankEditResult QuestionStore::Append(const QuestionRecord& record)
{
    // A file mended since it was refused is taken as it is now.
    RefreshIfChanged();
    // Only undecodable bytes stop an append; bad lines do not, since the new line goes after the
    // existing bytes without touching them.
    if (undecodableLine_) {
        return {false, UndecodableMessage(*undecodableLine_)};
    }
    // Fields are written as typed, trailing blanks kept; a line break, or a comma after a double
    // quote in a field that needs quotes, refuses the append.
    std::optional<std::string> line = FormatQuestionLine(record, false);
    if (!line) {
        return {false, std::string(kUnwritableFieldMessage)};
    }
    // Encoded once before the loop; each attempt only appends these bytes to the file as read.
    GbkResult encoded = EncodeGbk(*line);
    if (!encoded.ok()) {
        return {false, std::string(kUnwritableFieldMessage)};
    }

    // The line goes after whatever the file holds now, even if it changed since it was read; a
    // write from outside during the save is kept too, by starting over after it.
    for (int attempt = 0;; ++attempt) {
        std::string bytes;
        FileRead current = ReadRegularFile(path_);
        if (current.ok()) {
            bytes = std::move(current.bytes);
        } else if (current.error != FileError::Missing) {
            return {false, BankReadFailureMessage(current)};
        }
        // old is the file exactly as read: it is the expected content for Save and the state shown
        // if the result cannot be taken.
        const std::string old = bytes;
        // A last line without a break gets one first: after a lone CR only LF is added, otherwise
        // CR LF, so "…,wrong3" becomes "…,wrong3\r\n" before the new line.
        if (!bytes.empty() && bytes.back() != '\n') {
            bytes += bytes.back() == '\r' ? "\n" : "\r\n";
        }
        bytes += encoded.text;

        // The whole new file is parsed again; on success this gives the records and spans that
        // memory takes.
        QuestionFileContent content = ParseQuestionFile(bytes);
        if (content.undecodableLine || content.longLine) {
            // Changed behind our back into bytes we may not rewrite: show the file as it is now.
            QuestionFileContent now = ParseQuestionFile(old);
            if (!now.longLine) {
                Take(QuestionFileRead{old, std::move(now), StampOf(path_, old)});
            }
            return {false, content.longLine ? LongLineMessage(*content.longLine)
                                            : UndecodableMessage(*content.undecodableLine)};
        }
        const FileStatus status = Save(bytes, old, false);
        // Attempts 0 to 2 start over after an outside change; a fourth Changed is returned as a
        // failure.
        if (status.kind == FileError::Changed && attempt < 3) {
            continue;
        }
        if (!status.ok()) {
            return {false, status.error};
        }
        // The stamp is taken after the save, of the bytes just written.
        const QuestionFileStamp stamp = StampOf(path_, bytes);
        Take(QuestionFileRead{std::move(bytes), std::move(content), stamp});
        return {true, {}};
    }
}

QuestionStore::AddCheck QuestionStore::CheckBeforeAdd()
{
    AddCheck check;
    // The file is read first to tell a missing file (which an add may create) from one that cannot
    // be read at all; the refresh then judges a file that was mended or changed as it is now.
    FileRead file = ReadRegularFile(path_);
    if (!file.ok() && file.error != FileError::Missing) {
        check.refused = BankReadFailureMessage(file);
        return check;
    }
    RefreshIfChanged();
    if (undecodableLine_) {
        // A file that fails as GBK but is whole UTF-8 is offered conversion instead of a plain
        // refusal.
        check.offerGbkConversion = IsValidUtf8(bytes_);
        check.refused =
            check.offerGbkConversion ? std::string(kConvertUtf8Question) : UndecodableMessage(*undecodableLine_);
        return check;
    }
    // Read-only matters only for an existing file; a missing one goes straight to a new id.
    if (file.ok() && IsMarkedReadOnly(path_)) {
        check.refused = std::string(kBankReadOnlyMessage);
        return check;
    }
    check.nextId = NextFreeQuestionId(bank_);
    return check;
}

BankEditResult QuestionStore::ConvertToGbk()
{
    RefreshIfChanged();
    // Conversion applies only to a file that failed as GBK and is valid UTF-8; it replaces the
    // file through Save with a backup, compared against bytes_.
    if (!undecodableLine_) {
        return {false, "题库文件已经是GBK编码，不需要转换。"};
    }
    if (!IsValidUtf8(bytes_)) {
        return {false, UndecodableMessage(*undecodableLine_)};
    }
    // Editors that save UTF-8 often start the file with a byte order mark, which GBK has no room for.
    std::string_view text = bytes_;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    GbkResult encoded = EncodeGbk(text);
    if (!encoded.ok()) {
        // errorAt is a byte offset into text, after any byte order mark, so the line is counted in
        // that same text.
        const std::size_t line =
            1 + static_cast<std::size_t>(
                    std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(*encoded.errorAt), '\n'));
        return {false, "题库第" + std::to_string(line) + "行有GBK编码无法表示的字符，无法转换，题库文件没有改动！"};
    }
    const std::string expected = bytes_;
    const FileStatus status = Save(encoded.text, expected, true);
    // On an outside change, memory takes the file as it now is before the refusal is returned.
    if (status.kind == FileError::Changed) {
        RefreshIfChanged();
        return {false, status.error};
    }
    if (!status.ok()) {
        return {false, status.error};
    }
    // Memory is rebuilt by parsing the GBK bytes just written, as a load would.
    QuestionFileContent content = ParseQuestionFile(encoded.text);
    const QuestionFileStamp stamp = StampOf(path_, encoded.text);
    Take(QuestionFileRead{std::move(encoded.text), std::move(content), stamp});
    return {true, std::string(kConvertedMessage)};
}

std::optional<std::string> QuestionStore::CheckUnchanged()
{
    // Size and time alike is enough to go ahead: the whole bytes are compared anyway right before
    // the new file replaces the old one.
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = std::filesystem::file_size(path_, sizeError);
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(path_, timeError);
    // Size, time and the length of the bytes held must all agree; any query error falls through to
    // a full read.
    if (!sizeError && !timeError && size == stamp_.size && modified == stamp_.modified && size == bytes_.size()) {
        return std::nullopt;
    }
    FileRead file = ReadRegularFile(path_);
    if (!file.ok()) {
        return BankReadFailureMessage(file);
    }
    const QuestionFileStamp now = StampOf(path_, file.bytes);
    // A changed stamp with the same bytes lets the edit go on and leaves memory as it is.
    if (now == stamp_ && file.bytes == bytes_) {
        return std::nullopt;
    }
    // Real changes are taken into memory and the edit is refused with the changed-outside message;
    // an over-long line refuses without taking anything.
    QuestionFileContent content = ParseQuestionFile(file.bytes);
    if (content.longLine) {
        return LongLineMessage(*content.longLine);
    }
    Take(QuestionFileRead{std::move(file.bytes), std::move(content), now});
    return std::string(kChangedOutsideMessage);
}

// Finds the record the player opened: its old index when that still holds an equal record,
// otherwise the single equal record anywhere; nothing when it is gone.
std::optional<std::size_t> QuestionStore::Locate(std::size_t index, const QuestionRecord& opened) const
{
    if (index < bank_.Count() && bank_.Record(index) == opened) {
        return index;
    }
    std::optional<std::size_t> found;
    for (std::size_t k = 0; k < bank_.Count(); ++k) {
        if (bank_.Record(k) == opened) {
            if (found) {
                return std::nullopt;  // two alike: we cannot tell which one was meant
            }
            found = k;
        }
    }
    return found;
}

BankEditResult QuestionStore::Rewrite(const Plan& plan)
{
    // Lines that cannot be copied are formatted and encoded together, in one pass of the codec;
    // they are kept as a read of the written file gives them back (no trailing blanks, and no leading
    // ones where the field is not quoted).
    // The line record k is copied from, or kNone: plain indices, as this runs once per line.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    const std::size_t targetFrom = plan.targetFrom.value_or(kNone);
    // copyFrom maps output position k to the old line it may copy: the target takes targetFrom,
    // every other position its own index; kNone when that line is out of range or not in the
    // writer's form. For a replace targetFrom is unset, so the edited record is always encoded.
    const auto copyFrom = [&](std::size_t k) -> std::size_t {
        const std::size_t from = k == plan.target ? targetFrom : k;
        return from < lines_.size() && lines_[from].normal ? from : kNone;
    };
    // Only the edited record and the lines not in the writer's form can need encoding.
    std::vector<std::size_t> toEncode;
    for (const std::size_t j : irregular_) {
        // Irregular lines at or past plan.count leave the file (after a remove, the last line's
        // record moves to the target), and the target is handled below.
        if (j < plan.count && j != plan.target) {
            toEncode.push_back(j);
        }
    }
    if (plan.target < plan.count && copyFrom(plan.target) == kNone) {
        toEncode.push_back(plan.target);
    }
    if (lines_.size() != bank_.Count()) {
        // Spans out of step with the records (never expected): encode whatever cannot be copied.
        toEncode.clear();
        for (std::size_t k = 0; k < plan.count; ++k) {
            if (copyFrom(k) == kNone) {
                toEncode.push_back(k);
            }
        }
    }
    // Sorted so the fresh lines come out of the encoded text in the same order the output loop
    // consumes them; the target was pushed last.
    std::sort(toEncode.begin(), toEncode.end());
    std::vector<std::pair<std::size_t, QuestionRecord>> written;
    std::string fresh;
    for (const std::size_t k : toEncode) {
        // plan.at gives the record as it stands after the edit; a renumbered plan gives it id k +
        // 1.
        QuestionRecord r = plan.at(k);
        if (plan.renumbered) {
            r.id = std::to_string(k + 1);
        }
        std::optional<std::string> line = FormatQuestionLine(r, true);
        if (!line) {
            return {false, std::string(kUnwritableFieldMessage)};
        }
        fresh += *line;
        // Memory holds what a read of the line gives back.
        for (std::string* f : {&r.id, &r.category, &r.question, &r.correct, &r.wrong1, &r.wrong2, &r.wrong3}) {
            *f = std::string(ReadBackField(TrimmedField(*f)));
        }
        written.emplace_back(k, std::move(r));
    }
    // One codec call covers every fresh line; a character GBK cannot hold refuses the rewrite
    // before anything is written.
    GbkResult encoded = EncodeGbk(fresh);
    if (!encoded.ok()) {
        return {false, std::string(kUnwritableFieldMessage)};
    }

    // Lines copied as they are go in runs: one copy for every stretch of the file that stays.
    // The buffers of the rewrite before take the new file: their memory is already at hand.
    std::string out = std::move(spareBytes_);
    out.clear();
    out.reserve(bytes_.size() + encoded.text.size());
    std::vector<QuestionLineSpan> spans = std::move(spareLines_);
    spans.assign(plan.count, QuestionLineSpan{});
    std::string_view freshRest = encoded.text;
    std::size_t runStart = 0;
    std::size_t runEnd = 0;
    // flush appends the pending run of old bytes, from runStart to runEnd, in one copy and empties
    // it; an empty run appends nothing.
    auto flush = [&] {
        out.append(bytes_, runStart, runEnd - runStart);
        runStart = runEnd = 0;
    };
    for (std::size_t k = 0; k < plan.count; ++k) {
        // The pending run is not yet in out, so its length is added to find where this line
        // starts.
        const std::size_t start = out.size() + (runEnd - runStart);
        std::size_t length = 0;
        std::size_t idLength = 0;
        if (const std::size_t from = copyFrom(k); from != kNone) {
            const QuestionLineSpan& span = lines_[from];
            const std::string_view raw = std::string_view(bytes_).substr(span.offset, span.length);
            const std::string_view oldId = raw.substr(0, span.idLength);
            char buffer[24];
            std::string_view id = oldId;
            // The 24-byte buffer holds the decimal form of any 64-bit index.
            if (plan.renumbered) {
                const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, k + 1);
                id = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
            }
            if (id == oldId) {
                // An unchanged id lets the line join the run when it follows directly in the old
                // bytes; for example, spans 0–40 and 40–85 become one copy of bytes 0–85.
                if (runEnd == span.offset && runEnd > runStart) {
                    runEnd += span.length;
                } else {
                    flush();
                    runStart = span.offset;
                    runEnd = span.offset + span.length;
                }
            } else {
                // A new id ends the run: the id is written, then the old line from its first comma
                // on; for example, id 17 renumbered to 12 writes "12" and then ",category,…\r\n".
                flush();
                out += id;
                out += raw.substr(span.idLength);
            }
            idLength = id.size();
            // The span follows the new id: a 60-byte line whose 2-digit id becomes 1 digit is 59
            // bytes long.
            length = span.length - span.idLength + id.size();
        } else {
            flush();
            // Fresh lines are taken one by one from the encoded text, each up to and including its
            // LF.
            const std::size_t lf = freshRest.find('\n');
            const std::string_view line = freshRest.substr(0, lf + 1);
            freshRest.remove_prefix(lf + 1);
            out += line;
            idLength = line.find(',');
            length = line.size();
        }
        // Each line is now the writer's own output for its record, so every span is marked normal
        // and a later rewrite may copy it.
        spans[k] = QuestionLineSpan{start, length, idLength, true};
    }
    flush();

    // Compared against bytes_, the file as last taken, with a backup before the replace.
    const FileStatus status = Save(out, bytes_, true);
    if (status.kind == FileError::Changed) {
        RefreshIfChanged();  // memory takes the file as it now is
        return {false, status.error};
    }
    if (!status.ok()) {
        return {false, status.error};
    }
    // Memory takes what the file now holds: the edit, the records as written (the writer's round
    // trip is exact), the new ids, the bytes and where each line lies.
    plan.apply();
    // Encoded records overwrite what plan.apply set with their read-back form, so memory matches a
    // fresh read of the file.
    for (auto& [k, record] : written) {
        bank_.Set(k, std::move(record));
    }
    if (plan.renumbered) {
        // Every id that is not its 1-based position is set to that position, as the file now says.
        for (std::size_t c = 0; c < bank_.Count(); ++c) {
            const std::string id = std::to_string(c + 1);
            if (bank_.Record(c).id != id) {
                QuestionRecord r = bank_.Record(c);
                r.id = id;
                bank_.Set(c, std::move(r));
            }
        }
    }
    stamp_ = StampOf(path_, out);
    // The old buffers become the spares whose capacity the next rewrite reuses for out and spans.
    spareBytes_ = std::exchange(bytes_, std::move(out));
    spareLines_ = std::exchange(lines_, std::move(spans));
    // All spans are normal now, so no line needs encoding next time for being out of form.
    irregular_.clear();
    return {true, {}};
}

BankEditResult QuestionStore::Replace(std::size_t index, const QuestionRecord& opened, const QuestionRecord& updated)
{
    // The file must match memory and have no faults before any rewrite; the record keeps its id
    // and takes every other field from updated.
    if (std::optional<std::string> changed = CheckUnchanged()) {
        return {false, std::move(*changed)};
    }
    if (std::optional<std::string> malformed = MalformedMessage()) {
        return {false, std::move(*malformed)};
    }
    const std::optional<std::size_t> k = Locate(index, opened);
    if (!k) {
        return {false, std::string(kRecordGoneMessage)};
    }
    QuestionRecord changed = bank_.Record(*k);
    changed.category = updated.category;
    changed.question = updated.question;
    changed.correct = updated.correct;
    changed.wrong1 = updated.wrong1;
    changed.wrong2 = updated.wrong2;
    changed.wrong3 = updated.wrong3;
    const std::size_t target = *k;
    Plan plan;
    plan.count = bank_.Count();
    // plan.at and plan.apply capture locals by reference; Rewrite calls both before this function
    // returns.
    plan.at = [&](std::size_t i) -> const QuestionRecord& { return i == target ? changed : bank_.Record(i); };
    plan.target = target;
    plan.apply = [&] { bank_.Set(target, changed); };
    return Rewrite(plan);
}

BankEditResult QuestionStore::Remove(std::size_t index, const QuestionRecord& opened)
{
    if (std::optional<std::string> changed = CheckUnchanged()) {
        return {false, std::move(*changed)};
    }
    if (std::optional<std::string> malformed = MalformedMessage()) {
        return {false, std::move(*malformed)};
    }
    const std::optional<std::size_t> k = Locate(index, opened);
    if (!k) {
        return {false, std::string(kRecordGoneMessage)};
    }
    // The bank's only question is never removed.
    if (bank_.Count() <= 1) {
        return {false, std::string(kOnlyQuestionMessage)};
    }
    // The last question fills the gap; the others keep their places.
    const std::size_t target = *k;
    const std::size_t last = bank_.Count() - 1;
    Plan plan;
    plan.count = last;
    // Position target reads the last record, and plan.count leaves the last out, so the file loses
    // one line and every id is renumbered to its position.
    plan.at = [&](std::size_t i) -> const QuestionRecord& { return bank_.Record(i == target ? last : i); };
    plan.target = target;
    plan.targetFrom = last;
    plan.renumbered = true;
    plan.apply = [&] { bank_.RemoveMovingLast(target); };
    return Rewrite(plan);
}

}  // namespace zicalc
