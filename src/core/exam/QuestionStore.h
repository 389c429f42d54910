#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/FileIo.h"
#include "core/exam/QuestionBank.h"
#include "core/exam/QuestionFile.h"

namespace zicalc {

// When a question bank file was last read or written, to notice changes made behind our back
// (together with its bytes, which are kept and compared whole).
struct QuestionFileStamp final {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};

    bool operator==(const QuestionFileStamp&) const = default;
};

// A whole read of the file: nothing when it does not exist or cannot be read.
struct QuestionFileRead final {
    std::string bytes;
    QuestionFileContent content;
    QuestionFileStamp stamp;
};
std::optional<QuestionFileRead> ReadQuestionFile(const std::filesystem::path& path);

// Rewrites the file whole (through the atomic writer; trailing blanks of each field trimmed).
// The error is ours to show when a field cannot be carried or the write failed.
FileStatus WriteQuestionFile(const std::filesystem::path& path, const std::vector<QuestionRecord>& records);

// Messages of the store (the window shows them in the warning box).
inline constexpr std::string_view kBankMissingMessage = "找不到科举题库!";
inline constexpr std::string_view kBankReadOnlyMessage = "题库文件是只读的，不能保存！";
inline constexpr std::string_view kConvertUtf8Question =
    "题库文件不是GBK编码的，看起来是UTF-8编码。要先备份原文件，再把它转换成GBK编码吗？";
inline constexpr std::string_view kConvertedMessage = "题库文件已转换成GBK编码，原文件已备份。";
inline constexpr std::string_view kSaveFailedMessage = "题库保存失败，题库文件没有改动！";
inline constexpr std::string_view kUnwritableFieldMessage = "题目中有无法保存的引号或换行，请改正后再试！";
inline constexpr std::string_view kChangedOutsideMessage = "题库文件已被其它程序改动，现已重新读取，请重新操作！";
inline constexpr std::string_view kRecordGoneMessage = "这道题已不在题库中，请退出后重新选择！";
inline constexpr std::string_view kOnlyQuestionMessage = "题库只剩这一道题，不能删除！";

// Why the file cannot take any edit, or only an append; empty when it can take every edit.
std::string UndecodableMessage(std::size_t line);  // "题库第N行有无法识别的字符……"
std::string BadLinesMessage(const std::vector<std::size_t>& lines);
// "题库第N行中间有单独的回车符……": lines broken by a carriage return inside them.
std::string LineBreakLinesMessage(const std::vector<std::size_t>& lines);
// Why a bank file that exists could not be read at all (permissions, not a file, too large, a line
// too long), in the player's words.
std::string BankReadFailureMessage(const FileRead& read);
std::string LongLineMessage(std::size_t line);

// The result of an edit: done, or refused/failed with the message to show; the bank and the file
// are then as they were (or, after a change behind our back, as the file now is).
struct BankEditResult final {
    bool done = false;
    std::string message;
};

// The bank's file: loads it into the bank and carries every edit to disk first, then into memory
// from a whole read of what was written, so memory is always what the file holds.
class QuestionStore final {
public:
    explicit QuestionStore(QuestionBank& bank, std::filesystem::path path = "test.dat");

    const QuestionBank& bank() const { return bank_; }
    const std::filesystem::path& path() const { return path_; }

    bool FileExists() const;

    // LoadQuestionBank: reads the whole file into the bank and sets BankLoaded. Returns what the
    // player should be told about the file (lines skipped, bytes that do not decode), or nothing.
    // A file that cannot be read leaves the bank as it was and says so.
    std::optional<std::string> Load();

    // 添加 on the browser page, before the add page opens: the file is read again if it changed since
    // (so a file mended outside is taken at once), then the answer is the id to propose (the
    // next one no record holds) or why no question can be added now. A file that is not GBK but
    // reads as UTF-8 comes with the offer to convert it (ConvertToGbk).
    struct AddCheck final {
        std::optional<std::string> refused;
        bool offerGbkConversion = false;
        std::string nextId;
    };
    AddCheck CheckBeforeAdd();

