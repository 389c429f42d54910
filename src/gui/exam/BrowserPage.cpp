/*
 * QuestionListModel shows the QuestionBrowser's view lines in a QListView and resets only when the
 * browser's list generation changes. BrowserPage places the search field and list on the left, the
 * category options and answer area on the right, and the command buttons below. Each user action
 * is passed to the browser first, and then render copies the browser's state into the widgets with
 * rendering_ set, so signals caused by that copying are ignored. Other code can add command
 * buttons and search options, and can call render or focusSearch after changing the browser.
 */
#include "gui/exam/BrowserPage.h"
#include "core/exam/ExamControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/exam/QuestionBrowser.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

QuestionListModel::QuestionListModel(const QuestionBrowser& browser, QObject* parent)
    : QAbstractListModel(parent), browser_(browser)
{
}

int QuestionListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent never has child rows.
    return parent.isValid() ? 0 : rows_;
}

QVariant QuestionListModel::data(const QModelIndex& index, int role) const
{
    // rows_ is a snapshot taken at the last refresh while ViewCount is live, so checking both
    // keeps a row past either count from reaching ViewLine if the browser changed without a
    // refresh.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_ ||
        static_cast<std::size_t>(index.row()) >= browser_.ViewCount()) {
        return {};
    }
    return ToQ(browser_.ViewLine(static_cast<std::size_t>(index.row())));
}

void QuestionListModel::refresh()
{
    // An unchanged generation means the same list, so the view keeps its selection and scroll
    // position instead of being reset.
    if (generation_ == browser_.listGeneration()) {
        return;
    }
    beginResetModel();
    generation_ = browser_.listGeneration();
    // Qt counts rows with int, so a larger view is capped at INT32_MAX rows.
    rows_ = static_cast<int>(std::min<std::size_t>(browser_.ViewCount(), INT32_MAX));
    endResetModel();
}

BrowserPage::BrowserPage(QuestionBrowser& browser, QWidget* parent)
    : PageFrame(5, parent), browser_(browser), model_(new QuestionListModel(browser, this))
{
    auto* grid = new QGridLayout(this);

    // Left: the search field over the list.
    auto* left = new QVBoxLayout();
    auto* searchRow = new QHBoxLayout();
    auto* label7 = MakeLabel(QStringLiteral("请输入关键字"), this);
    label7->setObjectName(QStringLiteral("Label7"));
    searchRow->addWidget(label7);
    text17_ = new QLineEdit(this);
    text17_->setObjectName(ToQ(exam::kSearchField));
    // Filtered for the Escape key, handled in eventFilter.
    text17_->installEventFilter(this);
    searchRow->addWidget(text17_, 1);
    searchRow_ = searchRow;
    left->addLayout(searchRow);
    list2_ = new QListView(this);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->setAccessibleName(QStringLiteral("题目列表"));
    list2_->setModel(model_);
    list2_->setUniformItemSizes(true);  // a long list needs no measuring of every line
    list2_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list2_->setSelectionMode(QAbstractItemView::SingleSelection);
    SetTextColour(list2_, colours::kBlue);
    left->addWidget(list2_, 1);
    grid->addLayout(left, 0, 0, 3, 1);

    // Right: the category options, then the answer area.
    auto* frame10 = MakeFrame(QStringLiteral("Frame10"), QStringLiteral("分类查看"), this);
    auto* optionGrid = new QGridLayout(frame10);
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < kCategoryOptionCount; ++k) {
        // Every other option number k reads kQuestionCategories[k - 1], one below itself.
        const QString caption = k == kAllQuestionsOption ? QStringLiteral("全部题目")
                                : k == kNoCategoryOption ? QString()
                                                         : ToQ(kQuestionCategories[static_cast<std::size_t>(k - 1)]);
        auto* option = new QRadioButton(caption, frame10);
        option->setObjectName(QStringLiteral("Option3(%1)").arg(k));
        SetTextColour(option, colours::kBlue);
        group->addButton(option, k);
        options_[static_cast<std::size_t>(k)] = option;
        // The hidden option stays in the exclusive group, so checking it during render unchecks
        // every visible option when no category is selected.
        if (k == kNoCategoryOption) {
            option->hide();
            continue;
        }
        // Two options per row: k = 5 goes to row 2, column 1.
        optionGrid->addWidget(option, k / 2, k % 2, Qt::AlignLeft);  // a click beside the caption is no click
        connect(option, &QRadioButton::clicked, this, [this, k] { onCategory(k); });
    }
    grid->addWidget(frame10, 0, 1);

    auto* frame11 = MakeFrame(QStringLiteral("Frame11"), QString(), this);
    auto* answerBox = new QVBoxLayout(frame11);
    // The search field keeps the focus while the player reads the results.
    shownLine_ = MakeResultField(QStringLiteral("Text19(0)"), frame11, Lines{4});
    shownLine_->setAccessibleName(QStringLiteral("所选题目"));
    SetTextColour(shownLine_, colours::kBlue);
    answerBox->addWidget(shownLine_);
    auto* answerRow = new QHBoxLayout();
    auto* caption = new QLineEdit(QStringLiteral("答案:"), frame11);
    caption->setObjectName(QStringLiteral("Text19(2)"));
    caption->setAccessibleName(QStringLiteral("答案标题"));
    caption->setReadOnly(true);
    caption->setFocusPolicy(Qt::NoFocus);
    caption->setFrame(false);
    QPalette plain = caption->palette();
    plain.setColor(QPalette::Base, ToQColor(colours::kPage));
    caption->setPalette(plain);
    // The caption's width is its text's advance plus 8 pixels, so it never takes space from the
    // answer.
    caption->setFixedWidth(caption->fontMetrics().horizontalAdvance(caption->text()) + 8);
    SetTextColour(caption, colours::kMagenta);
    answerRow->addWidget(caption);
    answer_ = MakeResultField(QStringLiteral("Text19(1)"), frame11, 0, ResultFocus::Never);
    answer_->setAccessibleName(QStringLiteral("答案"));
    SetTextColour(answer_, colours::kRed);
    answerRow->addWidget(answer_, 1);
    answerBox->addLayout(answerRow);
    grid->addWidget(frame11, 1, 1);

    commandRow_ = new QHBoxLayout();
    commandRow_->addStretch(1);
    const std::array<const char16_t*, 3> captions{u"清空", u"添加", u"修改"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new DcButton(QStringLiteral("Button17(%1)").arg(i),
                               QString::fromUtf16(captions[static_cast<std::size_t>(i)]), i, this);
        b->setMinimumWidth(72);
        commandRow_->addWidget(b);
        // One handler serves all three buttons: 0 clears the browser and the search, 1 asks for a
        // new question, and 2 asks for an edit only while a question is selected.
        connect(b, &DcButton::clickedIndex, this, [this](int index) {
            if (index == 0) {
                browser_.Reset();
                render();
                focusSearch();
            } else if (index == 1) {
                emit addRequested();
            } else if (browser_.questionSelected()) {
                emit modifyRequested();
            }
        });
    }
    commandRow_->addStretch(1);
    grid->addLayout(commandRow_, 3, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(2, 1);

    connect(text17_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Text written by render is the browser's own search, not a new one.
        if (rendering_) {
            return;
        }
        browser_.SetSearchText(ToStd(text));
        render();
    });
    // currentChanged covers keyboard moves, and clicked covers a click on the row that is already
    // current, which changes nothing and so fires no currentChanged; both lead to onLine.
    connect(list2_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) { onLine(index); });
    connect(list2_, &QListView::clicked, this, &BrowserPage::onLine);
    render();
}

