/*
 * A dialog for restoring the question bank from a backup and for merging another bank file into
 * it, drawn from model_'s view. Each button hands the model's Outcome to act(), which first tells
 * the bank's owner of a change, then shows the outcome, and while the model awaits an answer feeds
 * the player's yes or no back to it. render() copies the view onto the backup list, the preview
 * frame and the conflict table; rendering_ stops the list's currentRowChanged, which render's own
 * updates fire, from going back into the model.
 */
#include "gui/exam/Form23.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "gui/exam/MergeConflictTable.h"
#include "gui/widgets/ApplyOutcome.h"
#include "gui/widgets/DcButton.h"
#include "gui/widgets/Fonts.h"
#include "gui/widgets/ModalGuard.h"
#include "gui/widgets/QtBridge.h"
#include "gui/widgets/Widgets.h"

namespace zicalc {

Form23::Form23(std::filesystem::path bankPath, BankBackups& backups, QWidget* parent)
    : QDialog(parent), model_(std::move(bankPath), backups), chooseFile_([](QWidget* p) {
          return QFileDialog::getOpenFileName(p, ToQ(form23::kChooseFileTitle), QString(),
                                              ToQ(form23::kChooseFileFilter));
      })
{
    setObjectName(ToQ(form23::kWindow));
    setWindowTitle(ToQ(form23::kTitle));
    setFont(DefaultFont());
    KeepModalInReach(this);

    // The backups on the left, the merge preview beside them with the room a long list of
    // conflicts needs.
    auto* frame1 = MakeFrame(ToQ(form23::kBackupFrame), ToQ(form23::kBackupCaption), this);
    auto* backupBox = new QVBoxLayout(frame1);
    list1_ = new QListWidget(frame1);
    list1_->setObjectName(ToQ(form23::kBackupList));
    list1_->setMinimumHeight(list1_->fontMetrics().lineSpacing() * 8);
    SetTextColour(list1_, colours::kBlue);
    backupBox->addWidget(list1_, 1);
    restore_ = new DcButton(ToQ(form23::kRestore), ToQ(form23::kRestoreCaption), 0, frame1);
    restore_->setMinimumWidth(80);
    backupBox->addWidget(restore_, 0, Qt::AlignRight);

    frame2_ = MakeFrame(ToQ(form23::kPreviewFrame), ToQ(form23::kPreviewCaption), this);
    auto* previewBox = new QVBoxLayout(frame2_);
    counts_ = MakeNamedLabel(ToQ(form23::kCounts), QString(), frame2_);
    previewBox->addWidget(counts_);
    allTheirs_ = new QCheckBox(ToQ(form23::kAllTheirsCaption), frame2_);
    allTheirs_->setObjectName(ToQ(form23::kAllTheirs));
    previewBox->addWidget(allTheirs_, 0, Qt::AlignLeft);

    table_ = new MergeConflictTable(model_, this);
    conflicts_ = new QTableView(frame2_);
    conflicts_->setObjectName(ToQ(form23::kConflicts));
    conflicts_->setModel(table_);
    conflicts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    conflicts_->setSelectionMode(QAbstractItemView::NoSelection);
    conflicts_->setWordWrap(false);
    conflicts_->setTextElideMode(Qt::ElideRight);
    conflicts_->verticalHeader()->setVisible(false);
    // Rows of one height: the view never measures 100,000 rows to lay them out.
    conflicts_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    conflicts_->verticalHeader()->setDefaultSectionSize(conflicts_->fontMetrics().height() + 6);
    QHeaderView* header = conflicts_->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    // TakeTheirs keeps a fixed width and Question takes the width left over; the other columns can
    // be resized by the player.
    header->setSectionResizeMode(static_cast<int>(ConflictColumn::TakeTheirs), QHeaderView::Fixed);
    header->setSectionResizeMode(static_cast<int>(ConflictColumn::Question), QHeaderView::Stretch);
    const QFontMetrics metrics = header->fontMetrics();
    // The three narrow columns start at their header text's width plus 24 pixels.
    for (const ConflictColumn c :
         {ConflictColumn::TakeTheirs, ConflictColumn::OurAnswer, ConflictColumn::TheirAnswer}) {
        header->resizeSection(static_cast<int>(c), metrics.horizontalAdvance(ToQ(ConflictHeader(c))) + 24);
    }
    conflicts_->setMinimumHeight(conflicts_->fontMetrics().lineSpacing() * 8);
    // At least 26 widths of the glyph 题.
    conflicts_->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("题")) * 26);
    previewBox->addWidget(conflicts_, 1);
    mergeConfirm_ = new DcButton(ToQ(form23::kConfirmMerge), ToQ(form23::kConfirmMergeCaption), 3, frame2_);
    mergeConfirm_->setMinimumWidth(80);
    previewBox->addWidget(mergeConfirm_, 0, Qt::AlignRight);

    auto* panes = new QHBoxLayout();
    panes->addWidget(frame1, 1);
    // The preview pane gets twice the stretch of the backup pane.
    panes->addWidget(frame2_, 2);

    auto* row = new QHBoxLayout();
    row->addStretch(1);
    auto* merge = new DcButton(ToQ(form23::kMerge), ToQ(form23::kMergeCaption), 1, this);
    auto* close = new DcButton(ToQ(form23::kClose), ToQ(form23::kCloseCaption), 2, this);
    for (DcButton* b : {merge, close}) {
        b->setMinimumWidth(80);
        row->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(row);

    connect(restore_, &DcButton::clickedIndex, this, [this] { act(model_.Restore()); });
    connect(merge, &DcButton::clickedIndex, this, [this] { act(model_.PreviewFile(ToPath(chooseFile_(this)))); });
    connect(close, &DcButton::clickedIndex, this, &QDialog::accept);
    connect(mergeConfirm_, &DcButton::clickedIndex, this, [this] { act(model_.Merge()); });
    // Ignored while render() runs, where clear(), addItems() and setCurrentRow() fire this signal;
    // otherwise the row the player picked goes to the model and the dialog is redrawn.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (!rendering_) {
            model_.SelectBackup(r);
            render();
        }
    });
    // A click ticks every conflict unless all are ticked already (a partly ticked box ticks all).
    connect(allTheirs_, &QCheckBox::clicked, this, [this] {
        // None or some ticked gives SetAllTheirs(true); all ticked gives SetAllTheirs(false).
        // ticksChanged() tells the table its ticks changed before render() updates the box.
        model_.SetAllTheirs(model_.view().allTheirs != TickState::All);
        table_->ticksChanged();
        render();
    });
    // Redrawing after a single tick keeps the all-theirs box and the counts in step with the
    // table.
    connect(table_, &MergeConflictTable::tickToggled, this, &Form23::render);
    // Wide and tall enough for a good many conflicts, and still within a 1280 × 1024 screen at
    // twice the scale.
    resize(620, 460);
    render();
}

