/*
 * Merges another question file into the bank in two stages. PreviewMerge parses both files,
 * refuses any unreadable line, and sorts the other file's records into ones already present,
 * conflicts (same question text, another correct answer) and additions with new ids, keeping our
 * exact bytes in the preview. Once the conflicts are marked, ApplyMerge has MergedBankBytes splice
 * the chosen replacements into our untouched bytes and append the additions in GBK, then writes
 * the result atomically behind a guard that checks the file still holds the previewed bytes and
 * backs it up.
 */
#include "core/exam/BankMerge.h"

#include <algorithm>
#include <unordered_map>

#include "core/app/Gbk.h"
#include "core/exam/QuestionFile.h"
#include "core/exam/QuestionStore.h"

namespace zicalc {
namespace {

std::string Refused(std::size_t line, std::string_view why)
{
    return "无法合并：所选文件第" + std::to_string(line) + "行" + std::string(why) + "，没有写入任何内容！";
}

std::size_t LineNumberAt(std::string_view bytes, std::size_t offset)
{
    // Counts the line breaks before offset: an offset inside the third line has two before it and
    // gives 3.
    return static_cast<std::size_t>(
               std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n')) +
           1;
}

std::string Key(std::string_view field)
{
    // Questions and answers are compared in their TrimmedField form, not as stored.
    return std::string(TrimmedField(field));
}

}  // namespace

MergePreviewResult PreviewMerge(std::string_view ourBytes, std::string_view theirBytes)
{
    // Our bank must read cleanly; its problems are reported with the bank's own messages before
    // the other file is parsed.
    const QuestionFileContent ours = ParseQuestionFile(ourBytes);
    if (ours.longLine) {
        return {std::nullopt, LongLineMessage(*ours.longLine)};
    }
    if (ours.undecodableLine) {
        return {std::nullopt, UndecodableMessage(*ours.undecodableLine)};
    }
    if (!ours.lineBreakLines.empty()) {
        return {std::nullopt, LineBreakLinesMessage(ours.lineBreakLines)};
    }
    if (!ours.badLines.empty()) {
        return {std::nullopt, BadLinesMessage(ours.badLines)};
    }
    const QuestionFileContent theirs = ParseQuestionFile(theirBytes);
    // The other file is refused at its first offending line, checking the kinds of problem in this
    // order.
    if (theirs.longLine) {
        return {std::nullopt, Refused(*theirs.longLine, "超过了" + SizeText(kMaxQuestionLineBytes))};
    }
    if (theirs.undecodableLine) {
        return {std::nullopt, Refused(*theirs.undecodableLine, "有无法识别的字符")};
    }
    if (!theirs.lineBreakLines.empty()) {
        return {std::nullopt, Refused(theirs.lineBreakLines.front(), "中间有单独的回车符（换行）")};
    }
    if (!theirs.badLines.empty()) {
        return {std::nullopt, Refused(theirs.badLines.front(), "不是七项的完整题目")};
    }
    // A file whose lines are all valid but hold no question is refused too.
    if (theirs.records.empty()) {
        return {std::nullopt, "无法合并：所选文件中没有题目，没有写入任何内容！"};
    }

    // One question text can occur several times in our bank, so each maps to all its indices.
    std::unordered_map<std::string, std::vector<std::size_t>> ourByText;
    for (std::size_t k = 0; k < ours.records.size(); ++k) {
        ourByText[Key(ours.records[k].question)].push_back(k);
    }
    std::unordered_map<std::string, std::vector<std::string>> addedByText;  // correct answers added
    MergePreview preview;
    preview.ourBytes.assign(ourBytes);
    for (std::size_t t = 0; t < theirs.records.size(); ++t) {
        const QuestionRecord& r = theirs.records[t];
        // Every record of theirs must format, not only those that end up added or chosen, so a
        // refusal comes before any choice is offered.
        if (!FormatQuestionLine(r, true)) {
            return {std::nullopt, Refused(LineNumberAt(theirBytes, theirs.lines[t].offset), "有无法保存的引号")};
        }
        const std::string text = Key(r.question);
        const std::string correct = Key(r.correct);
        if (auto it = ourByText.find(text); it != ourByText.end()) {
            // A match with any of our copies counts as the same; otherwise the conflict is
            // recorded against the first copy, and several of their records can conflict with one
            // of ours.
            const bool same = std::any_of(it->second.begin(), it->second.end(),
                                          [&](std::size_t k) { return Key(ours.records[k].correct) == correct; });
            if (same) {
                ++preview.same;
            } else {
                const std::size_t k = it->second.front();
                preview.conflicts.push_back(MergeConflict{k, ours.records[k], r});
            }
            continue;
        }
        // Among new questions, the same text with the same answer is added once; the same text
        // with another answer is added as well.
        std::vector<std::string>& answers = addedByText[text];
        if (std::find(answers.begin(), answers.end(), correct) != answers.end()) {
            ++preview.same;
            continue;
        }
        answers.push_back(correct);
        QuestionRecord added = r;
        // New ids continue after our records: with 10 of ours, the first addition gets "11" and
        // the next "12".
        added.id = std::to_string(ours.records.size() + preview.added.size() + 1);
        preview.added.push_back(std::move(added));
    }
    return {std::move(preview), {}};
}

void MergePreview::TakeTheirsEverywhere(bool take)
{
    for (MergeConflict& c : conflicts) {
        c.takeTheirs = take;
    }
}

bool MergePreview::HasChanges() const
{
    // A conflict left on our side changes nothing, so only additions or a conflict taking theirs
    // count.
    return !added.empty() ||
           std::any_of(conflicts.begin(), conflicts.end(), [](const MergeConflict& c) { return c.takeTheirs; });
}

MergePreviewResult PreviewMergeFiles(const std::filesystem::path& bankPath, const std::filesystem::path& theirPath)
{
    const FileRead theirs = ReadRegularFile(theirPath);
    if (!theirs.ok()) {
        return {std::nullopt, "无法合并：" + theirs.message + "，没有写入任何内容！"};
    }
    FileRead ours = ReadRegularFile(bankPath);
    // A missing bank is previewed from whatever the read returned; any other read failure stops
    // the merge.
    if (!ours.ok() && ours.error != FileError::Missing) {
        return {std::nullopt, BankReadFailureMessage(ours)};
    }
    return PreviewMerge(ours.bytes, theirs.bytes);
}

std::optional<std::string> MergedBankBytes(const MergePreview& preview, const std::vector<bool>& takeTheirs)
{
    // Our bytes are parsed again for each record's line span and id.
    const QuestionFileContent ours = ParseQuestionFile(preview.ourBytes);
    // Replacement lines by our record index; the last tick for a record wins.
    std::vector<std::optional<QuestionRecord>> replaced(ours.records.size());
    for (std::size_t c = 0; c < preview.conflicts.size(); ++c) {
        const MergeConflict& conflict = preview.conflicts[c];
        // Flags missing from takeTheirs count as not taken, and a conflict naming an index past
        // our records is passed over.
        if (c < takeTheirs.size() && takeTheirs[c] && conflict.ours < replaced.size()) {
            QuestionRecord r = conflict.theirs;
            // The replacement keeps our record's id, so the numbering stays as it was.
            r.id = ours.records[conflict.ours].id;
            replaced[conflict.ours] = std::move(r);
        }
    }
    std::string out;
    std::size_t copied = 0;  // bytes of our file already in `out`
    // Walks our records in order, copying the bytes between replaced lines unchanged and putting
    // each replacement's formatted, GBK-encoded line in place of its span.
    for (std::size_t k = 0; k < replaced.size(); ++k) {
        if (!replaced[k]) {
            continue;
        }
        const QuestionLineSpan& span = ours.lines[k];
        out.append(preview.ourBytes, copied, span.offset - copied);
        std::optional<std::string> line = FormatQuestionLine(*replaced[k], true);
        if (!line) {
            return std::nullopt;
        }
        GbkResult encoded = EncodeGbk(*line);
        if (!encoded.ok()) {
            return std::nullopt;
        }
        out += encoded.text;
        copied = span.offset + span.length;
    }
    out.append(preview.ourBytes, copied);
    // Our last line gets a line ending before the additions: a trailing lone '\r' is completed to
    // "\r\n"; an empty file gets none.
    if (!out.empty() && out.back() != '\n') {
        out += out.back() == '\r' ? "\n" : "\r\n";
    }
    std::string added;
    // Added lines are formatted and joined back to back, then encoded in one pass; any one that
    // cannot be formatted or encoded aborts the whole merge.
    for (const QuestionRecord& r : preview.added) {
        std::optional<std::string> line = FormatQuestionLine(r, true);
        if (!line) {
            return std::nullopt;
        }
        added += *line;
    }
    GbkResult encoded = EncodeGbk(added);
    if (!encoded.ok()) {
        return std::nullopt;
    }
    return out + encoded.text;
}

BankEditResult ApplyMerge(const std::filesystem::path& bankPath, BankBackups& backups, const MergePreview& preview,
                          const std::vector<bool>& takeTheirs)
{
    // Works on a copy, so the caller's preview keeps its own flags; ticks missing from takeTheirs
    // count as false.
    MergePreview chosen = preview;
    for (std::size_t c = 0; c < chosen.conflicts.size(); ++c) {
        chosen.conflicts[c].takeTheirs = c < takeTheirs.size() && takeTheirs[c];
    }
    return ApplyMerge(bankPath, backups, chosen);
}

BankEditResult ApplyMerge(const std::filesystem::path& bankPath, BankBackups& backups, const MergePreview& preview)
{
    // Nothing is written and no backup is made when the merge would change nothing.
    if (!preview.HasChanges()) {
        return {false, std::string(kNothingToMergeMessage)};
    }
    std::vector<bool> takeTheirs(preview.conflicts.size());
    for (std::size_t c = 0; c < preview.conflicts.size(); ++c) {
        takeTheirs[c] = preview.conflicts[c].takeTheirs;
    }
    const std::optional<std::string> merged = MergedBankBytes(preview, takeTheirs);
    if (!merged) {
        return {false, std::string(kUnwritableFieldMessage)};
    }
    // Compared right before the replace, with the new bytes already on disk, and backed up from
    // the bytes compared: nothing written meanwhile is lost, in the file or in the backup.
    bool hookRefused = false;
    const BeforeReplace guard = [&](const std::filesystem::path& target) -> FileStatus {
        const FileRead current = ReadRegularFile(target);
        const bool missing = current.error == FileError::Missing;
        // A missing file also has to match: its bytes as read must still equal the previewed ones.
        if (!(current.ok() || missing) || current.bytes != preview.ourBytes) {
            return {std::string(kMergeChangedMessage), FileError::Changed};
        }
        // A missing bank has nothing to back up.
        if (!missing) {
            return backups.KeepBeforeReplace(target, current.bytes, kMergeChangedMessage, hookRefused);
        }
        return {"", FileError::None};
    };
    const FileStatus status = WriteFileAtomically(bankPath, *merged, guard);
    if (!status.ok()) {
        // The guard's own message, for a changed file or a failed backup, is passed on unchanged.
        if (status.kind == FileError::Changed || hookRefused) {
            return {false, status.error};
        }
        if (status.kind == FileError::ReadOnly) {
            return {false, std::string(kBankReadOnlyMessage)};
        }
        return {false, std::string(kSaveFailedMessage) + "\n" + status.error};
    }
    // Counts ticked conflicts, so two conflicts on one record of ours count twice.
    const auto taken = static_cast<std::size_t>(std::count(takeTheirs.begin(), takeTheirs.end(), true));
    return {true, "合并完毕！新增" + std::to_string(preview.added.size()) + "道题，" + std::to_string(taken) +
                      "道冲突的题改用了对方的答案。"};
}

}  // namespace zicalc
