#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>

#include "core/exam/BankToolsModel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QTableView;

namespace zicalc {

class DcButton;
class MergeConflictTable;

// The bank's backups and merge window (题库备份与合并): lists the backups of the bank file with
// their time and question count and restores one; merges another player's bank after showing
// what would change. Its decisions and files are BankToolsModel's; `bankChanged` tells the owner
// to read the bank again.
class Form23 final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Form23)

public:
    Form23(std::filesystem::path bankPath, BankBackups& backups, QWidget* parent = nullptr);
    ~Form23() override;

    // How "合并题库" asks for the other file (a file dialog; tests answer it themselves). An empty
    // path means the player cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

signals:
    void bankChanged();

private:
    // Shows the outcome of an action (asking on the model's behalf when it asks).
    void act(const Outcome& outcome);
    void render();

    BankToolsModel model_;
    FileChooser chooseFile_;
    MergeConflictTable* table_;
    std::size_t renderedPreview_ = static_cast<std::size_t>(-1);
    bool rendering_ = false;

    QListWidget* list1_;
    DcButton* restore_;
    QGroupBox* frame2_;
    QLabel* counts_;
    QCheckBox* allTheirs_;
    QTableView* conflicts_;
    DcButton* mergeConfirm_;
};

}  // namespace zicalc