Form23::~Form23() = default;

void Form23::act(const Outcome& outcome)
{
    // The bank's owner reads the replaced file before the player reads the message about it.
    if (model_.TakeBankChanged()) {
        emit bankChanged();
    }
    // ApplyOutcome returns the player's answer; while the model awaits one, act() recurses with
    // Confirmed() or Declined(), so a chain of questions is answered one at a time.
    const bool yes = ApplyOutcome(outcome, this, [this] { render(); });
    if (model_.awaitingAnswer()) {
        act(yes ? model_.Confirmed() : model_.Declined());
    }
}

void Form23::render()
{
    rendering_ = true;
    const BankToolsView& v = model_.view();
    QStringList lines;
    for (const std::string& line : v.backupLines) {
        lines.append(ToQ(line));
    }
    // The items are rebuilt only when some text differs, so an unchanged list keeps its items.
    bool same = list1_->count() == lines.size();
    for (int i = 0; same && i < lines.size(); ++i) {
        same = list1_->item(i)->text() == lines[i];
    }
    if (!same) {
        list1_->clear();
        list1_->addItems(lines);
    }
    for (int i = 0; i < list1_->count(); ++i) {
        // With backups not selectable, every item gets NoItemFlags, which leaves it disabled and
        // unpickable.
        list1_->item(i)->setFlags(v.backupsSelectable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
    }
    // Shows the model's selection; the currentRowChanged this fires is ignored because rendering_
    // is set.
    list1_->setCurrentRow(v.selectedBackup);
    restore_->setEnabled(v.restoreEnabled);

    frame2_->setVisible(v.previewVisible);
    counts_->setText(ToQ(v.counts));
    // The table reloads only when the preview number changes, so redraws after each tick do not
    // reload its rows.
    if (v.previewNumber != renderedPreview_) {
        renderedPreview_ = v.previewNumber;
        table_->reload();
    }
    allTheirs_->setEnabled(v.allTheirsEnabled);
    // All maps to Checked, Some to PartiallyChecked, and anything else to Unchecked.
    allTheirs_->setCheckState(v.allTheirs == TickState::All    ? Qt::Checked
                              : v.allTheirs == TickState::Some ? Qt::PartiallyChecked
                                                               : Qt::Unchecked);
    mergeConfirm_->setEnabled(v.mergeEnabled);
    mergeConfirm_->setToolTip(ToQ(v.mergeToolTip));
    rendering_ = false;
}

}  // namespace zicalc
