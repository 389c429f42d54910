/*
 * Models the question bank's add page and modify page, and decides how control passes between them
 * and the browser. OpenAddPage and OpenModifyPage fill a page from the bank. PressAddButton and
 * PressModifyButton send each button press to the page's action, which writes through the
 * QuestionStore and returns an Outcome of page visibility, focus and warnings. The browser is
 * reset whenever an Outcome brings it back. On the modify page, Modify and Delete each need two
 * presses, and pressing either one clears the other's armed flag.
 */
#include "core/exam/QuestionEditPages.h"

#include <cstdio>

#include <utility>
#include "core/exam/ExamControls.h"

namespace zicalc {
namespace {

bool AnyEmpty(const QuestionFields& fields)
{
    for (const std::string& f : fields) {
        if (f.empty()) {
            return true;
        }
    }
    return false;
}

// The editing page `page` gives way to the browser, whose search field takes the focus.
Outcome BackToBrowser(std::string_view page)
{
    Outcome out;
    out.Visible(exam::kBrowserPage, true).Visible(page, false).Focus(exam::kSearchField);
    return out;
}

// The digits an id starts with (after blanks), as a number of any length.
std::string LeadingDigits(std::string_view text)
{
    std::size_t i = 0;
    // Only spaces and tabs are skipped, so for example "  007x" gives "007" and "x12" gives "".
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    std::size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
        ++end;
    }
    return std::string(text.substr(i, end - i));
}

// Adds one to a decimal number held as text (ids are text and may be longer than any integer).
std::string Increment(std::string digits)
{
    // Carries from the right: "199" becomes "200", "99" becomes "100" through the prefix below,
    // and "" becomes "1".
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

}  // namespace

std::string NotInGbkMessage(std::string_view character)
{
    // The code point of the first UTF-8 sequence.
    char32_t code = 0;
    if (!character.empty()) {
        const auto lead = static_cast<unsigned char>(character.front());
        // The lead byte gives the sequence length, and the mask keeps its payload bits. For "😀"
        // (F0 9F 98 80) the length is 4 and F0&07 is 0, and the three continuation bytes build
        // 0x1F, then 0x7D8, then 0x1F600. A non-ASCII lead below 0xE0 is read as two bytes.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        code = length == 1 ? lead : lead & (0x7Fu >> length);
        // A sequence cut short only adds the continuation bytes that are present.
        for (std::size_t i = 1; i < length && i < character.size(); ++i) {
            code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3Fu);
        }
    }
    char hex[16];
    // %04X pads short code points to four digits, giving for example U+00E9.
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(code));
    return "不能输入字符“" + std::string(character) + "”(U+" + hex + ")：题库文件只能保存国标码(GBK)字符。";
}