    // Rewrites a bank file saved as UTF-8 in GBK, backing it up first (through the rewrite hook),
    // and takes the bank from the result.
    BankEditResult ConvertToGbk();

    // Where the loaded file stands: the first undecodable line, the lines that are not questions.
    std::optional<std::size_t> undecodableLine() const { return undecodableLine_; }
    const std::vector<std::size_t>& badLines() const { return badLines_; }

    // Appends one line with the seven fields as typed (a last line without a line break is ended
    // first); every existing byte stays as it was.
    BankEditResult Append(const QuestionRecord& record);

    // Replaces record `index`, which the player opened as `opened`; the id stays as written.
    BankEditResult Replace(std::size_t index, const QuestionRecord& opened, const QuestionRecord& updated);

    // Deletes record `index` (opened as `opened`): the last record moves into its place and every
    // id is renumbered 1, 2, 3, ...
    BankEditResult Remove(std::size_t index, const QuestionRecord& opened);

    // Test seam: the writer used for every save in place of the atomic writer (the check that the
    // file is unchanged, and the backup, still run first).
    using Writer = std::function<FileStatus(const std::filesystem::path&, std::string_view)>;
    void SetWriterForTest(Writer writer) { writer_ = std::move(writer); }
    // Runs before every whole rewrite (modify, delete, conversion) with the file's bytes as they are
    // on disk right before the new ones replace them; a message back stops the rewrite and is shown
    // (the backups hook in here).
    using BeforeRewrite = std::function<std::optional<std::string>(std::string_view)>;
    void SetBeforeRewrite(BeforeRewrite hook) { beforeRewrite_ = std::move(hook); }

private:
    void Take(QuestionFileRead read);
    // The index of the record opened as `opened`, checked against the bank as it is now.
    std::optional<std::size_t> Locate(std::size_t index, const QuestionRecord& opened) const;
    // Writes the bank whole as it is to be after an edit: `count` records, record k being `at(k)`
    // (with the id k + 1 when `renumbered`). Record k comes from line k of the file as it is now,
    // except record `target`, which comes from line `targetFrom` or, when that is empty, is new; a
    // record from a line already in the writer's form is copied from there instead of encoded
    // again. Once the file is written, `apply` makes the same edit in memory.
    struct Plan final {
        std::size_t count = 0;
        std::function<const QuestionRecord&(std::size_t)> at;
        std::size_t target = 0;
        std::optional<std::size_t> targetFrom;
        bool renumbered = false;
        std::function<void()> apply;
    };
    BankEditResult Rewrite(const Plan& plan);
    // Checks that the file is still what was read; when not, re-reads it and explains.
    std::optional<std::string> CheckUnchanged();
    // Reads the file again when its bytes are no longer what was read.
    void RefreshIfChanged();
    // Writes `bytes` over the file, which must hold `expected` right before the replace (the
    // backup hook runs there when `backUp`); the message when it did not happen.
    FileStatus Save(std::string_view bytes, const std::string& expected, bool backUp);
    std::optional<std::string> MalformedMessage() const;

    QuestionBank& bank_;
    std::filesystem::path path_;
    QuestionFileStamp stamp_;
    std::string bytes_;                         // the file as last read or written
    std::vector<QuestionLineSpan> lines_;       // record k's line in bytes_
    std::vector<std::size_t> irregular_;        // the records whose lines are not in the writer's form
    std::string spareBytes_;                    // the bytes and lines before the last rewrite, whose
    std::vector<QuestionLineSpan> spareLines_;  // memory the next one reuses
    std::optional<std::size_t> undecodableLine_;
    std::vector<std::size_t> badLines_;
    std::vector<std::size_t> lineBreakLines_;
    Writer writer_;  // empty: the atomic writer
    BeforeRewrite beforeRewrite_;
};

}  // namespace zicalc
