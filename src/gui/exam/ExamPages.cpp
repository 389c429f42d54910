/*
 * Ties the browser, add and modify pages to one QuestionBank. The pages only emit requests and
 * button indices; this object turns them into calls on the core page models, the store and the
 * browser, then applies the Outcome they return. store_ and browser_ are built over bank_, which
 * is declared first, and both edit pages are given the same quoteToggle_. Before a button runs,
 * the category and fields typed on the page are copied into its model, so the model acts on what
 * is on screen.
 */
#include "gui/exam/ExamPages.h"

#include <QGuiApplication>
#include <filesystem>
#include <system_error>

#include "gui/exam/BrowserPage.h"
#include "gui/exam/QuestionEditPage.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/MessageBox.h"
#include "gui/widgets/QtBridge.h"

namespace zicalc {

ExamPages::ExamPages(QWidget* pageParent, QObject* parent)
    : QObject(parent),
      store_(bank_),
      browser_(bank_),
      browserPage_(new BrowserPage(browser_, pageParent)),
      addPage_(new QuestionEditPage(QuestionEditPage::Kind::Add, quoteToggle_, pageParent)),
      modifyPage_(new QuestionEditPage(QuestionEditPage::Kind::Modify, quoteToggle_, pageParent))
{
    connect(browserPage_, &BrowserPage::addRequested, this, &ExamPages::openAddPage);
    connect(browserPage_, &BrowserPage::modifyRequested, this, &ExamPages::openModifyPage);
    connect(addPage_, &QuestionEditPage::buttonClicked, this, &ExamPages::onAddButton);
    connect(modifyPage_, &QuestionEditPage::buttonClicked, this, &ExamPages::onModifyButton);
}

ExamPages::~ExamPages() = default;

void ExamPages::loadBank()
{
    // A bank of tens of thousands of questions takes a moment: the cursor says so rather than a
    // window that looks frozen.
    constexpr std::uintmax_t kBusyCursorBytes = 1024 * 1024;
    std::error_code ec;
    // The error_code overload of file_size returns static_cast<uintmax_t>(-1) on failure, which is
    // above the threshold, so !ec keeps a missing file from getting the busy cursor; a 2 MiB file
    // gets it.
    const bool large = std::filesystem::file_size(store_.path(), ec) > kBusyCursorBytes && !ec;
    if (large) {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    }
    // The cursor is restored before any warning, so the message box comes up with the normal
    // cursor.
    const std::optional<std::string> notice = store_.Load();
    if (large) {
        QGuiApplication::restoreOverrideCursor();
    }
    if (notice) {
        ShowWarning(ToQ(*notice));
    }
}

void ExamPages::openAddPage()
{
    // Refused here, before the player types a whole question for nothing.
    const QuestionStore::AddCheck check = store_.CheckBeforeAdd();
    // Three cases: refused with no offer shows the warning and stops; an offer declined stops; an
    // offer accepted converts, reports the result, and opens the page only when the conversion is
    // done.
    if (check.refused) {
        if (!check.offerGbkConversion) {
            ShowWarning(ToQ(*check.refused));
            return;
        }
        if (!AskConfirmation(QStringLiteral("转换题库编码"), ToQ(*check.refused))) {
            return;
        }
        const BankEditResult converted = store_.ConvertToGbk();
        ShowWarning(ToQ(converted.message));
        if (!converted.done) {
            return;
        }
    }
    apply(OpenAddPage(addModel_, bank_, browser_), [this] {
        renderAdd();
        // The add page starts with an empty preview.
        addPage_->setPreview(QString());
    });
}

void ExamPages::openModifyPage()
{
    // OpenModifyPage may give no Outcome, and then nothing happens.
    if (const std::optional<Outcome> out = OpenModifyPage(modifyModel_, bank_, browser_)) {
        apply(*out, [this] {
            renderModify();
            // The preview shows the question's first field.
            modifyPage_->setPreview(ToQ(modifyModel_.fields()[0]));
        });
    }
}

void ExamPages::renderAdd()
{
    addPage_->render(addModel_.category(), addModel_.idText(), addModel_.fields(), addModel_.status());
}

void ExamPages::renderModify()
{
    modifyPage_->render(modifyModel_.category(), modifyModel_.idText(), modifyModel_.fields(), modifyModel_.status());
}

void ExamPages::apply(const Outcome& outcome, const std::function<void()>& render)
{
    // The pages are siblings: their controls and the page frames themselves are found from the
    // frame that holds them.
    ApplyOutcome(outcome, browserPage_->parentWidget(), [this, &outcome, &render] {
        // When the outcome brings the browser back it is redrawn first, then the page the outcome
        // concerns.
        if (ShowsBrowser(outcome)) {
            browserPage_->render();
        }
        render();
    });
}

void ExamPages::onAddButton(int index)
{
    addModel_.SetCategory(addPage_->category());
    const QuestionFields typed = addPage_->fields();
    // Every typed field is copied, index for index, before the press is handled.
    for (std::size_t i = 0; i < typed.size(); ++i) {
        addModel_.SetField(i, typed[i]);
    }
    apply(PressAddButton(addModel_, index, store_, browser_), [this] { renderAdd(); });
}

void ExamPages::onModifyButton(int index)
{
    modifyModel_.SetCategory(modifyPage_->category());
    const QuestionFields typed = modifyPage_->fields();
    for (std::size_t i = 0; i < typed.size(); ++i) {
        modifyModel_.SetField(i, typed[i]);
    }
    apply(PressModifyButton(modifyModel_, index, store_, browser_), [this] { renderModify(); });
}

}  // namespace zicalc