std::string PlainQuestionNumber(std::string_view id)
{
    std::string digits = LeadingDigits(id);
    const std::size_t first = digits.find_first_not_of('0');
    // "007" gives "7", while "000", "" and "abc" all give "0".
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

void AddPageModel::Open(const QuestionBank& bank)
{
    status_.clear();
    idText_ = NextFreeQuestionId(bank);
    category_.assign(kNewQuestionCategory);
    fields_ = {};
}

Outcome AddPageModel::Add(QuestionStore& store)
{
    if (AnyEmpty(fields_)) {
        status_.assign(kEmptyFieldMessage);
        // Nothing is written and the status line shows the refusal. The typed fields stay as they
        // were.
        return Outcome().Focus(exam::kAddCategory);
    }
    // n is the number the id field starts with, 0 read as 1; the id written is the field's text.
    std::string n = PlainQuestionNumber(idText_);
    if (n == "0") {
        n = "1";
    }
    // The id text is stored exactly as shown in the field, with its spacing and leading zeros.
    const QuestionRecord record{idText_, category_, fields_[0], fields_[1], fields_[2], fields_[3], fields_[4]};
    BankEditResult result = store.Append(record);
    if (!result.done) {
        // Nothing was written: the page keeps what the player typed.
        return Outcome().Warn(std::move(result.message));
    }
    status_.assign(kAddedMessage);
    // The next proposal is one more than the leading number and is not checked against existing
    // ids. " 09" leads to "10", and "abc" (read as 1) leads to "2".
    idText_ = Increment(n);
    category_.assign(kNewQuestionCategory);
    fields_ = {};
    return Outcome().Focus(exam::kAddCategory);
}

Outcome AddPageModel::Clear()
{
    fields_ = {};
    status_.assign(kClearedMessage);
    return Outcome().Focus(exam::kAddCategory);
}

Outcome AddPageModel::Exit() const
{
    return BackToBrowser(exam::kAddPage);
}

void ModifyPageModel::Open(const QuestionBank& bank, std::size_t index)
{
    modifyArmed_ = false;
    deleteArmed_ = false;
    status_.clear();
    index_ = index;
    // Record() throws for an index outside the bank. OpenModifyPage checks the index before
    // calling this.
    opened_ = bank.Record(index);
    category_ = opened_.category;
    // Only for display: an update keeps opened_.id, so the stored id never changes through this
    // page.
    idText_ = PlainQuestionNumber(opened_.id);
    fields_ = {opened_.question, opened_.correct, opened_.wrong1, opened_.wrong2, opened_.wrong3};
}

Outcome ModifyPageModel::Done(std::string_view message)
{
    return BackToBrowser(exam::kModifyPage).Warn(std::string(message));
}

Outcome ModifyPageModel::Refused(std::string message)
{
    // The player reads why and confirms again; the page keeps what was typed.
    modifyArmed_ = false;
    deleteArmed_ = false;
    status_.clear();
    return Outcome().Warn(std::move(message));
}

Outcome ModifyPageModel::Modify(QuestionStore& store)
{
    // Pressing Modify disarms Delete, so a Delete press followed by a Modify press can never
    // delete.
    deleteArmed_ = false;
    if (!modifyArmed_) {
        modifyArmed_ = true;
        status_.assign(kConfirmModifyMessage);
        return {};
    }
    if (AnyEmpty(fields_)) {
        status_.assign(kEmptyFieldMessage);
        return Outcome().Focus(exam::kModifyCategory);  // still armed: the next press goes straight on
    }
    QuestionRecord updated = opened_;
    updated.category = category_;
    updated.question = fields_[0];
    updated.correct = fields_[1];
    updated.wrong1 = fields_[2];
    updated.wrong2 = fields_[3];
    updated.wrong3 = fields_[4];
    // The opened record is passed along with its index, so the store gets what the page loaded as
    // well as the new contents.
    BankEditResult result = store.Replace(index_, opened_, updated);
    if (!result.done) {
        return Refused(std::move(result.message));
    }
    return Done(kModifiedMessage);
}

Outcome ModifyPageModel::Delete(QuestionStore& store)
{
    // Pressing Delete likewise disarms a pending Modify.
    modifyArmed_ = false;
    if (!deleteArmed_) {
        deleteArmed_ = true;
        status_.assign(kConfirmDeleteMessage);
        return {};
    }
    BankEditResult result = store.Remove(index_, opened_);
    if (!result.done) {
        return Refused(std::move(result.message));
    }
    return Done(kDeletedMessage);
}

Outcome ModifyPageModel::Cancel()
{
    modifyArmed_ = false;
    deleteArmed_ = false;
    status_.assign(kCancelledMessage);
    return {};
}

Outcome ModifyPageModel::Exit() const
{
    return BackToBrowser(exam::kModifyPage);
}

bool ShowsBrowser(const Outcome& outcome)
{
    return outcome.Final(exam::kBrowserPage).visible.value_or(false);
}

Outcome OpenAddPage(AddPageModel& page, const QuestionBank& bank, QuestionBrowser& browser)
{
    // Clears the browser's selection before the add page opens.
    browser.ForgetSelection();
    page.Open(bank);
    Outcome out;
    out.Visible(exam::kAddPage, true).Visible(exam::kBrowserPage, false).Focus(exam::kAddCategory);
    return out;
}

std::optional<Outcome> OpenModifyPage(ModifyPageModel& page, const QuestionBank& bank, const QuestionBrowser& browser)
{
    // A stale selection, made before the bank shrank, opens nothing.
    if (!browser.questionSelected() || browser.selectedIndex() >= bank.Count()) {
        return std::nullopt;
    }
    page.Open(bank, browser.selectedIndex());
    Outcome out;
    out.Visible(exam::kModifyPage, true).Visible(exam::kBrowserPage, false).Focus(exam::kModifyFields[0]);
    return out;
}

Outcome PressAddButton(AddPageModel& page, int index, QuestionStore& store, QuestionBrowser& browser)
{
    // 添加, 清空, 退出.
    Outcome out = index == 0 ? page.Add(store) : index == 1 ? page.Clear() : page.Exit();
    // Only Exit shows the browser. Add and Clear leave the page where it is, so the browser is not
    // reset after them.
    if (ShowsBrowser(out)) {
        browser.Reset();
    }
    return out;
}

Outcome PressModifyButton(ModifyPageModel& page, int index, QuestionStore& store, QuestionBrowser& browser)
{
    // 修改, 删除, 退出, 取消.
    Outcome out = index == 0   ? page.Modify(store)
                  : index == 1 ? page.Delete(store)
                  : index == 2 ? page.Exit()
                               : page.Cancel();
    // Done and Exit bring the browser back, while arming, refusals and Cancel keep the page.
    if (ShowsBrowser(out)) {
        browser.Reset();
    }
    return out;
}

std::optional<std::string_view> QuestionKeyReplacement(char32_t typed, bool& quoteToggle)
{
    switch (typed) {
        case U'"': {
            // The first quote typed opens with “ and the next one closes with ”. The flag is
            // passed in, so the sequence carries across fields and calls.
            const std::string_view quote = quoteToggle ? "”" : "“";
            quoteToggle = !quoteToggle;
            return quote;
        }
        case U'(':
            return "（";
        case U')':
            return "）";
        case U',':
            return "，";
        case U':':
            return "：";
        case U';':
            return "；";
        case U'<':
            return "《";
        case U'>':
            return "》";
        case U'?':
            return "？";
        default:
            return std::nullopt;
    }
}

bool IsAllowedQuestionText(std::string_view text)
{
    return text.find_first_of(",\"") == std::string_view::npos;
}

}  // namespace zicalc