void BrowserPage::onCategory(int option)
{
    browser_.ClickCategory(option);
    render();
    focusSearch();
}

void BrowserPage::onLine(const QModelIndex& index)
{
    // Selection changes caused by render's refresh or clear must not select a line again.
    if (rendering_ || !index.isValid()) {
        return;
    }
    browser_.SelectLine(static_cast<std::size_t>(index.row()));
    render();
}

void BrowserPage::render()
{
    rendering_ = true;
    const QString search = ToQ(browser_.searchText());
    if (text17_->text() != search) {
        text17_->setText(search);
    }
    // The list is refreshed before the selection is touched; a reset from a new generation already
    // drops the old selection.
    model_->refresh();
    if (!browser_.questionSelected()) {
        list2_->selectionModel()->clear();
    }
    // Only what changed is touched: a keystroke in the search field should cost the search and
    // the list, not a restyle of every option.
    for (int k = 0; k < kCategoryOptionCount; ++k) {
        QRadioButton* option = options_[static_cast<std::size_t>(k)];
        const Rgb colour = browser_.OptionColour(k);
        if (TextColour(option) != colour) {
            SetTextColour(option, colour);
        }
        // Only checking is needed: the exclusive group unchecks the previous option itself.
        if (k == browser_.selectedCategory() && !option->isChecked()) {
            option->setChecked(true);
        }
    }
    const QString line = ToQ(browser_.shownLine());
    if (shownLine_->toPlainText() != line) {
        shownLine_->setPlainText(line);
    }
    const QString answer = ToQ(browser_.shownAnswer());
    if (answer_->text() != answer) {
        answer_->setText(answer);
    }
    rendering_ = false;
}

void BrowserPage::addCommandButton(QWidget* button)
{
    button->setMinimumWidth(72);
    // Inserting at count() - 1 puts the button before the trailing stretch, so the row stays
    // centred between the two stretches.
    commandRow_->insertWidget(commandRow_->count() - 1, button);
}

void BrowserPage::addSearchOption(QWidget* option)
{
    searchRow_->addWidget(option);
}

void BrowserPage::focusSearch()
{
    // Several actions end here, so the player can keep typing after clicking an option or button.
    text17_->setFocus(Qt::OtherFocusReason);
}

bool BrowserPage::eventFilter(QObject* watched, QEvent* event)
{
    // Escape is taken only while the page is shown; returning true stops it from reaching the
    // field or its window.
    if (watched == text17_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && isVisible()) {
        text17_->clear();  // the change handling empties the list
        return true;
    }
    return PageFrame::eventFilter(watched, event);
}

}  // namespace zicalc
